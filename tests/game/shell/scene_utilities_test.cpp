// The small scene services every subsystem leans on: where a copy of a template stands, the template
// cache, depth-first finding, measuring within two levels, placing, the nearest search, turning to
// face a point and the shuffles of the name tables.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/input/input.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "game/shell/nearest.h"
#include "game/shell/object_names.h"
#include "game/shell/placement.h"
#include "game/shell/string_tables.h"
#include "game/shell/templates.h"
#include "game/shell/touch.h"
#include "shell_fixture.h"

namespace {

constexpr float kEps = 1e-3f;

// A template with a placement of its own, and a name that repeats at two depths.
constexpr const char* kPostTemplate = R"({"name": "UtilityPost", "position": [1, 2, 3], "euler": [0, 30, 0],
  "scale": [2, 2, 2], "children": [{"name": "Arm", "children": [{"name": "Lamp", "position": [0, 1, 0]}]},
  {"name": "Lamp", "position": [0, 2, 0]}]})";

class SceneUtilities : public shell_testing::ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    oldRoot_ = engine::resources::Root();
    std::filesystem::create_directories(content_.path / "Prefab");
    std::ofstream(content_.path / "Prefab" / "UtilityPost.json") << kPostTemplate;
    engine::resources::SetRoot(content_.path);
    Com::_resourcesMap.clear();
  }
  void TearDown() override {
    ShellTest::TearDown();
    engine::resources::SetRoot(oldRoot_);
  }

  static float Yaw(const engine::Ref<engine::Object>& o) { return std::fmod(o->euler().y + 360, 360); }

  TempDir content_;
  std::filesystem::path oldRoot_;
};

TEST_F(SceneUtilities, ACopyStandsWhereItsParentAndArgumentsSay) {
  // Without a parent: the template's own placement.
  auto free = Com::AddChild("Prefab/UtilityPost");
  ASSERT_TRUE(free);
  EXPECT_NEAR(glm::distance(free->position(), engine::Vec3(1, 2, 3)), 0, kEps);
  EXPECT_NEAR(Yaw(free), 30, kEps);
  EXPECT_NEAR(free->local_scale().x, 2, kEps);

  // Under a parent: the world origin with no turn, whatever the parent's place, unless told otherwise;
  // the angles given are world angles, so the parent's turn does not add to them.
  auto parent = engine::CreateObject("Parent");
  parent->set_position({5, 0, 5});
  parent->set_euler({0, 45, 0});
  auto atOrigin = Com::AddChild("Prefab/UtilityPost", parent, "Named");
  EXPECT_EQ(atOrigin->name(), "Named");
  EXPECT_EQ(atOrigin->parent(), parent);
  EXPECT_NEAR(glm::length(atOrigin->position()), 0, kEps);
  EXPECT_NEAR(Yaw(atOrigin), 0, kEps);
  EXPECT_NEAR(atOrigin->local_scale().x, 2, kEps);

  auto turned = Com::AddChild("Prefab/UtilityPost", parent, "", {0, 0, 1}, {0, 90, 0});
  EXPECT_NEAR(Yaw(turned), 90, kEps);
  EXPECT_NEAR(glm::distance(turned->local_position(), engine::Vec3(0, 0, 1)), 0, kEps);
}

TEST_F(SceneUtilities, TemplatesAreLoadedOnceAndAMissingOneIsRemembered) {
  ASSERT_TRUE(Com::AddChild("Prefab/UtilityPost"));
  ASSERT_TRUE(Com::_resourcesMap.count("Prefab/UtilityPost"));
  const auto cached = Com::_resourcesMap["Prefab/UtilityPost"];
  // Even once the file is gone, copies come from the cache.
  std::filesystem::remove(content_.path / "Prefab" / "UtilityPost.json");
  EXPECT_TRUE(Com::AddChild("Prefab/UtilityPost"));
  EXPECT_EQ(Com::_resourcesMap["Prefab/UtilityPost"], cached);

  EXPECT_FALSE(Com::AddChild("Prefab/NoSuchThing"));
  ASSERT_TRUE(Com::_resourcesMap.count("Prefab/NoSuchThing"));
  EXPECT_FALSE(Com::_resourcesMap["Prefab/NoSuchThing"]);
  // Written later, it is still missing for this process: the path is not read again.
  std::ofstream(content_.path / "Prefab" / "NoSuchThing.json") << R"({"name": "NoSuchThing"})";
  EXPECT_FALSE(Com::AddChild("Prefab/NoSuchThing"));
}

