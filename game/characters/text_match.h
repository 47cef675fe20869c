// Name tests of the character code: models, materials and clips are told apart by parts of their names.
#pragma once

#include <algorithm>
#include <cctype>
#include <string>
#include <string_view>

namespace chara_text {

inline bool Has(std::string_view s, std::string_view part) { return s.find(part) != std::string_view::npos; }

inline std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// Content names the same model "Deer_male" and "deer_male": model names compare without case.
inline bool HasNoCase(std::string_view s, std::string_view part) { return Has(Lower(s), Lower(part)); }

}  // namespace chara_text
