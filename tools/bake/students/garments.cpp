/*
 * Models the clothes and the body parts that show around them. Solid pieces are Shapes made of
 * ellipsoids, cones and boxes tied to joints and meshed by Net, with stripes, buttons and belts
 * painted on by position. Shirt and stand collars, the sailor flap and the pleated skirt are
 * sheets sampled afresh for each level of detail. AddDressedBody drives it all: it builds the top
 * first, because collars are fitted against it and later nets are given it, then picks the bottom
 * and skips limbs that clothes cover. Lengths are in metres, with y up from the ground and +z to
 * the front.
 */
#include "tools/bake/students/garments.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "tools/bake/kit/loft.h"

namespace bake::students {

namespace {

constexpr uint32_t kSole = 0x33242c;
constexpr uint32_t kGold = 0xe8b848;
constexpr float kWristY = 0.875f;  // where a full sleeve ends, below every hem band

// Measured on one side and used for both, so the two arms must stay the same length.
float ArmLength() { return glm::length(Wrist(1) - Shoulder(1)); }

// Distance from p to an arm's line, and how far along the arm (0 shoulder .. 1 wrist) it lies.
vec2 OnArm(vec3 p, float s) {
  // Projects p onto the shoulder-to-wrist line. The fraction is not clamped: it is negative behind
  // the shoulder and above 1 past the wrist, so callers have to test the range themselves.
  const vec3 a = Shoulder(s), d = glm::normalize(Wrist(s) - a);
  const float t = glm::dot(p - a, d);
  return {glm::length(p - a - d * t), t / ArmLength()};
}

// The trunk is a stack of overlapping ellipsoids, each tied to the chest, spine or hips so that
// the cloth bends with the body. Sleeves and an optional hood are added, the hem is cut level, and
// the paint function then draws the flat details.
Shape TopShell(const TopSpec& t) {
  Shape top;
  top.skin_sigma = 0.007f;
  const float l = t.loose;
  const uint32_t c = t.colour;
  top.Ellipsoid({0, 1.115f, 0}, vec3(0.098f, 0.115f, 0.076f) + l, {c, kChest, 0.03f});
  top.Ellipsoid({0, 1.09f, 0.03f}, vec3(0.078f, 0.05f, 0.05f) + l * 0.5f, {c, kChest, 0.03f});
  top.Ellipsoid({0, 0.98f, 0.002f}, vec3(0.088f, 0.12f, 0.068f) + l, {c, kSpine, 0.03f});
  top.Ellipsoid({0, 0.86f, 0}, vec3(0.12f, 0.11f, 0.092f) + l, {c, kHips, 0.03f});
  // With a hem at 0.72 and no looseness, the lower radius is 0.125 + 0.06 * 0.3 = 0.143. The cone
  // aims 2 cm above the hem, and the cut further down makes the final edge.
  if (t.hem < 0.78f) {
    // A long top flares over the hips and thighs, wide enough that the legs stay inside it.
    top.Cone({0, 0.84f, 0}, {0, t.hem + 0.02f, 0}, 0.125f + l, 0.125f + l + (0.78f - t.hem) * 0.3f,
             {c, kHips, 0.04f});
  }
  // sleeve is a fraction of the arm's length. A full sleeve stops 3 cm short of the wrist, and
  // even the shortest one covers 12 cm, so the shoulder stays clothed.
  const float sleeve_end = std::max(0.12f, t.sleeve * ArmLength() - (t.sleeve >= 1 ? 0.03f : 0));
  for (const Side& side : kSides) {
    const float s = side.s;
    // The shoulder line slopes 3 cm, or it looks like a coat hanger.
    top.Cone({s * 0.02f, 1.2f, -0.01f}, {s * 0.092f, 1.168f, -0.008f}, 0.034f + l, 0.034f + l,
             {c, kChest, 0.02f});
    const vec3 d = ArmDirection(s), a = Shoulder(s);
    // The upper-arm piece ends at most 21 cm along the arm. A longer sleeve gets a second piece
    // from the elbow, tied to the lower arm, so that it bends there.
    const float upper = std::min(sleeve_end, 0.21f);
    const float wide = t.sleeve < 0.6f ? 0.006f : 0;  // short sleeves stand off the arm
    top.Cone(a, a + d * upper, 0.037f + l + wide, 0.033f + l + wide, {c, side.upper_arm, 0.008f});
    if (sleeve_end > 0.21f)
      top.Cone(Elbow(s), a + d * sleeve_end, 0.032f + l, 0.031f + l, {c, side.lower_arm, 0.002f});
  }
  if (t.collar == Collar::kHood) top.Ellipsoid({0, 1.2f, -0.1f}, {0.1f, 0.07f, 0.05f}, {c, kChest, 0.03f});
  top.Cut({0, t.hem, 0}, {0, -1, 0}, 0.006f);
  // The paint function is stored in the returned Shape, so it carries its own copy of the spec
  // instead of a reference to the caller's.
  const TopSpec spec = t;
  // Rules run in order and later ones paint over earlier ones: the belt covers nearly all of the
  // button at 0.86, and the apron covers whatever lies beneath its bib. A colour of 0 means the
  // detail is absent, so pure black cannot be used for trim, stripe, belt or apron.
  top.paint = [spec](vec3 p, uint32_t colour) {
    if (spec.trim && p.y < spec.hem + 0.025f) colour = spec.trim;
    for (float s : {-1.f, 1.f}) {
      const vec2 arm = OnArm(p, s);
      if (arm.x < 0.06f && arm.y > 0.05f) {
        const float end = std::max(0.12f, spec.sleeve * ArmLength() - 0.03f) / ArmLength();
        if (spec.trim && arm.y > end - 0.06f) colour = spec.trim;
        // A thin stripe down the outer side of the sleeve.
        const vec3 radial = p - Shoulder(s) - ArmDirection(s) * (arm.y * ArmLength());
        // radial points from the arm's line to p. Its sideways part must face away from the body
        // and exceed half its length, which keeps the stripe off the inner side.
        if (spec.stripe && std::abs(radial.z) < 0.009f && radial.x * s > 0.5f * glm::length(radial))
          colour = spec.stripe;
      }
    }
    if (spec.collar == Collar::kCrew && p.y > 1.215f && std::abs(p.x) < 0.08f)
      colour = spec.trim ? spec.trim : spec.collar_colour;
    // Two nested V shapes, both opening upwards. At y = 1.1 the outer one reaches 0.1 * 0.42 = 42
    // mm from the centre and the inner one 0.08 * 0.34 = 27 mm, so white shirt shows inside 27 mm
    // and darker lapel between the two.
    if (spec.lapels && p.z > 0.02f && p.y > 1.0f && std::abs(p.x) < (p.y - 1.0f) * 0.42f)
      colour = p.y > 1.04f && std::abs(p.x) < (p.y - 1.02f) * 0.34f ? 0xfffaf0 : Scaled(spec.colour, 0.82f);
    // Taking the absolute value of x twice gives a pair of columns at 28 mm either side with
    // lapels, and a single centre column without.
    if (spec.buttons && p.z > 0.04f && std::abs(std::abs(p.x) - (spec.lapels ? 0.028f : 0)) < 0.007f)
      for (float y : {0.86f, 0.93f, 1.0f, 1.07f})
        if (std::abs(p.y - y) < 0.007f) colour = spec.lapels ? kGold : Scaled(spec.colour, 0.7f);
    // The front of the sailor collar is a V-shaped band 35 mm wide. At y = 1.13 it runs from 35 to
    // 70 mm either side of the centre, and SailorFlap adds the back.
    if (spec.collar == Collar::kSailor && p.z > 0.02f && p.y > 1.03f &&
        std::abs(p.x) > (p.y - 1.03f) * 0.35f && std::abs(p.x) < (p.y - 1.03f) * 0.35f + 0.035f)
      colour = spec.collar_colour;
    if (spec.belt && p.y > 0.83f && p.y < 0.865f) colour = spec.belt;
    if (spec.apron && p.z > 0.035f && std::abs(p.x) < 0.075f && p.y < 1.17f) colour = spec.apron;
    return colour;
  };
  return top;
}

// A ring around the neck: the shirt's collar or the high collar of a school jacket.
Mesh CollarRing(const TopSpec& t, const Shape& top, int lod) {
  const int segments = lod == 0 ? 14 : lod == 1 ? 10 : 6;
  const bool stand = t.collar == Collar::kStand;
  Mesh m = Sheet(segments, 2, false, [&](float u, float v) {
    // Half the front opening, in radians, with angle 0 facing forward. A shirt collar parts by
    // 0.52 each side at its lower edge and 0.1 at the top, which makes the collar points; a stand
    // collar is almost closed.
    const float gap = stand ? 0.05f : 0.1f + 0.42f * (1 - v);
    const float a = glm::mix(gap, glm::two_pi<float>() - gap, u);
    // Is 1 at the front and fades to 0 at the sides and all round the back, so the shirt collar
    // dips and juts out at the throat alone.
    const float front = std::pow(std::max(0.f, std::cos(a)), 2.f);
    Vertex x;
    x.position =
        stand ? vec3(std::sin(a) * 0.05f, glm::mix(1.225f, 1.275f, v), -0.008f + std::cos(a) * 0.05f)
              : vec3(std::sin(a) * glm::mix(0.056f, 0.035f, v),
                     glm::mix(1.236f - 0.04f * front, 1.262f - 0.03f * front, v),
                     -0.008f + std::cos(a) * glm::mix(0.056f + 0.026f * front, 0.038f + 0.008f * front, v));
    // Pushes the point out of the top until it clears the cloth by 6 mm, or the collar would sink
    // into a loose jacket. It repeats because the distance and direction change after each move.
    for (int k = 0; k < 6; k++) {
      const float d = top.Distance(x.position);
      if (d < 0.006f) x.position += top.Gradient(x.position, 0.002f) * (0.006f - d);
    }
    x.albedo = Hex(stand ? t.colour : t.collar_colour);
    x.shade = ShadeOf(x.albedo, Tone::kCool);
    x.joints = glm::u16vec4(kChest, 0, 0, 0);
    x.outline_width = 0.6f;
    x.material = kClothMaterial;
    return x;
  });
  return m;
}

// The sailor collar: a square flap over the back of the shoulders with a white line near its edge.
Mesh SailorFlap(const TopSpec& t, const Shape& top, int lod) {
  const int n = lod == 0 ? 10 : lod == 1 ? 6 : 3;
  return Sheet(n, n, false, [&](float u, float v) {
    Vertex x;
    // Sphere-traced from behind onto the back, then held 5 mm off it; a ray that misses the body
    // (at the collar's upper corners) stops level with the neck.
    x.position = vec3((u - 0.5f) * 0.23f, 1.25f - v * 0.15f, -0.25f);
    // Each step is the free distance less 5 mm, so a reading of 0.05 moves the point 0.045. The
    // steps shrink as the gap nears 5 mm, hence the slightly larger stopping limit of 5.5 mm and
    // the cap of 40 steps.
    for (int k = 0; k < 40 && x.position.z < -0.03f; k++) {
      const float d = top.Distance(x.position);
      if (d < 0.0055f) break;
      x.position.z = std::min(-0.03f, x.position.z + d - 0.005f);
    }
    // The line follows both sides and the lower edge; the upper edge at the neck has none.
    const bool line = (u > 0.06f && u < 0.12f) || (u > 0.88f && u < 0.94f) || (v > 0.84f && v < 0.9f);
    x.albedo = Hex(line ? 0xfffaf0 : t.collar_colour);
    x.shade = ShadeOf(x.albedo, Tone::kCool);
    x.joints = glm::u16vec4(kChest, 0, 0, 0);
    x.outline_width = 0.7f;
    x.material = kClothMaterial;
    return x;
  });
}

Shape Accent(const TopSpec& t) {
  Shape a;
  const uint32_t c = t.accent_colour;
  switch (t.accent) {
    case NeckAccent::kBow:
    case NeckAccent::kScarf: {
      // A scarf is the same knot, loops and tails at 1.3 times the size: its tails drop 58.5 mm
      // where a bow's drop 45 mm.
      const float k = t.accent == NeckAccent::kScarf ? 1.3f : 1;
      for (float s : {-1.f, 1.f}) {
        a.Ellipsoid({s * 0.026f * k, 1.178f, 0.07f}, vec3(0.025f, 0.016f, 0.009f) * k, {c, kChest, 0.004f},
                    {-25, s * 12, s * 8});
        a.Cone({0, 1.18f, 0.078f}, {s * 0.022f * k, 1.18f - 0.045f * k, 0.087f}, 0.005f, 0.009f * k,
               {c, kChest, 0.003f});
      }
      a.Ellipsoid({0, 1.178f, 0.076f}, {0.009f, 0.01f, 0.01f}, {Scaled(c, 0.85f), kChest, 0.002f});
      break;
    }
    case NeckAccent::kTie:
      a.Ellipsoid({0, 1.215f, 0.055f}, {0.012f, 0.01f, 0.008f}, {c, kChest, 0.002f});
      a.RoundedBox({0, 1.12f, 0.078f}, {0.013f, 0.085f, 0.004f}, 0.003f, {c, kChest, 0.004f}, {-14, 0, 0});
      break;
    case NeckAccent::kNone:
      break;
  }
  return a;
}

// The apron's skirt hangs in front of the thighs.
Shape ApronSkirt(uint32_t colour) {
  // The bib is not part of this panel: TopShell paints it onto the front of the top in the same
  // colour.
  Shape a;
  a.RoundedBox({0, 0.665f, 0.1f}, {0.12f, 0.15f, 0.006f}, 0.005f, {colour, kHips, 0.004f}, {-8, 0, 0});
  return a;
}

Mesh PleatedSkirt(const BottomSpec& b, int lod) {
  constexpr int kPleats[kLodCount] = {18, 12, 6};
  const int pleats = kPleats[lod];
  // Two columns per pleat put the vertices exactly on the ridges and folds, where saw is 1 and 0
  // in turn. With one column per pleat each vertex would land on a ridge and the pleats would
  // vanish.
  const int nu = pleats * 2, nv = lod == 0 ? 6 : lod == 1 ? 4 : 2;
  return Sheet(nu, nv, true, [&](float u, float v) {
    const float a = -glm::two_pi<float>() * u;  // wound so the outside faces out
    // A sawtooth around the hem: the inner folds sit at 0.76 of the outer radius.
    const float saw = std::abs(std::fmod(u * pleats, 1.f) * 2 - 1);
    // Pleats deepen towards the hem and are flat at the waist, since v is applied here and again
    // in the radius. Halfway down, an inner fold is at 1 - 0.24 * 0.6 = 0.856, which the second
    // blend brings to 0.928 of the outer radius.
    const float fold = glm::mix(1.f, glm::mix(0.76f, 1.f, saw), 0.2f + 0.8f * v);
    const vec2 r = glm::mix(vec2(0.116f, 0.088f), vec2(0.2f, 0.17f), v) * glm::mix(1.f, fold, v);
    Vertex x;
    x.position = vec3(std::sin(a) * r.x, glm::mix(0.89f, 0.6f, v), std::cos(a) * r.y);
    const bool stripe = b.stripe && v > 0.86f && v < 0.93f;
    x.albedo = Hex(stripe ? b.stripe : b.colour) * (0.9f + 0.1f * saw);
    x.shade = ShadeOf(x.albedo, Tone::kWarm);
    // Up to 70% thigh weight at the hem, split left and right.
    const float thigh = 0.7f * v * SmoothStep(0.f, 0.08f, std::abs(x.position.x));
    const int leg = x.position.x < 0 ? kUpperLegL : kUpperLegR;
    x.joints = glm::u16vec4(kHips, leg, 0, 0);
    x.weights = vec4(1 - thigh, thigh, 0, 0);
    x.outline_width = v < 0.1f ? 0.3f : 1;
    x.material = kClothMaterial;
    return x;
  });
}

// reach is how far the legs go from hip (0) to knee (1), and radius_out is their radius at that
// end. It serves as the shorts under a skirt, as plain shorts and as the upper half of trousers.
Shape ShortsShell(uint32_t colour, float reach, float radius_out) {
  Shape shorts;
  shorts.skin_sigma = 0.007f;
  shorts.Ellipsoid({0, 0.8f, 0}, {0.114f, 0.1f, 0.09f}, {colour, kHips, 0.02f});
  for (const Side& side : kSides) {
    const vec3 end = glm::mix(HipJoint(side.s), Knee(side.s), reach);
    shorts.Cone(HipJoint(side.s) + vec3(side.s * 0.004f, 0.02f, 0), end, 0.071f, radius_out,
                {colour, side.upper_leg, 0.03f});
  }
  return shorts;
}

Shape Trousers(const BottomSpec& b) {
  // A reach of 1 and a radius of 0.05 match the start of the lower-leg cones, so the two halves
  // meet at the knee without a step.
  Shape tr = ShortsShell(b.colour, 1, 0.05f);
  for (const Side& side : kSides)
    tr.Cone(Knee(side.s), Ankle(side.s) + vec3(0, 0.03f, 0), 0.05f, 0.046f,
            {b.colour, side.lower_leg, 0.004f});
  if (b.stripe) {
    const uint32_t stripe = b.stripe;
    tr.paint = [stripe](vec3 p, uint32_t c) {
      // The first test holds where x is beyond 0.108 or within 0.024 of the centre, so the stripe
      // follows the outer and inner sides of the legs, and stays below the hips.
      return std::abs(std::abs(p.x) - 0.066f) > 0.042f && p.y < 0.78f && std::abs(p.z) < 0.012f ? stripe : c;
    };
  }
  return tr;
}

// Bare legs with a calf bulge set 1 cm back. Socks are paint below sock_top, not a separate layer,
// so they add no thickness.
Shape Legs(const Student& st, const OutfitSpec& o) {
  Shape legs;
  legs.skin_sigma = 0.007f;
  for (const Side& side : kSides) {
    const float s = side.s;
    legs.Cone(HipJoint(s), Knee(s), 0.064f, 0.037f, {st.skin, side.upper_leg, 0.002f});
    legs.Cone(Knee(s), Ankle(s), 0.036f, 0.022f, {st.skin, side.lower_leg, 0.004f});
    legs.Ellipsoid(glm::mix(Knee(s), Ankle(s), 0.32f) + vec3(0, 0, -0.01f), {0.04f, 0.105f, 0.042f},
                   {st.skin, side.lower_leg, 0.015f});
  }
  legs.PaintBelow(o.sock_top, o.socks);
  return legs;
}

Shape Arms(const Student& st) {
  Shape arms;
  arms.skin_sigma = 0.007f;
  arms.tone = Tone::kFace;
  for (const Side& side : kSides) {
    const float s = side.s;
    arms.Cone(Shoulder(s), Elbow(s), 0.031f, 0.027f, {st.skin, side.upper_arm, 0.004f});
    arms.Cone(Elbow(s), Wrist(s), 0.027f, 0.022f, {st.skin, side.lower_arm, 0.003f});
  }
  return arms;
}

Shape Hands(const Student& st, const TopSpec& t) {
  Shape hands;
  hands.tone = Tone::kFace;
  for (const Side& side : kSides) {
    const float s = side.s;
    const vec3 d = ArmDirection(s), r = Wrist(s);
    // The cuff needs a full sleeve as well as a colour; on a short sleeve it would float around a
    // bare wrist.
    if (t.sleeve >= 1 && t.cuff)
      hands.Cone(r - d * 0.02f, r - d * 0.004f, 0.025f, 0.025f, {t.cuff, side.lower_arm, 0.002f});
    // A mitten hand with a thumb: simple, and it reads at game distance.
    hands.Ellipsoid(r + d * 0.045f, {0.018f, 0.045f, 0.032f}, {st.skin, side.lower_arm, 0.006f},
                    {0, 0, s * kArmsOut});
    hands.Cone(r + d * 0.03f + vec3(0, 0, 0.02f), r + d * 0.06f + vec3(0, 0, 0.042f), 0.011f, 0.008f,
               {st.skin, side.lower_arm, 0.008f});
  }
  return hands;
}

Shape Shoes(uint32_t colour) {
  Shape shoes;
  for (const Side& side : kSides) {
    const vec3 an = Ankle(side.s);
    shoes.Ellipsoid(an + vec3(0, -0.04f, 0.002f), {0.033f, 0.048f, 0.042f}, {colour, side.foot, 0.02f});
    shoes.Ellipsoid(an + vec3(0, -0.052f, 0.07f), {0.038f, 0.036f, 0.068f}, {colour, side.foot, 0.03f});
  }
  // Cuts the rounded soles flat at ground level, so the shoes stand on the floor; the lowest 13 mm
  // are then painted as the sole.
  shoes.Cut({0, 0, 0}, {0, -1, 0}, 0.006f);
  shoes.PaintBelow(0.013f, kSole);
  return shoes;
}

}  // namespace

void AddDressedBody(Model& m, const Student& st, const OutfitSpec& o) {
  const Shape top = TopShell(o.top), shoes = Shoes(o.shoes), legs = Legs(st, o), arms = Arms(st),
              hands = Hands(st, o.top);
  m.AddDense(Net(top, 0.007f, 1, kClothMaterial));
  // Declared outside the switch because the leg net below is given a pointer to it. It must be
  // filled in before that call.
  Shape bottom;
  switch (o.bottom.kind) {
    case BottomKind::kSkirt:
      // The skirt is an open sheet, so shorts are modelled beneath it and take their own colour
      // from the spec.
      bottom = ShortsShell(o.bottom.shorts, 0.86f, 0.05f);
      m.AddPerLod([&](int lod) { return PleatedSkirt(o.bottom, lod); });
      break;
    case BottomKind::kShorts:
      bottom = ShortsShell(o.bottom.colour, 0.8f, 0.054f);
      break;
    case BottomKind::kTrousers:
      bottom = Trousers(o.bottom);
      break;
  }
  m.AddDense(Net(bottom, 0.007f, 1, kClothMaterial, {&top}));
  // Trousers reach the shoes: legs inside them would only poke through at the knees.
  if (o.bottom.kind != BottomKind::kTrousers)
    m.AddDense(Net(legs, 0.008f, 1, kSkinMaterial, {&bottom, &shoes, &top}));
  // A full sleeve hides the arm, so bare arms are added for shorter ones alone. The hands are a
  // separate shape for this reason and are added either way.
  if (o.top.sleeve < 1) m.AddDense(Net(arms, 0.006f, 0.8f, kSkinMaterial, {&top}));
  m.AddDense(Net(hands, 0.004f, 0.6f, kSkinMaterial, {&top}));
  m.AddDense(Net(shoes, 0.006f, 1, kShoeMaterial));
  if (o.top.accent != NeckAccent::kNone) m.AddDense(Net(Accent(o.top), 0.003f, 0.5f, kClothMaterial), 0.8f);
  if (o.top.apron) m.AddDense(Net(ApronSkirt(o.top.apron), 0.006f, 0.8f, kClothMaterial, {&top}));
  if (o.top.collar == Collar::kShirt || o.top.collar == Collar::kStand)
    m.AddPerLod([&](int lod) { return CollarRing(o.top, top, lod); });
  // Crew and hood collars need nothing here: TopShell paints the first and models the second as
  // part of the top.
  if (o.top.collar == Collar::kSailor) m.AddPerLod([&](int lod) { return SailorFlap(o.top, top, lod); });
}

}  // namespace bake::students
