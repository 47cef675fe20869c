// Small helpers many topics share: number and time formats, name tests, string tables, random picks.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace Com {

// Thousands separators ("#,0"): "-1,234,567".
std::string AddComma(int num);
// "hh:mm:ss", hours not limited to two digits, each part keeping its sign.
std::string GetSecToStrTime(int sec);
// num rounded half to even at that many decimals, without trailing zeros ("1.2" for 1.25 at 1).
std::string GetRound(float num, int syousuuKirisute);
// Two decimals for zeroCount 2, one for any other value.
std::string AddZero(float per, int zeroCount);
// Some non-empty element contains s or is contained in s; false for an empty s.
bool Contain(const std::vector<std::string>& a, std::string_view s);

// Shuffles in place (and returns) the items, or the first two columns of the rows of a table.
std::vector<std::string>& ShufflStringArray(std::vector<std::string>& a);
std::vector<std::vector<std::string>>& ShufflStringArray2(std::vector<std::vector<std::string>>& a);
std::vector<std::string> Concat(const std::vector<std::string>& a1, const std::vector<std::string>& a2);
// Random float from min to max, both included; 0 or 1 with equal chance.
float R(float min, float max);
float Rad01();

// A female student's model ("f02_uniform_00_l").
bool IsHuman(engine::Ref<engine::Object> fbx);
bool isDeskChair(std::string_view name);

}  // namespace Com