TEST_F(SceneUtilities, FindChildSearchesDepthFirstBelowTheObject) {
  auto post = Com::AddChild("Prefab/UtilityPost");
  auto lamp = Com::FindChild(post, "Lamp");
  ASSERT_TRUE(lamp);
  EXPECT_EQ(lamp->parent()->name(), "Arm");           // the grandchild under the first child comes first
  EXPECT_FALSE(Com::FindChild(post, "UtilityPost"));  // the object itself is not compared
  EXPECT_FALSE(Com::FindChild({}, "Lamp"));
}

TEST_F(SceneUtilities, SizesAreMeasuredWithinTwoLevels) {
  auto box = [](engine::Ref<engine::Object> o, engine::Vec3 size) {
    o->Add<engine::render::MeshRenderer>()->mesh = engine::render::MakeBox(size, {1, 1, 1, 1}, {1, 1, 1, 1});
  };
  struct Case {
    int depth;  // levels below the measured object that hold the renderer
    float width;
  };
  for (const Case& c : {Case{0, 2}, Case{1, 2}, Case{2, 2}, Case{3, 1}}) {
    SCOPED_TRACE(c.depth);
    auto top = engine::CreateObject("Top");
    auto holder = top;
    for (int d = 0; d < c.depth; ++d) {
      auto child = engine::CreateObject("Level");
      child->SetParent(holder);
      holder = child;
    }
    box(holder, {2, 3, 4});
    EXPECT_NEAR(Com::GetW(top), c.width, kEps);
    if (c.depth < 3) {
      EXPECT_NEAR(Com::GetH(top), 3, kEps);
      EXPECT_NEAR(Com::GetZ(top), 4, kEps);
    }
  }
}

TEST_F(SceneUtilities, PlacingKeepsOrClearsDepthAsNamed) {
  auto m = engine::CreateObject("Placed");
  m->set_local_position({1, 2, 3});
  Com::PosXY(m, 7, 8);
  EXPECT_NEAR(glm::distance(m->local_position(), engine::Vec3(7, 8, 3)), 0, kEps);
  Com::PosZ(m, -1);
  EXPECT_NEAR(m->local_position().z, -1, kEps);
  Com::XY2(m, 4, 5);
  EXPECT_NEAR(glm::distance(m->local_position(), engine::Vec3(4, 5, 0)), 0, kEps);
  Com::SC(m, 0.5f);
  EXPECT_NEAR(m->local_scale().y, 0.5f, kEps);
  Com::PosX({}, 1);  // nothing to place: nothing happens
}

TEST_F(SceneUtilities, TheNearestIsStrictlyInsideTheLimitAndTheFirstOfEqualOnesWins) {
  auto from = engine::CreateObject("From");
  auto make = [](const char* name, engine::Vec3 p) {
    auto o = engine::CreateObject(name);
    o->set_position(p);
    return o;
  };
  auto a = make("A", {3, 0, 0}), b = make("B", {0, 0, 3}), far = make("Far", {10, 0, 0});
  const std::vector<engine::Ref<engine::Object>> list = {far, a, b};
  EXPECT_EQ(Com::GetNearGameObject(list, from, 5), a);  // a and b are equally near: a is listed first
  EXPECT_FALSE(Com::GetNearGameObject(list, from, 3));  // exactly at the limit is not taken
  EXPECT_FALSE(Com::GetNearGameObject(list, from, 0));
  EXPECT_EQ(Com::GetNearGameObject(list, from, 11), a);
  EXPECT_FALSE(Com::GetNearGameObject({}, from, 100));
}

