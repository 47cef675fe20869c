/*
 * Checks which addresses may be handed to the desktop's opener, and that an accepted one arrives
 * as a single unaltered argument. A table covers OpenCommand, which answers with an argument
 * vector, or with an empty one as refusal. DesktopAddressOpener is then run for real against a
 * script placed first on PATH, and ScriptedAddressOpener is checked as the double that records
 * requests. The PATH change affects the whole process, so the test that makes it also puts it
 * back.
 */
#include "engine/platform/address_opener.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "temp_dir.h"

namespace engine::platform {
namespace {

TEST(AddressOpener, OnlyWebAndMailAddressesBecomeOneArgument) {
  struct Case {
    // A std::string, since one row holds a NUL that a C string would end at; its explicit length
    // is 22: 20 characters of address, the NUL and the x.
    std::string url;
    bool opened;
  };
  // Schemes match in any letter case, yet the accepted address is passed on as written. A leading
  // dash is refused, as a program would read it as an option.
  const Case cases[] = {
      {"https://example.org/page?a=1&b=2", true},
      {"http://example.org/", true},
      {"HTTPS://EXAMPLE.ORG/", true},
      {"mailto:help@example.org?subject=Zelmorix%20report&body=uid%3D1", true},
      // Shell syntax stays text: it is one argv element and never reaches a shell.
      {"https://example.org/$(touch x);rm -rf ~ `id` | cat > y 'q' \"w\"", true},
      {"https://example.org/a b", true},
      {"file:///etc/passwd", false},
      {"javascript:alert(1)", false},
      {"--help", false},
      {"-https://example.org", false},
      {"https://", false},
      {"", false},
      {"https://example.org/\nsecond line", false},
      {std::string("https://example.org/\0x", 22), false},
  };
  for (const Case& c : cases) {
    const std::vector<std::string> command = OpenCommand(c.url);
    if (c.opened) {
      EXPECT_EQ(command, (std::vector<std::string>{"xdg-open", c.url})) << c.url;
    } else {
      EXPECT_TRUE(command.empty()) << c.url;
    }
  }
}

// The desktop form starts the real program by name; a stand-in on PATH writes what it was given.
TEST(AddressOpener, DesktopFormHandsTheAddressOverUntouched) {
  TempDir tmp;
  const auto out = tmp.path / "argv.txt";
  const auto fake = tmp.path / "xdg-open";
  {
    std::ofstream script(fake);
    // The script writes the argument count and the first argument to a .part file and then renames
    // it, so the waiting loop can never find a half-written result.
    script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > \"" << out.string() << ".part\"\nmv \""
           << out.string() << ".part\" \"" << out.string() << "\"\n";
  }
  std::filesystem::permissions(fake, std::filesystem::perms::owner_all);
  // Copied into a string because setenv may invalidate the pointer getenv returned; an unset PATH
  // becomes empty.
  const std::string old_path = getenv("PATH") ? getenv("PATH") : "";
  setenv("PATH", (tmp.path.string() + ":" + old_path).c_str(), 1);

  // If a shell ever expanded this address, the substitution would create the file whose absence is
  // checked at the end.
  const std::string url = "https://example.org/?q=$(touch " + (tmp.path / "pwned").string() + ");`id` a";
  DesktopAddressOpener opener;
  EXPECT_TRUE(opener.Open(url));
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  setenv("PATH", old_path.c_str(), 1);

  // The opener runs detached; give it a moment to write.
  for (int i = 0; i < 500 && !std::filesystem::exists(out); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  // The wait ends after about five seconds (500 * 10 ms); if the file never came, both strings
  // stay empty and the comparisons fail.
  std::ifstream in(out);
  std::string count, arg;
  std::getline(in, count);
  std::getline(in, arg);
  EXPECT_EQ(count, "1");
  EXPECT_EQ(arg, url);
  EXPECT_FALSE(std::filesystem::exists(tmp.path / "pwned"));
}

TEST(AddressOpener, ScriptedFormRecordsEveryAsk) {
  ScriptedAddressOpener opener;
  EXPECT_TRUE(opener.Open("https://example.org/"));
  EXPECT_FALSE(opener.Open("ftp://example.org/"));
  // Makes even an acceptable address fail, so callers can be tested against an opener that does
  // not work. Refused and failed requests are recorded like successful ones.
  opener.succeed = false;
  EXPECT_FALSE(opener.Open("mailto:a@example.org"));
  EXPECT_EQ(opener.opened,
            (std::vector<std::string>{"https://example.org/", "ftp://example.org/", "mailto:a@example.org"}));
}

}  // namespace
}  // namespace engine::platform
