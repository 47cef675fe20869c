/*
 * Turns a kind's rig and skeleton into one animation clip per motion by sampling functions that
 * map a time from 0 to 1 to a pose. AnimalClip takes length and looping from Timing, lets Poser
 * choose a pose function by body plan and motion, and hands both to SampleClip; a flying run takes
 * its poses from Fly instead. Pose functions combine sines for the cycles and Bump or Ease windows
 * for the one-off motions, with root offsets scaled by the rig's height, length or chest. Poser
 * keeps only references and its functions point back to it, so rig, skeleton and Poser must
 * outlive the sampling.
 */
#include "tools/bake/animals/clips.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include <glm/gtc/constants.hpp>

#include "tools/bake/kit/colour.h"

namespace bake::animals {

namespace {

constexpr float kTau = glm::two_pi<float>();
constexpr int kKeysPerSecond = 30;
constexpr float kMinimumAttack = 0.55f;  // seconds: the game waits this long for the blow to land

// 0 outside [a, b], rising smoothly to 1 at its middle and back.
float Bump(float t, float a, float b) {
  // Both ends count as outside, so an empty interval with a equal to b returns 0 here and never
  // reaches the division.
  if (t <= a || t >= b) return 0;
  const float x = (t - a) / (b - a);
  // A raised cosine: over [0.4, 0.8] it gives 0.5 at 0.5, 1 at 0.6 and 0.5 at 0.7. Its slope is
  // zero at both ends, so a movement built on it starts and stops without a jerk.
  return 0.5f - 0.5f * std::cos(kTau * x);
}
float Ease(float t, float a, float b) { return SmoothStep(a, b, t); }
// How far a foot is raised at phase a: 1 at a = 0, nothing for the half cycle in which the cosine
// is negative. The leg's swing uses -sin(a), so the foot is up while that angle falls from +swing
// to -swing and down while it returns.
float Lift(float a) { return std::pow(std::max(0.f, std::cos(a)), 2.f); }

struct Limb {
  int upper, lower;
  float s;  // side: -1 left
  bool front;
};
// The order matters: the phase arrays in Four and Turtle are indexed by position in this table, so
// moving a row here gives its leg another leg's timing.
constexpr Limb kLimbs[] = {{kFrontUpperL, kFrontLowerL, -1, true},
                           {kFrontUpperR, kFrontLowerR, 1, true},
                           {kHindUpperL, kHindLowerL, -1, false},
                           {kHindUpperR, kHindLowerR, 1, false}};

// Chooses and builds the pose function for one rig. The functions capture this along with copies
// of their local values, so they must not be called once the Poser is gone.
class Poser {
 public:
  Poser(const Rig& rig, const Skeleton& sk) : r_(rig), sk_(sk) {}

  // The plan picks the family of movements and the motion picks one within it. Quadrupeds and
  // reptiles share Four, birds and penguins share Bird, and the flag switches the angles.
  std::function<Pose(float)> For(Motion m) const {
    switch (r_.plan) {
      case Plan::kQuadruped:
        return Four(m, false);
      case Plan::kReptile:
        return Four(m, true);
      case Plan::kTurtle:
        return Turtle(m);
      case Plan::kBird:
        return Bird(m, false);
      case Plan::kPenguin:
        return Bird(m, true);
    }
    // Reached only by a value outside the enum. The result is an empty function, and calling one
    // throws std::bad_function_call.
    return {};
  }

 private:
  // Joints are addressed by name, which is why one pose works on every plan's skeleton. Angles are
  // in degrees about x, y and z.
  static void Set(Pose& p, int joint, vec3 euler) { p.Local(JointName(joint), euler); }
  // Height of the root joint in the bind pose, the level from which the falls below are worked
  // out.
  float HipsHeight() const { return sk_[kHips].bind_position.y; }

  // Lying on the side or back: the root's drop that rests the trunk on the ground.
  float Drop(float resting_height) const { return -(HipsHeight() - resting_height); }

