#include <gtest/gtest.h>

#include <functional>

#include "engine/core/component.h"
#include "engine/core/guard.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"

namespace engine {
namespace {

struct Recorder : Component {
  std::vector<std::string>* log = nullptr;
  std::string tag;
  bool destroy_self_on_frame = false;
  void Note(const char* what) {
    if (log) log->push_back(tag + what);  // created handlers may run before the test sets log
  }
  void OnCreated() override { Note(":created"); }
  void OnStart() override { Note(":start"); }
  void OnFrame() override {
    Note(":frame");
    if (destroy_self_on_frame) DestroyNow(object());
  }
  void OnDestroy() override { Note(":destroy"); }
};

class ObjectsTest : public ::testing::Test {
 protected:
  void TearDown() override { DestroyAllObjects(); }
  std::vector<std::string> log;  // outlives the objects, whose destroy handlers write to it
};

TEST_F(ObjectsTest, RefTurnsFalseAtOnceAndThrowsOnUse) {
  Ref<Object> a = CreateObject("a");
  Ref<Object> copy = a;
  ASSERT_TRUE(a);
  DestroyNow(a);
  EXPECT_FALSE(copy);
  EXPECT_THROW(copy->name(), DeadRef);
  EXPECT_TRUE(copy == a);
  Destroy(Ref<Object>());  // destroying nothing is harmless
  DestroyNow(copy);
  FlushDestroyed();
  // The slot may be reused; the old Ref must not see the new object.
  Ref<Object> b = CreateObject("b");
  EXPECT_FALSE(copy);
  EXPECT_TRUE(b);
}

// Touch events, ticks and tweens go out in id order: that order must not hang on which slots were
// free, or one run's history of deaths would reorder the next run's events.
TEST_F(ObjectsTest, IdsRiseInCreationOrderWhateverSlotIsReused) {
  std::vector<Ref<Object>> early;
  for (int i = 0; i < 4; ++i) early.push_back(CreateObject("early"));
  DestroyNow(early[2]);
  DestroyNow(early[0]);
  FlushDestroyed();
  uint64_t last = early[3].id();
  for (int i = 0; i < 4; ++i) {
    Ref<Object> later = CreateObject("later");
    EXPECT_GT(later.id(), last);
    last = later.id();
  }
}

TEST_F(ObjectsTest, WithinMeansItselfOrAnywhereBelow) {
  Ref<Object> root = CreateObject("root");
  Ref<Object> child = CreateObject("child", root);
  Ref<Object> grandchild = CreateObject("grandchild", child);
  Ref<Object> other = CreateObject("other");
  EXPECT_TRUE(IsWithin(root, root));
  EXPECT_TRUE(IsWithin(grandchild, root));
  EXPECT_FALSE(IsWithin(root, grandchild));
  EXPECT_FALSE(IsWithin(other, root));
  EXPECT_FALSE(IsWithin(grandchild, Ref<Object>()));
  EXPECT_FALSE(IsWithin(Ref<Object>(), root));
}

TEST_F(ObjectsTest, EndOfFrameDestroyKeepsObjectAliveUntilFlush) {
  Ref<Object> a = CreateObject("a");
  Destroy(a);
  EXPECT_TRUE(a);
  FlushDestroyed();
  EXPECT_FALSE(a);
}

TEST_F(ObjectsTest, FindingFollowsShownHiddenAndRootRules) {
  Ref<Object> root = CreateObject("GameRoot");
  Ref<Object> ui = CreateObject("UI", root);
  Ref<Object> panel = CreateObject("Panel v1.2", ui);
  Ref<Object> button = CreateObject("Btn", panel);
  ui->SetActive(false);

  EXPECT_FALSE(Find("Btn")) << "a bare name finds shown objects only";
  EXPECT_EQ(Find("/GameRoot/UI/Panel v1.2/Btn"), button) << "a rooted path reaches hidden ones";
  EXPECT_EQ(Find("/GameRoot/UI/Panel v1.2/"), panel) << "a trailing slash is allowed";
  EXPECT_EQ(root->Find("UI/Panel v1.2/Btn"), button) << "a child look-up sees hidden ones";
  ui->SetActive(true);
  EXPECT_EQ(Find("Btn"), button);
  EXPECT_EQ(Find("Panel v1.2/Btn"), button) << "a relative path may start anywhere";
  EXPECT_FALSE(Find("/UI")) << "a rooted path starts at a root";

  // Names repeat: the first depth-first wins, deterministically.
  Ref<Object> other = CreateObject("Btn", root);
  EXPECT_EQ(Find("Btn"), button);
  EXPECT_EQ(FindAll("Btn").size(), 2u);
  EXPECT_EQ(FindAll("Btn")[1], other);
}

TEST_F(ObjectsTest, ReparentingKeepsWorldPoseAndScale) {
  Ref<Object> a = CreateObject("a");
  a->set_local_position({1, 2, 3});
  a->set_local_euler({0, 90, 0});
  a->set_local_scale({2, 2, 2});
  Ref<Object> b = CreateObject("b");
  b->set_position({5, 0, 5});
  b->set_euler({10, 20, 30});
  Vec3 wp = b->position();
  Quat wr = b->rotation();
  b->SetParent(a);
  EXPECT_NEAR(glm::distance(b->position(), wp), 0, 1e-4);
  EXPECT_NEAR(std::abs(glm::dot(b->rotation(), wr)), 1, 1e-5);
  EXPECT_NEAR(b->lossy_scale().x, 1, 1e-5);
  EXPECT_NEAR(b->local_scale().x, 0.5f, 1e-5);
}

// Objects remember whether they are shown and their ancestors' transform version: every change to the
// tree above them must be seen at once.
TEST_F(ObjectsTest, ShownStateAndWorldVersionFollowEveryChangeAbove) {
  auto root = CreateObject("Root"), mid = CreateObject("Mid", root), leaf = CreateObject("Leaf", mid);
  auto other = CreateObject("Other");
  struct Step {
    const char* what;
    std::function<void()> change;
    bool shown, moved;
  };
  const Step steps[] = {
      {"nothing", [] {}, true, false},
      {"the root hides", [&] { root->SetActive(false); }, false, false},
      {"the root shows again", [&] { root->SetActive(true); }, true, false},
      {"the root moves",
       [&] {
         root->set_local_position({1, 0, 0});
       },
       true, true},
      {"another object moves",
       [&] {
         other->set_local_position({0, 1, 0});
       },
       true, false},
      // The middle's answer is remembered afresh while the leaf's is not: the next move must still
      // reach the leaf.
      {"the middle is asked, then the root moves again",
       [&] {
         root->set_local_position({1, 1, 0});
         mid->world_version();
         root->set_local_position({2, 0, 0});
       },
       true, true},
      {"a sibling moves",
       [&] {
         CreateObject("Sibling", mid)->set_local_position({0, 0, 1});
       },
       true, false},
      {"under a hidden parent", [&] { other->SetActive(false), mid->SetParent(other); }, false, true},
      {"back under the root", [&] { mid->SetParent(root); }, true, true},
      {"the middle hides", [&] { mid->SetActive(false); }, false, false},
      {"the middle shows, the root hides", [&] { mid->SetActive(true), root->SetActive(false); }, false,
       false},
      {"the root shows and turns",
       [&] {
         root->SetActive(true), root->set_local_euler({0, 90, 0});
       },
       true, true},
  };
  for (const Step& s : steps) {
    uint64_t before = leaf->world_version();
    leaf->active_in_hierarchy();  // asked before the change, so that it is remembered
    s.change();
    EXPECT_EQ(leaf->active_in_hierarchy(), s.shown) << s.what;
    EXPECT_EQ(leaf->world_version() != before, s.moved) << s.what;
  }
}

TEST_F(ObjectsTest, ZeroScaleGivesNoNaN) {
  Ref<Object> a = CreateObject("a");
  a->set_local_scale({0, 0, 0});
  Ref<Object> b = CreateObject("b", a);
  b->set_position({1, 1, 1});
  Vec3 p = b->local_position();
  EXPECT_FALSE(std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z));
  a->set_local_rotation(Quat(0, 0, 0, 0));
  EXPECT_FALSE(std::isnan(a->rotation().w));
}

TEST_F(ObjectsTest, CreatedThenStartThenFramesAndSelfDestroyIsClean) {
  Ref<Object> a = CreateObject("a");
  BeginCreationBatch();
  auto r1 = a->Add<Recorder>();
  r1->log = &log;
  r1->tag = "one";
  auto r2 = a->Add<Recorder>();
  r2->log = &log;
  r2->tag = "two";
  r2->destroy_self_on_frame = true;
  EndCreationBatch();
  RunFrame();
  RunFrame();
  std::vector<std::string> want = {"one:created", "two:created", "one:start",   "two:start",
                                   "one:frame",   "two:frame",   "one:destroy", "two:destroy"};
  EXPECT_EQ(log, want);
  EXPECT_FALSE(a);
}

TEST_F(ObjectsTest, HiddenObjectsWaitForCreatedAndStart) {
  Ref<Object> parent = CreateObject("p");
  parent->SetActive(false);
  Ref<Object> a = CreateObject("a", parent);
  auto r = a->Add<Recorder>();
  r->log = &log;
  r->tag = "r";
  RunFrame();
  EXPECT_TRUE(log.empty());
  parent->SetActive(true);
  RunFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"r:created", "r:start", "r:frame"}));
}

