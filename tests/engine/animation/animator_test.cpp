/*
 * Checks how an Animator samples clips, blends them by weight and writes the result onto the bones
 * below its object. Most tests build clips in code, add them as states, step time by hand with
 * Advance and read the bones' local transforms back. The last test goes through RunFrame instead,
 * with a fake clock in place of the real one. The animator only refers to the clips, so the
 * fixture owns them and destroys the objects first.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/animation/animator.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/time.h"

namespace engine {
namespace {

Quat Yaw(float degrees) { return glm::angleAxis(degrees * kDegToRad, Vec3(0, 1, 0)); }
Quat Pitch(float degrees) { return glm::angleAxis(degrees * kDegToRad, Vec3(1, 0, 0)); }

void ExpectRotation(Quat actual, Quat expected, const std::string& what) {
  // A quaternion and its negative are the same rotation, hence the absolute value. The dot product
  // is the cosine of half the angle between the two, so a tolerance of 1e-5 lets through about
  // half a degree.
  EXPECT_NEAR(std::abs(glm::dot(actual, expected)), 1, 1e-5) << what;
}

// A clip of `length` seconds turning `joint` from `from` to `to` about y.
std::unique_ptr<Clip> TurnClip(std::string name, std::string joint, float from, float to, float length = 1) {
  auto clip = std::make_unique<Clip>();
  clip->name = std::move(name);
  clip->length = length;
  JointTrack t;
  t.joint = std::move(joint);
  // Two keys make a steady turn: from 0 to 90 over a length of 2 gives a yaw of 45 at 1 s. No
  // position keys are set, so the joint keeps its own position unless a test adds some.
  t.times = {0, length};
  t.rotations = {Yaw(from), Yaw(to)};
  clip->tracks.push_back(t);
  return clip;
}

// Model -> hips -> upper, two bones in code, with a mesh beside them.
class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    model = CreateObject("Model");
    hips = CreateObject("hips", model);
    upper = CreateObject("upper", hips);
    CreateObject("Mesh", model);
    hips->set_local_position({0, 1, 0});
    animator = model->Add<Animator>();
  }
  void TearDown() override {
    // This runs before the fixture's members are destroyed, so the animator goes while the clips
    // it refers to still exist.
    DestroyAllObjects();
    FlushDestroyed();
  }
  // In degrees, read back in the range 0 to 360. A yaw of almost 0 may therefore read as almost
  // 360, which is why checks against 0 use ExpectRotation.
  float HipsYaw() const { return QuatToEuler(hips->local_rotation()).y; }

  Ref<Object> model, hips, upper;
  Ref<Animator> animator;
  std::vector<std::unique_ptr<Clip>> clips;  // outlive the animator, as loaded clips do
  // The returned reference stays good when the vector grows, because only the owning pointers move
  // and not the clips.
  Clip& Keep(std::unique_ptr<Clip> c) {
    clips.push_back(std::move(c));
    return *clips.back();
  }
};

TEST_F(AnimatorTest, SamplesKeysAndBetweenAndLoops) {
  // hips: yaw 0 -> 90 and up 1 m; upper: pitch 0 -> 40 -> 0 over three keys.
  Clip& clip = Keep(TurnClip("swing", "hips", 0, 90));
  // Positions have key times of their own, apart from the rotation keys of the same track.
  clip.tracks[0].position_times = {0, 1};
  clip.tracks[0].positions = {{0, 1, 0}, {0, 2, 0}};
  JointTrack up;
  up.joint = "upper";
  up.times = {0, 0.5f, 1};
  up.rotations = {Pitch(0), Pitch(40), Pitch(0)};
  clip.tracks.push_back(up);
  animator->AddClip(Ref<Clip>(&clip));
  ASSERT_TRUE(animator->Play("swing"));

  // Each advance adds to the ones before, so the clip is read at 0, 0.25, 0.5, 0.95 and 1.25 s. At
  // 0.95 s the hips have turned 0.95 * 90 = 85.5 degrees, and upper is 0.45 s into its 0.5 s way
  // back from 40 to 0, which leaves 4.
  struct Case {
    float advance, hips_yaw, hips_y, upper_pitch;
  } cases[] = {
      {0, 0, 1, 0},               // first key
      {0.25f, 22.5f, 1.25f, 20},  // between keys
      {0.25f, 45, 1.5f, 40},      // on the middle key of upper
      {0.45f, 85.5f, 1.95f, 4},
      {0.3f, 22.5f, 1.25f, 20},  // past the end a looping clip wraps: 1.25 s plays as 0.25 s
  };
  for (const auto& c : cases) {
    animator->Advance(c.advance);
    const std::string at = "at " + std::to_string(animator->State("swing")->time());
    ExpectRotation(hips->local_rotation(), Yaw(c.hips_yaw), "hips " + at);
    EXPECT_NEAR(hips->local_position().y, c.hips_y, 1e-5) << at;
    ExpectRotation(upper->local_rotation(), Pitch(c.upper_pitch), "upper " + at);
  }
}

TEST_F(AnimatorTest, CrossFadeBlendsByWeightOverTheFade) {
  animator->AddClip(Ref<Clip>(&Keep(TurnClip("idle", "hips", 0, 0))));
  animator->AddClip(Ref<Clip>(&Keep(TurnClip("run", "hips", 80, 80))));
  animator->Play("idle");
  animator->CrossFade("run", 0.4f);
  // Both clips hold one yaw throughout, so only the weights can move the hips: after 0.1 s of the
  // 0.4 s fade, run weighs 0.25 and the yaw is 0.25 * 80 = 20. The last step reaches 0.5 s, past
  // the end of the fade, and the weight stops at 1.
  struct Case {
    float advance, idle_weight, run_weight, hips_yaw;
  } cases[] = {{0.1f, 0.75f, 0.25f, 20}, {0.1f, 0.5f, 0.5f, 40}, {0.1f, 0.25f, 0.75f, 60}, {0.2f, 0, 1, 80}};
  for (const auto& c : cases) {
    animator->Advance(c.advance);
    EXPECT_NEAR(animator->State("idle")->weight(), c.idle_weight, 1e-5);
    EXPECT_NEAR(animator->State("run")->weight(), c.run_weight, 1e-5);
    EXPECT_NEAR(HipsYaw(), c.hips_yaw, 1e-3);
  }
  EXPECT_FALSE(animator->State("idle")->enabled()) << "a faded-out state stops";
  EXPECT_TRUE(animator->IsPlaying("run"));

  // A fade of 0 switches at once.
  animator->CrossFade("idle", 0);
  // A step of 0 shows that the switch needs no time to pass.
  animator->Advance(0);
  ExpectRotation(hips->local_rotation(), Yaw(0), "after a fade of 0");
  EXPECT_FALSE(animator->State("run")->enabled());
}

TEST_F(AnimatorTest, CrossFadeToThePlayingStateGoesOnAndAMissingStateChangesNothing) {
  Ref<AnimationState> walk = animator->AddClip(Ref<Clip>(&Keep(TurnClip("walk", "hips", 0, 90, 2))));
  EXPECT_EQ(animator->State("walk"), walk);
  EXPECT_EQ(walk->clip()->name, "walk");
  EXPECT_FLOAT_EQ(walk->length(), 2);
  EXPECT_FALSE(animator->State("swim"));

  animator->CrossFade("walk", 0.3f);
  for (int frame = 0; frame < 10; ++frame) {  // game code asks for its motion every frame
    // Asking for the current state again must leave its time alone. Ten steps of 0.1 s then add up
    // to 1.0 s, half of the 2 s clip; a restart on each call would leave the time at 0.1.
    animator->CrossFade("walk", 0.3f);
    animator->Advance(0.1f);
  }
  EXPECT_NEAR(walk->time(), 1.0f, 1e-5) << "it was not restarted";
  EXPECT_NEAR(walk->normalized_time(), 0.5f, 1e-5);

  // No state has this name. Had either call begun a fade or stopped walk, the next step would not
  // find walk at full weight and moved on from 1.0 to 1.1 s.
  animator->CrossFade("swim", 0.3f);
  EXPECT_FALSE(animator->Play("swim"));
  animator->Advance(0.1f);
  EXPECT_EQ(animator->current(), "walk");
  EXPECT_NEAR(walk->weight(), 1, 1e-6);
  EXPECT_NEAR(walk->time(), 1.1f, 1e-5);

  // Stop, then a cross-fade of 0 to the same state starts it over (one attack after another).
  animator->Stop();
  EXPECT_FALSE(animator->playing());
  animator->CrossFade("walk", 0);
  EXPECT_FLOAT_EQ(walk->time(), 0);
  EXPECT_TRUE(animator->IsPlaying("walk"));
}

TEST_F(AnimatorTest, SpeedScalesTimeAndAOnceOnlyStateHoldsItsEndAndTellsItOnce) {
  Clip& kick = Keep(TurnClip("kick", "hips", 0, 60, 0.6f));
  kick.loop = false;
  // The second argument names the state. Look-ups and the end callback use "attack", although the
  // clip is called "kick".
  Ref<AnimationState> state = animator->AddClip(Ref<Clip>(&kick), "attack");
  state->speed = 2;
  std::vector<std::string> ends;
  // The callback holds a reference to a local, so the animator must not advance once this test has
  // returned.
  animator->OnStateEnd([&](const std::string& s) { ends.push_back(s); });

  animator->Play("attack");
  // At speed 2 this step moves the clip by 0.3 s. The next one moves it by 0.4 s, to 0.7 s, which
  // is past the length of 0.6 s and ends the state.
  animator->Advance(0.15f);
  EXPECT_NEAR(state->time(), 0.3f, 1e-5);
  EXPECT_TRUE(ends.empty());
  animator->Advance(0.2f);
  EXPECT_EQ(ends, std::vector<std::string>{"attack"});
  EXPECT_FALSE(animator->IsPlaying("attack"));
  EXPECT_NEAR(HipsYaw(), 60, 1e-3) << "holds the last pose";
  animator->Advance(1);
  EXPECT_EQ(ends.size(), 1u);
  EXPECT_NEAR(HipsYaw(), 60, 1e-3);

  // An ended state is not playing, so asking for it again plays it again.
  animator->CrossFade("attack", 0.1f);
  EXPECT_FLOAT_EQ(state->time(), 0);
  // Exactly the clip's length at speed 2 (0.3 * 2 = 0.6), so reaching the end is enough to end the
  // state.
  animator->Advance(0.3f);
  EXPECT_EQ(ends.size(), 2u);
}

TEST_F(AnimatorTest, NeverWritesScaleOrTheRootAndIgnoresTracksWithoutAJoint) {
  model->set_local_position({5, 0, 0});
  model->set_local_scale({2, 2, 2});
  hips->set_local_scale({1.5f, 1.5f, 1.5f});
  Clip& clip = Keep(TurnClip("all", "hips", 30, 30));
  // The root that carries the animator, a joint with no object, and a real bone as the control.
  // Only the last may receive its values.
  for (const char* joint : {"Model", "tail", "upper"}) {
    JointTrack t;
    t.joint = joint;
    t.times = {0};
    t.rotations = {Yaw(45)};
    t.position_times = {0};
    t.positions = {{9, 9, 9}};
    clip.tracks.push_back(t);
  }
  animator->AddClip(Ref<Clip>(&clip));
  animator->Play("all");
  animator->Advance(0.1f);

  EXPECT_EQ(model->local_position(), Vec3(5, 0, 0));
  EXPECT_EQ(model->local_rotation(), Quat(1, 0, 0, 0));
  EXPECT_EQ(model->local_scale(), Vec3(2, 2, 2));
  EXPECT_EQ(hips->local_scale(), Vec3(1.5f, 1.5f, 1.5f));
  EXPECT_NEAR(HipsYaw(), 30, 1e-3);
  EXPECT_EQ(upper->local_position(), Vec3(9, 9, 9));
  Pose pose;
  animator->SampleInto(pose);
  ASSERT_EQ(pose.size(), 2u) << "hips and upper; the root and the missing tail are left out";
  EXPECT_EQ(pose[0].bone, hips);
  EXPECT_EQ(pose[1].joint, "upper");
}

TEST_F(AnimatorTest, BindsLazilyAndAgainWhenTheTreeChanges) {
  Ref<Object> late_model = CreateObject("Late");
  Ref<Animator> late = late_model->Add<Animator>();
  late->AddClip(Ref<Clip>(&Keep(TurnClip("turn", "spine", 50, 50))));
  late->Play("turn");
  late->Advance(0.1f);  // nothing to bind yet

  // The rig arrives after the animator (a model built under it later), behind a carried character
  // whose own animator keeps its bones.
  Ref<Object> carried = CreateObject("Carried", CreateObject("hand", late_model));
  // Same name as the rig's spine and earlier in the tree, so a plain search by name would find
  // this one first. The animator on its parent is what keeps it out of reach.
  Ref<Object> carried_spine = CreateObject("spine", carried);
  carried->Add<Animator>();
  Ref<Object> rig = CreateObject("Rig", late_model);
  Ref<Object> spine = CreateObject("spine", rig);
  late->Advance(0.1f);
  EXPECT_NEAR(QuatToEuler(spine->local_rotation()).y, 50, 1e-3);
  EXPECT_EQ(carried_spine->local_rotation(), Quat(1, 0, 0, 0));

  // The bone is replaced by a new one of the same joint id.
  DestroyNow(spine);
  // The new bone starts unturned, so a yaw of 50 can only come from binding again.
  Ref<Object> spine2 = CreateObject("spine", rig);
  late->Advance(0.1f);
  EXPECT_NEAR(QuatToEuler(spine2->local_rotation()).y, 50, 1e-3);
}

TEST_F(AnimatorTest, RunsOnGameTimeSoTimeScaleZeroFreezesIt) {
  ClearPhaseHooks();
  InstallAnimation();
  double now = 0;
  time::SetUnscaledSource([&] { return now; });
  // A first frame at time 0 sets the starting point before the clip plays, so each later frame is
  // 0.1 s long.
  RunFrame();
  Ref<AnimationState> s = animator->AddClip(Ref<Clip>(&Keep(TurnClip("idle", "hips", 0, 90))));
  animator->Play("idle");
  // The times add up over the cases: 0.1 s at full speed, nothing at scale 0, then 0.05 s at half
  // speed.
  struct Case {
    float scale, expected_time;
  } cases[] = {{1, 0.1f}, {0, 0.1f}, {0.5f, 0.15f}};
  for (const auto& c : cases) {
    time::SetScale(c.scale);
    now += 0.1;
    RunFrame();
    EXPECT_NEAR(s->time(), c.expected_time, 1e-5) << "scale " << c.scale;
  }
  // A disabled animator (a rag doll has the bones) writes nothing.
  animator->set_enabled(false);
  // If the animator still ran, the next frame would take the clip to 0.25 s and the yaw to 22.5
  // instead of 10.
  hips->set_local_rotation(Yaw(10));
  time::SetScale(1);
  now += 0.1;
  RunFrame();
  EXPECT_NEAR(HipsYaw(), 10, 1e-3);
  // The clock reads a local variable by reference, so it has to be taken out before the test
  // returns.
  time::SetUnscaledSource({});
  ClearPhaseHooks();
}

}  // namespace
}  // namespace engine