  // ---- Legs under a trunk (quadrupeds) or beside it (reptiles).
  std::function<Pose(float)> Four(Motion m, bool sprawled) const {
    // h, step and the other locals are copied into the returned functions, since those run after
    // this method has returned; only the rig and skeleton are reached through this.
    const float h = r_.height;
    auto step = [sprawled](Pose& p, const Limb& l, float a, float swing, float lift) {
      if (sprawled) {
        // A sprawled leg swings about the vertical and lifts sideways.
        Set(p, l.upper, {0, -l.s * swing * std::sin(a), l.s * lift * Lift(a)});
        // The lower joint turns back by 0.6 of the upper one's lift, so the raised foot does not
        // tip out by the full angle.
        Set(p, l.lower, {0, 0, -l.s * lift * 0.6f * Lift(a)});
      } else {
        // Negative x angles bring a hanging leg forward, so the raised half of the cycle is the
        // forward reach and the other half the push back.
        Set(p, l.upper, {-swing * std::sin(a), 0, 0});
        Set(p, l.lower, {lift * Lift(a) * (l.front ? 1 : 0.8f), 0, 0});
      }
    };
    switch (m) {
      case kIdle:
        // Every sine runs a whole number of turns as t goes from 0 to 1, so the last pose equals
        // the first and the loop has no seam. Keep whole multiples of a when changing these.
        return [=, this](float t) {
          const float a = kTau * t;
          Pose p;
          Set(p, kChest, {1.5f * std::sin(a), 0, 0});
          Set(p, kNeck, {3 * std::sin(2 * a), 14 * std::sin(a), 0});
          Set(p, kHead, {-4 * std::sin(2 * a + 1), 6 * std::sin(a), 4 * std::sin(a + 0.5f)});
          Set(p, kTail, {sprawled ? 0 : -6 * std::sin(a), 14 * std::sin(2 * a), 0});
          Set(p, kTailTip, {0, 12 * std::sin(2 * a - 1), 0});
          // The body only sinks: 0 at both ends of the cycle and 0.012 of the height down at the
          // middle.
          p.root_offset = vec3(0, -0.006f * h * (1 - std::cos(a)), 0);
          return p;
        };
      case kWalk:
      case kRun: {
        // A hopper uses the run's swing and lift for its walk too; only the hop height tells the
        // two gaits apart.
        const bool run = m == kRun || r_.hops;
        // Hoppers go both hind feet at once, higher when running.
        const float hop = r_.hops ? (m == kRun ? 0.32f : 0.18f) : 0;
        // Walk: one foot after another (left hind, left fore, right hind, right fore); run: a
        // bound, the fore pair then the hind pair. Reptiles walk on diagonals.
        const float walk_phase[4] = {sprawled ? 0.5f : 0.25f, sprawled ? 0.f : 0.75f, 0, 0.5f};
        // A phase is the moment in the cycle when that foot is highest. Running quadrupeds raise
        // the fore feet at 0 and 0.1 and the hind feet at 0.5 and 0.6, a slight stagger within
        // each pair; reptiles keep their diagonal pairs.
        const float run_phase[4] = {sprawled ? 0.5f : 0, sprawled ? 0.f : 0.1f, sprawled ? 0.f : 0.5f,
                                    sprawled ? 0.5f : 0.6f};
        const float hop_phase[4] = {0, 0, 0.5f, 0.5f};
        const float swing = run ? (sprawled ? 38 : 36) : (sprawled ? 28 : 22);
        const float lift = run ? (sprawled ? 30 : 60) : (sprawled ? 22 : 38);
        return [=, this](float t) {
          const float ph = kTau * t;
          Pose p;
          // Hop phases win over run phases because a hopper has run set as well. With a walking
          // quadruped's left fore foot at 0.25, a is 0 at t = 0.25 and Lift reaches 1 there.
          for (int i = 0; i < 4; i++)
            step(p, kLimbs[i],
                 ph - kTau * (hop > 0 ? hop_phase
                              : run   ? run_phase
                                      : walk_phase)[i],
                 swing, lift);
          if (sprawled) {
            // The spine bends in an S, the tail following.
            Set(p, kHips, {0, 7 * std::sin(ph), 0});
            // The chest turns against the hips and the neck against the chest, so the bends
            // largely cancel and the head keeps facing roughly ahead.
            Set(p, kChest, {0, -12 * std::sin(ph), 0});
            Set(p, kNeck, {0, 8 * std::sin(ph), 0});
            Set(p, kTail, {0, 14 * std::sin(ph + 1), 0});
            Set(p, kTailTip, {0, 18 * std::sin(ph + 2), 0});
            p.root_offset = vec3(0, (run ? 0.06f : 0.02f) * h, 0);
          } else if (run) {
            Set(p, kHips, {7 * std::sin(ph + 0.6f), 0, 0});
            Set(p, kChest, {-8 * std::sin(ph + 0.6f), 0, 0});
            Set(p, kNeck, {9 * std::sin(ph + 1.6f), 0, 0});
            Set(p, kTail, {-18 + 10 * std::sin(ph), 0, 0});
            p.root_offset = vec3(0, 0.05f * h * (0.5f + 0.5f * std::sin(ph + 1.2f)), 0);
            if (hop > 0) {
              // Up off the hind feet, down on the fore ones.
              Set(p, kHips, {-12 * std::sin(ph + 0.4f), 0, 0});
              // Replaces the run's offset set above. The sine must be cut off at zero before the
              // power, as a negative base with exponent 1.5 gives NaN; the cut also keeps the
              // animal on the ground for half the cycle. A running hopper 0.5 high peaks at 0.16.
              p.root_offset = vec3(0, hop * h * std::pow(std::max(0.f, std::sin(ph + 0.3f)), 1.5f), 0);
            }
          } else {
            Set(p, kHips, {0, 0, 2 * std::sin(ph)});
            Set(p, kNeck, {4 * std::sin(2 * ph), 3 * std::sin(ph), 0});
            Set(p, kTail, {0, 10 * std::sin(ph), 0});
            // Dips twice a cycle, at t = 0 and 0.5, by 0.012 of the height, and is back at the
            // bind height midway between.
            p.root_offset = vec3(0, -0.012f * h * (0.5f + 0.5f * std::cos(2 * ph)), 0);
          }
          return p;
        };
      }
      case kAttack:
        // The wind-up peaks at t = 0.35 and the strike at 0.625. The windows overlap from 0.4 to
        // 0.62, so one blends into the other without a rest pose between.
        return [=, this](float t) {
          // Rear back and strike down with the head; reptiles lunge and snap.
          const float up = Bump(t, 0.08f, 0.62f), hit = Bump(t, 0.4f, 0.85f);
          Pose p;
          if (sprawled) {
            Set(p, kChest, {-8 * up, 0, 0});
            Set(p, kNeck, {-14 * up + 10 * hit, 0, 0});
            Set(p, kHead, {-28 * up + 18 * hit, 0, 0});
            Set(p, kTail, {0, 20 * up, 0});
            p.root_offset = vec3(0, 0.03f * h * up, 0.25f * r_.length * hit - 0.08f * r_.length * up);
          } else {
            Set(p, kHips, {-20 * up, 0, 0});
            for (const Limb& l : kLimbs)
              if (l.front) {
                Set(p, l.upper, {-45 * up + 20 * hit, 0, l.s * 6 * up});
                Set(p, l.lower, {55 * up, 0, 0});
              } else {
                // The 20 degrees here undo the hips' -20, so the hind legs stay under the body
                // while the trunk rears.
                Set(p, l.upper, {20 * up - 10 * hit, 0, 0});
                Set(p, l.lower, {8 * up, 0, 0});
              }
            Set(p, kNeck, {-12 * up + 38 * hit, 0, 0});
            Set(p, kHead, {16 * hit, 0, 0});
            Set(p, kTail, {-25 * up, 0, 0});
            // Draws back by up to 0.06 of the trunk length, then carries forward by up to 0.12,
            // and ends where it began.
            p.root_offset = vec3(0, 0, 0.12f * r_.length * hit - 0.06f * r_.length * up);
          }
          return p;
        };
      case kDamage:
        return [=, this](float t) {
          // The square root moves the peak from the middle to t = 0.25, since sqrt(0.25) = 0.5: a
          // quick flinch and a slower recovery. It needs t to be zero or more.
          const float e = Bump(std::sqrt(t), 0, 1);
          Pose p;
          Set(p, kHips, {sprawled ? 0 : 6 * e, 0, 7 * e});
          Set(p, kChest, {-4 * e, 0, 0});
          Set(p, kNeck, {-24 * e, -10 * e, 0});
          Set(p, kHead, {-12 * e, 0, 8 * e});
          Set(p, kTail, {-20 * e, 0, 0});
          for (const Limb& l : kLimbs) Set(p, l.upper, {(l.front ? -8 : 8) * e, 0, l.s * 8 * e});
          p.root_offset = vec3(0, -0.03f * h * e, -0.1f * r_.length * e);
          return p;
        };
      case kDead:
        return [=, this](float t) {
          // Sways, then topples onto its side (reptiles roll onto their backs) and lies still.
          const float sway = Bump(t, 0, 0.35f), f = Ease(t, 0.2f, 0.72f);
          const float settle = Bump(t, 0.68f, 0.9f);
          const float roll = sprawled ? 165 : 88;
          Pose p;
          // Leans 6 degrees the wrong way first, then rolls over. For a quadruped the angle
          // reaches 88, rocks back to 84 at t = 0.79 and is 88 again from 0.9 on, so the clip ends
          // on a still pose.
          Set(p, kHips, {0, 0, -6 * sway + roll * f - 4 * settle});
          Set(p, kNeck, {22 * f, 0, sprawled ? 0 : -25 * f});
          Set(p, kHead, {10 * f, 0, 0});
          Set(p, kTail, {-10 * f, 0, 0});
          for (const Limb& l : kLimbs) {
            Set(p, l.upper, {(l.front ? -18 : 18) * f, 0, l.s * 10 * f});
            Set(p, l.lower, {(l.front ? 25 : -15) * f, 0, 0});
          }
          // Height at which the root comes to rest: a full chest radius on the side, about half of
          // one for a reptile on its back. With the hips at 0.8 and a chest of 0.25, a quadruped's
          // root drops by 0.55.
          const float rest = sprawled ? r_.chest * 0.55f : r_.chest * 1.0f;
          p.root_offset = vec3(0, Drop(rest) * f, 0);
          return p;
        };
      case kJump:
        return [=, this](float t) {
          // Two crouches, one before take-off and one on landing, centred on t = 0.16 and 0.85.
          const float crouch = Bump(t, 0, 0.32f) + Bump(t, 0.7f, 1), air = Bump(t, 0.2f, 0.8f);
          // An arch that leaves the ground at t = 0.22, peaks at 0.48 and lands at 0.74. The clamp
          // holds it at zero outside that span. The max is needed because the sine of pi in floats
          // is slightly negative, which the power of 1.2 would turn into NaN.
          const float height = std::pow(
              std::max(0.f, std::sin(glm::pi<float>() * std::clamp((t - 0.22f) / 0.52f, 0.f, 1.f))), 1.2f);
          Pose p;
          // Pitches one way on the rise and the other way on the descent, crossing over near the
          // top of the jump.
          Set(p, kHips, {-10 * Bump(t, 0.15f, 0.5f) + 10 * Bump(t, 0.45f, 0.8f), 0, 0});
          for (const Limb& l : kLimbs) {
            if (sprawled) {
              Set(p, l.upper, {0, 0, l.s * 25 * air});
            } else if (l.front) {
              Set(p, l.upper, {-35 * air + 10 * crouch, 0, 0});
              Set(p, l.lower, {60 * air + 15 * crouch, 0, 0});
            } else {
              Set(p, l.upper, {35 * air - 15 * crouch, 0, 0});
              Set(p, l.lower, {20 * air + 25 * crouch, 0, 0});
            }
          }
          Set(p, kNeck, {-10 * air, 0, 0});
          Set(p, kTail, {-20 * air, 0, 0});
          p.root_offset = vec3(0, 0.45f * h * height - 0.08f * h * crouch, 0);
          return p;
        };
      case kMotionCount:
        break;
    }
    return {};
  }