// Components under a hidden parent wait for it, through any number of creation batches elsewhere, and
// get their created handler once when it is shown: enabled ones first, then disabled ones in the order
// they were added; shown inside a batch, all of them at its end in that order.
TEST_F(ObjectsTest, HiddenComponentsWaitThroughBatchesAndWakeOnce) {
  struct Case {
    const char* what;
    bool shown_in_batch;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"shown", false, {"on:created", "off:created"}},
      {"shown in a batch", true, {"off:created", "on:created"}},
  };
  for (const Case& c : cases) {
    log.clear();
    Ref<Object> parent = CreateObject("p");
    parent->SetActive(false);
    for (const char* tag : {"off", "on"}) {
      auto r = CreateObject(tag, parent)->Add<Recorder>();
      r->log = &log;
      r->tag = tag;
      r->set_enabled(std::string(tag) == "on");
    }
    for (int i = 0; i < 3; ++i) {
      BeginCreationBatch();
      CreateObject("elsewhere")->Add<Recorder>();
      EndCreationBatch();
    }
    EXPECT_TRUE(log.empty()) << c.what;
    if (c.shown_in_batch) BeginCreationBatch();
    parent->SetActive(true);
    if (c.shown_in_batch) EndCreationBatch();
    parent->SetActive(false);
    parent->SetActive(true);
    EXPECT_EQ(log, c.want) << c.what;
    DestroyAllObjects();
  }
}

