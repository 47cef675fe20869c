/*
 * Builds an animal's skeleton, rig measures and meshes from a description of its proportions. One
 * function per body plan sets the key points and fills two blended shapes, the body and the finer
 * extras such as horns and beaks. Finish then measures the back on the body shape, derives the
 * scale from it and places the joints and the wing point; when meshes are wanted it also surfaces,
 * simplifies and paints both shapes. The plan has to run first because all later steps read its
 * key points. Everything is built in the description's metres and scaled last.
 */
#include "tools/bake/animals/body.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/kit/shape.h"

namespace bake::animals {

namespace {

// Both tables are indexed by joint and must keep the same order, with a parent ahead of its
// children. JointPosition also counts on the order of the limbs: upper before lower, left before
// right, front before hind.
constexpr int kParents[kJointCount] = {-1,    kHips,       kChest,       kNeck,      kHips,
                                       kTail, kChest,      kFrontUpperL, kChest,     kFrontUpperR,
                                       kHips, kHindUpperL, kHips,        kHindUpperR};
constexpr const char* kNames[kJointCount] = {
    "hips",         "chest",       "neck",         "head",       "tail",        "tail_tip",   "front_leg.L",
    "front_shin.L", "front_leg.R", "front_shin.R", "hind_leg.L", "hind_shin.L", "hind_leg.R", "hind_shin.R"};

// The side's sign of x (-1 the animal's left) and its limb joints.
struct Side {
  float s;
  int front_upper, front_lower, hind_upper, hind_lower;
};
// Left comes first, which matches the side index of Frame's limb arrays, where s > 0 gives 1 for
// the right.
constexpr Side kSides[] = {{-1, kFrontUpperL, kFrontLowerL, kHindUpperL, kHindLowerL},
                           {1, kFrontUpperR, kFrontLowerR, kHindUpperR, kHindLowerR}};

constexpr uint32_t kEyeDark = 0x241820, kEyeBrown = 0x9a5a30, kBlush = 0xff8090, kMouth = 0x402830;
constexpr uint32_t kToothWhite = 0xfffaf0, kHoof = 0x54383a;
constexpr float kEyeYaw = 28;   // degrees: the eyes look a little sideways, as on a picture book
constexpr float kFaceSpan = 3;  // the face picture covers three head radii
constexpr int kFacePixels = 256;
constexpr float kBodyCellPerHead = 22;  // grid cells per head radius
constexpr float kExtraCellPerHead = 26;
// Small heads on tall bodies (horses, camels) would ask for millions of cells; no cell is finer than
// this share of the back's height, which LOD 0's budget could not keep anyway.
constexpr float kCellsPerBackHeight = 150;

Part P(uint32_t colour, int joint, float blend) { return {.colour = colour, .joint = joint, .blend = blend}; }
float Rad(float degrees) { return glm::radians(degrees); }
// Colour 0 means "not given" and takes the fallback, so pure black cannot be asked for through
// this.
uint32_t Or(uint32_t colour, uint32_t fallback) { return colour ? colour : fallback; }

// Three repeatable values from 0 to 1 for a grid cell. The casts to unsigned make negative cells
// wrap in a defined way, and the salts 1 to 3 keep the components apart. A cell must give the same
// result whichever neighbour asks, or the pattern would break at cell edges.
vec3 Hash3(ivec3 i) {
  auto h = [](int x, int y, int z, int salt) {
    uint32_t n = uint32_t(x) * 73856093u ^ uint32_t(y) * 19349663u ^ uint32_t(z) * 83492791u ^ uint32_t(salt);
    n = (n ^ (n >> 13)) * 1274126177u;
    return float((n ^ (n >> 16)) & 0xffff) / 65535.f;
  };
  return {h(i.x, i.y, i.z, 1), h(i.x, i.y, i.z, 2), h(i.x, i.y, i.z, 3)};
}

// Distance from a point to the border of its 3D Voronoi cell, in cells.
float CellBorder(vec3 x) {
  const ivec3 i = glm::floor(x);
  vec3 points[27];
  int best = 0;
  // Walks the 3 x 3 x 3 cells around the point: j = 5 is the offset (1, 0, -1), and j = 13 is the
  // point's own cell.
  for (int j = 0; j < 27; j++) {
    const ivec3 o = i + ivec3(j % 3 - 1, j / 3 % 3 - 1, j / 9 - 1);
    // Each cell's point stays between 0.2 and 0.8 of the cell along each axis, so two neighbouring
    // points cannot fall together.
    points[j] = vec3(o) + 0.2f + 0.6f * Hash3(o);
    if (glm::distance(points[j], x) < glm::distance(points[best], x)) best = j;
  }
  // The start value only has to exceed the distances found here. The term below is the distance to
  // the plane halfway between the nearest point and another one: with those at 0 and 1 on a line
  // and x at 0.3, it is 0.5 - 0.3 = 0.2. SmoothMin rounds the corners where such planes meet.
  float border = 9;
  for (int j = 0; j < 27; j++)
    if (j != best)
      border = SmoothMin(
          border, glm::dot((points[j] + points[best]) * 0.5f - x, glm::normalize(points[j] - points[best])),
          0.1f);
  return border;
}

// Key points of a body in the description's metres.
struct Frame {
  // Several of these double as joints: the neck turns at neck0, the head at neck1, the tail at
  // tail0 and its tip at tail1.
  vec3 rump{0}, chest{0}, neck0{0}, neck1{0}, head{0}, muzzle0{0}, muzzle1{0}, tail0{0}, tail1{0}, tail2{0};
  vec3 eye{0};
  vec3 hips_joint{0}, chest_joint{0};
  vec3 limb_top[2][2]{}, limb_mid[2][2]{};  // [side][front 0 / hind 1]
  float hr = 0.1f;
  float height = 0;  // of the trunk's middle
};

// Makes one body and is then done with. It keeps a reference to the description, which must
// outlive it, and the paint functions hold its this pointer, so a builder must not be copied or
// moved once Build has set them.
class Builder {
 public:
  explicit Builder(const Body& b) : b_(b) {
    body_.skin_sigma = b.chest * 0.12f;
    extras_.skin_sigma = b.chest * 0.12f;
    // The head's half width is the unit for the features of the face, the horns, the grid cells
    // and the face picture.
    f_.hr = b.head.x;
  }

  Built Build(float back_height, bool meshes) {
    switch (b_.plan) {
      case Plan::kQuadruped:
        Quadruped();
        break;
      case Plan::kBird:
        Bird();
        break;
      case Plan::kPenguin:
        Penguin();
        break;
      case Plan::kReptile:
        Reptile();
        break;
      case Plan::kTurtle:
        Turtle();
        break;
    }
    // Feet reach a little below the floor and the cut gives them flat soles. On a quadruped with
    // leg_low 0.1 the paw is centred at 0.06 with a half height of 0.09, so it would end at -0.03.
    body_.Cut({0, 0, 0}, {0, -1, 0}, 0.01f);
    extras_.Cut({0, 0, 0}, {0, -1, 0}, 0.005f);
    // The body's part colours pass through Paint for marks and patterns. The extras do not, so
    // horns, teeth and feet keep the plain colour they were added with.
    body_.paint = [this](vec3 p, uint32_t c) { return Paint(p, c); };
    if (b_.beak_tip)
      extras_.paint = [this](vec3 p, uint32_t c) {
        // The last 30 per cent of the beak's length takes the tip colour, 3 cm on a beak of 10 cm.
        // Comparing with the beak's colour leaves other extras near it alone.
        return c == b_.beak_colour && glm::distance(p, f_.muzzle1) < b_.beak * 0.3f ? b_.beak_tip : c;
      };
    return Finish(back_height, meshes);
  }