  // ---- The turtle paddles slowly and draws into its shell when hit.
  std::function<Pose(float)> Turtle(Motion m) const {
    const float h = r_.height;
    switch (m) {
      case kIdle:
        return [=, this](float t) {
          const float a = kTau * t;
          Pose p;
          Set(p, kNeck, {-6 + 4 * std::sin(a), 18 * std::sin(a), 0});
          Set(p, kHead, {-4 * std::sin(2 * a), 0, 0});
          Set(p, kTail, {0, 10 * std::sin(a), 0});
          p.root_offset = vec3(0, 0.01f * h * std::sin(a), 0);
          return p;
        };
      case kWalk:
      case kRun: {
        const float swing = m == kRun ? 30 : 22;
        return [=, this](float t) {
          const float ph = kTau * t;
          Pose p;
          // Legs move in diagonal pairs: right fore with left hind, then left fore with right hind
          // half a cycle later.
          const float phase[4] = {0.5f, 0, 0, 0.5f};
          for (int i = 0; i < 4; i++) {
            const Limb& l = kLimbs[i];
            const float a = ph - kTau * phase[i];
            // The whole paddle stroke is in the upper joint, which sweeps, tilts and lifts
            // together; the lower joints keep their bind pose.
            Set(p, l.upper, {-swing * 0.6f * std::sin(a), -l.s * swing * std::sin(a), l.s * 18 * Lift(a)});
          }
          Set(p, kHips, {0, 3 * std::sin(ph), 2 * std::sin(ph)});
          Set(p, kNeck, {-4 + 5 * std::sin(2 * ph), 4 * std::sin(ph), 0});
          p.root_offset = vec3(0, 0.02f * h * (0.5f + 0.5f * std::cos(2 * ph)), 0);
          return p;
        };
      }
      case kAttack:
        return [=, this](float t) {
          const float up = Bump(t, 0.05f, 0.55f), hit = Bump(t, 0.4f, 0.85f);
          Pose p;
          Set(p, kHips, {-8 * up + 6 * hit, 0, 0});
          Set(p, kNeck, {-25 * up + 30 * hit, 0, 0});
          Set(p, kHead, {-20 * up + 15 * hit, 0, 0});
          p.root_offset = vec3(0, 0, 0.12f * r_.length * hit - 0.05f * r_.length * up);
          return p;
        };
      case kDamage:
        // The fold is complete from t = 0.25 to 0.7 and zero at both ends, so the turtle stays
        // hidden for a while and finishes in its starting pose.
        return [=, this](float t) {
          // Head and legs fold in under the shell, which drops, then come out again.
          const float in = Ease(t, 0, 0.25f) * (1 - Ease(t, 0.7f, 1));
          Pose p;
          Set(p, kNeck, {75 * in, 0, 0});
          Set(p, kHead, {40 * in, 0, 0});
          for (const Limb& l : kLimbs) Set(p, l.upper, {0, 0, l.s * 70 * in});
          Set(p, kTail, {0, 60 * in, 0});
          p.root_offset = vec3(0, -HipsHeight() * 0.35f * in, 0);
          return p;
        };
      case kDead:
        return [=, this](float t) {
          // Tips over onto its back and the legs go limp.
          const float f = Ease(t, 0.1f, 0.65f);
          Pose p;
          Set(p, kHips, {0, 0, 180 * f});
          Set(p, kNeck, {-30 * f, 0, 0});
          for (const Limb& l : kLimbs) Set(p, l.upper, {0, 0, -l.s * 25 * f});
          // Turned over, the top of the back has to touch the ground, which puts the root at
          // height minus hips height. With a height of 0.5 and hips at 0.3 that is 0.2, an offset
          // of -0.1.
          const float flipped = r_.height - 2 * HipsHeight();
          // The extra arch raises the body by up to 0.8 of its height halfway through the roll,
          // giving the shell room to turn, and is gone when the roll ends.
          p.root_offset = vec3(0, flipped * f + 0.8f * r_.height * Bump(t, 0.1f, 0.65f), 0);
          return p;
        };
      case kJump:
        return [=, this](float t) {
          const float air = std::sin(glm::pi<float>() * std::clamp((t - 0.2f) / 0.5f, 0.f, 1.f));
          Pose p;
          for (const Limb& l : kLimbs) Set(p, l.upper, {0, 0, l.s * 30 * air});
          Set(p, kNeck, {-15 * air, 0, 0});
          p.root_offset = vec3(0, 0.6f * h * air - 0.05f * h * Bump(t, 0, 0.25f), 0);
          return p;
        };
      case kMotionCount:
        break;
    }
    return {};
  }