struct Thrower : Component {
  void OnFrame() override { throw std::runtime_error("boom"); }
};

TEST_F(ObjectsTest, ThrowingHandlerIsCountedAndTheFrameGoesOn) {
  Ref<Object> a = CreateObject("a");
  a->Add<Thrower>();
  auto r = a->Add<Recorder>();
  r->log = &log;
  r->tag = "after";
  size_t before = GuardedErrorCount();
  RunFrame();
  EXPECT_EQ(GuardedErrorCount(), before + 1);
  EXPECT_NE(LastGuardedError().find("boom"), std::string::npos);
  EXPECT_EQ(log.back(), "after:frame");
}

// The loop keeps its list of components with frame handlers between frames; frees, additions, bare
// components and ones added by a handler must leave it in attach order, missing no one.
struct Spawner : Recorder {
  void OnFrame() override {
    Recorder::OnFrame();
    if (!spawned) {
      spawned = CreateObject("late")->Add<Recorder>();
      spawned->log = log;
      spawned->tag = "late";
    }
  }
  Ref<Recorder> spawned;
};

TEST_F(ObjectsTest, FrameHandlersKeepAttachOrderThroughFreesAndAdditions) {
  auto add = [this](const char* tag) {
    auto r = CreateObject(tag)->Add<Recorder>();
    r->log = &log;
    r->tag = tag;
    return r;
  };
  CreateObject("bare")->Add<Component>();
  add("a");
  auto b = add("b");
  auto s = CreateObject("s")->Add<Spawner>();
  s->log = &log;
  s->tag = "s";
  RunFrame();
  DestroyNow(b->object());
  RunFrame();  // b is freed and leaves the registry
  add("c");
  log.clear();
  RunFrame();
  std::vector<std::string> want = {"c:start", "a:frame", "s:frame", "late:frame", "c:frame"};
  EXPECT_EQ(log, want);
}

}  // namespace
}  // namespace engine