 private:
  // ---- Quadrupeds: the study's recipe plus humps, trunks, horns, wool and patterns.
  void Quadruped() {
    // k is the blend for the large parts of the trunk; smaller parts use a fraction of it so that
    // they keep their outline.
    const float hr = f_.hr, k = b_.chest * 0.45f;
    const float y = b_.leg + b_.chest * 0.55f;
    f_.height = y;
    // A neck longer than half a metre raises the chest by 8 cm, so the back slopes down towards
    // the rump.
    f_.chest = {0, y + (b_.neck > 0.5f ? 0.08f : 0), b_.length / 2};
    f_.rump = {0, y, -b_.length / 2};
    // The neck's angle is measured from straight ahead: 0 degrees points along +z and 90 degrees
    // straight up.
    const vec3 nd(0, std::sin(Rad(b_.neck_degrees)), std::cos(Rad(b_.neck_degrees)));
    f_.neck0 = f_.chest + nd * b_.chest * 0.4f;
    f_.neck1 = f_.neck0 + nd * b_.neck;
    f_.head = f_.neck1 + vec3(0, hr * 0.2f, hr * 0.25f);
    f_.hips_joint = f_.rump;
    f_.chest_joint = f_.chest;
    body_.Ellipsoid(f_.rump, vec3(1, 1, 1.15f) * b_.rump, P(b_.fur, kHips, k));
    body_.Ellipsoid(f_.chest, vec3(1, 1.05f, 1.1f) * b_.chest, P(b_.fur, kChest, k));
    body_.Cone(f_.rump, f_.chest, b_.rump * 0.9f, b_.chest * 0.9f, P(b_.fur, kChest, k * 0.5f));
    if (b_.hump > 0)
      body_.Ellipsoid(glm::mix(f_.rump, f_.chest, 0.55f) + vec3(0, b_.chest * 0.75f, 0),
                      vec3(b_.chest * 0.55f, b_.hump, b_.chest * 0.8f), P(b_.fur, kChest, k * 0.6f));
    if (b_.wool > 0)
      for (int i = 0; i < 14; i++) {
        // Steps of 2.4 radians, close to the golden angle, keep the tufts from lining up. t runs
        // from 0 to 1 twice over the fourteen tufts, at other angles the second time, and the
        // absolute cosine below keeps them off the belly.
        const float a = i * 2.4f, t = (i % 7) / 6.f;
        const vec3 c = glm::mix(f_.rump, f_.chest, t) +
                       vec3(std::sin(a) * b_.chest * 0.75f, std::abs(std::cos(a)) * b_.chest * 0.7f, 0);
        body_.Sphere(c, b_.wool, P(b_.fur, t > 0.5f ? kChest : kHips, b_.wool * 0.5f));
      }
    // The neck's root is at least 0.62 of the chest's radius, so a thin neck still widens into the
    // shoulders.
    body_.Cone(f_.neck0, f_.neck1, std::max(b_.neck_radius, b_.chest * 0.62f), b_.neck_radius,
               P(b_.fur, kNeck, k));
    Head(nd);
    Tail(k);
    for (const Side& side : kSides)
      for (int front : {1, 0}) {
        const vec3 top = (front ? f_.chest : f_.rump) +
                         vec3(side.s * (front ? b_.chest : b_.rump) * 0.56f, -b_.chest * 0.2f, 0);
        // The foot stands straight below the top of the leg. The bend comes from the knee alone,
        // which sits 1 cm forward in front and a tenth of the leg's length back behind.
        const vec3 foot(top.x, b_.leg_low * 0.8f, top.z);
        const vec3 knee = glm::mix(top, foot, 0.55f) + vec3(0, 0, front ? 0.01f : -b_.leg * 0.1f);
        Leg(side, front, top, knee, foot, k);
      }
    if (b_.ridge)
      for (int i = 0; i < 10; i++) {
        // Bristles along the spine, tallest over the shoulders.
        const float t = i / 9.f;
        const vec3 p = glm::mix(f_.rump, f_.chest + vec3(0, 0, b_.chest * 0.3f), t);
        const float r = glm::mix(b_.rump, b_.chest, t);
        extras_.Ellipsoid(p + vec3(0, r * 0.95f, 0), vec3(r * 0.12f, r * (0.12f + 0.2f * t), r * 0.2f),
                          P(b_.pattern_colour, t < 0.5f ? kHips : kChest, 0.02f), {-25, 0, 0});
      }
    if (b_.mane > 0)
      for (int i = 0; i < 12; i++) {
        const float t = i / 11.f;
        const float r =
            glm::mix(std::max(b_.neck_radius, b_.chest * 0.62f), b_.neck_radius, 0.15f + t * 0.85f);
        // The vector (0, nd.z, -nd.y) is the neck's direction turned a quarter towards the nape:
        // an upright neck gives (0, 0, -1), behind it, and a level one (0, 1, 0), on top. The
        // tufts follow the neck's taper through r.
        extras_.Ellipsoid(
            glm::mix(f_.neck0, f_.neck1, 0.1f + t * 0.95f) + vec3(0, nd.z, -nd.y) * (r + b_.mane * 0.35f),
            vec3(b_.mane * 0.5f, b_.mane * 1.2f, b_.mane * 1.3f), P(b_.pattern_colour, kNeck, 0.015f),
            {-b_.neck_degrees + 90, 0, 0});
      }
  }

  void Leg(const Side& side, int front, vec3 top, vec3 knee, vec3 foot, float k) {
    const int upper = front ? side.front_upper : side.hind_upper;
    const int lower = front ? side.front_lower : side.hind_lower;
    const int s = side.s > 0;
    // The limb arrays keep the front leg at 0 and the hind leg at 1, hence the 1 - front above.
    // JointPosition reads the same slots later, so a plan that skipped them would leave its limb
    // joints at the origin.
    f_.limb_top[s][1 - front] = top;
    f_.limb_mid[s][1 - front] = knee;
    const uint32_t c = Or(b_.legs, b_.fur);
    // Most of the thinning happens above the knee: from 0.1 at the top to 0.05 at the foot, the
    // knee is already down to 0.06.
    const float mid = glm::mix(b_.leg_top, b_.leg_low, 0.8f);
    body_.Cone(top, knee, b_.leg_top * (front ? 1 : 1.2f), mid, P(c, upper, k * 0.5f));
    body_.Cone(knee, foot, mid, b_.leg_low, P(c, lower, 0.004f));
    body_.Ellipsoid(foot + vec3(0, -b_.leg_low * 0.2f, b_.leg_low * 0.3f),
                    vec3(1.12f, 0.9f, 1.35f) * b_.leg_low, P(c, lower, b_.leg_low * 0.4f));
  }

