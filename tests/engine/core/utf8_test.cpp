#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "engine/core/utf8.h"

namespace engine {
namespace {

TEST(Utf8, ValidationTable) {
  const std::pair<std::string, bool> table[] = {
      {"", true},
      {"plain", true},
      {"学校石", true},
      {"\xf0\x9f\x98\x80", true},   // outside the basic plane
      {"\x80", false},              // stray continuation
      {"\xe3\x81", false},          // cut short
      {"\xc0\xaf", false},          // over-long "/"
      {"\xed\xa0\x80", false},      // a surrogate
      {"\xf4\x90\x80\x80", false},  // past U+10FFFF
      {"ok\xff", false},
  };
  for (auto& [text, valid] : table) EXPECT_EQ(IsValidUtf8(text), valid) << testing::PrintToString(text);
}

}  // namespace
}  // namespace engine
