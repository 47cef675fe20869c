// The animals' body plans: one description of about fifty values a kind (the table in kinds.cpp),
// turned into round SDF masses, a skeleton of fourteen joints with the same names on every plan, and a
// face picture of big glossy eyes projected on both sides of the head.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tools/bake/kit/model.h"

namespace bake::animals {

// Four legs and a body held level; two legs, wings and a beak; the same stood upright with flippers;
// four legs sprawled sideways under a long low body and tail; four stubby legs under a shell.
enum class Plan { kQuadruped, kBird, kPenguin, kReptile, kTurtle };

// Joint indices. Every plan has them all, so one set of motion names drives every rig; on birds the
// front limbs are the wings.
enum Joint : int {
  kHips,  // the root joint: the rump (quadrupeds, reptiles), the body (birds, turtle)
  kChest,
  kNeck,
  kHead,
  kTail,
  kTailTip,
  kFrontUpperL,
  kFrontLowerL,
  kFrontUpperR,
  kFrontLowerR,
  kHindUpperL,
  kHindLowerL,
  kHindUpperR,
  kHindLowerR,
  kJointCount
};

const char* JointName(int joint);

// A patch of colour, mirrored in x: centre and radii in units of the chest radius from the middle of
// the body, or of the head radius from the head's centre.
struct Mark {
  bool on_head = false;
  vec3 centre{0}, radii{1};
  uint32_t colour = 0;
  float roll = 0;  // degrees about z
};

// Straight: a cow's, out and up; ossicones: a giraffe's, with knobs; swept: a goat's, up and back;
// curled: a ram's; buffalo: a heavy boss sweeping down and up; antlers; nose: a rhino's two.
enum class Horns { kNone, kStraight, kOssicones, kSwept, kCurled, kBuffalo, kAntlers, kNose };
enum class Pattern { kNone, kSpots, kStripes, kScutes };

// One kind's shape. Lengths in metres at roughly the animal's size; the whole model is then scaled so
// that its back is as high as the game's table says.
struct Body {
  Plan plan = Plan::kQuadruped;
  // Trunk: distance from rump to chest centre, their radii, leg length below the trunk.
  float length = 0.5f, chest = 0.2f, rump = 0.2f, leg = 0.3f;
  float leg_top = 0.07f, leg_low = 0.05f;
  float neck = 0.15f, neck_degrees = 40, neck_radius = 0.1f;
  vec3 head{0.2f, 0.18f, 0.18f};  // radii; x is the head radius that the rest scales by
  float muzzle = 0.08f, muzzle_radius = 0.08f, nose = 0.03f;  // nose < 0: two nostrils instead
  vec3 ear{0.06f, 0.07f, 0.03f};
  float ear_degrees = 40, ear_point = 0;
  float tail = 0.1f, tail_radius = 0.04f, tail_tip = 0.03f, tail_degrees = 10;
  Horns horns = Horns::kNone;
  float horn = 0;  // length
  float mane = 0, cheek = 0, hump = 0, trunk = 0, tusk = 0, wool = 0, beard = 0;
  uint32_t fur = 0xffffff, legs = 0, ear_colour = 0, ear_inner = 0, muzzle_colour = 0, tail_colour = 0,
           sock_colour = 0, pattern_colour = 0, horn_colour = 0xf4ead0, nose_colour = 0x302430;
  float sock = 0;  // height of the socks or hooves
  Pattern pattern = Pattern::kNone;
  float pattern_size = 0;       // cell size of spots or scutes, period of stripes
  float pattern_edge = 0.075f;  // spots: how far inside its cell a spot starts (larger: smaller spots)
  float eye = 14;               // eye radius in the face picture (100 = the head radius)
  float eye_height = 0.06f;     // how high on the head the eyes sit (0 level, 1 on top)
  bool eye_ring = false;        // a white ring round the eye (for eyes set in dark patches)
  std::vector<Mark> marks;
  // Birds: beak length, radius and colour, a comb and wattle, wing and foot colours.
  float beak = 0, beak_radius = 0;
  uint32_t beak_colour = 0xf8a030, beak_tip = 0, comb = 0, wing_colour = 0, foot_colour = 0xf8a030;
  // A row of scutes or bristles along the back; teeth along the jaws (reptiles).
  bool ridge = false, teeth = false;
  bool hops = false;  // walks and runs by hopping (the rabbit)
};

// What the clips need to know of a built body, in the model's final scale.
struct Rig {
  Plan plan = Plan::kQuadruped;
  float height = 0;  // of the back
  float length = 0;  // rump to chest
  float leg = 0;     // hip to ground
  float chest = 0;   // radius
  float scale = 1;   // from the description's metres to the model's
  bool hops = false;
};

struct Built {
  Model model;
  Rig rig;
  vec3 back{0};  // a point on top of the back, between the shoulders (where wings go)
};

// Meshes (three LODs within the triangle budget), skeleton and face picture of a body, scaled so the
// back stands `back_height` high (the penguin is measured to the top of its head). Without meshes
// only the skeleton and the rig are made.
Built BuildBody(const Body& body, float back_height, bool meshes = true);

// Triangle budget of an animal's LODs.
constexpr int kTriangleBudget[kLodCount] = {8000, 3000, 1600};

}  // namespace bake::animals