  void Head(vec3 nd) {
    const float hr = f_.hr;
    body_.Ellipsoid(f_.head, b_.head, P(b_.fur, kHead, hr * 0.2f));
    f_.muzzle0 = f_.head + vec3(0, -hr * 0.3f, hr * 0.45f);
    f_.muzzle1 = f_.head + vec3(0, -hr * 0.36f, b_.head.z * 0.7f + b_.muzzle);
    // A muzzle shorter than 0.35 head radii starts from a narrower root. Finish uses the same
    // limit to fade the outline around such a muzzle, so the two belong together.
    body_.Cone(f_.muzzle0, f_.muzzle1, hr * (b_.muzzle < hr * 0.35f ? 0.33f : 0.45f), b_.muzzle_radius,
               P(b_.fur, kHead, hr * 0.25f));
    for (const Side& side : kSides) {
      const float s = side.s;
      // Ear angles count from straight up and outwards, 0 being upright and 90 sideways. The
      // factor 0.92 below sinks the root into the head so that no gap shows.
      const vec3 ed(s * std::sin(Rad(b_.ear_degrees)), std::cos(Rad(b_.ear_degrees)), 0);
      const vec3 e = f_.head + ed * b_.head * 0.92f + vec3(0, 0, -hr * 0.12f);
      // The turn's sign follows the side, so both ears lean outwards along ed.
      const vec3 er(0, 0, -s * b_.ear_degrees);
      const vec3 ec = e + ed * b_.ear.y * 0.45f;
      const uint32_t ear = Or(b_.ear_colour, b_.fur);
      body_.Ellipsoid(ec, b_.ear, P(ear, kHead, hr * 0.08f), er);
      if (b_.ear_point > 0)
        body_.Cone(ec, ec + ed * b_.ear.y * b_.ear_point, b_.ear.z * 1.1f, b_.ear.z * 0.25f,
                   P(ear, kHead, b_.ear.x * 0.8f));
      if (b_.ear_inner)
        body_.Ellipsoid(ec + vec3(0, 0, b_.ear.z * 1.05f) + ed * b_.ear.y * 0.15f,
                        b_.ear * vec3(0.55f, 0.68f, 0.6f), P(b_.ear_inner, kHead, hr * 0.04f), er);
      if (b_.cheek > 0)
        body_.Cone(f_.head + vec3(s * hr * 0.55f, -hr * 0.3f, hr * 0.1f),
                   f_.head + vec3(s * hr * (1 + b_.cheek), -hr * 0.42f, -hr * 0.1f), hr * 0.42f, hr * 0.05f,
                   P(b_.fur, kHead, hr * 0.15f));
      Horn(s);
      // The sign of nose chooses the form: below zero gives two nostrils, above zero the single
      // pad further down, and zero neither.
      if (b_.nose < 0)
        extras_.Ellipsoid(f_.muzzle1 + glm::normalize(vec3(s * 0.42f, 0.3f, 0.8f)) * b_.muzzle_radius,
                          vec3(0.1f, 0.13f, 0.08f) * b_.muzzle_radius, P(kHoof, kHead, 0.002f));
      if (b_.tusk > 0) {
        // Out of the mouth's corners, curving up and forward.
        const vec3 root = glm::mix(f_.muzzle0, f_.muzzle1, 0.55f) +
                          vec3(s * b_.muzzle_radius * 0.8f, -b_.muzzle_radius * 0.45f, 0);
        const vec3 mid = root + vec3(s * b_.tusk * 0.25f, b_.tusk * 0.1f, b_.tusk * 0.5f);
        const vec3 tip = mid + vec3(s * b_.tusk * 0.1f, b_.tusk * 0.55f, b_.tusk * 0.2f);
        extras_.Cone(root, mid, hr * 0.075f, hr * 0.06f, P(kToothWhite, kHead, 0.004f));
        extras_.Cone(mid, tip, hr * 0.06f, hr * 0.015f, P(kToothWhite, kHead, 0.004f));
      }
    }
    if (b_.beard > 0)
      extras_.Cone(f_.muzzle0 + vec3(0, -hr * 0.35f, 0),
                   f_.muzzle0 + vec3(0, -hr * 0.35f - b_.beard, -b_.beard * 0.25f), hr * 0.14f, hr * 0.03f,
                   P(Scaled(b_.fur, 0.86f), kHead, 0.01f));
    if (b_.nose > 0)
      extras_.Ellipsoid(f_.muzzle1 + vec3(0, b_.muzzle_radius * 0.42f, b_.muzzle_radius * 0.85f),
                        vec3(1.25f, 0.85f, 0.85f) * b_.nose, P(b_.nose_colour, kHead, 0.005f));
    if (b_.trunk > 0) {
      // The trunk hangs from the muzzle and curls forward at its tip.
      const vec3 t0 = f_.muzzle1, t1 = t0 + vec3(0, -b_.trunk * 0.45f, b_.trunk * 0.12f),
                 t2 = t1 + vec3(0, -b_.trunk * 0.4f, b_.trunk * 0.02f),
                 t3 = t2 + vec3(0, -b_.trunk * 0.1f, b_.trunk * 0.15f);
      // Each piece starts with the radius at which the one before it ended. All three hang on the
      // head joint, so the trunk moves stiffly with the head.
      body_.Cone(t0, t1, b_.muzzle_radius, b_.muzzle_radius * 0.75f, P(b_.fur, kHead, hr * 0.1f));
      body_.Cone(t1, t2, b_.muzzle_radius * 0.75f, b_.muzzle_radius * 0.55f, P(b_.fur, kHead, hr * 0.05f));
      body_.Cone(t2, t3, b_.muzzle_radius * 0.55f, b_.muzzle_radius * 0.5f, P(b_.fur, kHead, hr * 0.05f));
    }
    (void)nd;
    // Scaling a unit direction by the head's three radii lands on the ellipsoid's surface. Only
    // the eye at positive x is stored; the face picture is mirrored onto the other side.
    f_.eye = f_.head + glm::normalize(vec3(0.52f, b_.eye_height, 0.85f)) * b_.head;
  }

  void Horn(float s) {
    if (b_.horns == Horns::kNone) return;
    const float hr = f_.hr;
    const uint32_t c = b_.horn_colour;
    // The common root of the paired horns, on top of the head and a third of a head radius to the
    // side. The buffalo's boss and the nose horns start from points of their own.
    const vec3 a = f_.head + vec3(s * hr * 0.33f, hr * 0.7f, -hr * 0.1f);
    switch (b_.horns) {
      case Horns::kOssicones: {
        const vec3 tip = a + vec3(s * 0.025f, b_.horn, -0.03f);
        extras_.Cone(a, tip, hr * 0.13f, hr * 0.08f, P(c, kHead, 0.01f));
        // The knob takes the sock colour when there is one, otherwise the horn's.
        extras_.Sphere(tip, hr * 0.14f, P(Or(b_.sock_colour, c), kHead, 0.01f));
        break;
      }
      case Horns::kStraight: {
        const vec3 out = a + vec3(s * b_.horn * 0.8f, b_.horn * 0.2f, 0);
        const vec3 tip = out + vec3(s * b_.horn * 0.2f, b_.horn * 0.6f, b_.horn * 0.1f);
        extras_.Cone(a, out, hr * 0.12f, hr * 0.09f, P(c, kHead, 0.01f));
        extras_.Cone(out, tip, hr * 0.09f, hr * 0.02f, P(c, kHead, 0.008f));
        break;
      }
      case Horns::kSwept: {
        const vec3 mid = a + vec3(s * b_.horn * 0.15f, b_.horn * 0.65f, -b_.horn * 0.35f);
        const vec3 tip = mid + vec3(s * b_.horn * 0.1f, b_.horn * 0.2f, -b_.horn * 0.6f);
        extras_.Cone(a, mid, hr * 0.12f, hr * 0.09f, P(c, kHead, 0.01f));
        extras_.Cone(mid, tip, hr * 0.09f, hr * 0.02f, P(c, kHead, 0.008f));
        break;
      }
      case Horns::kCurled: {
        // Swept back and round beside the head, like a ram's or a goat's.
        const vec3 p1 = a + vec3(s * b_.horn * 0.2f, b_.horn * 0.35f, -b_.horn * 0.45f);
        const vec3 p2 = p1 + vec3(s * b_.horn * 0.3f, -b_.horn * 0.45f, -b_.horn * 0.1f);
        const vec3 p3 = p2 + vec3(s * b_.horn * 0.05f, -b_.horn * 0.25f, b_.horn * 0.35f);
        extras_.Cone(a, p1, hr * 0.2f, hr * 0.17f, P(c, kHead, 0.01f));
        extras_.Cone(p1, p2, hr * 0.17f, hr * 0.13f, P(c, kHead, 0.01f));
        extras_.Cone(p2, p3, hr * 0.13f, hr * 0.06f, P(c, kHead, 0.01f));
        break;
      }
      case Horns::kBuffalo: {
        // A heavy boss over the brow, sweeping out and down and then up at the tips.
        const vec3 boss = f_.head + vec3(s * hr * 0.35f, hr * 0.75f, -hr * 0.05f);
        const vec3 out = boss + vec3(s * b_.horn * 0.6f, -b_.horn * 0.25f, 0);
        const vec3 tip = out + vec3(s * b_.horn * 0.25f, b_.horn * 0.45f, b_.horn * 0.1f);
        extras_.Ellipsoid(boss, vec3(hr * 0.45f, hr * 0.2f, hr * 0.3f), P(c, kHead, 0.02f));
        extras_.Cone(boss, out, hr * 0.2f, hr * 0.13f, P(c, kHead, 0.02f));
        extras_.Cone(out, tip, hr * 0.13f, hr * 0.04f, P(c, kHead, 0.01f));
        break;
      }
      case Horns::kAntlers: {
        const vec3 beam = a + vec3(s * b_.horn * 0.35f, b_.horn, -b_.horn * 0.25f);
        extras_.Cone(a, beam, hr * 0.09f, hr * 0.06f, P(c, kHead, 0.01f));
        // Two tines branch off forwards at 35 and 70 per cent of the beam, and a last short one
        // continues from its end.
        for (float t : {0.35f, 0.7f}) {
          const vec3 from = glm::mix(a, beam, t);
          extras_.Cone(from, from + vec3(s * b_.horn * 0.05f, b_.horn * 0.35f, b_.horn * 0.25f), hr * 0.06f,
                       hr * 0.04f, P(c, kHead, 0.008f));
        }
        extras_.Cone(beam, beam + vec3(s * b_.horn * 0.2f, b_.horn * 0.12f, -b_.horn * 0.1f), hr * 0.06f,
                     hr * 0.04f, P(c, kHead, 0.008f));
        break;
      }
      case Horns::kNose:
        // Horn runs once for each side, but these horns stand on the midline, so they are built on
        // the right-hand call alone. The second horn stands behind the first at 0.45 of its
        // height.
        if (s > 0) {
          const vec3 base = f_.muzzle1 + vec3(0, b_.muzzle_radius * 0.7f, -b_.muzzle_radius * 0.3f);
          extras_.Cone(base, base + vec3(0, b_.horn, b_.horn * 0.3f), hr * 0.24f, hr * 0.03f,
                       P(c, kHead, 0.01f));
          const vec3 second = base + vec3(0, hr * 0.2f, -hr * 0.55f);
          extras_.Cone(second, second + vec3(0, b_.horn * 0.45f, b_.horn * 0.1f), hr * 0.16f, hr * 0.03f,
                       P(c, kHead, 0.01f));
        }
        break;
      // Left at the top already; the case keeps the switch complete.
      case Horns::kNone:
        break;
    }
  }

