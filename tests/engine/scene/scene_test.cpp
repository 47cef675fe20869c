/*
 * Checks scene loading end to end, from JSON files written to a temporary folder to the order in
 * which components are created, started, paused and run. Probe components and a scene-change
 * listener append to one global log, and the tests compare positions and counts in it. Time and
 * loading move on as the fixture runs frames on its own clock. The error and missing-resource
 * counters belong to the process and are not reset, so tests compare them with values taken at
 * their start.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "engine/core/guard.h"
#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/tween/timer.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Emptied by SetUp and only appended to during a test, so a size noted earlier marks where later
// entries begin.
std::vector<std::string> g_log;

// Writes its life into g_log; its created handler tells whether the whole scene was there.
struct Probe : Component {
  std::string label;
  bool pause = false;
  void Load(const Props& p) {
    pause = p.Bool("pause");
    label = p.String("label");
  }
  // Read from the content, so this one type can stand for components with and without a pause
  // handler.
  bool handles_pause() const override { return pause; }
  // Last is the final root object of Game.json, so finding it means the whole scene was built.
  // Home has no such object and its probe logs ":partial", which is why the ordering test looks
  // only at entries made after Home was loaded.
  void OnCreated() override { g_log.push_back("created:" + label + (Find("/Last") ? ":tree" : ":partial")); }
  void OnStart() override { g_log.push_back("start:" + label); }
  void OnFrame() override { g_log.push_back("frame:" + label); }
  void OnPause(bool paused) override { g_log.push_back("pause:" + label + (paused ? ":on" : ":off")); }
};

// Pairs of path and text. The mixed case of "prefab/DIALOG", the absent Prefab/Nothing and the
// Loop template that holds itself are deliberate, and tests count on each of them. Dialog's root
// is called DialogRoot to show that a copy takes its name from the template's path instead.
const std::pair<const char*, const char*> kContent[] = {
    {"Prefab/Dialog.json",
     R"({ "name": "DialogRoot", "components": [ { "type": "Probe", "label": "dialog" } ],
        "children": [ { "name": "Button", "children": [ { "name": "Label" } ] } ] })"},
    {"Prefab/Loop.json", R"({ "children": [ { "template": "Prefab/Loop" } ] })"},
    {"scenes/Home.json", R"({ "name": "Home", "objects": [
        { "name": "HomeRoot", "components": [ { "type": "Probe", "label": "home" } ] } ] })"},
    {"scenes/Game.json", R"({ "name": "Game", "objects": [
        { "name": "Root", "children": [
          { "name": "Hidden", "active": false, "children": [
            { "name": "Inner", "components": [ { "type": "Probe", "label": "inner" } ] } ] },
          { "template": "prefab/DIALOG" },
          { "template": "Prefab/Dialog", "name": "Second", "position": [1, 2, 3], "children": [ { "name": "Extra" } ] },
          { "template": "Prefab/Nothing" },
          { "name": "Mid", "components": [ { "type": "Probe", "label": "mid", "pause": true } ] },
          { "name": "Off", "components": [ { "type": "Probe", "label": "off", "enabled": false } ] } ] },
        { "name": "Last", "components": [ { "type": "Probe", "label": "last" } ] } ] })"},
};

class SceneTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test runs going on at the same time out of each other's folder.
    root_ = fs::temp_directory_path() / ("zelmorix-scene-test-" + std::to_string(::getpid()));
    for (auto [path, text] : kContent) {
      fs::create_directories((root_ / path).parent_path());
      // The stream is a temporary, so the file is flushed and closed at the end of this statement,
      // before anything reads it.
      std::ofstream(root_ / path) << text;
    }
    resources::SetRoot(root_);
    RegisterComponentType<Probe>("Probe");
  }
  static void TearDownTestSuite() { fs::remove_all(root_); }

  void SetUp() override {
    time::SetUnscaledSource([this] { return now_; });
    // Hooks are cleared before the install, so each test starts from this set alone.
    ClearPhaseHooks();
    InstallSceneAndTweenHooks();
    g_log.clear();
  }
  void TearDown() override {
    DestroyAllObjects();
    KillAllTimers();
  }

  // The clock moves before the loop runs, so the frame sees a step of 1/60 s.
  void Frame() {
    now_ += 1.0 / 60;
    RunFrame();
  }
  // Runs frames until the load is done, noting the progress each frame saw.
  std::vector<float> Load(const std::string& name) {
    auto load = LoadSceneAsync(name);
    std::vector<float> seen;
    // The limit of 30 frames turns a load that never ends into a failed check instead of a hang.
    // Progress is sampled only while the load is not done, so the value at completion is not in
    // the list.
    for (int i = 0; i < 30 && !load->done(); ++i) {
      seen.push_back(load->progress());
      Frame();
    }
    EXPECT_TRUE(load->done()) << name;
    return seen;
  }
  size_t Count(std::string_view prefix, size_t from = 0) {
    return size_t(std::count_if(g_log.begin() + from, g_log.end(),
                                [&](const std::string& s) { return s.starts_with(prefix); }));
  }

  // Static because SetUpTestSuite fills it before any fixture object exists.
  static inline fs::path root_;
  double now_ = 0;
};

TEST_F(SceneTest, LoadedSceneFindsHiddenObjectsAndTemplateCopies) {
  size_t missing = resources::MissingCount();
  Load("Game");
  EXPECT_EQ(CurrentSceneName(), "Game");
  EXPECT_EQ(resources::MissingCount(), missing + 1) << "the missing template is told, and only it";
  EXPECT_TRUE(Find("Last")) << "the rest of the scene is built";

  // A search by bare name passes over objects below a hidden one, while the full path from the
  // root still reaches them.
  EXPECT_FALSE(Find("Inner"));
  Ref<Object> inner = Find("/Root/Hidden/Inner");
  ASSERT_TRUE(inner);
  EXPECT_FALSE(inner->Get<Probe>()->created()) << "a hidden object's components wait to be shown";

  ASSERT_TRUE(Find("Dialog(Clone)/Button/Label")) << "a copy is named for its template";
  Ref<Object> second = Find("Second");
  ASSERT_TRUE(second);
  EXPECT_EQ(second->local_position(), Vec3(1, 2, 3));
  // Button/Label comes from the template and Extra from the scene's own entry: children given
  // where a template is used are added to the template's, not put in their place.
  EXPECT_TRUE(second->Find("Button/Label") && second->Find("Extra"));
  EXPECT_EQ(second->Get<Probe>()->label, "dialog");

  Ref<Template> dialog = LoadTemplate("PREFAB/dialog.JSON");
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog, LoadTemplate("Prefab/Dialog")) << "cached, whatever the case";
  EXPECT_EQ(dialog->name(), "Dialog");

  Ref<Object> copy = Clone(second);
  EXPECT_EQ(copy->name(), "Second(Clone)");
  EXPECT_EQ(copy->position(), second->position());
  ASSERT_TRUE(copy->Get<Probe>());
  EXPECT_EQ(copy->Get<Probe>()->label, "dialog");
  EXPECT_TRUE(copy->Find("Button/Label") && copy->Find("Extra"));

  Load("Home");
  EXPECT_FALSE(Find("Second"));
  EXPECT_TRUE(dialog) << "templates outlive scenes";
  EXPECT_EQ(Instantiate("prefab/dialog")->name(), "Dialog(Clone)");
}

TEST_F(SceneTest, AsyncLoadRunsOldSceneThenCreatedThenStartThenFrames) {
  Load("Home");
  // Listeners stay for the process: this one writes only to the global log.
  OnSceneChange([](const std::string& name) {
    g_log.push_back("change:" + name + (Find("HomeRoot") || Find("Root") ? ":objects" : ":empty"));
  });
  // Entries from here on belong to the switch from Home to Game.
  size_t request = g_log.size();
  std::vector<float> progress = Load("Game");
  // One more frame after the load reports done, so the new scene's start and frame calls are in
  // the log.
  Frame();

  EXPECT_GE(Count("frame:home", request), 1u) << "the old scene runs at least one more frame";
  ASSERT_FALSE(progress.empty());
  EXPECT_FLOAT_EQ(*std::max_element(progress.begin(), progress.end()), 0.9f);
  EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
  EXPECT_EQ(Count("change:", request), 1u);
  EXPECT_EQ(Count("change:Game:empty", request), 1u) << "after the old objects, before the new";

  auto first = [&](std::string_view prefix) {
    return std::find_if(g_log.begin() + request, g_log.end(),
                        [&](const std::string& s) { return s.starts_with(prefix); });
  };
  // The base of a reverse iterator points one past the element found, hence the step back. At
  // least one entry must match, since with none the base is the beginning of the log.
  auto last = [&](std::string_view prefix) {
    auto it = std::find_if(g_log.rbegin(), g_log.rend(),
                           [&](const std::string& s) { return s.starts_with(prefix); });
    return it.base() - 1;
  };
  // The five are dialog twice (the plain copy and Second), mid, off and last. So a disabled
  // component is still created, though it is neither started nor run.
  EXPECT_EQ(Count("created:", request), 5u) << "the hidden one waits";
  EXPECT_EQ(Count("start:off", request) + Count("frame:off", request), 0u) << "a disabled one does not run";
  EXPECT_TRUE(std::none_of(g_log.begin() + request, g_log.end(), [](const std::string& s) {
    return s.ends_with(":partial");
  })) << "every created handler sees the whole scene";
  EXPECT_LT(last("created:"), first("start:"));
  EXPECT_LT(last("start:"), first("frame:dialog"));
  EXPECT_EQ(Count("pause:mid:off", request), 1u);
  EXPECT_EQ(Count("pause:", request), 1u) << "only a component with a pause handler hears it";
  EXPECT_LT(first("start:mid"), first("pause:mid:off"));
}

TEST_F(SceneTest, TimersOutliveTheSceneAndOwnedWorkDiesWithIt) {
  Load("Home");
  Ref<Object> home = Find("HomeRoot");
  int free_timer = 0, owned_timer = 0, routine_steps = 0;
  After(0.2f, [&] { free_timer++; });
  After(home, 0.2f, [&] { owned_timer++; });
  StartRoutine(home, [&] {
    routine_steps++;
    return 0.0f;
  });
  EXPECT_EQ(routine_steps, 1) << "a routine's first step runs at once";
  Load("Game");
  int steps_at_switch = routine_steps;
  // At least two steps show that the routine went on during the load, before its owner was
  // destroyed with the old scene.
  EXPECT_GE(steps_at_switch, 2);
  // Thirty frames are 0.5 s, well past the 0.2 s of both timers, so the owned one had its chance
  // to fire.
  for (int i = 0; i < 30; ++i) Frame();
  EXPECT_EQ(free_timer, 1);
  EXPECT_EQ(owned_timer, 0);
  EXPECT_EQ(routine_steps, steps_at_switch);
}

TEST_F(SceneTest, BrokenContentIsToldAndTheRestIsBuilt) {
  size_t errors = GuardedErrorCount(), missing = resources::MissingCount();
  // The second argument of Parse is the name that error messages give as their source, checked
  // below.
  Ref<Object> a = BuildObject(Props::Parse(R"({ "name": "A", "position": "up",
      "components": [ { "type": "NoSuchType" }, { "type": "Probe", "label": 5 } ],
      "children": [ { "name": "B" } ] })",
                                           "broken.json"),
                              {});
  ASSERT_TRUE(a);
  EXPECT_TRUE(a->Find("B"));
  EXPECT_EQ(GuardedErrorCount(), errors + 2) << "the position and the label";
  EXPECT_NE(LastGuardedError().find("broken.json"), std::string::npos) << LastGuardedError();
  EXPECT_EQ(resources::MissingCount(), missing + 1) << "the unknown component type";

  EXPECT_TRUE(Instantiate("Prefab/Loop")) << "a template holding itself stops at once";
  // The two errors from above plus a single one for the loop, not one for each level of nesting.
  EXPECT_EQ(GuardedErrorCount(), errors + 3);

  auto load = LoadSceneAsync("Nowhere");
  Frame();
  EXPECT_TRUE(load->failed());
  // NoSuchType was the first missing one and the scene Nowhere is the second.
  EXPECT_EQ(resources::MissingCount(), missing + 2);
  EXPECT_TRUE(Find("A")) << "the old scene runs on";
}

}  // namespace
}  // namespace engine
