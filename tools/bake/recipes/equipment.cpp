// What characters wear over their models: feathered wings on the back and the leader's armband on the
// left upper arm, with their shop pictures. Both are modelled where they belong on a worn body (metres,
// origin at the point they hang from) and then turned and scaled into the frame that the game's own
// offset gives them, so that they sit right on every wearer whose chain node is placed for it.
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>

#include <glm/gtc/constants.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/animals/animal.h"
#include "tools/bake/animals/kinds.h"
#include "tools/bake/kit/gltf_writer.h"
#include "tools/bake/kit/loft.h"
#include "tools/bake/kit/preview.h"
#include "tools/bake/kit/skeleton.h"
#include "tools/bake/recipes/doll.h"
#include "tools/bake/recipes/recipes.h"
#include "tools/bake/students/bones.h"
#include "tools/bake/students/cast.h"
#include "tools/bake/students/costumes.h"
#include "tools/bake/students/students.h"

namespace bake::recipes {

namespace {

constexpr const char* kVersion = "equipment 8";
constexpr const char* kSheetVersion = "worn sheet 5";
constexpr int kIconSize = 256;

// The turn and scale the game gives a worn piece on a student; other wearers' nodes make up the
// difference.
const vec3 kWingEuler = animals::kStudentWingEuler;
constexpr float kWingScale = 0.4f;
const vec3 kArmbandEuler = students::kStudentArmbandEuler;
constexpr float kArmbandScale = 1.64f;

// From the worn frame (metres around the hanging point) into the model's own.
mat4 IntoModel(vec3 euler, float scale) {
  return glm::scale(mat4(1), vec3(1 / scale)) * mat4(glm::mat3_cast(glm::inverse(Euler(euler))));
}

// The hull's normals are unsteady where a blade closes to a point: no ink within a little of its ends.
Mesh Inked(Mesh m, const std::vector<vec3>& ends) {
  for (Vertex& v : m.vertices) {
    float d = 1;
    for (vec3 e : ends) d = std::min(d, glm::distance(v.position, e));
    v.outline_width *= SmoothStep(0.01f, 0.03f, d);
  }
  return m;
}

// A feather: a flat blade, round at both ends, lying across the wing (its thickness along z).
Mesh Feather(vec3 base, vec3 direction, float length, float half_width, uint32_t colour, float ink, int lod) {
  Loft f;
  const vec3 tip = base + direction * length;
  // Curls back a little towards its tip, as feathers do.
  f.path = {base, base + direction * (length * 0.5f) + vec3(0, 0, -0.012f), tip + vec3(0, 0, -0.02f)};
  f.centre = glm::mix(base, tip, 0.5f) + vec3(0, 0, 1);
  f.size = [half_width](float t) {
    // sin(pi) is a hair below zero in floats, and pow of it is not a number.
    const float round = std::pow(std::max(0.f, std::sin(glm::pi<float>() * std::clamp(t, 0.f, 1.f))), 0.45f);
    return vec2(half_width * round * (1 - 0.35f * t), 0.0055f * round + 0.0005f);
  };
  f.sides = lod == 0 ? 6 : 4;
  f.segments = lod == 0 ? 8 : lod == 1 ? 5 : 3;
  f.colour = colour;
  f.tone = Tone::kCool;
  f.outline_width = ink;
  return Inked(MakeLoft(f), {base, tip});
}

struct WingColours {
  uint32_t feather, covert, edge;
};

// Both wings in the worn frame: +x the wearer's right, -z behind, origin on the back between the
// shoulder blades. Three rows of feathers hang from a rounded leading edge.
Mesh WornWings(const WingColours& c, int lod) {
  Mesh out;
  for (float s : {-1.f, 1.f}) {
    const std::vector<vec3> edge = {{s * 0.03f, 0.015f, -0.02f},
                                    {s * 0.14f, 0.12f, -0.06f},
                                    {s * 0.27f, 0.175f, -0.085f},
                                    {s * 0.40f, 0.15f, -0.1f}};
    Loft arm;
    arm.path = edge;
    arm.centre = glm::mix(edge[1], edge[2], 0.5f) + vec3(0, 0, 1);
    arm.size = [](float t) { return ClumpSize(t, 0.024f, 0.016f, 0.3f); };
    arm.sides = lod == 0 ? 8 : 5;
    arm.segments = lod == 0 ? 12 : 6;
    arm.colour = c.edge;
    arm.tone = Tone::kCool;
    out.Append(Inked(MakeLoft(arm), {edge.front(), edge.back()}));
    struct Row {
      int count;
      float from, to;       // along the edge
      float length, width;  // of the longest feather, metres
      float z;              // behind the row before
      bool covert;
      float ink;  // rows over other feathers take none: their hulls would show through the row below
    };
    const Row rows[] = {{9, 0.02f, 0.98f, 0.30f, 0.036f, 0, false, 1},
                        {7, 0.05f, 0.9f, 0.17f, 0.032f, -0.012f, true, 0},
                        {5, 0.08f, 0.7f, 0.09f, 0.028f, -0.022f, false, 0}};
    for (const Row& r : rows) {
      for (int i = 0; i < r.count; i++) {
        const float t = glm::mix(r.from, r.to, i / float(r.count - 1));
        // Hanging down by the body, pointing outwards at the tip of the wing.
        const vec3 dir = glm::normalize(glm::mix(vec3(s * 0.2f, -1, -0.12f), vec3(s * 1, -0.3f, -0.1f), t));
        const float length = r.length * (0.55f + 0.45f * std::sin(glm::pi<float>() * (0.25f + 0.6f * t)));
        // Each feather lies a little over the one inside it, like tiles.
        const vec3 base = Spline(edge, t) + vec3(0, 0, r.z - 0.003f * float(i));
        const uint32_t colour = r.covert ? c.covert : (i % 2 ? Scaled(c.feather, 0.97f) : c.feather);
        out.Append(Feather(base, dir, length, r.width, colour, r.ink, lod));
      }
    }
  }
  return out;
}

// The worn band: round the left upper arm (axis along `axis`), a badge on its outer side.
Mesh WornArmband(uint32_t band, uint32_t badge, int lod) {
  const vec3 axis = glm::normalize(students::ArmDirection(-1));
  const vec3 out_side = glm::normalize(vec3(-axis.y, axis.x, 0) * (axis.x < 0 ? -1.f : 1.f));
  const vec3 front = glm::cross(axis, out_side) * (glm::cross(axis, out_side).z < 0 ? -1.f : 1.f);
  constexpr float kRadius = 0.054f, kHalfWidth = 0.022f, kHalfThickness = 0.005f;
  const int around = lod == 0 ? 32 : lod == 1 ? 18 : 10;
  const vec3 albedo = Hex(band), shade = ShadeOf(albedo, Tone::kWarm);
  Mesh m = Sheet(around, lod == 0 ? 10 : 6, true, [&](float u, float v) {
    const float a = u * glm::two_pi<float>(), b = v * glm::two_pi<float>();
    // A flat band with rounded edges: a squashed circle for its section.
    const float cb = std::cos(b), sb = std::sin(b);
    const float across = kHalfWidth * std::copysign(std::pow(std::abs(cb), 0.35f), cb);
    const float radial = kRadius + kHalfThickness * std::copysign(std::pow(std::abs(sb), 0.6f), sb);
    Vertex vx;
    vx.position = axis * across + (out_side * std::cos(a) + front * std::sin(a)) * radial;
    vx.albedo = albedo;
    vx.shade = shade;
    return vx;
  });
  // The badge: a rounded disc on the outer side.
  const vec3 centre = out_side * (kRadius + kHalfThickness);
  const vec3 gold = Hex(badge), gold_shade = ShadeOf(gold, Tone::kWarm);
  const vec3 side = glm::normalize(glm::cross(axis, out_side));
  m.Append(Sheet(lod == 0 ? 16 : 8, lod == 0 ? 6 : 4, true, [&](float u, float v) {
    const float a = u * glm::two_pi<float>(), b = v * glm::pi<float>();
    Vertex vx;
    vx.position = centre + (axis * std::cos(a) + side * std::sin(a)) * (0.017f * std::sin(b)) +
                  out_side * (0.0045f * std::cos(b) - 0.0005f);
    vx.albedo = gold;
    vx.shade = gold_shade;
    return vx;
  }));
  return m;
}

Model WornModel(const std::function<Mesh(int)>& worn, vec3 euler, float scale) {
  Model m;
  m.material = "equipment";
  m.AddPerLod([&](int lod) {
    Mesh into;
    into.Append(worn(lod), IntoModel(euler, scale));
    return into;
  });
  m.Finish();
  return m;
}

struct Wing {
  const char* name;
  WingColours colours;
};

const Wing kWings[] = {
    {"White", {0xfffaf0, 0xfff4e4, 0xfffaf0}},
    {"Blue", {0x8cc4f8, 0xb4dcfc, 0x7cb4ec}},
    {"Red", {0xf07878, 0xf8a8a0, 0xe86868}},
    {"Black", {0x464258, 0x5a5670, 0x3c384c}},
};

constexpr uint32_t kBand = 0xe04a52, kBadge = 0xffd24a;

// A picture of worn pieces over a transparent ground, turned by `yaw` degrees towards the light.
Bytes Icon(const std::vector<Mesh>& meshes, const View& view, float yaw) {
  Picture pic(kIconSize, kIconSize);
  Mesh all;
  for (const Mesh& m : meshes) all.Append(m);
  DrawPreview(pic, Turned(all, yaw), view);
  return pic.Png();
}

// The wings' back turned to the light and the viewer, from a little above; the armband's badge.
const View kWingView{{-0.5f, 0.35f, 2.2f}, {0, 0.03f, 0.08f}, 24};
constexpr float kWingYaw = 180;
const View kArmbandView{{0, 0.1f, 0.45f}, {0, 0, 0}, 20};
constexpr float kArmbandYaw = 70;

Mesh Moved(const Mesh& m, vec3 by) {
  Mesh out;
  out.Append(m, glm::translate(mat4(1), by));
  return out;
}

// Where the game hangs a piece: under the chain's last node, at its offset, turn and scale.
struct Hanging {
  std::string node;  // the chain's last node
  vec3 offset, euler;
  vec3 scale;
};

// The piece in the model's modelled frame: under the chain's last node, at its offset, turn and scale.
mat4 HangingFrame(const Model& wearer, const Hanging& h) {
  for (const NodeChain& c : wearer.chains) {
    if (c.names.empty() || c.names.back() != h.node) continue;
    const mat4 node = glm::translate(mat4(1), c.position) * mat4(glm::mat3_cast(c.rotation)) *
                      glm::scale(mat4(1), vec3(c.scale));
    return node * glm::translate(mat4(1), h.offset) * mat4(glm::mat3_cast(Euler(h.euler))) *
           glm::scale(mat4(1), h.scale);
  }
  throw std::invalid_argument("the wearer has no node " + h.node);
}

// The joint the game pins a piece to: the one weighing most on the skin vertex nearest to it.
int PinJoint(const Model& wearer, vec3 at) {
  float best = std::numeric_limits<float>::max();
  int joint = 0;
  for (const Vertex& v : wearer.lods[0].vertices) {
    const float d = glm::distance(v.position, at);
    if (d >= best) continue;
    int heaviest = 0;
    for (int k = 1; k < 4; k++)
      if (v.weights[k] > v.weights[heaviest]) heaviest = k;
    best = d;
    joint = v.joints[heaviest];
  }
  return joint;
}

// The piece worn by the posed wearer: hung as modelled, then moved with the joint it is pinned to.
Mesh HungOn(const Model& wearer, const std::vector<mat4>& skin, const Model& piece, const Hanging& h) {
  const mat4 frame = HangingFrame(wearer, h);
  const int joint = PinJoint(wearer, vec3(frame[3]));
  Mesh out;
  out.Append(piece.lods[0], skin.at(size_t(joint)) * frame);
  return out;
}

// Where the game hangs the wings and the armband on each kind of wearer.
const Hanging kStudentBack{"Spine2", {-0.062f, 0.203f, -0.039f}, kWingEuler, vec3(kWingScale)};
const Hanging kStudentArm{"LeftArm", {-0.1f, -0.017f, -0.017f}, kArmbandEuler, vec3(kArmbandScale)};
const Hanging kFrogArm{
    "LeftArm", {0.005f, 0.131f, -0.017f}, {-180.48f, -471.03f, 359.218f}, {1.83f, 1.83f, 1.950322f}};
const Hanging kCostumeBack{
    "Spine1_M", {-0.304f, -0.053f, 0.062f}, {-41.359f, 173.056f, -92.827f}, vec3(0.4f)};
const Hanging kCostumeArm{
    "Shoulder_L", {0.073f, -0.003f, 0.006f}, {-117.382f, -354.519f, -273.623f}, {1.83f, 1.83f, 1.950322f}};
const Hanging kAstronautArm{"Shoulder_L",
                            {0.07646388f, 0.001474055f, 0.01385698f},
                            {-118.243f, -9.140015f, 102.491f},
                            {2.224182f, 2.224182f, 2.370421f}};

struct Wearer {
  std::string name;
  Model model;
  Hanging back;
  std::optional<Hanging> arm;  // animals wear no armband
};

// Every kind the shop lets a player be: the four students, the six costumes, the animals.
std::vector<Wearer> Wearers() {
  std::vector<Wearer> out;
  for (const char* file : {"f02_blazer_000_l", "m01_blazer_000_l", "f01_blazer_000_l", "f05_blazer_000_l"}) {
    const std::string f = file;
    out.push_back(
        {f, students::StudentModel(students::StudentByMark(f.substr(0, 3)), f), kStudentBack, kStudentArm});
  }
  for (const students::Costume& c : students::Costumes()) {
    if (c.file == "man-frogman_rig")
      out.push_back({c.file, students::CostumeModel(c), kStudentBack, kFrogArm});
    for (const char* playable : {"man-soldier_Rig", "man-police_Rig", "man-doctor_Rig", "man-clown_Rig"})
      if (c.file == playable) out.push_back({c.file, students::CostumeModel(c), kCostumeBack, kCostumeArm});
    if (c.file == "man-astronaut_Rig")
      out.push_back({c.file, students::CostumeModel(c), kCostumeBack, kAstronautArm});
  }
  for (const animals::Kind& k : animals::Kinds()) {
    if (k.icon.empty() || k.chain.empty()) continue;  // nobody plays it
    const std::string last = k.chain.substr(k.chain.rfind('/') + 1);
    out.push_back({k.name,
                   animals::AnimalModel(k),
                   {last, k.wing_position, k.wing_euler, vec3(k.wing_scale)},
                   std::nullopt});
  }
  return out;
}

// Wings and armband on every playable kind, as the game's offsets put them: a pair of cells each,
// from behind and above (where the player's camera sees them) and from the front.
Bytes WornSheet() {
  const Model wings =
      WornModel([](int lod) { return WornWings(kWings[0].colours, lod); }, kWingEuler, kWingScale);
  const Model band =
      WornModel([](int lod) { return WornArmband(kBand, kBadge, lod); }, kArmbandEuler, kArmbandScale);
  const std::vector<Wearer> wearers = Wearers();
  constexpr int kCell = 240, kPairsPerLine = 4;
  const int lines = (int(wearers.size()) + kPairsPerLine - 1) / kPairsPerLine;
  Picture pic(kCell * 2 * kPairsPerLine, kCell * lines);
  cairo_rectangle(pic.Cairo(), 0, 0, pic.Width(), pic.Height());
  Fill(pic.Cairo(), 0xdcecf8);
  for (size_t i = 0; i < wearers.size(); i++) {
    const Wearer& w = wearers[i];
    // Standing as in play (the arms down), each piece following the joint the game pins it to.
    const Clip* idle = nullptr;
    for (const Clip& c : w.model.clips)
      if (c.name.ends_with("idle")) idle = &c;
    const std::vector<mat4> skin = PosedSkin(w.model, idle, 0);
    Mesh all = Posed(w.model, 0, idle, 0);
    all.Append(HungOn(w.model, skin, wings, w.back));
    if (w.arm) all.Append(HungOn(w.model, skin, band, *w.arm));
    const std::optional<Picture> face =
        w.model.texture_png ? std::optional<Picture>(Picture::FromPng(*w.model.texture_png)) : std::nullopt;
    const Bounds b = all.ComputeBounds();
    const vec3 centre = (b.lo + b.hi) * 0.5f;
    const float size = std::max(b.hi.y - b.lo.y, std::max(b.hi.x - b.lo.x, b.hi.z - b.lo.z));
    const int x = int(i % kPairsPerLine) * 2 * kCell, y = int(i / kPairsPerLine) * kCell;
    for (int side = 0; side < 2; side++) {
      const float yaw = side == 0 ? 200 : -30;
      const float rise = side == 0 ? 0.9f : 0.3f;
      const View view{vec3(centre.x, centre.y + size * rise, centre.z + size * 2.6f), centre, 26};
      DrawPreview(pic, Turned(all, yaw), view, face ? &*face : nullptr, {x + side * kCell, y, kCell, kCell});
    }
    cairo_t* c = pic.Cairo();
    SetColour(c, 0x303048);
    cairo_set_font_size(c, 13);
    cairo_move_to(c, x + 6, y + 16);
    cairo_show_text(c, w.name.c_str());
  }
  return pic.Png();
}

}  // namespace

void AddEquipment(std::vector<Recipe>& table) {
  for (const Wing& w : kWings) {
    table.push_back(
        {std::string("Prefab/AngelWing_") + w.name + ".glb", kVersion, {}, [&w](const RecipeInputs&) {
           return WriteGlb(
               WornModel([&w](int lod) { return WornWings(w.colours, lod); }, kWingEuler, kWingScale),
               std::string("AngelWing_") + w.name);
         }});
    table.push_back({std::string("Img/ImgWing") + w.name + ".png", kVersion, {}, [&w](const RecipeInputs&) {
                       return Icon({WornWings(w.colours, 0)}, kWingView, kWingYaw);
                     }});
  }
  table.push_back({"Prefab/Wansyou.glb", kVersion, {}, [](const RecipeInputs&) {
                     return WriteGlb(WornModel([](int lod) { return WornArmband(kBand, kBadge, lod); },
                                               kArmbandEuler, kArmbandScale),
                                     "Wansyou");
                   }});
  table.push_back({"Img/IconWansyou.png", kVersion, {}, [](const RecipeInputs&) {
                     return Icon({WornArmband(kBand, kBadge, 0)}, kArmbandView, kArmbandYaw);
                   }});
  // The colour choice: the pieces in three of the colours a player may give them.
  table.push_back({"Img/ImgWing_col.png", kVersion, {}, [](const RecipeInputs&) {
                     return Icon({Moved(WornWings(kWings[2].colours, 0), {-0.1f, 0.08f, 0.25f}),
                                  Moved(WornWings(kWings[1].colours, 0), {0.1f, -0.08f, -0.25f})},
                                 kWingView, kWingYaw);
                   }});
  table.push_back({"Img/IconWansyou_col.png", kVersion, {}, [](const RecipeInputs&) {
                     const vec3 axis = glm::normalize(students::ArmDirection(-1));
                     return Icon({Moved(WornArmband(0x5c94e0, 0xfffaf0, 0), axis * 0.05f),
                                  WornArmband(0x6cc25c, kBadge, 0),
                                  Moved(WornArmband(kBand, kBadge, 0), axis * -0.05f)},
                                 kArmbandView, kArmbandYaw);
                   }});
  table.push_back(
      {"previews/equipment.png", kSheetVersion, {}, [](const RecipeInputs&) { return WornSheet(); }, true});
}

}  // namespace bake::recipes