  void Tail(float k) {
    // The tail's angle is measured from straight back: 0 degrees is level, 90 points up and
    // negative angles hang down.
    const vec3 td(0, std::sin(Rad(b_.tail_degrees)), -std::cos(Rad(b_.tail_degrees)));
    f_.tail0 = f_.rump + vec3(0, b_.rump * 0.4f, -b_.rump * 0.75f);
    // The middle is pushed back by 12 per cent of the length, which bows the tail instead of
    // leaving it straight.
    f_.tail1 = f_.tail0 + td * b_.tail * 0.55f + vec3(0, 0, -b_.tail * 0.12f);
    f_.tail2 = f_.tail0 + td * b_.tail + vec3(0, b_.tail * 0.1f, 0);
    body_.Cone(f_.tail0, f_.tail1, std::min(b_.tail_radius, b_.rump * 0.3f), b_.tail_radius,
               P(b_.fur, kTail, k * 0.3f));
    body_.Cone(f_.tail1, f_.tail2, b_.tail_radius, b_.tail_tip, P(b_.fur, kTailTip, 0.01f));
    // A tail more than twice as thick as its tip gets an extra oval over its outer half: with a
    // radius of 0.05, a tip of 0.02 gets one and a tip of 0.03 does not.
    if (b_.tail_radius > b_.tail_tip * 2)
      body_.Ellipsoid(glm::mix(f_.tail1, f_.tail2, 0.08f),
                      vec3(b_.tail_radius * 1.15f, b_.tail * 0.42f, b_.tail_radius * 1.15f),
                      P(b_.fur, kTailTip, 0.03f), {b_.tail_degrees - 84, 0, 0});
  }

  // ---- Birds: an egg of a body, a neck and a round head with a beak, folded wings, thin legs and toes.
  void Bird() {
    // Birds read the trunk's fields differently: chest is the egg's half width, rump its half
    // height and half of length its half length.
    const float hr = f_.hr, w = b_.chest, h = b_.rump, l = b_.length / 2;
    const vec3 c(0, b_.leg + h * 0.9f, 0);
    f_.height = c.y;
    f_.rump = c;
    f_.hips_joint = c;
    f_.chest_joint = c + vec3(0, h * 0.2f, l * 0.5f);
    f_.chest = f_.chest_joint;
    body_.Ellipsoid(c, vec3(w, h, l), P(b_.fur, kHips, w * 0.3f), {-12, 0, 0});
    body_.Ellipsoid(c + vec3(0, h * 0.15f, l * 0.45f), vec3(w * 0.85f, h * 0.85f, l * 0.6f),
                    P(b_.fur, kChest, w * 0.3f));
    const vec3 nd(0, std::sin(Rad(b_.neck_degrees)), std::cos(Rad(b_.neck_degrees)));
    f_.neck0 = c + vec3(0, h * 0.55f, l * 0.6f);
    f_.neck1 = f_.neck0 + nd * b_.neck;
    f_.head = f_.neck1 + vec3(0, hr * 0.4f, hr * 0.1f);
    if (b_.neck > 0.01f)
      body_.Cone(f_.neck0, f_.neck1, b_.neck_radius * 1.3f, b_.neck_radius, P(b_.fur, kNeck, w * 0.3f));
    body_.Ellipsoid(f_.head, b_.head, P(b_.fur, kHead, hr * 0.3f));
    // The beak: two halves of a cone, its root sunk in the face.
    f_.muzzle0 = f_.head + vec3(0, -hr * 0.12f, b_.head.z * 0.75f);
    f_.muzzle1 = f_.muzzle0 + vec3(0, -b_.beak * 0.18f, b_.beak);
    extras_.Ellipsoid(glm::mix(f_.muzzle0, f_.muzzle1, 0.45f),
                      vec3(b_.beak_radius, b_.beak_radius * 1.1f, b_.beak * 0.55f),
                      P(b_.beak_colour, kHead, 0.004f), {8, 0, 0});
    extras_.Cone(f_.muzzle0, f_.muzzle1, b_.beak_radius * 0.9f, b_.beak_radius * 0.2f,
                 P(b_.beak_colour, kHead, 0.006f));
    if (b_.comb) {
      // Three balls from front to back, at 0.35, 0 and -0.35 head radii; the middle one sits a
      // little higher, at the full height of the head instead of 0.95.
      for (int i = 0; i < 3; i++)
        extras_.Sphere(f_.head + vec3(0, b_.head.y * (0.95f + 0.05f * (i == 1)), hr * (0.35f - i * 0.35f)),
                       hr * 0.22f, P(b_.comb, kHead, hr * 0.1f));
      extras_.Ellipsoid(f_.muzzle0 + vec3(0, -b_.beak_radius * 2.2f, -b_.beak * 0.1f),
                        vec3(hr * 0.12f, hr * 0.25f, hr * 0.12f), P(b_.comb, kHead, 0.004f));
    }
    const uint32_t wing = Or(b_.wing_colour, b_.fur);
    // The wings hang on the front leg joints, since the skeleton is the same for all plans. A clip
    // that moves a front leg moves a wing here.
    for (const Side& side : kSides) {
      const float s = side.s;
      const vec3 shoulder = c + vec3(s * w * 0.8f, h * 0.35f, l * 0.35f);
      const vec3 elbow = shoulder + vec3(s * w * 0.12f, -h * 0.15f, -l * 0.6f);
      extras_.Ellipsoid(glm::mix(shoulder, elbow, 0.5f) + vec3(s * w * 0.05f, -h * 0.1f, 0),
                        vec3(w * 0.28f, h * 0.6f, l * 0.55f), P(wing, side.front_upper, w * 0.12f),
                        {-10, 0, s * 10});
      extras_.Ellipsoid(elbow + vec3(s * w * 0.04f, -h * 0.05f, -l * 0.2f),
                        vec3(w * 0.18f, h * 0.4f, l * 0.45f), P(wing, side.front_lower, w * 0.08f),
                        {-25, 0, s * 8});
      f_.limb_top[side.s > 0][0] = shoulder;
      f_.limb_mid[side.s > 0][0] = elbow;
      // Legs: a feathered thigh, a thin shank and three toes forward.
      const vec3 hip = c + vec3(s * w * 0.42f, -h * 0.55f, l * 0.05f);
      const vec3 ankle(hip.x, b_.leg_low * 1.2f, hip.z + 0.01f);
      body_.Ellipsoid(hip, vec3(w * 0.3f, h * 0.35f, w * 0.35f), P(b_.fur, side.hind_upper, w * 0.15f));
      extras_.Cone(hip, ankle, b_.leg_low * 1.2f, b_.leg_low, P(b_.foot_colour, side.hind_upper, 0.003f));
      // The toes fan out 2.5 foot radii apart and reach 5 ahead. One more toe, added after the
      // loop, points back half as far.
      for (int t = -1; t <= 1; t++)
        extras_.Cone(ankle, vec3(hip.x + t * b_.leg_low * 2.5f, b_.leg_low * 0.7f, hip.z + b_.leg_low * 5),
                     b_.leg_low * 0.9f, b_.leg_low * 0.6f, P(b_.foot_colour, side.hind_lower, 0.004f));
      extras_.Cone(ankle, vec3(hip.x, b_.leg_low * 0.7f, hip.z - b_.leg_low * 2.5f), b_.leg_low * 0.8f,
                   b_.leg_low * 0.5f, P(b_.foot_colour, side.hind_lower, 0.004f));
      f_.limb_top[side.s > 0][1] = hip;
      f_.limb_mid[side.s > 0][1] = glm::mix(hip, ankle, 0.5f);
    }
    // A fan of tail feathers tipped up.
    const vec3 td(0, std::sin(Rad(b_.tail_degrees)), -std::cos(Rad(b_.tail_degrees)));
    // The tail's points are set even when the tail has no length, because the joints still need
    // places.
    f_.tail0 = c + vec3(0, h * 0.1f, -l * 0.8f);
    f_.tail1 = f_.tail0 + td * b_.tail * 0.5f;
    f_.tail2 = f_.tail0 + td * b_.tail;
    if (b_.tail > 0)
      body_.Ellipsoid(glm::mix(f_.tail0, f_.tail2, 0.55f),
                      vec3(b_.tail_radius, b_.tail_radius * 0.35f, b_.tail * 0.55f),
                      P(Or(b_.tail_colour, wing), kTail, w * 0.15f), {-b_.tail_degrees, 0, 0});
    f_.eye = f_.head + glm::normalize(vec3(0.62f, 0.12f, 0.75f)) * b_.head;
  }

