/*
 * Checks that resource paths resolve inside a root folder whatever their case, and that JSON props
 * give typed values, defaults and errors that name their source.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/props.h"
#include "engine/core/resources.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

TEST(Resources, PathsIgnoreCaseAndStayInside) {
  fs::path root = fs::temp_directory_path() / "zelmorix_resources_test";
  fs::remove_all(root);
  fs::create_directories(root / "Prefab");
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // looked up.
  std::ofstream(root / "Prefab" / "Dialog.json") << "{}";
  resources::SetRoot(root);
  EXPECT_TRUE(resources::Resolve("prefab/DIALOG.json"));
  EXPECT_TRUE(resources::Resolve("Prefab/Dialog.json"));
  EXPECT_FALSE(resources::Resolve("Prefab/None.json"));
  // This leads back to a file that exists, so it is the ".." itself that is refused.
  EXPECT_FALSE(resources::Resolve("Prefab/../Prefab/Dialog.json"));
  fs::remove_all(root);
}

TEST(Props, ReadsWithDefaultsAndNamesFileAndKeyOnError) {
  Props p = Props::Parse(R"({ // comments are allowed
      "name": "Desk", "size": [1, 2, 3], "color": "#ff8000", "list": [ {"a": 1} ] })",
                         "templates/desk.json");
  EXPECT_EQ(p.String("name"), "Desk");
  EXPECT_EQ(p.GetVec3("size"), Vec3(1, 2, 3));
  EXPECT_NEAR(p.GetColor("color").g, 128 / 255.0f, 1e-6);
  EXPECT_EQ(p.Int("missing", 7), 7);
  EXPECT_EQ(p["list"][0].Int("a"), 1);
  // An index past the end gives an invalid value and does not throw.
  EXPECT_FALSE(p["list"][5].valid());
  try {
    // A missing key falls back to a default, but a value of the wrong type throws.
    p.Number("name");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("templates/desk.json"), std::string::npos);
    EXPECT_NE(std::string(e.what()).find("name"), std::string::npos);
  }
  try {
    // The value is missing on the third line of the text, and the error must give that line
    // number.
    Props::Parse("{\n\"a\": 1,\n\"b\": }", "scenes/game.json");
    FAIL();
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("scenes/game.json:3"), std::string::npos) << e.what();
  }
}

}  // namespace
}  // namespace engine
