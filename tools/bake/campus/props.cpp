/*
 * Builds the table of props, signs and vehicles: low-poly meshes made mostly of coloured boxes,
 * and the JSON templates that add colliders and bodies to them. MakeRecipes fills the table
 * through small helpers: one adds a bare model, one a model with its template, and the vehicle
 * helper a template that refers to models added elsewhere in the table. Meshes are built when a
 * recipe's function is called, while the JSON is formatted as the table is made. Collider sizes
 * are typed separately from the geometry, so a change to a shape usually needs a matching change
 * in its collider.
 */
#include "tools/bake/campus/props.h"

#include <cmath>

#include <fmt/format.h>

#include "tools/bake/campus/furniture.h"
#include "tools/bake/campus/signs.h"
#include "tools/bake/kit/shape.h"
#include "tools/bake/kit/solid.h"

namespace bake::campus {

namespace {

// Shared by the recipes that bake a model; the vehicle templates, which bake none, leave their
// version empty.
constexpr const char* kPropVersion = "props 2";
// Sliding friction of loose things; the ground's is 0.5 and the two multiply, so a thrown or kicked
// desk skids to a stop at about 12 m/s^2 once down (in the air it keeps its speed). Vehicles and
// characters keep their own ground handling.
constexpr float kLooseFriction = 2.5f;
// Metres of lever: a ball of 0.11 m rolling on the ground slows by about g * 0.5 * this / 0.11, some
// 2 m/s^2.
constexpr float kBallRollingFriction = 0.05f;

// Takes two opposite corners, not a centre and size. Thin glass, lamps and painted marks mostly
// pass 1 for `bottom` in place of the default.
void B(Mesh& m, vec3 lo, vec3 hi, uint32_t colour, float bottom = 0.92f) {
  AddBox(m, lo, hi, {.colour = colour, .bottom = bottom});
}

// The common last step for the meshes here; signs skip it because SignModel already returns a
// Model. Finish comes after the mesh and the settings are in place.
Model FromMesh(const Mesh& mesh) {
  Model m;
  m.AddToAll(mesh);
  m.material = "scenery";
  m.outline = false;
  m.Finish();
  return m;
}

// Round things from distance shapes, on a coarse grid (props are seen at arm's length or more).
Mesh Blob(const std::function<void(Shape&)>& build, float cell) {
  Shape s;
  build(s);
  // The simplifying tolerance follows the grid: a 0.03 cell allows 0.009. A smaller cell gives a
  // closer shape at the cost of more work and triangles.
  return Simplify(SurfaceNet(s, {.cell = cell, .outline_width = 0}), cell * 0.3f);
}

// Stands on y = 0 and reaches 0.36 with the handle, the height of both SchoolBag colliders. The
// clasp ends at z = 0.1, just outside their 0.09.
Mesh Bag(uint32_t colour) {
  Mesh m;
  B(m, {-0.2f, 0, -0.07f}, {0.2f, 0.3f, 0.07f}, colour);
  B(m, {-0.19f, 0.2f, 0.07f}, {0.19f, 0.3f, 0.09f}, Scaled(colour, 0.85f));
  B(m, {-0.1f, 0.3f, -0.01f}, {0.1f, 0.36f, 0.01f}, palette::kBlack);
  B(m, {-0.03f, 0.16f, 0.09f}, {0.03f, 0.21f, 0.1f}, 0xf0c850);
  return m;
}

// Lies flat, as a ring of spheres around the y axis. The outer radius is 0.3 + 0.13 = 0.43, which
// is where the SmallTire collider's 0.86 comes from.
Mesh Tyre() {
  return Blob(
      [](Shape& s) {
        // The step is 30 degrees, which puts neighbouring centres about 0.155 apart. That is well
        // under the 0.26 diameter, so the spheres merge into a closed ring.
        for (int k = 0; k < 12; k++) {
          const float a = k * 0.5236f;
          s.Sphere({0.3f * std::cos(a), 0.13f, 0.3f * std::sin(a)}, 0.13f,
                   {.colour = 0x4c4858, .blend = 0.1f});
        }
        // The cutter has the ring's inner radius, 0.3 - 0.13 = 0.17, and trims what blending adds
        // there. It runs from below the ring to above it, so the hole opens on both faces.
        s.Cone({0, -0.1f, 0}, {0, 0.4f, 0}, 0.17f, 0.17f,
               {.colour = 0x4c4858, .blend = 0.02f, .carve = true});
      },
      0.03f);
}

// The origin is at the bottom, not the middle, so the ball rests on y = 0; sphere colliders for it
// need their centre raised by the radius too. The cell is an eighth of the radius, so a 0.01 pearl
// gets as many cells across as a 0.11 football.
Mesh Ball(float radius, uint32_t colour, uint32_t patch) {
  return Blob(
      [&](Shape& s) {
        s.Sphere({0, radius, 0}, radius, {.colour = colour});
        for (int k = 0; k < 6; k++) {
          // Patches sit 60 degrees apart and alternate half a radian below and above the equator.
          // At radius 0.11 their centres are about 0.057 and 0.163 high.
          const float a = k * 1.047f, b = (k % 2 ? 0.5f : -0.5f);
          s.PaintEllipsoid({radius * std::cos(a) * std::cos(b), radius * (1 + std::sin(b)),
                            radius * std::sin(a) * std::cos(b)},
                           vec3(radius * 0.35f), patch);
        }
      },
      radius / 8);
}

// A floor and four walls with no lid, so the mesh is hollow and open at the top. Its collider is
// nevertheless one solid box of the same outer size.
Mesh CardboardBox() {
  Mesh m;
  const uint32_t card = 0xd8a86c;
  const float h = 0.45f, t = 0.02f, top = 0.93f;
  B(m, {-h, 0, -h}, {h, t, h}, card);
  B(m, {-h, 0, -h}, {h, top, -h + t}, card);
  B(m, {-h, 0, h - t}, {h, top, h}, card);
  B(m, {-h, 0, -h}, {-h + t, top, h}, card);
  B(m, {h - t, 0, -h}, {h, top, h}, card);
  B(m, {-0.25f, 0.4f, h}, {0.25f, 0.5f, h + 0.005f}, 0xb8885c);  // tape
  return m;
}

Mesh Ladder() {
  Mesh m;
  // Here x is the rail's left edge, not its middle: -0.22 and 0.18 with a width of 0.04 give rails
  // symmetrical about 0.
  for (float x : {-0.22f, 0.18f}) B(m, {x, 0, -0.03f}, {x + 0.04f, 4.5f, 0.03f}, 0xc8ccd8);
  // Gives 15 rungs, the last starting at 4.45 and ending at 4.48, just below the rail ends at 4.5.
  for (float y = 0.25f; y < 4.5f; y += 0.3f) B(m, {-0.2f, y, -0.02f}, {0.2f, y + 0.03f, 0.02f}, 0xb0b4c4);
  return m;
}

Mesh Present() {
  Mesh m;
  B(m, {-0.2f, 0, -0.2f}, {0.2f, 0.3f, 0.2f}, 0xf05c7c);
  // The ribbons stand 0.005 proud of the box on the sides and top; faces in the same plane would
  // flicker against each other.
  B(m, {-0.04f, 0, -0.205f}, {0.04f, 0.305f, 0.205f}, 0xfff0a0);
  B(m, {-0.205f, 0, -0.04f}, {0.205f, 0.305f, 0.04f}, 0xfff0a0);
  B(m, {-0.1f, 0.3f, -0.03f}, {0.1f, 0.38f, 0.03f}, 0xfff0a0);
  return m;
}

// The pale piece on the right reaches x = 0.2 while the left end is at -0.12, so the middle is
// 0.04. That is why the collider is centred off the origin.
Mesh Steak() {
  Mesh m;
  B(m, {-0.12f, 0, -0.08f}, {0.12f, 0.04f, 0.08f}, 0xe07c7c);
  B(m, {-0.1f, 0.04f, -0.06f}, {0.08f, 0.045f, 0.05f}, 0xf0b0a8);
  B(m, {0.12f, 0, -0.02f}, {0.2f, 0.02f, 0.02f}, 0xfffaf0);
  return m;
}

Mesh Cup() {
  Mesh m;
  B(m, {-0.04f, 0, -0.04f}, {0.04f, 0.14f, 0.04f}, 0xf8e0c0);
  B(m, {-0.035f, 0, -0.035f}, {0.035f, 0.03f, 0.035f}, 0x5c3c2c);
  B(m, {-0.005f, 0.14f, -0.005f}, {0.005f, 0.2f, 0.005f}, 0xf05c7c);
  return m;
}

// The kinds are positions in the `foods` list in MakeRecipes, so the two must keep the same order.
// The waffle is number 6 and is reached through the default, as would be a number with no case.
Mesh Food(int kind) {
  Mesh m;
  switch (kind) {
    case 0:  // cake
      B(m, {-0.08f, 0, -0.08f}, {0.08f, 0.08f, 0.08f}, 0xfff0e0);
      B(m, {-0.03f, 0.08f, -0.03f}, {0.03f, 0.12f, 0.03f}, 0xf04858);
      break;
    case 1:  // doughnuts
      for (float x : {-0.05f, 0.05f}) B(m, {x - 0.045f, 0, -0.045f}, {x + 0.045f, 0.035f, 0.045f}, 0xe8a868);
      break;
    case 2:  // ham and egg
      B(m, {-0.1f, 0, -0.1f}, {0.1f, 0.01f, 0.1f}, 0xfffaf0);
      B(m, {-0.04f, 0.01f, -0.04f}, {0.04f, 0.025f, 0.04f}, 0xf8c840);
      B(m, {0.02f, 0.01f, -0.08f}, {0.09f, 0.02f, 0.06f}, 0xf0a0a0);
      break;
    case 3:  // hamburger
      B(m, {-0.06f, 0, -0.06f}, {0.06f, 0.03f, 0.06f}, 0xe0a050);
      B(m, {-0.065f, 0.03f, -0.065f}, {0.065f, 0.05f, 0.065f}, 0x8c5030);
      B(m, {-0.06f, 0.05f, -0.06f}, {0.06f, 0.09f, 0.06f}, 0xe0a050);
      break;
    case 4:  // ice cream
      B(m, {-0.02f, 0, -0.02f}, {0.02f, 0.1f, 0.02f}, 0xe0b070);
      B(m, {-0.045f, 0.1f, -0.045f}, {0.045f, 0.17f, 0.045f}, 0xffd8e4);
      break;
    case 5:  // milk
      B(m, {-0.04f, 0, -0.04f}, {0.04f, 0.16f, 0.04f}, 0xfffaf0);
      B(m, {-0.041f, 0.06f, -0.041f}, {0.041f, 0.1f, 0.041f}, 0x6ca8e8);
      break;
    default:  // waffle
      B(m, {-0.08f, 0, -0.06f}, {0.08f, 0.025f, 0.06f}, 0xe8b060);
      break;
  }
  // The plate lies below y = 0 so that the foods can be modelled from 0 up. The shared collider
  // starts at 0.07 - 0.08 = -0.01, the plate's underside.
  B(m, {-0.12f, -0.01f, -0.12f}, {0.12f, 0.0f, 0.12f}, 0xfffaf0);  // plate
  return m;
}

// ---- Vehicles: a body and separate wheels and rotors, so the game turns them.
Mesh Wheel(float radius, float width) {
  Mesh m;
  // An octagonal prism along x: the axle is the wheel's own x.
  std::vector<vec2> ring;
  // Corners are 45 degrees apart, and k = 6 points straight down, so the lowest point is a full
  // radius below the axle. The origin is the axle's centre, which lets the wheel turn in place.
  for (int k = 0; k < 8; k++) ring.push_back({radius * std::cos(k * 0.785f), radius * std::sin(k * 0.785f)});
  AddPrism(m, ring, {width / 2, 0, 0}, {0, 0, -1}, {0, 1, 0}, width, {.colour = 0x3c3850, .bottom = 1});
  std::vector<vec2> hub;
  for (int k = 0; k < 8; k++)
    hub.push_back({radius * 0.5f * std::cos(k * 0.785f), radius * 0.5f * std::sin(k * 0.785f)});
  // The hub is 0.02 wider than the tyre and so shows by 0.01 on each side.
  AddPrism(m, hub, {width / 2 + 0.01f, 0, 0}, {0, 0, -1}, {0, 1, 0}, width + 0.02f,
           {.colour = 0xd8dce8, .bottom = 1});
  return m;
}

struct CarShape {
  // The cabin_from and cabin_to values are z positions, and cabin_height is the y of the cabin's
  // top, not its own height. The `height` value is used just to place the belt line; the roof ends
  // at cabin_height + 0.05.
  float width, height, length, clearance, cabin_from, cabin_to, cabin_height;
  uint32_t body, cabin, stripe;
};

// A rounded car body over a wheel base, origin at the wheels' bottom.
Mesh CarBody(const CarShape& c) {
  Mesh m;
  // The belt, where body meets cabin, is 48% of the way from clearance to height. For PatoCar that
  // is 0.25 + 1.05 * 0.48 = 0.754.
  const float hw = c.width / 2, hl = c.length / 2, belt = c.clearance + (c.height - c.clearance) * 0.48f;
  B(m, {-hw, c.clearance, -hl}, {hw, belt, hl}, c.body, 0.85f);
  B(m, {-hw + 0.08f, belt, c.cabin_from}, {hw - 0.08f, c.cabin_height, c.cabin_to}, c.cabin);
  B(m, {-hw + 0.1f, c.cabin_height, c.cabin_from + 0.1f},
    {hw - 0.1f, c.cabin_height + 0.05f, c.cabin_to - 0.1f}, c.body);
  // Windows: a glass band round the cabin.
  const float g0 = belt + 0.08f, g1 = c.cabin_height - 0.08f;
  // This box is 0.01 wider than the cabin on each side, so it shows as side windows, but it stops
  // 0.12 short of both ends. The next box adds the windscreen at the front, and the rear has no
  // glass.
  B(m, {-hw + 0.07f, g0, c.cabin_from + 0.12f}, {hw - 0.07f, g1, c.cabin_to - 0.12f}, 0x8cc8ec, 1);
  B(m, {-hw + 0.15f, g0, c.cabin_to - 0.02f}, {hw - 0.15f, g1, c.cabin_to + 0.005f}, 0x8cc8ec, 1);
  B(m, {-hw - 0.005f, belt - 0.12f, -hl}, {hw + 0.005f, belt - 0.04f, hl}, c.stripe, 1);
  // Lamps.
  for (float x : {-hw + 0.25f, hw - 0.45f}) {
    // Pale lamps go on +z, the front, and red ones on -z. Each x is a left edge: a half width of
    // 0.9 gives lamps from -0.65 to -0.45 and from 0.45 to 0.65.
    B(m, {x, belt - 0.35f, hl}, {x + 0.2f, belt - 0.2f, hl + 0.02f}, 0xfff8d0, 1);
    B(m, {x, belt - 0.35f, -hl - 0.02f}, {x + 0.2f, belt - 0.2f, -hl}, 0xf05050, 1);
  }
  return m;
}

// A named child of the body, used for rotors as well as wheels; `at` is where the part's own
// origin, its centre of turning, goes.
struct WheelSpot {
  const char* name;
  vec3 at;
};

// `y` is the height of the ground under the wheels, and the radius is added to reach the axle.
// NormalCar passes -0.373 with 0.34, so its axles are at -0.033.
std::vector<WheelSpot> FourWheels(float hw, float axle, float radius, float y) {
  // A model faces +z, so its left is -x.
  return {{"Wheel_Left_Font", {-hw, y + radius, axle}},
          {"Wheel_Right_Front", {hw, y + radius, axle}},
          {"Wheel_Left_Back", {-hw, y + radius, -axle}},
          {"Wheel_Right_Back", {hw, y + radius, -axle}}};
}

// fmt writes a float in the shortest form that reads back the same, so 0.38f becomes 0.38. The
// values must be finite, as JSON has no infinity or NaN.
std::string Vec(vec3 v) { return fmt::format("[{}, {}, {}]", v.x, v.y, v.z); }

// A vehicle template: the root carries the body and collider; the model hangs under "Body" and the
// wheels under it, named as the game finds them.
std::string VehicleJson(const std::string& name, const std::string& body_model, vec3 size, vec3 centre,
                        float mass, const std::vector<WheelSpot>& wheels, const std::string& wheel_model) {
  // Children are joined by commas with none in front of the first. Names go in unescaped, so they
  // must hold no quotes or backslashes.
  std::string children;
  for (const WheelSpot& w : wheels)
    children += fmt::format("{}{{\"name\": \"{}\", \"template\": \"{}\", \"position\": {}}}",
                            children.empty() ? "" : ", ", w.name, wheel_model, Vec(w.at));
  return fmt::format(
      "{{\"name\": \"{}\", \"components\": {},\n \"children\": [{{\"name\": \"Body\", \"template\": \"{}\", "
      "\"children\": [{}]}}]}}\n",
      name, Components({BoxColliderJson(size, centre), BodyJson(mass, false)}), body_model, children);
}

// An entry is filled in the order name, model path, version, bake function, template path,
// template JSON. Bare models leave the last two empty; vehicle templates leave the model path and
// version empty and the function null.
std::vector<PropRecipe> MakeRecipes() {
  std::vector<PropRecipe> r;
  auto model = [&](const std::string& name, std::function<Mesh()> mesh) {
    // The mesh builder is copied into the function, because it is called long after this helper's
    // arguments are gone.
    r.push_back({name, "Prefab/Models/" + name, kPropVersion, [mesh] { return FromMesh(mesh()); }, "", ""});
  };
  // A template: a model plus components, at "Prefab/<name>".
  auto prop = [&](const std::string& name, std::function<Mesh()> mesh, const std::string& components,
                  const std::string& children = "") {
    // A folder in the name goes into the template's path alone: "Food/Cake" gives the template
    // "Prefab/Food/Cake" but the model "Prefab/Models/Cake" and the name "Cake". Without a slash,
    // rfind returns npos, and npos + 1 wraps to 0, which keeps the whole name.
    const std::string json =
        fmt::format("{{\"name\": \"{}\", \"template\": \"Prefab/Models/{}\", \"components\": {}{}}}\n",
                    name.substr(name.rfind('/') + 1), name.substr(name.rfind('/') + 1), components,
                    children.empty() ? "" : ", \"children\": " + children);
    r.push_back({name.substr(name.rfind('/') + 1), "Prefab/Models/" + name.substr(name.rfind('/') + 1),
                 kPropVersion, [mesh] { return FromMesh(mesh()); }, "Prefab/" + name, json});
  };
  // Loose: the classrooms' own are frozen by the game until a hit frees them, while the ones the
  // player adds fall to the floor.
  prop("SchoolDesk", SchoolDesk, Components({SchoolDeskCollider(), LooseBodyJson(4)}));
  prop("SchoolChair", SchoolChair, Components({SchoolChairCollider(), LooseBodyJson(3)}));
  prop("TeacherDesk", TeacherDesk,
       Components({BoxColliderJson({1.2f, 0.76f, 0.7f}, {0, 0.38f, 0}), LooseBodyJson(8)}));
  prop(
      "SchoolBag_M", [] { return Bag(0x3e4c8a); },
      Components({BoxColliderJson({0.4f, 0.36f, 0.18f}, {0, 0.18f, 0}), LooseBodyJson(1)}));
  prop(
      "SchoolBag_F", [] { return Bag(0xc8485c); },
      Components({BoxColliderJson({0.4f, 0.36f, 0.18f}, {0, 0.18f, 0}), LooseBodyJson(1)}));
  prop("SmallTire", Tyre,
       Components({BoxColliderJson({0.86f, 0.26f, 0.86f}, {0, 0.13f, 0}), LooseBodyJson(2)}));
  prop(
      "SuccerBall", [] { return Ball(0.11f, 0xfffaf0, 0x464258); },
      Components({R"({"type": "SphereCollider", "radius": 0.11, "center": [0, 0.11, 0]})",
                  LooseBodyJson(0.5f, kBallRollingFriction)}));
  // The hideout the player walks about in, scraping the ground: a grip like the furniture's would tip
  // it against the player at every step.
  prop("CardboardBox", CardboardBox,
       Components({BoxColliderJson({0.9f, 0.93f, 0.9f}, {0, 0.465f, 0}), BodyJson(2, false)}));
  // Climbed from its front (+z); the top end steps over, behind the rails, onto what it leans on, a
  // little above the top rung so that the player lands on a roof as high as the rails reach.
  prop("Hasigo", Ladder, Components({BoxColliderJson({0.5f, 4.5f, 0.1f}, {0, 2.25f, 0}), BodyJson(5, false)}),
       R"([{"name": "posTop", "position": [0, 4.6, -0.5]}, {"name": "posBottom", "position": [0, 0, 0.5]}])");
  // This prop, the steak and the drink get a collider but no Rigidbody component, unlike the
  // others that have templates.
  prop("PresentMyHome", Present, Components({BoxColliderJson({0.4f, 0.38f, 0.4f}, {0, 0.19f, 0})}));
  prop("Steak_Uncooked", Steak, Components({BoxColliderJson({0.4f, 0.05f, 0.16f}, {0.04f, 0.025f, 0})}));
  prop(
      "TakaraBlue", [] { return Chest(0x5c94e0); },
      Components({BoxColliderJson({0.62f, 0.42f, 0.42f}, {0, 0.21f, 0}), BodyJson(2, false)}));
  prop(
      "TakaraGreen", [] { return Chest(0x5cc078); },
      Components({BoxColliderJson({0.62f, 0.42f, 0.42f}, {0, 0.21f, 0}), BodyJson(2, false)}));
  prop(
      "Tapioca", [] { return Ball(0.01f, 0x3c2c2c, 0x5c4040); },
      Components(
          {R"({"type": "SphereCollider", "radius": 0.01, "center": [0, 0.01, 0]})", BodyJson(0.05f, false)}));
  prop("TapiocaDrink", Cup, Components({BoxColliderJson({0.08f, 0.2f, 0.08f}, {0, 0.1f, 0})}));
  // The position in this list is the number handed to Food, and the name becomes part of the
  // paths. The loop's 7 is written by hand, so a new food needs a name here, a case there and a
  // higher count.
  const char* foods[] = {"Cake", "Donuts", "HamEgg", "Hambuger", "IceCream", "Milk", "Waffle"};
  for (int k = 0; k < 7; k++)
    prop(
        std::string("Food/") + foods[k], [k] { return Food(k); },
        Components({BoxColliderJson({0.24f, 0.16f, 0.24f}, {0, 0.07f, 0}), BodyJson(0.3f, false)}));
  // Scenery props placed by name.
  model("VendingMachine", VendingMachine);
  model("PostBox", PostBox);
  model("NoticeBoard", NoticeBoard);
  model("Atm", Atm);
  model("Piano", Piano);
  model("DrumSet", DrumSet);
  model("Globe", Globe);
  model("Sword", Sword);
  model("BigChair", SchoolChair);
  model("FireExtinguisher", [] {
    Mesh m;
    B(m, {-0.1f, 0, -0.1f}, {0.1f, 0.5f, 0.1f}, 0xe04040);
    B(m, {-0.04f, 0.5f, -0.04f}, {0.04f, 0.6f, 0.04f}, 0x3c3850);
    return m;
  });
  model("WaterCooler", [] {
    Mesh m;
    B(m, {-0.18f, 0, -0.18f}, {0.18f, 1.0f, 0.18f}, 0xf0f0f4);
    B(m, {-0.14f, 1.0f, -0.14f}, {0.14f, 1.4f, 0.14f}, 0x8cd4f0);
    return m;
  });
  model("PingPongTable", [] { return Table(1.5f, 2.7f, 0.76f, 0x3c8c6c); });
  model("VaultingHorse", [] {
    Mesh m;
    // Five tiers of 0.2 make it 1.0 high, each 0.02 narrower per side than the one below. The top
    // tier, k = 4, has a half width of 0.32 and the pale colour.
    for (int k = 0; k < 5; k++)
      B(m, {-0.4f + k * 0.02f, k * 0.2f, -0.8f + k * 0.02f},
        {0.4f - k * 0.02f, k * 0.2f + 0.2f, 0.8f - k * 0.02f}, k == 4 ? 0xfffaf0 : 0xc89a6c);
    return m;
  });
  model("GymMat", [] {
    Mesh m;
    B(m, {-1, 0, -0.6f}, {1, 0.2f, 0.6f}, 0x6c9cd8);
    return m;
  });
  model("Guitar", [] {
    Mesh m;
    B(m, {-0.18f, 0, -0.05f}, {0.18f, 0.45f, 0.05f}, 0xe04850);
    B(m, {-0.03f, 0.45f, -0.02f}, {0.03f, 1.0f, 0.02f}, 0x6c4c3c);
    return m;
  });
  model("Whale", [] {
    return Blob(
        [](Shape& s) {
          // The body's underside is at 1.6 - 1.5 = 0.1. The flat tail overlaps its rear end and
          // blends into it, making about 9 m in all, hence the coarse 0.12 grid.
          s.Ellipsoid({0, 1.6f, 0}, {1.6f, 1.5f, 4.0f}, {.colour = 0x5c86c8});
          s.Ellipsoid({0, 2.3f, -4.2f}, {1.4f, 0.25f, 0.8f}, {.colour = 0x5c86c8, .blend = 0.4f});
          s.PaintBelow(1.2f, 0xe8f0fc);
          s.PaintEllipsoid({0.9f, 2.0f, 2.6f}, vec3(0.2f), 0x2c2838);
          s.PaintEllipsoid({-0.9f, 2.0f, 2.6f}, vec3(0.2f), 0x2c2838);
        },
        0.12f);
  });
  model("IceCube", [] {
    Mesh m;
    B(m, {-0.5f, 0, -0.5f}, {0.5f, 1, 0.5f}, 0xcceefc, 1);
    return m;
  });
  model("Monument", [] {
    Mesh m;
    B(m, {-0.4f, 0, -0.4f}, {0.4f, 0.3f, 0.4f}, 0xb0a898);
    B(m, {-0.25f, 0.3f, -0.25f}, {0.25f, 1.6f, 0.25f}, 0xc8c0b0);
    B(m, {-0.3f, 1.6f, -0.3f}, {0.3f, 1.8f, 0.3f}, 0xb0a898);
    return m;
  });
  model("YellowGate", [] {
    Mesh m;
    // The posts run from -4.0 to -3.6 and from 3.6 to 4.0, leaving an opening 7.2 wide and 5.2
    // high under the beam.
    for (float x : {-4.0f, 3.6f}) B(m, {x, 0, -0.2f}, {x + 0.4f, 5.2f, 0.2f}, 0xf8d040);
    B(m, {-4.4f, 5.2f, -0.3f}, {4.4f, 6.2f, 0.3f}, 0xf8d040);
    B(m, {-3.6f, 5.35f, 0.3f}, {3.6f, 6.05f, 0.32f}, 0xe04850);
    return m;
  });
  model("MagicCircle", [] {
    Mesh m;
    for (int k = 0; k < 16; k++) {
      // Sixteen tiles at 22.5 degree steps. The tiles keep to the x and z axes and do not turn
      // with the ring; their centres are about 0.47 apart, so gaps remain between them.
      const float a = k * 0.3927f;
      const vec3 c{1.2f * std::cos(a), 0, 1.2f * std::sin(a)};
      B(m, c - vec3(0.16f, 0, 0.16f), c + vec3(0.16f, 0.01f, 0.16f), 0xb070e0, 1);
    }
    B(m, {-0.15f, 0, -0.15f}, {0.15f, 0.02f, 0.15f}, 0xe0a0ff, 1);
    return m;
  });
  model("Bath", Bathtub);
  model("ZyankenBox", [] {
    Mesh m;
    B(m, {-0.4f, 0, -0.4f}, {0.4f, 0.8f, 0.4f}, 0xf8d848);
    const uint32_t hands[] = {0xf04848, 0x48a0f0, 0x58c078};
    // Each panel is 0.14 wide in a step of 0.22, which leaves 0.08 between them; they stand on the
    // +z face.
    for (int k = 0; k < 3; k++)
      B(m, {-0.3f + k * 0.22f, 0.3f, 0.4f}, {-0.16f + k * 0.22f, 0.5f, 0.42f}, hands[k], 1);
    return m;
  });
  model("SecretDoor", [] {
    Mesh m;
    B(m, {-0.05f, 0, -0.6f}, {0.05f, 2.2f, 0.6f}, 0x8c58b8);
    // The handle is one bar through the 0.1 thick door, so it sticks out by 0.02 on both sides.
    B(m, {-0.07f, 1.0f, 0.35f}, {0.07f, 1.1f, 0.45f}, 0xf0c850);
    return m;
  });
  model("Locker", [] { return Lockers(1); });
  model("BasketBall", [] { return Ball(0.12f, 0xf08040, 0x8c4020); });
  model("Toilet", Toilet);
  model("KitchenSeats", [] {
    Mesh m = Table(2.0f, 0.8f, 0.74f, 0xe8c89c);
    for (float z : {-0.65f, 0.65f}) m.Append(Bench(2.0f), glm::translate(mat4(1), vec3(0, 0, z)));
    return m;
  });
  // Radii are repeated where wheels are placed: PatoCar and NormalCar pass the same 0.34 to
  // FourWheels, and SchoolBus passes BigWheel's 0.5. Changing a radius here alone would sink or
  // lift the wheels.
  model("CarWheel", [] { return Wheel(0.34f, 0.22f); });
  model("BigWheel", [] { return Wheel(0.5f, 0.3f); });
  model("ScooterWheel", [] { return Wheel(0.2f, 0.1f); });
  model("TankTrackWheel", [] { return Wheel(0.35f, 0.5f); });

  // Each function holds its own copy of the spec, so it does not depend on the loop variable.
  for (const SignSpec& s : Signs())
    r.push_back(
        {"Sign_" + s.key, "Prefab/Models/Sign_" + s.key, kPropVersion, [s] { return SignModel(s); }, "", ""});

  // Vehicles at the sizes the game relies on.
  const CarShape pato{1.8f, 1.3f, 4.4f, 0.25f, -1.3f, 0.9f, 1.26f, 0xfffaf0, 0xfffaf0, 0x464258};
  const CarShape normal{1.8f, 1.32f, 4.3f, 0.22f, -1.2f, 1.0f, 1.28f, 0x6ca8e8, 0xe8f4fc, 0xfffaf0};
  const CarShape bus{2.4f, 2.8f, 8.0f, 0.4f, -3.9f, 3.9f, 2.75f, 0xf8c840, 0xf8d860, 0x5c86b4};
  // The ambulance's cabin clears the avatar's hair: the driver sits 0.9 above its floor.
  const CarShape ambulance{2.1f, 2.5f, 5.8f, 0.35f, -2.8f, 2.6f, 2.57f, 0xfffaf0, 0xfffaf0, 0xe04850};
  // `lift` moves the car body alone. `extra` adds its boxes afterwards, so they are given in the
  // finished model's frame; it may be null.
  auto body = [&](const std::string& name, const CarShape& c, float lift, std::function<void(Mesh&)> extra) {
    r.push_back({name, "Prefab/Models/" + name, kPropVersion,
                 [c, lift, extra] {
                   Mesh m;
                   m.Append(CarBody(c), glm::translate(mat4(1), vec3(0, lift, 0)));
                   if (extra) extra(m);
                   return FromMesh(m);
                 },
                 "", ""});
  };
  body("PatoCarBody", pato, 0, [](Mesh& m) {
    // The lamps start at 1.31, the top of the roof: 1.26 for the cabin plus 0.05.
    B(m, {-0.4f, 1.31f, -0.2f}, {-0.05f, 1.42f, 0.1f}, 0xf04848);
    B(m, {0.05f, 1.31f, -0.2f}, {0.4f, 1.42f, 0.1f}, 0x4878f0);
    B(m, {-0.905f, 0.3f, -2.2f}, {0.905f, 0.62f, 2.2f}, palette::kBlack, 1);
  });
  // This model's origin is 0.373 above the ground. The same offset is in the wheels' y and in the
  // collider, whose bottom is 0.29 - 0.66 = -0.37, so all three must change together.
  body("NormalCarBody", normal, -0.373f, nullptr);
  body("SchoolBusBody", bus, 0, [](Mesh& m) {
    // One box passes right through the bus and shows as a window on both sides. Windows are 0.9
    // long with 0.25 between them, the last ending at z = 3.25.
    for (int k = 0; k < 6; k++)
      B(m, {-1.21f, 1.6f, -3.4f + k * 1.15f}, {1.21f, 2.4f, -2.5f + k * 1.15f}, 0x8cc8ec, 1);
  });
  body("AmbulanceBody", ambulance, 0, [](Mesh& m) {
    // Starts 0.04 below the roof's top at 2.62, so no gap shows and 0.1 stands out.
    B(m, {-0.3f, 2.58f, 0.4f}, {0.3f, 2.72f, 0.7f}, 0xf04848);
    for (float x : {-1.06f, 1.055f}) {
      B(m, {x, 1.3f, -1.0f}, {x + 0.005f, 1.9f, -0.8f}, 0xe04850, 1);
      B(m, {x, 1.5f, -1.2f}, {x + 0.005f, 1.7f, -0.6f}, 0xe04850, 1);
    }
  });
  r.push_back({"TankSensyaBody", "Prefab/Models/TankSensyaBody", kPropVersion,
               [] {
                 Mesh m;
                 const uint32_t olive = 0x8ca46c;
                 B(m, {-1.3f, 0, -2.5f}, {-0.8f, 0.75f, 2.5f}, 0x5c6c54);
                 B(m, {0.8f, 0, -2.5f}, {1.3f, 0.75f, 2.5f}, 0x5c6c54);
                 B(m, {-1.1f, 0.45f, -2.3f}, {1.1f, 1.05f, 2.3f}, olive, 0.85f);
                 B(m, {-0.75f, 1.05f, -1.0f}, {0.75f, 1.6f, 0.9f}, olive, 0.9f);
                 // The barrel ends at z = 3.4, while the collider stops at 2.5 like the hull, so
                 // the last 0.9 touches nothing.
                 B(m, {-0.09f, 1.25f, 0.9f}, {0.09f, 1.4f, 3.4f}, 0x6c8454);
                 return FromMesh(m);
               },
               "", ""});
  r.push_back({"HelicopterBody", "Prefab/Models/HelicopterBody", kPropVersion,
               [] {
                 Mesh m;
                 // Skids 0.43 below the origin; cabin floor 0.81 above; tail boom behind.
                 for (float x : {-1.0f, 0.9f}) B(m, {x, -0.43f, -1.6f}, {x + 0.1f, -0.35f, 1.8f}, 0x5c5c6c);
                 // Four struts fill the space between the skids' top at -0.35 and the cabin's
                 // underside at 0.3.
                 for (float z : {-1.0f, 1.0f})
                   for (float x : {-0.95f, 0.9f})
                     B(m, {x, -0.35f, z}, {x + 0.05f, 0.3f, z + 0.05f}, 0x5c5c6c);
                 B(m, {-1.0f, 0.3f, -2.2f}, {1.0f, 0.81f, 1.6f}, 0xe05c6c, 0.9f);
                 B(m, {-0.95f, 0.81f, -2.0f}, {0.95f, 2.1f, 1.0f}, 0xe05c6c);
                 B(m, {-0.9f, 0.9f, 1.0f}, {0.9f, 2.0f, 2.2f}, 0x8cc8ec, 1);
                 B(m, {-0.25f, 1.2f, -5.0f}, {0.25f, 1.7f, -2.0f}, 0xe05c6c);
                 B(m, {-0.05f, 1.5f, -5.0f}, {0.05f, 2.6f, -4.4f}, 0xe05c6c);
                 // The mast's top, 2.55, and its middle, z = -0.1, are the spot where the
                 // vehicle's template places MainRotor; move them together.
                 B(m, {-0.2f, 2.1f, -0.3f}, {0.2f, 2.55f, 0.1f}, 0x5c5c6c);
                 return FromMesh(m);
               },
               "", ""});
  model("MainRotor", [] {
    Mesh m;
    // Both blades cross at the origin, so a turn about y spins the rotor in place.
    B(m, {-0.12f, 0, -3.5f}, {0.12f, 0.05f, 3.5f}, 0x464258);
    B(m, {-3.5f, 0, -0.12f}, {3.5f, 0.05f, 0.12f}, 0x464258);
    return m;
  });
  model("TailRotor", [] {
    Mesh m;
    B(m, {-0.03f, -0.7f, -0.08f}, {0.03f, 0.7f, 0.08f}, 0x464258);
    return m;
  });
  r.push_back({"GentukiBody", "Prefab/Models/GentukiBody", kPropVersion,
               [] {
                 Mesh m;
                 B(m, {-0.2f, 0.12f, -0.6f}, {0.2f, 0.2f, 0.5f}, 0x5c5c6c);     // footboard top at 0.2
                 B(m, {-0.25f, 0.2f, -0.75f}, {0.25f, 0.6f, -0.2f}, 0x78c8a8);  // rear body
                 B(m, {-0.2f, 0.6f, -0.7f}, {0.2f, 0.68f, -0.25f}, 0x5c4c48);   // seat about 0.65
                 B(m, {-0.22f, 0.2f, 0.45f}, {0.22f, 0.9f, 0.6f}, 0x78c8a8);    // leg shield
                 B(m, {-0.04f, 0.9f, 0.5f}, {0.04f, 1.05f, 0.58f}, 0x5c5c6c);
                 B(m, {-0.32f, 1.03f, 0.5f}, {0.32f, 1.07f, 0.56f}, 0x5c5c6c);
                 B(m, {-0.08f, 0.85f, 0.6f}, {0.08f, 0.95f, 0.64f}, 0xfff8d0, 1);
                 return FromMesh(m);
               },
               "", ""});

  auto vehicle = [&](const std::string& name, vec3 size, vec3 centre, float mass,
                     std::vector<WheelSpot> wheels, const std::string& wheel, const std::string& tag = "") {
    // The body model is found by name alone: "PatoCar" refers to "Prefab/Models/PatoCarBody",
    // which must be added to the table separately.
    std::string json = VehicleJson(name, "Prefab/Models/" + name + "Body", size, centre, mass, wheels,
                                   "Prefab/Models/" + wheel);
    const std::string head = "{\"name\": \"" + name + "\", ";
    // rfind from position 0 tests whether the JSON begins with `head`, and the tag goes in right
    // after the name. `head` must match the start of VehicleJson's format to the last space, or
    // the tag is left out without any error.
    if (!tag.empty() && json.rfind(head, 0) == 0) json.insert(head.size(), "\"tag\": \"" + tag + "\", ");
    // The model's own entry has this same name, so names in the table are not unique; the paths
    // tell the two apart.
    r.push_back({name + "Body", "", "", nullptr, "Prefab/" + name, json});
  };
  // Wheels centred at 0.8 and 0.22 wide reach 0.91, just outside the body's 0.9, so they remain
  // visible from the side.
  vehicle("PatoCar", {1.8f, 1.3f, 4.4f}, {0, 0.65f, 0}, 12, FourWheels(0.8f, 1.35f, 0.34f, 0), "CarWheel");
  vehicle("NormalCar", {1.8f, 1.32f, 4.3f}, {0, 0.29f, 0}, 12, FourWheels(0.8f, 1.3f, 0.34f, -0.373f),
          "CarWheel");
  vehicle("SchoolBus", {2.4f, 2.8f, 8.0f}, {0, 1.4f, 0}, 30, FourWheels(1.0f, 2.8f, 0.5f, 0), "BigWheel");
  vehicle("Ambulance", {2.1f, 2.62f, 5.8f}, {0, 1.31f, 0}, 20, FourWheels(0.9f, 1.9f, 0.4f, 0), "BigWheel");
  // A wheel 0.5 wide centred at 1.05 spans 0.8 to 1.3, exactly the track box's width. An axle
  // height equal to the 0.35 radius puts its lowest point on y = 0.
  vehicle("TankSensya", {2.6f, 1.6f, 5.0f}, {0, 0.8f, 0}, 60,
          {{"Wheel_Left_Font", {-1.05f, 0.35f, 1.8f}},
           {"Wheel_Right_Front", {1.05f, 0.35f, 1.8f}},
           {"Wheel_Left_Back", {-1.05f, 0.35f, -1.8f}},
           {"Wheel_Right_Back", {1.05f, 0.35f, -1.8f}}},
          // No touch menu until it is rented: the rental button is its own.
          "TankTrackWheel", "NotFusion");
  vehicle("Helicopter", {2.5f, 2.8f, 7.0f}, {0, 0.97f, -1.4f}, 25,
          {{"MainRotor", {0, 2.55f, -0.1f}}, {"TailRotor", {0.12f, 2.0f, -4.7f}}}, "MainRotor");
  vehicle("Gentuki", {0.6f, 1.1f, 1.7f}, {0, 0.55f, 0}, 3,
          {{"Wheel_Front", {0, 0.2f, 0.62f}}, {"Wheel_Back", {0, 0.2f, -0.6f}}}, "ScooterWheel");
  return r;
}

}  // namespace

// The isTrigger field is written just when it is true; otherwise it is absent.
std::string BoxColliderJson(vec3 size, vec3 centre, bool trigger) {
  return fmt::format(R"({{"type": "BoxCollider", "size": {}, "center": {}{}}})", Vec(size), Vec(centre),
                     trigger ? R"(, "isTrigger": true)" : "");
}

// `frozen` locks all three axes of both position and rotation. fmt prints a bool as true or false,
// which is already valid JSON.
std::string BodyJson(float mass, bool frozen, bool gravity, bool kinematic) {
  const char* f = frozen ? "[true, true, true]" : "[false, false, false]";
  return fmt::format(
      R"({{"type": "Rigidbody", "mass": {}, "useGravity": {}, "isKinematic": {}, "freezePosition": {}, "freezeRotation": {}}})",
      mass, gravity, kinematic, f, frozen ? f : "[false, false, false]");
}

// Writes no gravity, kinematic or freeze fields, so those are left to the defaults of whatever
// reads the template.
std::string LooseBodyJson(float mass, float rolling_friction) {
  return fmt::format(R"({{"type": "Rigidbody", "mass": {}, "friction": {}, "rollingFriction": {}}})", mass,
                     kLooseFriction, rolling_friction);
}

// The box spans z from -0.675 to -0.225, so the desk's origin lies in front of it and not under
// its middle.
std::string SchoolDeskCollider() { return BoxColliderJson({0.6f, 0.7f, 0.45f}, {0, 0.35f, -0.45f}); }
std::string SchoolChairCollider() { return BoxColliderJson({0.4f, 0.86f, 0.4f}, {0, 0.43f, 0}); }

std::string Components(std::initializer_list<std::string> parts) {
  std::string out = "[";
  // Once a part is in, the text is longer than the opening bracket, and that is what calls for a
  // comma. No parts at all gives "[]".
  for (const std::string& p : parts) out += (out.size() > 1 ? ", " : "") + p;
  return out + "]";
}

// The table is made on the first call and then shared, so the reference stays valid; no mesh is
// built until a recipe's function runs.
const std::vector<PropRecipe>& PropRecipes() {
  static const std::vector<PropRecipe> recipes = MakeRecipes();
  return recipes;
}

}  // namespace bake::campus