  // ---- The penguin: an upright egg with a white front, flippers, a small beak and flat orange feet.
  void Penguin() {
    // The fields are read as for birds, but the length stands for the depth of the upright body,
    // front to back.
    const float hr = f_.hr, w = b_.chest, h = b_.rump, d = b_.length / 2;
    const vec3 c(0, b_.leg + h, 0);
    f_.height = c.y;
    f_.rump = c;
    f_.hips_joint = c + vec3(0, -h * 0.5f, 0);
    f_.chest_joint = c + vec3(0, h * 0.35f, 0);
    f_.chest = f_.chest_joint;
    body_.Ellipsoid(c, vec3(w, h, d), P(b_.fur, kHips, w * 0.3f));
    body_.Ellipsoid(c + vec3(0, h * 0.5f, 0), vec3(w * 0.85f, h * 0.5f, d * 0.85f),
                    P(b_.fur, kChest, w * 0.3f));
    f_.neck0 = c + vec3(0, h * 0.75f, 0);
    f_.neck1 = f_.neck0 + vec3(0, b_.neck, 0);
    f_.head = f_.neck1 + vec3(0, hr * 0.6f, d * 0.1f);
    body_.Ellipsoid(f_.head, b_.head, P(b_.fur, kHead, hr * 0.5f));
    f_.muzzle0 = f_.head + vec3(0, -hr * 0.15f, b_.head.z * 0.8f);
    f_.muzzle1 = f_.muzzle0 + vec3(0, -b_.beak * 0.25f, b_.beak);
    extras_.Cone(f_.muzzle0, f_.muzzle1, b_.beak_radius, b_.beak_radius * 0.25f,
                 P(b_.beak_colour, kHead, 0.004f));
    for (const Side& side : kSides) {
      const float s = side.s;
      // The flippers use the front leg joints, as the wings of the birds do.
      const vec3 shoulder = c + vec3(s * w * 0.85f, h * 0.45f, 0);
      const vec3 elbow = shoulder + vec3(s * w * 0.25f, -h * 0.55f, -d * 0.05f);
      extras_.Cone(shoulder, elbow, w * 0.2f, w * 0.12f,
                   P(Or(b_.wing_colour, b_.fur), side.front_upper, w * 0.08f));
      extras_.Cone(elbow, elbow + vec3(s * w * 0.1f, -h * 0.35f, 0), w * 0.12f, w * 0.06f,
                   P(Or(b_.wing_colour, b_.fur), side.front_lower, 0.01f));
      f_.limb_top[side.s > 0][0] = shoulder;
      f_.limb_mid[side.s > 0][0] = elbow;
      const vec3 hip = c + vec3(s * w * 0.4f, -h * 0.75f, 0);
      const vec3 foot(s * w * 0.42f, b_.leg_low * 0.6f, d * 0.45f);
      extras_.Cone(hip, foot + vec3(0, 0, -d * 0.35f), b_.leg_low * 1.4f, b_.leg_low,
                   P(b_.foot_colour, side.hind_upper, 0.01f));
      // The turn by 12 degrees follows the side's sign, so the two feet mirror each other.
      extras_.Ellipsoid(foot, vec3(b_.leg_low * 2.4f, b_.leg_low * 0.6f, d * 0.45f),
                        P(b_.foot_colour, side.hind_lower, 0.01f), {0, s * 12, 0});
      f_.limb_top[side.s > 0][1] = hip;
      f_.limb_mid[side.s > 0][1] = glm::mix(hip, foot, 0.5f);
    }
    f_.tail0 = c + vec3(0, -h * 0.7f, -d * 0.8f);
    f_.tail1 = f_.tail0 + vec3(0, -h * 0.1f, -b_.tail * 0.6f);
    f_.tail2 = f_.tail0 + vec3(0, -h * 0.15f, -b_.tail);
    body_.Cone(f_.tail0, f_.tail1, w * 0.25f, w * 0.12f, P(b_.fur, kTail, w * 0.15f));
    f_.eye = f_.head + glm::normalize(vec3(0.55f, 0.15f, 0.8f)) * b_.head;
  }

