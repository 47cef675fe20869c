// Lists and tables of strings: matching a name against a list, joining lists, shuffling them.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Com {

// Some non-empty element contains s or is contained in s; false for an empty s.
bool Contain(const std::vector<std::string>& a, std::string_view s);
std::vector<std::string> Concat(const std::vector<std::string>& a1, const std::vector<std::string>& a2);

// Shuffles in place (and returns) the items, or the first two columns of the rows of a table.
std::vector<std::string>& ShufflStringArray(std::vector<std::string>& a);
std::vector<std::vector<std::string>>& ShufflStringArray2(std::vector<std::vector<std::string>>& a);

}  // namespace Com