TEST_F(SceneUtilities, TurningToAPointKeepsTheObjectUpright) {
  auto t = engine::CreateObject("Turner");
  t->set_position({0, 0, 0});
  Com::LookAt({5, 8, 5}, t);  // above and to the north-east
  Seconds(0.6);
  EXPECT_NEAR(Yaw(t), 45, 0.1f);
  EXPECT_NEAR(std::fmod(t->euler().x + 360, 360), 0, 0.1f);
  EXPECT_NEAR(std::fmod(t->euler().z + 360, 360), 0, 0.1f);
}

TEST_F(SceneUtilities, ShufflesOnlyReorder) {
  std::vector<std::string> none, one = {"only"};
  EXPECT_TRUE(Com::ShufflStringArray(none).empty());
  EXPECT_EQ(Com::ShufflStringArray(one), std::vector<std::string>{"only"});

  std::vector<std::string> names = {"a", "b", "c", "d", "e", "f", "g", "h"};
  auto shuffled = names;
  Com::ShufflStringArray(shuffled);
  EXPECT_TRUE(std::is_permutation(shuffled.begin(), shuffled.end(), names.begin()));

  // Rows move by their first two columns; a third column stays with its place.
  std::vector<std::vector<std::string>> table;
  for (int i = 0; i < 8; ++i) table.push_back({"jp" + std::to_string(i), "en" + std::to_string(i), "x"});
  Com::ShufflStringArray2(table);
  std::set<std::string> seen;
  for (const auto& row : table) {
    ASSERT_EQ(row.size(), 3u);
    EXPECT_EQ(row[0].substr(2), row[1].substr(2));  // a name keeps its other-language twin
    EXPECT_EQ(row[2], "x");
    seen.insert(row[0]);
  }
  EXPECT_EQ(seen.size(), 8u);
}

// The mouse is one finger, read with a device's touch phases: 0 also while it has just gone down.
TEST_F(SceneUtilities, TouchReadsAsAFingerDoes) {
  namespace input = engine::input;
  input::ReleaseAll();
  input::BeginFrame();
  EXPECT_EQ(Com::GetTouch(), 0);
  EXPECT_FALSE(Com::IsTap());
  EXPECT_EQ(Com::GetTouchPosition(), engine::Vec3(0));

  input::FeedPointer({100, 200}, true);
  EXPECT_EQ(Com::GetTouch(), 0) << "began";
  EXPECT_TRUE(Com::IsTap());
  EXPECT_EQ(Com::GetTouchPosition(), engine::Vec3(100, 200, 0));
  Com::_prebTouchPos = Com::GetTouchPosition();

  input::BeginFrame();
  EXPECT_EQ(Com::GetTouch(), 2) << "stationary";
  input::BeginFrame();
  input::FeedPointerMove({130, 190});
  EXPECT_EQ(Com::GetTouch(), 1) << "moved";
  EXPECT_EQ(Com::GetTouchPositionDiff(), engine::Vec3(30, -10, 0));

  input::BeginFrame();
  input::FeedPointer({130, 190}, false);
  EXPECT_EQ(Com::GetTouch(), 3) << "ended";
  EXPECT_FALSE(Com::IsTap());
  input::BeginFrame();
  EXPECT_EQ(Com::GetTouch(), 0);
  Com::_prebTouchPos = engine::Vec3(0);
}

TEST_F(SceneUtilities, NameTests) {
  EXPECT_TRUE(Com::IsHuman(engine::CreateObject("f02_uniform_00_l")));
  EXPECT_TRUE(Com::IsHuman(engine::CreateObject("Copy of f05_blazer(Clone)")));
  EXPECT_FALSE(Com::IsHuman(engine::CreateObject("m01_blazer_000_l")));
  EXPECT_FALSE(Com::IsHuman({}));
  EXPECT_TRUE(Com::isDeskChair("SchoolChair (3)"));
  EXPECT_TRUE(Com::isDeskChair("TeacherDesk"));
  EXPECT_FALSE(Com::isDeskChair("Chair"));
}

}  // namespace