  // ---- Reptiles: a long low body, sprawled legs, a flat head with a long snout, a heavy tail.
  void Reptile() {
    const float hr = f_.hr, k = b_.chest * 0.35f;
    const float y = b_.leg + b_.chest * 0.6f;
    f_.height = y;
    f_.chest = {0, y, b_.length / 2};
    f_.rump = {0, y, -b_.length / 2};
    f_.hips_joint = f_.rump;
    f_.chest_joint = f_.chest;
    // The trunk is squashed to 0.62 of its width. With y at 0.6 chest radii above the leg's
    // length, the belly comes out just about at that length: a leg of 0.1 and a chest of 0.25 give
    // y = 0.25 and a belly at 0.095.
    const vec3 flat(1, 0.62f, 1.2f);
    body_.Ellipsoid(f_.rump, flat * b_.rump, P(b_.fur, kHips, k));
    body_.Ellipsoid(f_.chest, flat * b_.chest, P(b_.fur, kChest, k));
    body_.Cone(f_.rump, f_.chest, b_.rump * 0.75f, b_.chest * 0.75f, P(b_.fur, kChest, k));
    f_.neck0 = f_.chest + vec3(0, 0.01f, b_.chest * 0.9f);
    f_.neck1 = f_.neck0 + vec3(0, b_.neck * 0.15f, b_.neck);
    f_.head = f_.neck1 + vec3(0, 0, b_.head.z * 0.6f);
    body_.Cone(f_.neck0, f_.neck1, b_.chest * 0.6f, b_.neck_radius, P(b_.fur, kNeck, k));
    body_.Ellipsoid(f_.head, b_.head, P(b_.fur, kHead, hr * 0.3f));
    f_.muzzle0 = f_.head + vec3(0, -b_.head.y * 0.25f, b_.head.z * 0.5f);
    f_.muzzle1 = f_.muzzle0 + vec3(0, -b_.head.y * 0.05f, b_.muzzle);
    body_.Ellipsoid(glm::mix(f_.muzzle0, f_.muzzle1, 0.5f),
                    vec3(b_.muzzle_radius, b_.muzzle_radius * 0.5f, b_.muzzle * 0.62f),
                    P(b_.fur, kHead, hr * 0.3f));
    for (const Side& side : kSides) {
      const float s = side.s;
      // Eyes sit on bumps on top of the head.
      body_.Sphere(f_.head + vec3(s * hr * 0.45f, b_.head.y * 0.75f, b_.head.z * 0.1f), hr * 0.3f,
                   P(b_.fur, kHead, hr * 0.2f));
      // The nostril's size is written for a head radius of 10 cm and grows in proportion to it.
      extras_.Ellipsoid(
          f_.muzzle1 + vec3(s * b_.muzzle_radius * 0.3f, b_.muzzle_radius * 0.4f, -b_.muzzle * 0.05f),
          vec3(0.008f, 0.006f, 0.008f) * (hr / 0.1f), P(kHoof, kHead, 0.002f));
      if (b_.teeth)
        for (int i = 0; i < 5; i++) {
          // Five teeth a side, at 0.1, 0.3, 0.5, 0.7 and 0.9 of the way along the snout.
          const vec3 t = glm::mix(f_.muzzle0, f_.muzzle1, 0.1f + i * 0.2f) +
                         vec3(s * b_.muzzle_radius * 0.85f, -b_.muzzle_radius * 0.42f, 0);
          extras_.Cone(t + vec3(0, 0.01f, 0), t + vec3(0, -0.018f, 0), 0.008f, 0.002f,
                       P(kToothWhite, kHead, 0.002f));
        }
      for (int front : {1, 0}) {
        const vec3 base = front ? f_.chest : f_.rump;
        const float r = front ? b_.chest : b_.rump;
        const vec3 top = base + vec3(s * r * 0.75f, -r * 0.2f, 0);
        // The upper leg goes mostly sideways, 0.9 of the leg's length out for 0.35 down, which
        // gives the sprawl. The lower leg then drops almost straight to the floor.
        const vec3 elbow = top + vec3(s * b_.leg * 0.9f, -b_.leg * 0.35f, front ? 0.02f : -0.02f);
        const vec3 foot(elbow.x + s * 0.01f, b_.leg_low * 0.6f, elbow.z + 0.03f);
        const int upper = front ? side.front_upper : side.hind_upper,
                  lower = front ? side.front_lower : side.hind_lower;
        const uint32_t c = Or(b_.legs, b_.fur);
        body_.Cone(top, elbow, b_.leg_top, b_.leg_low * 1.1f, P(c, upper, k * 0.5f));
        body_.Cone(elbow, foot, b_.leg_low * 1.1f, b_.leg_low, P(c, lower, 0.005f));
        body_.Ellipsoid(foot + vec3(s * 0.01f, -b_.leg_low * 0.2f, b_.leg_low * 0.9f),
                        vec3(1.3f, 0.5f, 1.8f) * b_.leg_low, P(c, lower, b_.leg_low * 0.4f), {0, s * 20, 0});
        f_.limb_top[s > 0][1 - front] = top;
        f_.limb_mid[s > 0][1 - front] = elbow;
      }
    }
    // The tail tapers to a point along the ground.
    f_.tail0 = f_.rump + vec3(0, 0, -b_.rump * 0.9f);
    f_.tail1 = f_.tail0 + vec3(0, -b_.tail * 0.04f, -b_.tail * 0.5f);
    f_.tail2 = f_.tail0 + vec3(0, -b_.tail * 0.08f, -b_.tail);
    body_.Cone(f_.tail0, f_.tail1, b_.rump * 0.7f, b_.tail_radius, P(b_.fur, kTail, k));
    body_.Cone(f_.tail1, f_.tail2, b_.tail_radius, b_.tail_tip, P(b_.fur, kTailTip, 0.01f));
    if (b_.ridge)
      for (int i = 0; i < 16; i++) {
        // The first half of the bumps runs from the chest back to the rump, the second along the
        // tail. The factor 1.6 ends the row at 0.8 of the tail's length, since (1 - 0.5) * 1.6 =
        // 0.8, and the joint is chosen by quarters of the same t.
        const float t = i / 15.f;
        const vec3 p =
            t < 0.5f ? glm::mix(f_.chest, f_.rump, t * 2) + vec3(0, b_.chest * 0.6f, 0)
                     : glm::mix(f_.tail0, f_.tail2, (t - 0.5f) * 1.6f) +
                           vec3(0, glm::mix(b_.rump * 0.55f, b_.tail_radius * 0.9f, (t - 0.5f) * 1.6f), 0);
        for (float s : {-1.f, 1.f})
          extras_.Ellipsoid(p + vec3(s * b_.chest * 0.18f, 0, 0),
                            vec3(0.018f, 0.02f, 0.035f) * (b_.chest / 0.25f),
                            P(b_.pattern_colour,
                              t < 0.25f   ? kChest
                              : t < 0.5f  ? kHips
                              : t < 0.75f ? kTail
                                          : kTailTip,
                              0.01f));
      }
    // The eye lies on the surface of the bump added above, so the bump's centre and its radius of
    // 0.3 head radii are repeated here and must change together.
    f_.eye = f_.head + vec3(hr * 0.45f, b_.head.y * 0.75f, b_.head.z * 0.1f) +
             glm::normalize(vec3(0.5f, 0.3f, 0.8f)) * hr * 0.3f;
  }

  // ---- The turtle: a domed shell with scutes and a rim, head, stubby legs and a little tail.
  void Turtle() {
    const float hr = f_.hr, w = b_.chest, h = b_.rump, l = b_.length / 2;
    const vec3 c(0, b_.leg, 0);
    f_.height = c.y + h * 0.5f;
    f_.rump = c;
    f_.hips_joint = c + vec3(0, h * 0.3f, 0);
    f_.chest_joint = c + vec3(0, h * 0.3f, l * 0.4f);
    f_.chest = f_.chest_joint;
    // The dome and the rim share the centre line. The rim is 7 per cent wider and much flatter, so
    // it shows as a band around the shell's lower edge.
    body_.Ellipsoid(c + vec3(0, h * 0.1f, 0), vec3(w, h, l), P(b_.fur, kHips, 0.02f));
    body_.Ellipsoid(c + vec3(0, h * 0.05f, 0), vec3(w * 1.07f, h * 0.35f, l * 1.07f),
                    P(b_.pattern_colour, kHips, 0.02f));
    f_.neck0 = c + vec3(0, h * 0.2f, l * 0.8f);
    f_.neck1 = f_.neck0 + vec3(0, b_.neck * 0.25f, b_.neck);
    f_.head = f_.neck1 + vec3(0, hr * 0.2f, hr * 0.6f);
    // Head, neck, legs and tail take the leg colour, which leaves the body's colour to the shell.
    const uint32_t skin = Or(b_.legs, b_.fur);
    body_.Cone(f_.neck0, f_.neck1, b_.neck_radius * 1.2f, b_.neck_radius, P(skin, kNeck, 0.02f));
    body_.Ellipsoid(f_.head, b_.head, P(skin, kHead, hr * 0.3f));
    f_.muzzle0 = f_.head + vec3(0, -hr * 0.2f, b_.head.z * 0.6f);
    f_.muzzle1 = f_.muzzle0 + vec3(0, -hr * 0.05f, b_.muzzle);
    body_.Cone(f_.muzzle0, f_.muzzle1, hr * 0.55f, b_.muzzle_radius, P(skin, kHead, hr * 0.2f));
    for (const Side& side : kSides) {
      const float s = side.s;
      for (int front : {1, 0}) {
        // Front and hind legs are mirror images along z, so the hind ones reach backwards.
        const vec3 top = c + vec3(s * w * 0.6f, h * 0.05f, (front ? 1 : -1) * l * 0.55f);
        const vec3 knee = top + vec3(s * w * 0.35f, -b_.leg * 0.3f, (front ? 1 : -1) * l * 0.15f);
        const vec3 foot(knee.x, b_.leg_low * 0.7f, knee.z);
        body_.Cone(top, knee, b_.leg_top, b_.leg_low,
                   P(skin, front ? side.front_upper : side.hind_upper, 0.02f));
        body_.Ellipsoid(foot, vec3(1.2f, 0.8f, 1.3f) * b_.leg_low,
                        P(skin, front ? side.front_lower : side.hind_lower, 0.02f));
        f_.limb_top[s > 0][1 - front] = top;
        f_.limb_mid[s > 0][1 - front] = knee;
      }
    }
    f_.tail0 = c + vec3(0, 0, -l * 0.9f);
    f_.tail1 = f_.tail0 + vec3(0, -0.01f, -b_.tail * 0.6f);
    f_.tail2 = f_.tail0 + vec3(0, -0.02f, -b_.tail);
    body_.Cone(f_.tail0, f_.tail1, b_.tail_radius, b_.tail_tip, P(skin, kTail, 0.01f));
    f_.eye = f_.head + glm::normalize(vec3(0.6f, 0.2f, 0.75f)) * b_.head;
  }

