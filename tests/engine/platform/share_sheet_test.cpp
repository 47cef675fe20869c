/*
 * Shares a small file from a temporary folder through the desktop sheet, then reads back what was
 * saved and checks the paths and message in each ShareResult. The content is plain text under a
 * .png name, so the check is that bytes are copied unchanged.
 */
#include "engine/platform/share_sheet.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "temp_dir.h"

namespace engine::platform {
namespace {

std::string Read(const std::filesystem::path& p) {
  std::ifstream in(p);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(ShareSheet, DesktopKeepsPictureAndTextInTheSharedFolder) {
  TempDir tmp;
  const auto capture = tmp.path / "capture.png";
  // The unnamed stream closes at the end of this statement, so the bytes are on disk before
  // Share() reads them.
  std::ofstream(capture) << "picture bytes";
  // Nothing here creates data/shared, so a successful share depends on the sheet making it.
  DesktopShareSheet sheet(tmp.path / "data" / "shared");

  const ShareResult first = sheet.Share({"今の私の様子", "https://example.org/app", capture});
  const ShareResult second = sheet.Share({"again", "", capture});
  ASSERT_TRUE(first.ok) << first.message;
  ASSERT_TRUE(second.ok) << second.message;
  EXPECT_NE(first.saved_image, second.saved_image);  // two shares in one second keep both
  EXPECT_EQ(first.saved_image.parent_path(), tmp.path / "data" / "shared");
  EXPECT_EQ(first.saved_image.extension(), ".png");
  EXPECT_EQ(Read(first.saved_image), "picture bytes");
  EXPECT_EQ(Read(first.saved_text), "今の私の様子\nhttps://example.org/app\n");
  EXPECT_NE(first.message.find(first.saved_image.string()), std::string::npos);

  const ShareResult missing = sheet.Share({"text", "", tmp.path / "gone.png"});
  EXPECT_FALSE(missing.ok);
  EXPECT_NE(missing.message.find("gone.png"), std::string::npos);
}

}  // namespace
}  // namespace engine::platform
