// The test doll, built like the look's pupils at a smaller scale of effort: SDF shells for head, top,
// shorts, legs, arms and shoes, a face picture, a bob of lofted hair clumps, and clips posed in the
// model's axes from the modelled pose.
#include "tools/bake/recipes/doll.h"

#include <cmath>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/kit/gltf_writer.h"
#include "tools/bake/kit/loft.h"
#include "tools/bake/kit/shape.h"
#include "tools/bake/recipes/recipes.h"
#include "tools/bake/students/cast.h"

namespace bake::recipes {

namespace {

using namespace students;

// The doll shares the pupils' body plan, joints and proportions (tools/bake/students/cast.h).
constexpr uint32_t kTop = palette::kBlazer;
constexpr uint32_t kShorts = palette::kSkirt;
constexpr uint32_t kHairColour = palette::kHair;
// Clump mixes in at most 35% of this colour, reached 0.35 below the head's centre; at or above
// that centre the hair keeps its base colour.
constexpr uint32_t kHairLight = 0xe8a880;
constexpr uint32_t kIris = 0x1c5a6c, kIrisLight = 0x58dcc0;
constexpr uint32_t kCuff = 0xfafaff;
constexpr uint32_t kNeck = 0xf2bfae;
constexpr uint32_t kSole = 0x33242c;

// OnHair places points around this centre, and Clump uses the same one for its loft and shading
// normals, so moving it shifts both together. The side locks' lower points hang from kHead instead
// and would stay behind.
const vec3 kHairCentre = kHead + vec3(0, 0.006f, -0.006f);
const vec3 kHairRadii(0.133f, 0.137f, 0.138f);

// The arms' bind rotation turns the rest pose's horizontal arm down to the modelled one.
quat ArmBind(float s) { return Euler({0, 0, -s * (90 - kArmsOut)}); }

Shape TopShape() {
  Shape top;
  top.skin_sigma = 0.007f;
  top.Ellipsoid({0, 1.115f, 0}, {0.098f, 0.115f, 0.076f}, {kTop, kChest, 0.03f});
  top.Ellipsoid({0, 1.09f, 0.03f}, {0.078f, 0.05f, 0.05f}, {kTop, kChest, 0.03f});
  top.Ellipsoid({0, 0.98f, 0.002f}, {0.086f, 0.12f, 0.066f}, {kTop, kSpine, 0.03f});
  top.Ellipsoid({0, 0.86f, 0}, {0.118f, 0.11f, 0.09f}, {kTop, kHips, 0.03f});
  for (const Side& side : kSides) {
    const float s = side.s;
    // The shoulder line slopes 3 cm, or it looks like a coat hanger.
    top.Cone({s * 0.02f, 1.2f, -0.01f}, {s * 0.092f, 1.168f, -0.008f}, 0.034f, 0.034f, {kTop, kChest, 0.02f});
    top.Cone(Shoulder(s), Elbow(s), 0.036f, 0.032f, {kTop, side.upper_arm, 0.008f});
    // The sleeve's axis stops 0.03 short of the wrist, and the cuff in ArmsShape begins 0.02 short
    // of it. Change one with the other, or a gap may open or the cuff vanish.
    top.Cone(Elbow(s), Wrist(s) - ArmDirection(s) * 0.03f, 0.032f, 0.031f, {kTop, side.lower_arm, 0.002f});
  }
  // Tucked into the shorts, which are wider at the hem.
  top.Cut({0, 0.8f, 0}, {0, -1, 0}, 0.006f);
  return top;
}

Shape ShortsShape() {
  Shape shorts;
  shorts.skin_sigma = 0.007f;
  // Reaches up to y = 0.9 while the top is cut at 0.8, so the two overlap; Doll names the top as
  // hiding the shorts there.
  shorts.Ellipsoid({0, 0.8f, 0}, {0.112f, 0.1f, 0.088f}, {kShorts, kHips, 0.02f});
  for (const Side& side : kSides) {
    // The hem lies 72% of the way from hip to knee. There the leg's cone has narrowed to 0.064 -
    // 0.72 * 0.027, about 0.045, against the hem's 0.056, which leaves roughly 0.011 of air around
    // the leg.
    const vec3 end = glm::mix(HipJoint(side.s), Knee(side.s), 0.72f);
    shorts.Cone(HipJoint(side.s) + vec3(side.s * 0.004f, 0.02f, 0), end, 0.07f, 0.056f,
                {kShorts, side.upper_leg, 0.03f});
  }
  return shorts;
}

Shape LegsShape() {
  Shape legs;
  legs.skin_sigma = 0.007f;
  for (const Side& side : kSides) {
    const float s = side.s;
    legs.Cone(HipJoint(s), Knee(s), 0.064f, 0.037f, {palette::kSkin, side.upper_leg, 0.002f});
    legs.Cone(Knee(s), Ankle(s), 0.036f, 0.022f, {palette::kSkin, side.lower_leg, 0.004f});
    legs.Ellipsoid(glm::mix(Knee(s), Ankle(s), 0.32f) + vec3(0, 0, -0.01f), {0.04f, 0.105f, 0.042f},
                   {palette::kSkin, side.lower_leg, 0.015f});
  }
  legs.PaintBelow(0.37f, palette::kSock);  // knee socks
  return legs;
}

// Only cuffs and hands: the sleeves belong to TopShape. They are a shape of their own so that they
// can take the face's tone and Doll's finer cell of 0.004.
Shape ArmsShape() {
  Shape hands;
  hands.tone = Tone::kFace;
  for (const Side& side : kSides) {
    const float s = side.s;
    const vec3 d = ArmDirection(s), r = Wrist(s);
    hands.Cone(r - d * 0.02f, r - d * 0.004f, 0.025f, 0.025f, {kCuff, side.lower_arm, 0.002f});
    // A mitten hand with a thumb: simple, and it reads at game distance.
    hands.Ellipsoid(r + d * 0.045f, {0.018f, 0.045f, 0.032f}, {palette::kSkin, side.lower_arm, 0.006f},
                    {0, 0, s * kArmsOut});
    hands.Cone(r + d * 0.03f + vec3(0, 0, 0.02f), r + d * 0.06f + vec3(0, 0, 0.042f), 0.011f, 0.008f,
               {palette::kSkin, side.lower_arm, 0.008f});
  }
  return hands;
}

Shape ShoesShape() {
  Shape shoes;
  for (const Side& side : kSides) {
    const vec3 an = Ankle(side.s);
    shoes.Ellipsoid(an + vec3(0, -0.04f, 0.002f), {0.033f, 0.048f, 0.042f},
                    {palette::kShoe, side.foot, 0.02f});
    shoes.Ellipsoid(an + vec3(0, -0.052f, 0.07f), {0.038f, 0.036f, 0.068f},
                    {palette::kShoe, side.foot, 0.03f});
  }
  shoes.Cut({0, 0, 0}, {0, -1, 0}, 0.006f);
  // The cut at y = 0 comes first in height: the sole is the band from there up to 0.013, measured
  // before Doll scales the model.
  shoes.PaintBelow(0.013f, kSole);
  return shoes;
}

Shape NeckShape() {
  Shape neck;
  neck.tone = Tone::kFace;
  neck.Cone({0, 1.2f, -0.008f}, {0, 1.33f, -0.004f}, 0.03f, 0.027f, {kNeck, kNeckJoint, 0.01f});
  return neck;
}

Shape Bow() {
  Shape bow;
  for (float s : {-1.f, 1.f}) {
    // Mirroring in x = 0 keeps a turn about x but reverses those about y and z, hence s on the
    // last two angles only. The poses below follow the same rule.
    bow.Ellipsoid({s * 0.026f, 1.178f, 0.069f}, {0.025f, 0.016f, 0.009f}, {palette::kBow, kChest, 0.004f},
                  {-25, s * 12, s * 8});
    bow.Cone({0, 1.18f, 0.078f}, {s * 0.022f, 1.135f, 0.087f}, 0.005f, 0.009f,
             {palette::kBow, kChest, 0.003f});
  }
  bow.Ellipsoid({0, 1.178f, 0.075f}, {0.009f, 0.01f, 0.01f}, {Scaled(palette::kBow, 0.85f), kChest, 0.002f});
  return bow;
}

// A point on the hair ellipsoid by azimuth (0 at the face, +90 towards +x) and polar angle.
vec3 OnHair(float azimuth, float polar, float k = 1) {
  // Polar 0 is the crown, 90 is level with the centre, and more hangs below it. OnHair(0, 90) is
  // the centre plus 0.138 in z, straight ahead; k = 1.04 lifts a point 4% off the ellipsoid.
  const float az = glm::radians(azimuth), po = glm::radians(polar);
  return kHairCentre +
         kHairRadii * k * vec3(std::sin(az) * std::sin(po), std::cos(po), std::cos(az) * std::sin(po));
}

// Indexed by level of detail. If kLodCount grows, both tables need a new entry: a missing one is
// zero, and zero sides would make Clump divide by zero.
constexpr int kClumpSegments[kLodCount] = {10, 6, 4};
constexpr int kClumpSides[kLodCount] = {4, 4, 3};

Mesh Clump(const std::vector<vec3>& path, float half_width, float half_thickness, int lod, float tone) {
  Loft loft;
  loft.path = path;
  loft.centre = kHairCentre;
  loft.size = [=](float t) { return ClumpSize(t, half_width, half_thickness, 0.55f); };
  loft.sides = kClumpSides[lod];
  loft.segments = kClumpSegments[lod];
  loft.colour = kHairColour;
  Mesh m = MakeLoft(loft);
  // Relies on MakeLoft laying its vertices ring by ring from the root, `sides` to a ring. With 4
  // sides and 10 segments, vertex 22 is in ring 22 / 4 = 5, so t is 0.5; the integer division is
  // intended.
  const int row = loft.sides;
  for (size_t k = 0; k < m.vertices.size(); k++) {
    Vertex& v = m.vertices[k];
    const float t = static_cast<float>(k / row) / loft.segments;
    // Lighter towards the tips; shading follows the skull so the clumps shade as one mass, while the
    // outline keeps the true normal and fades to nothing at the roots.
    v.albedo = glm::mix(Hex(kHairColour), Hex(kHairLight),
                        0.35f * SmoothStep(kHead.y, kHead.y - 0.35f, v.position.y)) *
               tone;
    // Taken from the finished albedo, so it has to follow the mix and the tone above.
    v.shade = ShadeOf(v.albedo);
    // At the finest level rings 0 and 1 (t = 0 and 0.1) get no ink, and ring 5 onwards has the
    // full 0.95.
    v.outline_width = 0.95f * SmoothStep(0.1f, 0.45f, t);
    v.normal = glm::normalize(glm::mix(v.normal, glm::normalize(v.position - kHairCentre), 0.72f));
    // Full weight on the head joint: a clump moves rigidly with the head and never bends with the
    // neck or chest.
    v.joints = glm::u16vec4(kHeadJoint, 0, 0, 0);
    v.weights = vec4(1, 0, 0, 0);
  }
  return m;
}

// Seven uneven bangs, two side locks and a bob around the back.
Mesh Hair(int lod) {
  Mesh m;
  const float bang_azimuth[] = {-50, -33, -16, 1, 18, 35, 51};
  const float bang_end[] = {101, 93, 92, 98, 91, 94, 101};
  for (int k = 0; k < 7; k++) {
    const float a = bang_azimuth[k];
    // Roots are drawn in to 60% of the bang's azimuth, so the bangs fan out from the crown. Odd
    // ones stand 0.015 further out, which keeps neighbours from lying in one surface, and the tone
    // runs 0.97, 1.03, 1 and repeats.
    m.Append(Clump(
        {OnHair(a * 0.6f, 6, 0.97f), OnHair(a * 0.85f, 32, 1.02f), OnHair(a, 58, 1.04f + k % 2 * 0.015f),
         OnHair(a * 1.04f, 79, 1.02f), OnHair(a * 1.02f + (a > 0 ? 2 : -3), bang_end[k], 0.96f)},
        0.026f, 0.008f, lod, 1 + 0.03f * ((k * 5) % 3 - 1)));
  }
  for (float s : {-1.f, 1.f})
    m.Append(Clump({OnHair(s * 60, 8), OnHair(s * 62, 45, 1.05f), OnHair(s * 64, 85, 1.03f),
                    kHead + vec3(s * 0.116f, -0.085f, 0.058f), kHead + vec3(s * 0.092f, -0.15f, 0.072f)},
                   0.024f, 0.01f, lod, 1));
  for (int k = 0; k < 11; k++) {
    // Runs from 82 degrees through 180 at k = 5 to 278, which is -82, so the bob is symmetric
    // about the back and leaves the front to the bangs and locks.
    const float a = 82 + k * 19.6f;
    m.Append(Clump({OnHair(a, 4, 0.98f), OnHair(a, 42, 1.04f), OnHair(a, 85, 1.05f + k % 2 * 0.02f),
                    OnHair(a, 112, 1), OnHair(a, 138, 0.95f)},
                   0.042f, 0.014f, lod, 1 + 0.04f * ((k * 7) % 3 - 1)));
  }
  return m;
}

// A white collar ring, pushed just outside the top so its edge is clean.
Mesh Collar(int lod, const Shape& top) {
  const int segments = lod == 0 ? 14 : lod == 1 ? 10 : 6;
  Mesh m = Sheet(segments, 2, false, [&](float u, float t) {
    // The strip stops short of a full circle. Its lower edge (t = 0) leaves 2 * 0.52 rad open at
    // the front, about 60 degrees, and its upper edge only 0.2 rad, about 11, which makes the
    // collar's notch.
    const float a = glm::mix(0.1f + 0.42f * (1 - t), glm::two_pi<float>() - 0.1f - 0.42f * (1 - t), u);
    // One at the very front, falling to zero at the sides and staying zero behind; it lowers the
    // collar and brings it forward over the chest.
    const float front = std::pow(std::max(0.f, std::cos(a)), 2.f);
    Vertex v;
    v.position = vec3(std::sin(a) * glm::mix(0.056f, 0.035f, t),
                      glm::mix(1.236f - 0.04f * front, 1.262f - 0.03f * front, t),
                      -0.008f + std::cos(a) * glm::mix(0.056f + 0.026f * front, 0.038f + 0.008f * front, t));
    // Each pass moves the point outwards by what it lacks of 0.006: at a distance of 0.002 it goes
    // 0.004 along the gradient. Distance and gradient change on the way, so one step may not be
    // enough; a point already clear stays put.
    for (int k = 0; k < 6; k++) {
      const float d = top.Distance(v.position);
      if (d < 0.006f) v.position += top.Gradient(v.position, 0.002f) * (0.006f - d);
    }
    v.albedo = Hex(palette::kWhite);
    v.shade = ShadeOf(v.albedo, Tone::kCool);
    v.joints = glm::u16vec4(kChest, 0, 0, 0);
    v.outline_width = 0.6f;
    return v;
  });
  return m;
}

// `hide` holds plain pointers to the shapes that cover this one, so those must outlive the call,
// as Doll's locals do.
Mesh Net(const Shape& shape, float cell, float outline, std::vector<const Shape*> hide = {}) {
  return SurfaceNet(shape,
                    {.cell = cell, .outline_width = outline, .joints = kJointCount, .hide = std::move(hide)});
}

// Scales the meshes alone; Doll rebuilds the skeleton with the same factor, and the two must agree
// or the skin would leave its joints.
void ScaleModel(Model& m, float k) {
  const mat4 scale = glm::scale(mat4(1), vec3(k));
  for (auto& lod : m.lods) {
    Mesh scaled;
    scaled.Append(lod, scale);
    lod = std::move(scaled);
  }
}

// Idle: breathing, a slow sway and a glance, arms relaxed at the sides.
Pose Idle(const Skeleton& sk, float phase) {
  // Every sine below takes a whole multiple of this angle plus a constant, so phase 1 gives the
  // pose of phase 0 and the clip loops without a jump. Keep that when adding motion.
  const float a = glm::two_pi<float>() * phase;
  Pose p;
  p.FromModelled(sk, "spine", {1.2f * std::sin(a), 1.5f * std::sin(a + 1), 0});
  p.FromModelled(sk, "chest", {-1.5f * std::sin(a), 0, 0.8f * std::sin(a)});
  p.FromModelled(sk, "head", {2 * std::sin(a + 2), 6 * std::sin(a), 2 * std::sin(2 * a)});
  for (const Side& side : kSides) {
    const float s = side.s;
    // Turns the same way as ArmBind, so the 24 degrees lower the arm further to the body. Adding s
    // to the angle puts the two arms 2 rad out of step.
    p.FromModelled(sk, sk[side.upper_arm].id, {2 * std::sin(a + s), 0, -s * (24 + 1.5f * std::sin(a))});
    p.FromModelled(sk, sk[side.lower_arm].id, {-12, -s * 10, 0});
    p.FromModelled(sk, sk[side.upper_leg].id, {-2, 0, -s * 1.5f});
    p.FromModelled(sk, sk[side.lower_leg].id, {3, 0, 0});
  }
  p.root_offset = vec3(0, -0.003f * (1 - std::cos(a)), 0);
  return p;
}

// Walk: legs and arms swing in opposition, the knee bends on the forward swing, the hips bob twice a
// cycle and the chest counter-turns.
Pose Walk(const Skeleton& sk, float phase) {
  const float ph = glm::two_pi<float>() * phase;
  Pose p;
  for (const Side& side : kSides) {
    // The right side (s > 0) leads and the left follows half a cycle later.
    const float s = side.s, a = ph + (s > 0 ? 0 : glm::pi<float>());
    // A negative turn about x brings the leg forward, towards +z: it swings from 26 degrees ahead
    // to 18 behind. The upper arm's sine has the opposite sign, so it goes back as the leg of its
    // side goes forward.
    p.FromModelled(sk, sk[side.upper_leg].id, {-22 * std::sin(a) - 4, 0, -s * 1.5f});
    // The knee keeps 5 degrees for half the cycle and peaks at 53 when a = -0.5, while the thigh
    // is coming forward.
    p.FromModelled(sk, sk[side.lower_leg].id,
                   {5 + 48 * std::pow(std::max(0.f, std::cos(a + 0.5f)), 2.f), 0, 0});
    p.FromModelled(sk, sk[side.foot].id, {6 * std::sin(a) - 2, 0, 0});
    p.FromModelled(sk, sk[side.upper_arm].id, {24 * std::sin(a), 0, -s * 24});
    p.FromModelled(sk, sk[side.lower_arm].id, {-20 + 10 * std::sin(a), -s * 10, 0});
  }
  // The turns about y of hips, chest and head add up to -6 + 10 - 4 = 0, so the face stays roughly
  // ahead while the body twists.
  p.FromModelled(sk, "hips", {0, -6 * std::sin(ph), 0});
  p.FromModelled(sk, "chest", {2, 10 * std::sin(ph), 0});
  p.FromModelled(sk, "head", {-2, -4 * std::sin(ph), 0});
  // The square gives two dips a cycle, 0.03 deep where the legs are furthest apart, and full
  // height as they pass.
  p.root_offset = vec3(0, -0.03f * std::pow(std::sin(ph), 2.f), 0);
  return p;
}

constexpr float kIdleSeconds = 3.0f;
constexpr float kWalkSeconds = 1.0f;  // one stride of each foot
constexpr int kKeysPerSecond = 30;

}  // namespace

// Vertices and poses refer to joints by index, so the order of the Add calls has to match the
// joint constants and kSides.
Skeleton HumanSkeleton() {
  Skeleton sk;
  const int hips = sk.Add("hips", -1, {0, 0.86f, 0});
  const int spine = sk.Add("spine", hips, {0, 0.99f, 0});
  const int chest = sk.Add("chest", spine, {0, 1.1f, -0.005f});
  const int neck = sk.Add("neck", chest, {0, 1.24f, -0.008f});
  sk.Add("head", neck, {0, 1.3f, -0.005f});
  for (const char* suffix : {".L", ".R"}) {
    const float s = suffix[1] == 'L' ? -1 : 1;
    const int upper = sk.Add(std::string("upper_arm") + suffix, chest, Shoulder(s), ArmBind(s));
    sk.Add(std::string("lower_arm") + suffix, upper, Elbow(s));
  }
  for (const char* suffix : {".L", ".R"}) {
    const float s = suffix[1] == 'L' ? -1 : 1;
    const int upper = sk.Add(std::string("upper_leg") + suffix, hips, HipJoint(s));
    const int lower = sk.Add(std::string("lower_leg") + suffix, upper, Knee(s));
    sk.Add(std::string("foot") + suffix, lower, Ankle(s));
  }
  return sk;
}

Picture DollFace() {
  // 512 px over 0.3 m of face, millimetres with y up, centred on the head.
  Picture pic(512, 512);
  cairo_t* c = pic.Cairo();
  cairo_translate(c, 256, 256);
  // 512 / 300 is about 1.71 pixels to the millimetre, and the minus turns y up. The 300 must match
  // the 0.3 in Doll's decal, or the features change size on the head.
  cairo_scale(c, 512 / 300.0, -512 / 300.0);
  for (int s : {-1, 1}) {
    DrawBlush(c, s, 0.62, 0.7);
    cairo_save(c);
    cairo_translate(c, s * 52, -42);
    cairo_scale(c, s * 1.05, 1.05);
    DrawEye(c, kIris, kIrisLight, s);
    cairo_move_to(c, -6, -23.5);
    cairo_curve_to(c, 2, -25, 10, -24, 16, -20);
    Stroke(c, 0x8a4a48, 1.4);
    cairo_restore(c);
    // Brows.
    cairo_save(c);
    cairo_scale(c, s, 1);
    cairo_move_to(c, 30, 2);
    cairo_curve_to(c, 44, 11, 62, 11, 77, 2);
    cairo_curve_to(c, 62, 8, 44, 7, 30, 2);
    SetColour(c, 0x6a3a34);
    // Keeps the path, so that the stroke can follow the same outline.
    cairo_fill_preserve(c);
    Stroke(c, 0x6a3a34, 1);
    cairo_restore(c);
  }
  cairo_move_to(c, 1, -72);
  cairo_line_to(c, -1, -76);
  Stroke(c, 0xd8907c, 1.8);  // nose
  // A small open smile.
  auto mouth = [&] {
    cairo_move_to(c, -13, -94);
    cairo_curve_to(c, -5, -96, 5, -96, 13, -94);
    cairo_curve_to(c, 12, -114, -12, -114, -13, -94);
    cairo_close_path(c);
  };
  // Traced anew for each use, since filling and clipping use up the path. The outline comes last,
  // to cover the tongue's edge.
  mouth();
  Fill(c, 0xb03c4c);
  cairo_save(c);
  mouth();
  cairo_clip(c);
  // The mouth's lower curve bottoms out at y = -109, this ellipse's centre, so the clip cuts off
  // its lower half.
  Ellipse(c, 0, -109, 10, 7);
  Fill(c, 0xff9498);
  cairo_restore(c);
  mouth();
  Stroke(c, 0x8a3840, 1.1);
  return pic;
}

Model Doll() {
  Model m;
  Skeleton sk = HumanSkeleton();
  const Shape head = HeadShape(palette::kSkin, false), top = TopShape(), shorts = ShortsShape(),
              legs = LegsShape(), arms = ArmsShape(), shoes = ShoesShape(), neck = NeckShape(),
              cap = HairCapShape(kHairColour), bow = Bow();

  Mesh head_mesh = Net(head, 0.005f, 0.8f);
  FlattenFace(head_mesh);
  // Maps the model's metres to DollFace's picture: a feature drawn at (52, -42) mm lands at x =
  // -0.052 and 0.042 below the head's centre.
  const Decal face{[](const Vertex& v) -> std::optional<vec2> {
                     // Seen from the front, +x is on the viewer's left.
                     return vec2(0.5f - v.position.x / 0.3f, 0.5f - (v.position.y - kHead.y) / 0.3f);
                   },
                   vec3(0, 0, 1)};
  m.AddDense(head_mesh, 0.55f, &face);
  m.AddDense(Net(top, 0.007f, 1));
  // Each layer lists the shapes lying over it, here and below, so that covered skin and cloth need
  // not show through.
  m.AddDense(Net(shorts, 0.007f, 1, {&top}));
  m.AddDense(Net(legs, 0.008f, 1, {&shorts, &shoes}));
  m.AddDense(Net(neck, 0.008f, 0.7f, {&top, &head}));
  m.AddDense(Net(arms, 0.004f, 0.6f, {&top}));
  m.AddDense(Net(shoes, 0.006f, 1));
  m.AddDense(Net(bow, 0.003f, 0.5f), 0.8f);
  Mesh cap_mesh = Net(cap, 0.01f, 1, {&head});
  // Darker than the palest or deepest clump, whose tones stay within 0.96 to 1.04, so the cap
  // reads as depth between them.
  for (auto& v : cap_mesh.vertices) {
    v.albedo *= 0.85f;
    v.shade *= 0.85f;
  }
  m.AddDense(cap_mesh, 1.6f);
  m.AddPerLod(Hair);
  m.AddPerLod([&](int lod) { return Collar(lod, top); });

  // Works on the meshes gathered so far: a part added after this would keep its unscaled size.
  ScaleModel(m, kHumanScale);
  Skeleton scaled;
  // Joints are copied in their old order, which keeps parent numbers and the vertices' joint
  // indices valid. Only positions scale; rotations don't depend on size.
  for (const Joint& j : sk.Joints())
    scaled.Add(j.id, j.parent, j.bind_position * kHumanScale, j.bind_rotation);
  m.skeleton = scaled;
  m.clips.push_back(
      SampleClip("idle", kIdleSeconds, kKeysPerSecond, scaled, [&](float t) { return Idle(scaled, t); }));
  m.clips.push_back(
      SampleClip("walk", kWalkSeconds, kKeysPerSecond, scaled, [&](float t) { return Walk(scaled, t); }));
  m.texture_png = DollFace().Png();
  m.Finish();
  return m;
}

}  // namespace bake::recipes