  // ---- Colour as a function of position: socks, tail tip, muzzle, marks, then the pattern.
  uint32_t Paint(vec3 p, uint32_t c) const {
    // Marks are tested at the absolute x, so one description paints both sides.
    const vec3 a(std::abs(p.x), p.y, p.z);
    const float hr = f_.hr;
    // The head's region is its ellipsoid grown by a quarter, which takes in the surface blended
    // around it.
    const bool on_head = glm::length((p - f_.head) / b_.head) < 1.25f;
    if (b_.plan == Plan::kQuadruped) {
      // The order decides who wins where regions overlap: socks, tail tip, ears, muzzle. Each
      // returns at once, so neither marks nor patterns cover them.
      if (b_.sock_colour && p.y < b_.sock) return b_.sock_colour;
      if (b_.tail_colour && glm::distance(p, f_.tail2) < b_.tail * 0.4f) return b_.tail_colour;
      if (b_.ear_colour && c == b_.ear_colour) return c;
      if (b_.ear_inner && c == b_.ear_inner) return c;
      if (b_.muzzle_colour &&
          glm::distance(p, f_.muzzle1 + vec3(0, -0.01f, b_.muzzle_radius * 0.3f)) < b_.muzzle_radius * 1.35f)
        return b_.muzzle_colour;
    }
    const vec3 mid = (f_.chest + f_.rump) * 0.5f;
    for (const Mark& m : b_.marks) {
      const vec3 from = m.on_head ? f_.head : mid;
      // Marks are given in head radii or chest radii from the head or the trunk's middle, so they
      // scale with the animal. With a chest of 0.2, a point 0.14 to the side is at 0.7; for a mark
      // centred at 0.5 with radius 0.4 that is 0.2 / 0.4 = 0.5, inside.
      const float unit = m.on_head ? hr : b_.chest;
      // The transpose of a rotation is its inverse, so this turns the point into the mark's own
      // axes. The first mark that contains the point wins, and marks of the body are kept off the
      // head.
      const vec3 d = glm::transpose(mat3(glm::rotate(mat4(1), Rad(m.roll), vec3(0, 0, 1)))) *
                     ((a - from) / unit - m.centre);
      if (glm::length(d / m.radii) < 1 && (m.on_head || !on_head)) return m.colour;
    }
    switch (b_.pattern) {
      case Pattern::kSpots:
        // Spots fill the inside of the Voronoi cells and leave the fur as a net between them,
        // wider as pattern_edge grows. The lower legs and the area around the tail's middle stay
        // plain.
        if (!on_head && p.y > b_.leg * 0.55f && glm::distance(p, f_.tail1) > b_.tail * 0.4f &&
            CellBorder(p / b_.pattern_size) > b_.pattern_edge)
          return b_.pattern_colour;
        break;
      case Pattern::kStripes: {
        const float legs_top = b_.leg * 0.9f;
        const float wobble = 0.18f * std::sin(p.y * 23 + a.x * 11) + 0.1f * std::sin(p.z * 17);
        // The stripes run across each part: by height on the legs, mostly by height on the head,
        // along z on the trunk. The wobble bends them so that they do not look ruled.
        const float v = (p.y < legs_top ? p.y * 1.6f
                         : on_head      ? p.y * 1.4f + p.z * 0.4f
                                        : p.z) /
                            b_.pattern_size +
                        wobble;
        const bool belly = p.y < f_.height - b_.chest * 0.55f && p.y > legs_top && b_.muzzle_colour;
        // A stripe covers 0.34 of each period: v = 2.2 leaves 0.2 and is coloured, v = 2.5 is not.
        // Using floor keeps this right for negative z too, where -0.8 also gives 0.2. With a
        // muzzle colour set, the belly and the lower face stay plain.
        if (!belly && v - std::floor(v) < 0.34f &&
            (b_.muzzle_colour == 0 || !on_head || p.y > f_.head.y - hr * 0.3f) &&
            !(b_.tail_colour && glm::distance(p, f_.tail2) < b_.tail * 0.4f))
          return b_.pattern_colour;
        break;
      }
      case Pattern::kScutes:
        // Scutes are the opposite of spots: only a thin line along the cell borders is coloured.
        // The tests for colour and height keep the lines on the upper shell and off the rim.
        if (c == b_.fur && p.y > f_.rump.y + b_.rump * 0.25f && CellBorder(p / b_.pattern_size) < 0.06f)
          return b_.pattern_colour;
        break;
      case Pattern::kNone:
        break;
    }
    return c;
  }

  Picture Face() const {
    Picture pic(kFacePixels, kFacePixels);
    cairo_t* cr = pic.Cairo();
    cairo_translate(cr, kFacePixels / 2.0, kFacePixels / 2.0);
    // From here on 100 units are one head radius, with the eye at the origin and y pointing up.
    // Three radii fill the 256 pixels, so a unit is about 0.85 pixels.
    cairo_scale(cr, kFacePixels / (100.0 * kFaceSpan), -kFacePixels / (100.0 * kFaceSpan));
    const double e = b_.eye;
    const bool bird = b_.plan == Plan::kBird || b_.plan == Plan::kPenguin;
    // The blush sits below and outwards of the eye; reptiles and turtles go without.
    if (b_.plan != Plan::kReptile && b_.plan != Plan::kTurtle) Glow(cr, 20, -36, 22, 14, kBlush, 0.7);
    if (b_.eye_ring) {
      Ellipse(cr, 0, 0, e * 1.08, e * 1.25);
      Fill(cr, 0xffffff);
    }
    Ellipse(cr, 0, 0, e * 0.88, e * 1.08);
    FillVerticalGradient(cr, 0, kEyeDark, -e * 1.3, kEyeBrown);
    Ellipse(cr, 0, 0, e * 0.88, e * 1.08);
    Stroke(cr, kEyeDark, 1.5);
    Ellipse(cr, -e * 0.25, e * 0.4, e * 0.34, e * 0.36);
    Fill(cr, 0xffffff);
    Ellipse(cr, e * 0.32, -e * 0.42, e * 0.15, e * 0.15);
    Fill(cr, 0xffffff);
    // Without a white ring the eye gets a lash line over its upper edge.
    if (!b_.eye_ring) {
      cairo_move_to(cr, -e * 0.8, e * 0.55);
      cairo_curve_to(cr, -e * 0.3, e * 1.35, e * 0.7, e * 1.2, e * 1.25, e * 0.55);
      Stroke(cr, kEyeDark, 3);
    }
    if (!bird && b_.plan == Plan::kQuadruped && b_.trunk <= 0) {
      // The mouth, a small "w" under the nose once mirrored.
      const vec3 d =
          (f_.muzzle1 + vec3(0, -b_.muzzle_radius * 0.3f, b_.muzzle_radius * 1.02f) - f_.eye) / f_.hr * 100.f;
      const float yaw = Rad(kEyeYaw);
      // The same turn by kEyeYaw as in Finish's decal, so the mouth drawn here lands on the muzzle
      // of the mesh. A change to one of the two formulas must be made in the other.
      const float x = d.x * std::cos(yaw) - d.z * std::sin(yaw), r = b_.muzzle_radius / f_.hr * 100;
      if (b_.nose > 0) {
        cairo_move_to(cr, x, d.y + r * 0.4f);
        cairo_line_to(cr, x, d.y);
        Stroke(cr, 0x302430, 2.2);
      }
      cairo_move_to(cr, x - 2, d.y + (b_.nose > 0 ? 0 : -r * 0.12f));
      cairo_curve_to(cr, x + r * 0.2f, d.y - r * 0.3f, x + r * 0.6f, d.y - r * 0.25f, x + r * 0.85f,
                     d.y + r * 0.12f);
      Stroke(cr, kMouth, 2.4);
    }
    return pic;
  }