  // ---- Birds step on two legs and use their wings; the penguin waddles.
  std::function<Pose(float)> Bird(Motion m, bool penguin) const {
    const float h = r_.height;
    auto legs = [penguin](Pose& p, float ph, float swing, float lift) {
      // The right leg runs half a cycle behind the left, so the left foot is highest at t = 0 and
      // the right at 0.5. Front limbs are skipped because wings() poses them.
      for (const Limb& l : kLimbs) {
        if (l.front) continue;
        const float a = ph + (l.s > 0 ? glm::pi<float>() : 0);
        Set(p, l.upper, {-swing * std::sin(a), 0, 0});
        Set(p, l.lower, {penguin ? 0 : lift * Lift(a), 0, 0});
      }
    };
    // Flippers hang and swing out sideways; folded wings lie along the body, so they lift their
    // tips first and then spread out.
    auto wings = [penguin](Pose& p, float open, float lift) {
      // The two arguments drive different axes by plan. On a penguin, open turns the whole flipper
      // and lift its outer part; on a bird, lift tilts the wing, open spreads it, and the outer
      // part adds half the lift.
      for (const Limb& l : kLimbs)
        if (l.front) {
          if (penguin) {
            Set(p, l.upper, {0, 0, l.s * open});
            Set(p, l.lower, {0, 0, l.s * lift});
          } else {
            Set(p, l.upper, {lift, -l.s * open, 0});
            Set(p, l.lower, {lift * 0.5f, 0, 0});
          }
        }
    };
    switch (m) {
      case kIdle:
        return [=, this](float t) {
          const float a = kTau * t;
          Pose p;
          Set(p, kNeck, {4 * std::sin(2 * a), 25 * std::sin(a), 0});
          Set(p, kHead, {-6 * std::sin(2 * a + 1), 10 * std::sin(a + 0.4f), 6 * std::sin(a)});
          Set(p, kTail, {0, 12 * std::sin(2 * a), 0});
          // A short stir of the wings between t = 0.55 and 0.8. The penguin also holds its
          // flippers 6 degrees out all the time.
          wings(p, (penguin ? 10 : 4) * Bump(t, 0.55f, 0.8f) + (penguin ? 6 : 0), 0);
          p.root_offset = vec3(0, -0.008f * h * (1 - std::cos(a)), 0);
          return p;
        };
      case kWalk:
      case kRun: {
        const bool run = m == kRun;
        return [=, this](float t) {
          const float ph = kTau * t;
          Pose p;
          if (penguin) {
            legs(p, ph, run ? 22 : 14, 0);
            Set(p, kHips, {run ? 12.f : 0.f, 0, 9 * std::sin(ph)});
            wings(p, (run ? 38 : 16) + 6 * std::sin(2 * ph), 0);
            // The neck takes back 6 of the 9 degrees of body roll, so the head rocks far less than
            // the waddling body.
            Set(p, kNeck, {0, 0, -6 * std::sin(ph)});
          } else {
            legs(p, ph, run ? 40 : 28, run ? 60 : 45);
            Set(p, kHips, {run ? 10.f : 0.f, 0, 3 * std::sin(ph)});
            // The head bobs: forward as a foot lands, back as it passes.
            Set(p, kNeck, {10 * std::sin(2 * ph) + (run ? 15 : 0), 0, 0});
            wings(p, run ? 45.f : 3.f, run ? 20 + 25 * std::sin(2 * ph) : 0);
            Set(p, kTail, {-5 * std::sin(2 * ph), 0, 0});
          }
          // The absolute sine gives one rise per step, two a cycle, and brings the body down to
          // its bind height at t = 0 and 0.5, when one foot is at its highest.
          p.root_offset = vec3(0, (run ? 0.05f : 0.02f) * h * std::abs(std::sin(ph)), 0);
          return p;
        };
      }
      case kAttack:
        return [=, this](float t) {
          // Two pecks: full strength at t = 0.525 and 0.7 of that at 0.75. They overlap between
          // 0.6 and 0.7, so the head does not come all the way up in between.
          const float up = Bump(t, 0.05f, 0.5f), hit = Bump(t, 0.35f, 0.7f) + Bump(t, 0.6f, 0.9f) * 0.7f;
          Pose p;
          Set(p, kHips, {(penguin ? 10 : 20) * hit - 10 * up, 0, 0});
          Set(p, kNeck, {-25 * up + 40 * hit, 0, 0});
          Set(p, kHead, {20 * hit, 0, 0});
          wings(p, 55 * up + 25 * hit, 20 * up);
          if (penguin)
            for (const Limb& l : kLimbs)
              if (l.front) Set(p, l.upper, {-60 * hit, 0, l.s * 40 * up});
          p.root_offset = vec3(0, 0.1f * h * up, 0.15f * h * hit);
          return p;
        };
      case kDamage:
        return [=, this](float t) {
          const float e = Bump(std::sqrt(t), 0, 1);
          Pose p;
          Set(p, kHips, {-12 * e, 0, 6 * e});
          Set(p, kNeck, {-25 * e, 0, 0});
          wings(p, 50 * e, 20 * e);
          p.root_offset = vec3(0, 0, -0.12f * h * e);
          return p;
        };
      case kDead:
        return [=, this](float t) {
          const float f = Ease(t, 0.15f, 0.7f), settle = Bump(t, 0.66f, 0.9f);
          Pose p;
          // Birds fall on their side, the penguin flat on its back.
          if (penguin)
            Set(p, kHips, {-85 * f - 4 * settle, 0, 0});
          else
            Set(p, kHips, {0, 0, 85 * f + 4 * settle});
          Set(p, kNeck, {penguin ? 0 : 40 * f, 0, penguin ? 0 : -20 * f});
          wings(p, 30 * f, 0);
          for (const Limb& l : kLimbs)
            if (!l.front) Set(p, l.upper, {-30 * f, 0, 0});
          // Falling backwards also slides the penguin back by 0.2 of its height. Both offsets grow
          // with f, so the body comes down as it turns.
          p.root_offset = vec3(0, Drop(r_.chest * (penguin ? 1.0f : 0.9f)) * f, penguin ? -0.2f * h * f : 0);
          return p;
        };
      case kJump:
        return [=, this](float t) {
          const float crouch = Bump(t, 0, 0.3f) + Bump(t, 0.72f, 1);
          const float air = std::sin(glm::pi<float>() * std::clamp((t - 0.22f) / 0.52f, 0.f, 1.f));
          Pose p;
          // Three wing beats over the clip, scaled by air so that they fade out on the ground. A
          // bird's wings start and end folded, while the penguin's flippers start and end 20
          // degrees out.
          if (penguin)
            wings(p, 20 + 50 * air * (0.6f + 0.4f * std::sin(kTau * 3 * t)), 10 * air);
          else
            wings(p, 70 * air, 10 * air + 45 * air * std::sin(kTau * 3 * t));
          for (const Limb& l : kLimbs)
            if (!l.front) {
              Set(p, l.upper, {20 * air - 15 * crouch, 0, 0});
              Set(p, l.lower, {penguin ? 0 : 30 * air + 30 * crouch, 0, 0});
            }
          Set(p, kNeck, {-10 * air, 0, 0});
          p.root_offset = vec3(0, 0.5f * h * air - 0.08f * h * crouch, 0);
          return p;
        };
      case kMotionCount:
        break;
    }
    return {};
  }

