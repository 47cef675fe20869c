/*
 * Checks the cipher, Base64 and form encoding against fixed expected values, then runs the coded
 * text back through the matching decoder. The cipher cases come from a tab-separated file and go
 * through both directions. Bad input is expected to come back as an empty result that tests false,
 * so the checks need no exception handling.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/net/cipher.h"
#include "engine/net/encoding.h"

namespace engine::net {
namespace {

// An empty field between two tabs is kept, but one after the last tab is lost: "a\t" gives one
// field. A row whose fourth column is empty therefore fails the size check below.
std::vector<std::string> SplitTabs(const std::string& line) {
  std::vector<std::string> fields;
  std::istringstream in(line);
  for (std::string f; std::getline(in, f, '\t');) fields.push_back(f);
  return fields;
}

// Vectors made with an independent implementation of the 256-bit-block cipher.
TEST(Cipher, MatchesEveryReferenceVectorBothWays) {
  std::ifstream in("tests/engine/net/rijndael-256.tsv");  // tests run in the project folder
  ASSERT_TRUE(in);
  std::string line;
  std::getline(in, line);  // header
  int rows = 0;
  while (std::getline(in, line)) {
    if (line.empty()) continue;
    auto f = SplitTabs(line);
    ASSERT_EQ(f.size(), 4u) << line;
    SCOPED_TRACE(f[2]);
    EXPECT_EQ(EncryptToBase64(f[2], f[0], f[1]), f[3]);
    EXPECT_EQ(DecryptFromBase64(f[3], f[0], f[1]), f[2]);
    ++rows;
  }
  // Without a minimum, a file holding only its header would pass with nothing compared.
  EXPECT_GE(rows, 3);
}

TEST(Cipher, PadsWithZerosToWholeBlocksAndRefusesBadKeys) {
  const std::string key(32, 'k'), iv(32, '7');
  struct Case {
    size_t length, cipher_bytes;
  };
  // A part-filled block is filled up, so 30 bytes give 32 and 33 give 64. An exact 32 stays 32,
  // with no extra padding block.
  for (auto c : {Case{0, 0}, Case{30, 32}, Case{32, 32}, Case{33, 64}, Case{64, 64}}) {
    auto b64 = EncryptToBase64(std::string(c.length, 'a'), key, iv);
    ASSERT_TRUE(b64);
    EXPECT_EQ(Base64Decode(*b64)->size(), c.cipher_bytes) << c.length;
  }
  // CBC: equal blocks do not give equal cipher blocks.
  auto two = Base64Decode(*EncryptToBase64(std::string(64, 'a'), key, iv));
  EXPECT_FALSE(std::equal(two->begin(), two->begin() + 32, two->begin() + 32));
  EXPECT_FALSE(EncryptToBase64("x", std::string(31, 'k'), iv));
  EXPECT_FALSE(EncryptToBase64("x", key, std::string(16, '7')));
  // Valid Base64, but it decodes to only 3 bytes.
  EXPECT_FALSE(DecryptFromBase64("AAAA", key, iv));  // not a whole block
}

TEST(Base64, RoundTripsAndRejectsJunk) {
  // The explicit length 4 keeps the zero byte, which would otherwise end the string.
  const std::pair<std::string, std::string> table[] = {
      {"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
      {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\x00z", 4), "//4Aeg=="},
  };
  for (auto& [plain, coded] : table) {
    EXPECT_EQ(Base64Encode(plain), coded);
    auto back = Base64Decode(coded);
    ASSERT_TRUE(back) << coded;
    EXPECT_EQ(std::string(back->begin(), back->end()), plain);
  }
  // In turn: padding too short, too long, followed by data, a line break, a foreign character,
  // padding in front.
  for (const char* junk : {"Zg=", "Z===", "Zg=a", "Zm9v\n", "Zm*v", "=Zm9"})
    EXPECT_FALSE(Base64Decode(junk)) << junk;
}

TEST(UrlEncoding, FormStyleWithLowerCaseHex) {
  const std::pair<std::string, std::string> table[] = {
      {"SchoolGirl 12", "SchoolGirl+12"},
      {"a-b_c.d!e*(f)~", "a-b_c.d!e*(f)%7e"},
      {"　", "%e3%80%80"},
      {"：", "%ef%bc%9a"},
      {"／", "%ef%bc%8f"},
      {"a=b&c+d%", "a%3db%26c%2bd%25"},
  };
  for (auto& [plain, coded] : table) {
    EXPECT_EQ(UrlEncode(plain), coded);
    EXPECT_EQ(UrlDecode(coded), plain);
  }
  EXPECT_FALSE(UrlDecode("%e"));
  EXPECT_FALSE(UrlDecode("%zz"));
  Form form;
  form.Add("p", "abc").Add("charaName", "さくら 1").Add("event", "-Splash");
  EXPECT_EQ(form.Encode(), "p=abc&charaName=%e3%81%95%e3%81%8f%e3%82%89+1&event=-Splash");
}

}  // namespace
}  // namespace engine::net
