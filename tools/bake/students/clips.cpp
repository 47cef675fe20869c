/*
 * Makes the human animation clips from short pose functions instead of stored keys. A table pairs
 * a clip's name, length and loop flag with a function that takes the phase, 0 to 1 over the clip,
 * and turns joints through a Poser. MakeClip looks the function up by name and has it sampled into
 * keys, with a fresh Pose at each sample, so a pose depends on the phase and the function's fixed
 * settings alone. Looping motions are built on whole numbers of sine cycles so that the end meets
 * the start, while one-shot motions use eased ramps and bumps.
 */
#include "tools/bake/students/clips.h"

#include <cmath>
#include <functional>
#include <map>
#include <stdexcept>

#include <glm/gtc/constants.hpp>

#include "tools/bake/students/cast.h"

namespace bake::students {

namespace {

constexpr int kKeysPerSecond = 30;
constexpr float kTau = glm::two_pi<float>();

using PoseFn = std::function<void(Pose&, const Skeleton&, float)>;

// Helpers that pose by joint index; `s` picks the side (-1 left, +1 right).
struct Poser {
  // Both are references, so a Poser must not outlive the pose and skeleton it was made with.
  Pose& p;
  const Skeleton& sk;
  // The index is looked up in the skeleton given, so its joints have to be in JointIndex order, as
  // StudentSkeleton keeps them.
  void Turn(int joint, vec3 e) { p.FromModelled(sk, sk[joint].id, e); }
  void Arm(float s, vec3 upper, vec3 lower) {
    Turn(s < 0 ? kUpperArmL : kUpperArmR, upper);
    Turn(s < 0 ? kLowerArmL : kLowerArmR, lower);
  }
  void Leg(float s, vec3 upper, vec3 lower, vec3 foot = vec3(0)) {
    Turn(s < 0 ? kUpperLegL : kUpperLegR, upper);
    Turn(s < 0 ? kLowerLegL : kLowerLegR, lower);
    Turn(s < 0 ? kFootL : kFootR, foot);
  }
  // Arms relaxed at the sides: the modelled pose brought in 24 degrees.
  void ArmsDown(float sway = 0) {
    // The arms are modelled 38.5 degrees out, so this leaves them 14.5 degrees from hanging. The
    // -s mirrors the turn between left and right.
    for (float s : {-1.f, 1.f}) Arm(s, {sway, 0, -s * 24}, {-12, -s * 10, 0});
  }
};

// Smoothstep: flat at both ends, so a move starts and stops without a jerk. Ease(0.25) is about
// 0.156 and Ease(0.5) is 0.5.
float Ease(float x) { return x * x * (3 - 2 * x); }
// 0 -> 1 over [a, b] of the phase, eased.
float Ramp(float t, float a, float b) { return Ease(std::clamp((t - a) / (b - a), 0.f, 1.f)); }
// Up over [a, b], held, down over [c, d].
float Bump(float t, float a, float b, float c, float d) { return Ramp(t, a, b) * (1 - Ramp(t, c, d)); }

void Idle(Poser& q, float t) {
  // The functions that use kTau * t repeat over one clip, so multiples of it must stay whole for a
  // loop to close.
  const float a = kTau * t;
  q.Turn(kSpine, {1.2f * std::sin(a), 1.5f * std::sin(a + 1), 0});
  q.Turn(kChest, {-1.5f * std::sin(a), 0, 0.8f * std::sin(a)});
  q.Turn(kHeadJoint, {2 * std::sin(a + 2), 6 * std::sin(a), 2 * std::sin(2 * a)});
  for (float s : {-1.f, 1.f}) {
    q.Arm(s, {2 * std::sin(a + s), 0, -s * (24 + 1.5f * std::sin(a))}, {-12, -s * 10, 0});
    q.Leg(s, {-2, 0, -s * 1.5f}, {3, 0, 0});
  }
  // 1 - cos is 0 at the start and 2 halfway, so the body sinks by at most 0.006 and never rises
  // above its standing height.
  q.p.root_offset = vec3(0, -0.003f * (1 - std::cos(a)), 0);
}

// Fists up, knees bent, weight rocking: the fighting stance.
void Kamae(Poser& q, float t) {
  // The doubled angle gives two bobs a loop. It is zero at t = 0 and t = 0.25, and other moves
  // pass those phases to get the stance at its middle height.
  const float a = kTau * t, bob = std::sin(2 * a);
  q.Turn(kHips, {0, -25, 0});
  q.Turn(kChest, {8, 15, 0});
  q.Turn(kHeadJoint, {-4, 10, 0});
  for (float s : {-1.f, 1.f}) {
    q.Arm(s, {-55 - 5 * bob, s * 10, -s * 20}, {-95, -s * 30, 0});
    q.Leg(s, {-18 + s * 10, 0, -s * 6}, {28, 0, 0}, {-10 - s * 5, 0, 0});
  }
  q.p.root_offset = vec3(0, -0.05f - 0.01f * bob, 0);
}

// Legs and arms swing in opposition; the knee bends on the forward swing; the hips bob twice a cycle.
void Gait(Poser& q, float t, float stride, float knee, float arm, float lean, float bob) {
  const float ph = kTau * t;
  for (float s : {-1.f, 1.f}) {
    // The left side runs half a cycle behind the right, which makes the legs alternate.
    const float a = ph + (s > 0 ? 0 : glm::pi<float>());
    // The thigh swings forward while cos(a) is positive, and max keeps the knee bend near that
    // half; squaring alone would bend it on the way back too. In the walk the thigh goes from -26
    // to 18 degrees and the knee from 5 to 53.
    q.Leg(s, {-stride * std::sin(a) - 4 - lean * 0.3f, 0, -s * 1.5f},
          {5 + knee * std::pow(std::max(0.f, std::cos(a + 0.5f)), 2.f), 0, 0}, {6 * std::sin(a) - 2, 0, 0});
    q.Arm(s, {arm * std::sin(a) - lean * 0.5f, 0, -s * 22}, {-20 - lean + 10 * std::sin(a), -s * 10, 0});
  }
  q.Turn(kHips, {0, -6 * std::sin(ph), 0});
  q.Turn(kSpine, {lean, 0, 0});
  q.Turn(kChest, {2, 10 * std::sin(ph), 0});
  q.Turn(kHeadJoint, {-2 - lean * 0.6f, -4 * std::sin(ph), 0});
  // sin squared peaks twice a cycle, when the legs are furthest apart, so the body is lowest
  // there.
  q.p.root_offset = vec3(0, -bob * std::pow(std::sin(ph), 2.f), 0);
}

void Damage(Poser& q, float t) {
  const float k = Bump(t, 0, 0.15f, 0.5f, 1);
  q.Turn(kSpine, {-18 * k, 0, 0});
  q.Turn(kChest, {-12 * k, 0, 5 * k});
  q.Turn(kHeadJoint, {-20 * k, 10 * k, 0});
  // At k = 0 these are the ArmsDown turns, so the hit begins and ends with the arms relaxed.
  for (float s : {-1.f, 1.f}) q.Arm(s, {-30 * k, 0, -s * (24 - 30 * k)}, {-40 * k - 12, -s * 10, 0});
  for (float s : {-1.f, 1.f}) q.Leg(s, {s > 0 ? -15 * k : 5 * k, 0, 0}, {20 * k, 0, 0});
  q.p.root_offset = vec3(0, -0.03f * k, -0.05f * k);
}

// Falls backwards to lie on the floor and holds it.
void Down(Poser& q, float t) {
  // The knees give way first and are straight again by 0.8, while k reaches 1 at 0.7 and stays
  // there. The last key therefore lies flat, with the hips 0.76 lower.
  const float k = Ramp(t, 0, 0.7f), knee = Bump(t, 0, 0.3f, 0.5f, 0.8f);
  q.Turn(kHips, {-88 * k, 0, 0});
  q.Turn(kHeadJoint, {-10 * k, 20 * k, 0});
  for (float s : {-1.f, 1.f}) {
    q.Arm(s, {-20 * k, 0, -s * (24 - 40 * k)}, {-20 * k, 0, 0});
    q.Leg(s, {-40 * knee + 88 * k * 0.0f, 0, -s * 6 * k}, {70 * knee, 0, 0}, {20 * k, 0, 0});
  }
  q.p.root_offset = vec3(0, glm::mix(0.f, -0.76f, k) - 0.1f * knee, -0.15f * k);
}

void Jump(Poser& q, float t) {
  // Two separate crouches, one before take-off and one at 0.6 strength for the landing; their
  // windows do not overlap, so the sum never exceeds 1.
  const float crouch = Bump(t, 0, 0.15f, 0.2f, 0.3f) + Bump(t, 0.75f, 0.85f, 0.9f, 1) * 0.6f;
  const float air = Bump(t, 0.22f, 0.5f, 0.55f, 0.85f);
  for (float s : {-1.f, 1.f}) {
    q.Leg(s, {-50 * crouch - 25 * air, 0, -s * 4}, {90 * crouch + 45 * air, 0, 0}, {-30 * crouch, 0, 0});
    q.Arm(s, {-150 * air + 30 * crouch, 0, -s * (24 - 20 * air)}, {-20, -s * 10, 0});
  }
  q.Turn(kSpine, {20 * crouch - 5 * air, 0, 0});
  // Half a sine over the eased ramp makes the arc. It peaks at 0.55 when t = 0.51, midway between
  // 0.22 and 0.8.
  q.p.root_offset = vec3(0, -0.2f * crouch + 0.55f * std::sin(glm::pi<float>() * Ramp(t, 0.22f, 0.8f)), 0);
}

// Sits on a chair and holds it: thighs forward, shins down, hands on the lap.
void Sit(Poser& q, float t) {
  const float k = Ramp(t, 0, 0.8f);
  for (float s : {-1.f, 1.f}) {
    // Thigh and knee turn by equal and opposite amounts, so the shins stay upright all the way
    // down.
    q.Leg(s, {-88 * k, 0, -s * 4 * k}, {88 * k, 0, 0});
    q.Arm(s, {-40 * k, 0, -s * 24}, {-50 * k - 12, -s * 20 * k, 0});
  }
  q.Turn(kSpine, {-4 * k, 0, 0});
  q.p.root_offset = vec3(0, -0.38f * k, -0.06f * k);
}

void Greet(Poser& q, float t) {
  const float up = Bump(t, 0, 0.2f, 0.8f, 1), wave = std::sin(kTau * 3 * t);
  q.ArmsDown();
  // With up at 0 this equals the right arm of ArmsDown. Fully up, the sideways turn is 100 degrees
  // on top of the modelled 38.5; the wave is scaled by up, so it fades in and out with the arm.
  q.Arm(1, {-20 * up, 0, glm::mix(-24.f, 100.f, up)}, {-12 - 60 * up, -10 + 20 * wave * up, 20 * wave * up});
  q.Turn(kHeadJoint, {5 * up, 0, -6 * up});
  q.Turn(kChest, {0, 0, -4 * up});
}

// A kick with the right leg: wind up, snap out at chest height, recover. Long enough to read.
void Kick(Poser& q, float t, float height) {
  // The two windows overlap on purpose of the snap: the thigh is still raised when the leg shoots
  // out. At 0.3 the thigh is at -60 with the knee bent 100; from 0.42 to 0.45 it is at -60 -
  // height with the knee straight. The height is an angle in degrees, not a distance.
  const float chamber = Bump(t, 0.05f, 0.3f, 0.45f, 0.6f), out = Bump(t, 0.3f, 0.42f, 0.55f, 0.8f);
  q.Turn(kHips, {0, -20 * out, 0});
  q.Turn(kSpine, {0, 0, 8 * out});
  for (float s : {-1.f, 1.f}) q.Arm(s, {-50, 0, -s * 30}, {-90, -s * 30, 0});
  q.Leg(1, {-60 * chamber - height * out, 0, 10 * out}, {100 * chamber * (1 - out), 0, 0}, {30 * out, 0, 0});
  q.Leg(-1, {-8, 0, 4}, {12, 0, 0});
}

// A punch with one arm: pull back, drive out, return.
void Punch(Poser& q, float t, float s, float rise) {
  const float out = Bump(t, 0.2f, 0.35f, 0.55f, 0.85f);
  // A still stance with no bob. It has to come before the turns below, which pose the punching arm
  // and the chest again.
  Kamae(q, 0.25f);
  // The upper arm goes from -120 degrees drawn back to -90 + rise when driven out, while the elbow
  // opens from 95 to 0.
  q.Arm(s, {-90 + rise * out - 30 * (1 - out), 0, -s * (20 - 20 * out)}, {-95 * (1 - out), 0, 0});
  q.Turn(kChest, {8, 15 - 40 * s * out, 0});
}

// Hands drawn back at the hip, then pushed out together (the blast), or a rising uppercut.
void Special(Poser& q, float t, bool blast) {
  const float gather = Bump(t, 0, 0.3f, 0.45f, 0.6f), push = Bump(t, 0.45f, 0.6f, 0.8f, 1);
  // Poses the whole body first; the blast then changes both arms, while the uppercut changes only
  // the right and leaves the left in its guard.
  Kamae(q, 0);
  for (float s : {-1.f, 1.f}) {
    if (blast)
      q.Arm(s, {-30 * gather - 80 * push, 20 * gather, -s * (20 + 20 * gather - 30 * push)},
            {-90 * (1 - push), 0, 0});
  }
  if (!blast) {
    q.Arm(1, {-40 * gather - 160 * push, 0, -10}, {-90 * (1 - push * 0.8f), 0, 0});
    // Assignment drops the stance's -0.05, so the uppercut dips to -0.1 and rises to 0.3 from
    // standing height. The blast keeps the stance's height.
    q.p.root_offset = vec3(0, -0.1f * gather + 0.3f * push, 0);
  }
}

// Charging power: crouched, fists at the hips, trembling.
void StorePower(Poser& q, float t) {
  // Twelve shakes in the one-second clip leave 2.5 keys for each at 30 keys a second; many more
  // would be too fast for the keys to follow.
  const float shake = std::sin(kTau * 12 * t) * 1.5f;
  for (float s : {-1.f, 1.f}) {
    q.Arm(s, {20, 0, -s * 10 + shake}, {-100, s * 20, 0});
    q.Leg(s, {-25, 0, -s * 14}, {40, 0, 0}, {-15, 0, 0});
  }
  q.Turn(kChest, {-10 + shake, 0, 0});
  q.p.root_offset = vec3(0, -0.08f, 0);
}

// A blown kiss: hand to the lips, then out and open.
void Kiss(Poser& q, float t) {
  // The windows overlap from 0.4 to 0.5, so the arm starts reaching out before the hand has fully
  // left the lips.
  const float lips = Bump(t, 0, 0.25f, 0.35f, 0.5f), out = Bump(t, 0.4f, 0.55f, 0.75f, 1);
  q.ArmsDown();
  q.Arm(1, {-70 * lips - 60 * out, 0, -20 + 40 * out}, {-130 * lips + 30 * out, 0, 0});
  q.Turn(kHeadJoint, {5 * lips, 0, -8 * out});
}

// A friendly hug: both arms out and around, leaning in.
void Hug(Poser& q, float t) {
  const float k = Bump(t, 0, 0.25f, 0.75f, 1);
  for (float s : {-1.f, 1.f}) q.Arm(s, {-80 * k, -s * 40 * k, -s * (24 - 40 * k)}, {-60 * k, -s * 40 * k, 0});
  q.Turn(kSpine, {10 * k, 0, 0});
}

void Dance(Poser& q, float t) {
  const float a = kTau * t, b = std::sin(2 * a);
  q.Turn(kHips, {0, 20 * std::sin(a), 5 * b});
  q.Turn(kChest, {0, -10 * std::sin(a), -8 * b});
  q.Turn(kHeadJoint, {0, 0, 10 * b});
  for (float s : {-1.f, 1.f}) {
    // The arms rise in turn, half a cycle apart. The leg on the side of the raised arm straightens
    // while the other bends.
    const float up = 0.5f + 0.5f * std::sin(a + (s > 0 ? 0 : glm::pi<float>()));
    q.Arm(s, {-40 * up, 0, -s * (24 - 120 * up)}, {-40 - 40 * up, 0, 0});
    q.Leg(s, {-20 * (1 - up), 0, -s * 6}, {30 * (1 - up), 0, 0});
  }
  q.p.root_offset = vec3(0, -0.03f * std::abs(b), 0);
}

void Banzai(Poser& q, float t) {
  // Starts at 0 and reaches 1 twice a loop, so the arms go up two times and finish down.
  const float up = 0.5f - 0.5f * std::cos(kTau * 2 * t);
  for (float s : {-1.f, 1.f}) q.Arm(s, {-20 * up, 0, -s * (24 - 130 * up)}, {-10, 0, 0});
  q.Turn(kHeadJoint, {-10 * up, 0, 0});
  q.p.root_offset = vec3(0, 0.04f * up, 0);
}

// On hands and knees, limbs stepping in turn; the pause holds still.
void Crawl(Poser& q, float t, bool moving) {
  // A fixed angle of 0 makes w practically 0 on both sides, so the pause holds the limbs in
  // mid-step at any phase.
  const float a = moving ? kTau * t : 0;
  q.Turn(kHips, {90, 0, 0});
  q.Turn(kHeadJoint, {-50, 0, 0});
  for (float s : {-1.f, 1.f}) {
    const float w = std::sin(a + (s > 0 ? 0 : glm::pi<float>()));
    // Arm and leg of one side swing opposite ways and the sides are half a cycle apart, so the
    // right arm moves with the left leg.
    q.Arm(s, {-90 + 15 * w, 0, -s * 26}, {0, 0, 0});
    q.Leg(s, {-90 - 15 * w, 0, -s * 4}, {-90 + 90 * 2, 0, 0});
  }
  q.Turn(kLowerLegL, {90, 0, 0});
  q.Turn(kLowerLegR, {90, 0, 0});
  q.p.root_offset = vec3(0, -0.52f, 0);
}

void Eat(Poser& q, float t, bool drink) {
  // One slow lift a loop for drinking and two for eating; both start and end with the hand
  // lowered.
  const float lift = 0.5f - 0.5f * std::cos(kTau * (drink ? 1 : 2) * t);
  q.ArmsDown();
  q.Arm(1, {-60 - 30 * lift, 0, -20}, {-110 - 20 * lift, 0, 0});
  q.Arm(-1, {-40, 0, 20}, {-80, 0, 0});
  q.Turn(kHeadJoint, {drink ? -15 * lift : 6 * lift, 0, 0});
}

// Upside down on straight arms raised overhead, so the hands take the floor; the legs sway.
void Handstand(Poser& q, float t) {
  const float w = std::sin(kTau * t);
  q.Turn(kHips, {180, 0, 3 * w});
  for (float s : {-1.f, 1.f}) {
    // 135 degrees on top of the modelled 38.5 makes 173.5 from hanging, nearly straight overhead.
    q.Arm(s, {0, 0, s * 135}, {0, 0, 0});
    q.Leg(s, {-8 * s * w, 0, -s * 8}, {10, 0, 0});
  }
  q.Turn(kHeadJoint, {30, 0, 0});
  // The hips stand about an arm and a torso above the hands.
  q.p.root_offset = vec3(0, -0.1f, 0);
}

void Lie(Poser& q, float t) {
  const float a = kTau * t;
  q.Turn(kHips, {-90, 0, 0});
  for (float s : {-1.f, 1.f}) q.Arm(s, {0, 0, -s * (10 + 2 * std::sin(a))}, {0, 0, 0});
  q.Turn(kChest, {-1.5f * std::sin(a), 0, 0});
  // The same drop as at the end of Down, so both lie at one height.
  q.p.root_offset = vec3(0, -0.76f, -0.1f);
}

void Mummy(Poser& q, float t, bool zombie) {
  const float a = kTau * t;
  // The gait runs first because it poses the arms and head too; the reaching arms and rolling head
  // have to follow it.
  Gait(q, t, zombie ? 12 : 8, 20, 0, zombie ? 12 : 2, 0.015f);
  for (float s : {-1.f, 1.f})
    q.Arm(s, {-80 + 4 * std::sin(a + s), 0, -s * 30}, {zombie ? -20.f : -5.f, 0, 0});
  q.Turn(kHeadJoint, {zombie ? 15.f : 0.f, 0, 8 * std::sin(a)});
}

void Plane(Poser& q, float t) {
  const float a = kTau * t;
  Gait(q, t, 30, 60, 0, 12, 0.03f);
  // 80 - 24 = 56 degrees outward from the modelled 38.5 gives 94.5, about level with the
  // shoulders.
  for (float s : {-1.f, 1.f}) q.Arm(s, {0, 0, -s * (24 - 80)}, {0, 0, 0});
  q.Turn(kChest, {10, 0, 15 * std::sin(a)});
}

void Scared(Poser& q, float t) {
  const float shake = std::sin(kTau * 8 * t);
  for (float s : {-1.f, 1.f}) {
    q.Arm(s, {-60, 0, -s * 30}, {-120, 0, 0});
    q.Leg(s, {-10, 0, s * 4}, {20, 0, 0});
  }
  q.Turn(kChest, {20 + shake * 2, 0, 0});
  q.Turn(kHeadJoint, {15, 4 * shake, 0});
  q.p.root_offset = vec3(0, -0.04f, 0);
}

// Kneeling upright on the floor, hands on the thighs.
void Seiza(Poser& q, float t) {
  const float a = kTau * t;
  for (float s : {-1.f, 1.f}) {
    q.Leg(s, {-5, 0, 0}, {170, 0, 0}, {40, 0, 0});
    q.Arm(s, {-40, 0, -s * 20}, {-50, 0, 0});
  }
  q.Turn(kSpine, {1.5f * std::sin(a), 0, 0});
  q.p.root_offset = vec3(0, -0.42f, 0);
}

void Swim(Poser& q, float t) {
  const float a = kTau * t;
  q.Turn(kHips, {80, 0, 0});
  q.Turn(kHeadJoint, {-50, 25 * std::sin(a), 0});
  for (float s : {-1.f, 1.f}) {
    const float w = a + (s > 0 ? 0 : glm::pi<float>());
    // The arm sweeps between -180 and 0 degrees, and with the sides half a cycle apart one reaches
    // ahead while the other is back.
    q.Arm(s, {-90 - 90 * std::cos(w), 0, -s * 30}, {-10, 0, 0});
    q.Leg(s, {15 * std::sin(w * 2), 0, 0}, {10, 0, 0});
  }
  q.p.root_offset = vec3(0, -0.6f, 0);
}

// Treading water upright: sunk to the chest, arms sculling, legs pedalling slowly.
void StandSwim(Poser& q, float t) {
  const float a = kTau * t;
  q.Turn(kSpine, {6, 0, 0});
  q.Turn(kHeadJoint, {-8, 8 * std::sin(a), 0});
  for (float s : {-1.f, 1.f}) {
    const float w = a + (s > 0 ? 0 : glm::pi<float>());
    q.Arm(s, {-35, s * 25 * std::sin(a), -s * 55}, {-30 - 15 * std::sin(a), -s * 20, 0});
    // Knee and thigh bend together: at sin(w) = 1 they are 60 and -45 degrees, at -1 they are 10
    // and -5.
    q.Leg(s, {-25 - 20 * std::sin(w), 0, -s * 4}, {35 + 25 * std::sin(w), 0, 0}, {25, 0, 0});
  }
  q.p.root_offset = vec3(0, -0.05f * std::sin(2 * a), 0);
}

// Karate practice in place, one loop: a left punch, a right punch and a front kick, each from the
// stance and back to it, so the moves join without a jump.
void Karate(Poser& q, float t) {
  const float phase = t * 3;  // three moves a loop
  // At t = 1 the phase is 3; min keeps that key in the kick with u = 1, when the bumps are back at
  // 0.
  const int move = std::min(2, int(phase));
  const float u = phase - float(move);
  const float out = Bump(u, 0.15f, 0.35f, 0.55f, 0.85f);
  Kamae(q, 0.25f);
  if (move == 2) {
    q.Leg(1, {-75 * out, 0, 0}, {28 + 40 * Bump(u, 0, 0.15f, 0.35f, 0.5f) - 28 * out, 0, 0},
          {25 * out, 0, 0});
    return;
  }
  const float s = move == 0 ? -1.f : 1.f;
  // With out at 0 these equal the stance's arm turns, so the two punches join cleanly. At t = 0.5
  // the move is 1 and u is 0.5, which is the right arm fully out.
  q.Arm(s, {-55 - 35 * out, s * 10 * (1 - out), -s * 20 * (1 - out)},
        {-95 * (1 - out), -s * 30 * (1 - out), 0});
  q.Turn(kChest, {8, 15 - 30 * s * out, 0});
}

void Throw(Poser& q, float t) {
  const float back = Bump(t, 0, 0.35f, 0.4f, 0.55f), fwd = Bump(t, 0.4f, 0.55f, 0.7f, 1);
  q.ArmsDown();
  q.Arm(1, {-160 * back - 80 * fwd, 0, -20 + 10 * back}, {-90 * back, 0, 0});
  q.Turn(kChest, {-10 * back + 15 * fwd, -25 * back + 20 * fwd, 0});
  q.Leg(-1, {-20 * fwd, 0, 0}, {10 * fwd, 0, 0});
}

void Handshake(Poser& q, float t) {
  // The shake is scaled by k, so it grows as the hand comes up and has died away when the arm is
  // lowered.
  const float k = Bump(t, 0, 0.2f, 0.8f, 1), shake = std::sin(kTau * 3 * t) * k;
  q.ArmsDown();
  q.Arm(1, {-55 * k + 6 * shake, 0, -20 + 10 * k}, {-30 * k, 0, 0});
}

void Ballerina(Poser& q, float t) {
  const float a = kTau * t;
  // Exactly one full turn a loop, so the last key faces the same way as the first.
  q.Turn(kHips, {0, 360 * t, 0});
  for (float s : {-1.f, 1.f}) q.Arm(s, {-10, 0, -s * (24 - 100)}, {-40, 0, 0});
  q.Leg(1, {-20, 0, 0}, {100, 0, 0}, {40, 0, 0});
  q.Turn(kHeadJoint, {0, 0, 5 * std::sin(a)});
  q.p.root_offset = vec3(0, 0.04f, 0);
}

// The spec's name is the lookup key, and pose receives the phase rather than seconds.
struct Motion {
  ClipSpec spec;
  std::function<void(Poser&, float)> pose;
};

const std::vector<Motion>& Motions() {
  // Names must be unique, since the search returns the first match. The lambdas fix the extra
  // settings, so one function serves several clips: the two kicks differ only in height, 40 and
  // 70.
  static const std::vector<Motion> motions = {
      {{"idle", 3.0f, true}, Idle},
      {{"kamae", 1.2f, true}, Kamae},
      {{"walk", 1.0f, true}, [](Poser& q, float t) { Gait(q, t, 22, 48, 24, 0, 0.03f); }},
      {{"run", 0.62f, true}, [](Poser& q, float t) { Gait(q, t, 40, 95, 50, 14, 0.06f); }},
      {{"damage", 0.6f, false}, Damage},
      {{"dead", 1.2f, false}, Down},
      {{"attack", 0.8f, false}, [](Poser& q, float t) { Kick(q, t, 40); }},
      {{"jump", 1.0f, false}, Jump},
      {{"sitdown", 0.8f, false}, Sit},
      {{"greet", 1.6f, false}, Greet},
      {{"punch", 0.6f, false}, [](Poser& q, float t) { Punch(q, t, 1, 0); }},
      {{"punch2", 0.6f, false}, [](Poser& q, float t) { Punch(q, t, -1, 10); }},
      {{"kick2", 0.8f, false}, [](Poser& q, float t) { Kick(q, t, 70); }},
      {{"syouryuu", 0.9f, false}, [](Poser& q, float t) { Special(q, t, false); }},
      {{"hadou", 1.0f, false}, [](Poser& q, float t) { Special(q, t, true); }},
      {{"charge", 1.0f, true}, StorePower},
      {{"kiss", 1.4f, false}, Kiss},
      {{"hug", 2.0f, false}, Hug},
      {{"dance", 2.0f, true}, Dance},
      {{"bansyo", 1.2f, true}, Banzai},
      {{"crawl", 1.4f, true}, [](Poser& q, float t) { Crawl(q, t, true); }},
      {{"crawl_pause", 2.0f, true}, [](Poser& q, float t) { Crawl(q, t, false); }},
      {{"eat", 2.0f, true}, [](Poser& q, float t) { Eat(q, t, false); }},
      {{"drink", 2.0f, true}, [](Poser& q, float t) { Eat(q, t, true); }},
      {{"handstand", 2.0f, true}, Handstand},
      {{"liedown", 4.0f, true}, Lie},
      {{"mummy", 1.6f, true}, [](Poser& q, float t) { Mummy(q, t, false); }},
      {{"zombie", 1.8f, true}, [](Poser& q, float t) { Mummy(q, t, true); }},
      {{"plane", 0.8f, true}, Plane},
      {{"scared", 1.0f, true}, Scared},
      {{"seiza", 4.0f, true}, Seiza},
      {{"swim", 1.6f, true}, Swim},
      {{"throw", 0.9f, false}, Throw},
      {{"handshake", 1.6f, false}, Handshake},
      {{"ballerina", 2.0f, true}, Ballerina},
      {{"karate", 2.4f, true}, Karate},
      {{"standSwim", 2.0f, true}, StandSwim},
  };
  return motions;
}

const Motion& FindMotion(const std::string& name) {
  for (const Motion& m : Motions())
    if (m.spec.name == name) return m;
  throw std::invalid_argument("no human clip " + name);
}

}  // namespace

const std::vector<ClipSpec>& HumanClips() {
  static const std::vector<ClipSpec> specs = [] {
    std::vector<ClipSpec> out;
    for (const Motion& m : Motions()) out.push_back(m.spec);
    return out;
  }();
  return specs;
}

const ClipSpec& FindClipSpec(const std::string& name) { return FindMotion(name).spec; }

// The spec's name selects the motion, but length and looping come from the spec passed in, so a
// caller can alter them without touching the table. An unknown name throws.
Clip MakeClip(const ClipSpec& spec, const std::string& clip_name, const Skeleton& skeleton) {
  const Motion& m = FindMotion(spec.name);
  return SampleClip(
      clip_name, spec.seconds, kKeysPerSecond, skeleton,
      [&](float t) {
        Pose p;
        Poser q{p, skeleton};
        m.pose(q, t);
        return p;
      },
      spec.loop);
}

Clip MakeClip(const std::string& name, const Skeleton& skeleton) {
  return MakeClip(FindClipSpec(name), name, skeleton);
}

}  // namespace bake::students