  // References, not copies: the caller's rig and skeleton must live as long as any pose function
  // made from them.
  const Rig& r_;
  const Skeleton& sk_;
};

// A flying bird's run: wings beat twice a cycle, the body hovers above the ground, legs tucked.
Pose Fly(const Rig& r, float t) {
  const float ph = kTau * t;
  Pose p;
  for (const Limb& l : kLimbs) {
    if (l.front) {
      // Spread out sideways and beat up and down.
      p.Local(JointName(l.upper), {10 + 50 * std::sin(2 * ph), -l.s * 80, 0});
      // The outer wing follows the inner one 0.6 radians late, so the tip trails behind each beat.
      p.Local(JointName(l.lower), {20 * std::sin(2 * ph - 0.6f), 0, 0});
    } else {
      p.Local(JointName(l.upper), {55, 0, 0});
      p.Local(JointName(l.lower), {40, 0, 0});
    }
  }
  p.Local(JointName(kHips), {-6, 0, 0});
  p.Local(JointName(kTail), {-10 * std::sin(2 * ph), 0, 0});
  // Hovers between 0.78 and 1.02 of the back height above the normal stance, rising and sinking
  // with each beat but a little after it.
  p.root_offset = vec3(0, r.height * (0.9f + 0.12f * std::sin(2 * ph - 1)), 0);
  return p;
}

}  // namespace

// Gives a motion's length in seconds and whether it loops. The stride is 0.95 s at a height of
// 1.2; a height of 0.3 would give 0.475 and is held at 0.6, and very tall animals stop at 1.4.
MotionTiming Timing(Motion motion, const Rig& rig) {
  // Strides lengthen with the square root of the size, as a pendulum's period does.
  const float stride = std::clamp(0.95f * std::sqrt(rig.height / 1.2f), 0.6f, 1.4f);
  switch (motion) {
    case kIdle:
      return {3.0f, true};
    case kWalk:
      return {stride, true};
    case kRun:
      // Runs take 0.62 of the walking stride but no less than 0.6 s. At a height of 1.2 the
      // product is 0.589, so the floor applies; the longest possible run cycle is 0.868 s.
      return {std::max(kMinimumAttack + 0.05f, stride * 0.62f), true};
    case kAttack:
      // Larger animals strike more slowly: 0.95 s at a height of 1.5.
      return {std::max(kMinimumAttack + 0.25f, 0.8f + 0.1f * rig.height), false};
    case kDamage:
      return {0.5f, false};
    case kDead:
      return {1.3f, false};
    case kJump:
      return {0.8f, false};
    case kMotionCount:
      break;
  }
  return {1, true};
}

Clip AnimalClip(const Kind& kind, Motion motion, const Rig& rig, const Skeleton& skeleton) {
  const MotionTiming timing = Timing(motion, rig);
  // Must be a named local declared before pose, because the pose function points into it while
  // SampleClip runs.
  const Poser poser(rig, skeleton);
  // Only the run is replaced; a flying kind still walks, attacks and jumps with the movements of
  // its plan.
  const bool flies = motion == kRun && kind.run == "_fly";
  const auto pose =
      flies ? std::function<Pose(float)>([&rig](float t) { return Fly(rig, t); }) : poser.For(motion);
  return SampleClip(ClipName(kind, motion), timing.seconds, kKeysPerSecond, skeleton, pose, timing.loop);
}

std::vector<Clip> AnimalClips(const Kind& kind, const Rig& rig, const Skeleton& skeleton) {
  std::vector<Clip> clips;
  // Clips are stored in enum order, so a motion's value is its index in the result. This relies on
  // the motions counting up from 0 without gaps, with kMotionCount last.
  for (int m = 0; m < kMotionCount; m++) clips.push_back(AnimalClip(kind, Motion(m), rig, skeleton));
  return clips;
}

}  // namespace bake::animals