  // The highest point of the surface above (x 0, z), found on the blended shape itself.
  float SurfaceTop(float z) const {
    // Steps down from well above the body until the point is inside, then halves the last step
    // twenty times, to about a millionth of its size. lo stays inside and hi outside. Parts
    // thinner than a quarter of the head radius can slip between two steps, and a column that
    // misses the body gives zero or less.
    const float step = f_.hr * 0.25f;
    float y = 4 * (f_.height + b_.chest + f_.hr) + 1;
    while (y > 0 && body_.Distance({0, y, z}) > 0) y -= step;
    float lo = y, hi = y + step;
    for (int k = 0; k < 20; k++) {
      const float mid = (lo + hi) / 2;
      (body_.Distance({0, mid, z}) > 0 ? hi : lo) = mid;
    }
    return lo;
  }

  // The back: the top of the trunk between rump and chest (the penguin stands to the top of its head).
  // It sets the scale and where the wings go.
  vec3 BackTop() const {
    if (b_.plan == Plan::kPenguin) return {0, SurfaceTop(f_.head.z), f_.head.z};
    vec3 best(0);
    constexpr int kProbes = 16;
    for (int i = 0; i <= kProbes; i++) {
      // Seventeen probes with both ends included. Columns that miss the body cannot win, because
      // the search starts from height 0.
      const float z = glm::mix(f_.rump.z, f_.chest.z, float(i) / kProbes);
      const float y = SurfaceTop(z);
      if (y > best.y) best = {0, y, z};
    }
    return best;
  }

  // Where the wings sit: over the shoulders on four legs, mid-back on birds, behind the penguin.
  vec3 WingPoint() const {
    if (b_.plan == Plan::kPenguin) {
      const float y = f_.rump.y + b_.rump * 0.45f;
      // Starts well behind the penguin and moves forward by a twentieth of the head radius until
      // it meets the back.
      float z = -2 * b_.length;
      while (z < 0 && body_.Distance({0, y, z}) > 0) z += f_.hr * 0.05f;
      return {0, y, z};
    }
    const float z = b_.plan == Plan::kBird ? f_.rump.z : glm::mix(f_.rump.z, f_.chest.z, 0.62f);
    return {0, SurfaceTop(z), z};
  }

  Built Finish(float back_height, bool meshes) {
    Built out;
    Model& m = out.model;
    const float hr = f_.hr;
    const float top = BackTop().y;
    // Scales the measured back to the height asked for: 0.8 built and 1.2 wanted gives 1.5. The
    // joints, the rig's measures and the wing point take the factor here, the meshes only at the
    // end.
    const float k = back_height / top;
    Skeleton sk;
    for (int j = 0; j < kJointCount; j++) sk.Add(kNames[j], kParents[j], JointPosition(j) * k);
    m.skeleton = sk;
    out.rig = {.plan = b_.plan,
               .height = back_height,
               .length = b_.length * k,
               .leg = (f_.height - b_.chest * 0.3f) * k,
               .chest = b_.chest * k,
               .scale = k,
               .hops = b_.hops};
    out.back = WingPoint() * k;
    // Without meshes the skeleton, the rig and the wing point are complete, as they need only the
    // key points and the shape's distances. The material, texture and LODs stay untouched.
    if (!meshes) return out;

    // The coarser of the two cell sizes wins. A head radius of 0.12 would ask for 0.0055, but a
    // back at 1.5 sets the floor at 0.01. The extras get a finer grid with the same kind of limit,
    // as their parts are thinner.
    const Mesh dense = SurfaceNet(body_, {.cell = std::max(hr / kBodyCellPerHead, top / kCellsPerBackHeight),
                                          .outline_width = 1,
                                          .joints = kJointCount});
    Mesh extra =
        SurfaceNet(extras_, {.cell = std::max(hr / kExtraCellPerHead, top / kCellsPerBackHeight / 1.2f),
                             .outline_width = 0.6f,
                             .joints = kJointCount});
    Mesh body = dense;
    for (auto& v : body.vertices) {
      if (b_.plan == Plan::kQuadruped && b_.muzzle < hr * 0.35f)
        v.outline_width *= SmoothStep(b_.muzzle_radius * 2.1f, b_.muzzle_radius * 2.6f,
                                      glm::distance(v.position, f_.muzzle1));
      const float dh = glm::distance(v.position, f_.head);
      // Tilts the head's normals up and forward to even out the light on the face. The tilt is
      // full within one head radius and gone at one and a half, so no edge shows on the neck.
      if (dh < hr * 1.5f)
        v.normal = glm::normalize(v.normal + vec3(0, 0.55f, 0.5f) * SmoothStep(hr * 1.5f, hr, dh));
    }
    const vec3 eye = f_.eye;
    const float yaw = Rad(kEyeYaw);
    const Decal face{[eye, yaw, hr](const Vertex& v) -> std::optional<vec2> {
                       // A vertex belongs to the face only when the head is its strongest joint;
                       // otherwise the decal gives no coordinates for it.
                       int strongest = 0;
                       for (int j = 1; j < 4; j++)
                         if (v.weights[j] > v.weights[strongest]) strongest = j;
                       if (v.joints[strongest] != kHead) return std::nullopt;
                       const vec3 d = vec3(std::abs(v.position.x), v.position.y, v.position.z) - eye;
                       // The eye is the picture's centre, and the absolute x above puts the same
                       // half on both sides. A point one head radius out along the turned axis
                       // lands at 0.5 + 1/3 = 0.83. The second coordinate is subtracted because
                       // the picture's rows run downwards.
                       return vec2(0.5f + (d.x * std::cos(yaw) - d.z * std::sin(yaw)) / (hr * kFaceSpan),
                                   0.5f - d.y / (hr * kFaceSpan));
                     },
                     vec3(0, 0, 1)};
    // Larger animals tolerate larger errors: a chest of 0.32 doubles them, and small ones go no
    // lower than 0.7.
    const float error_scale = std::max(0.7f, b_.chest / 0.16f);
    for (int l = 0; l < kLodCount; l++) {
      float error = kLodError[l] * error_scale;
      // Raises the error by a quarter until body and extras together fit the budget. The limit of
      // 1 ends the loop even when they never do, and that last result is then used as it is.
      for (;;) {
        Mesh lod = Simplify(body, error);
        // The decal goes on after simplifying and before the extras are appended, so the face
        // picture is not laid over horns or beaks.
        ApplyDecal(lod, face);
        Mesh small = Simplify(extra, error * 0.8f);
        if (int(lod.Triangles() + small.Triangles()) <= kTriangleBudget[l] || error > 1) {
          lod.Append(small);
          m.lods[l] = std::move(lod);
          break;
        }
        error *= 1.25f;
      }
    }
    // Scaling comes last, because the cell sizes, the errors and the face's coordinates above are
    // all in the description's metres.
    const mat4 scale = glm::scale(mat4(1), vec3(k));
    for (auto& lod : m.lods) {
      Mesh scaled;
      scaled.Append(lod, scale);
      lod = std::move(scaled);
    }
    m.texture_png = Face().Png();
    m.Finish();
    return out;
  }

  vec3 JointPosition(int j) const {
    switch (j) {
      case kHips:
        return f_.hips_joint;
      case kChest:
        return f_.chest_joint;
      case kNeck:
        return f_.neck0;
      case kHead:
        return f_.neck1;
      case kTail:
        return f_.tail0;
      case kTailTip:
        return f_.tail1;
      default:
        break;
    }
    // Takes the joint's number apart: the left hind shin is 5 past the first limb joint, so limb 5
    // / 2 = 2, side 0, hind 1, and the odd remainder means the lower joint.
    const int limb = (j - kFrontUpperL) / 2;  // 0 front L, 1 front R, 2 hind L, 3 hind R
    const int side = limb % 2, hind = limb / 2;
    const bool lower = (j - kFrontUpperL) % 2 == 1;
    return lower ? f_.limb_mid[side][hind] : f_.limb_top[side][hind];
  }

  const Body& b_;
  Shape body_, extras_;
  Frame f_;
};

}  // namespace

// The joint must be below kJointCount and not negative; it indexes the table directly.
const char* JointName(int joint) { return kNames[joint]; }

Built BuildBody(const Body& body, float back_height, bool meshes) {
  // The builder lives for this one statement, so the description is needed only during the call.
  return Builder(body).Build(back_height, meshes);
}

}  // namespace bake::animals
