/*
 * Turns a table of job costumes into finished models. Each row pairs an outfit, put together by
 * small helpers from a top, a bottom, socks and shoes, with a hat and its colours. CostumeModel
 * derives a body from the row, has DressedHuman build the clothed figure with the hat slipped in
 * through a callback, then colours the hair, names the material and picks the bone chains before
 * it calls Finish. In the outfits, a 0 for trim, stripe, belt, apron or cuff leaves that detail
 * off.
 */
#include "tools/bake/students/costumes.h"

#include "tools/bake/students/bones.h"
#include "tools/bake/students/hats.h"
#include "tools/bake/students/students.h"

namespace bake::students {

namespace {

// Plain repeats this value as its default sock colour, so a new white has to be entered there as
// well.
constexpr uint32_t kWhite = 0xfffaf0;

}  // namespace

// Reads just woman and hair from the costume; eyes and brows are the same for everybody. The hair
// colour is merely stored as hair_tint here, and CostumeModel multiplies it into the vertices
// later.
Student Adult(const Costume& c) {
  Student s;
  s.mark = c.woman ? "woman" : "man";
  s.folder = "PrefabHuman";
  s.boy = !c.woman;
  s.hair = c.woman ? HairStyle::kBob : HairStyle::kShortSpiky;
  s.iris = 0x4a3020;
  s.iris_light = 0xa07850;
  s.brow = 0x4a3428;
  s.hair_tint = Hex(c.hair);
  return s;
}

namespace {

// With lapels set, the buttons come out gold and in two columns instead of one. The woman's bottom
// names no kind, so it takes BottomSpec's default, and it adds a shorts colour at 0.8 of the leg
// colour, which AddDressedBody reads for a skirt alone.
OutfitSpec Suit(uint32_t jacket, uint32_t legs, bool woman, NeckAccent accent, uint32_t accent_colour) {
  OutfitSpec o;
  o.top = {.colour = jacket,
           .hem = 0.72f,
           .buttons = true,
           .lapels = true,
           .collar = Collar::kShirt,
           .accent = accent,
           .accent_colour = accent_colour};
  o.bottom = woman ? BottomSpec{.colour = legs, .stripe = 0, .shorts = Scaled(legs, 0.8f)}
                   : BottomSpec{.kind = BottomKind::kTrousers, .colour = legs, .stripe = 0};
  o.socks = 0x3a3a48;
  o.shoes = 0x2a2430;
  return o;
}

// Socks are painted on the bare legs, which AddDressedBody leaves out under trousers, so the last
// two arguments have no effect on an outfit with trousers. sock_top is a height above the ground,
// not a length: the basketball player's 0.3 reaches higher than the default 0.14.
OutfitSpec Plain(TopSpec top, BottomSpec bottom, uint32_t shoes, uint32_t socks = 0xfffaf0,
                 float sock_top = 0.14f) {
  return {.top = top, .bottom = bottom, .socks = socks, .sock_top = sock_top, .shoes = shoes};
}

const BottomSpec kJeans{.kind = BottomKind::kTrousers, .colour = 0x4a6aa8, .stripe = 0};

// Shared by the man and the woman, trousers included. loose swells the trunk and sleeves by up to
// 12 mm, and the zero cuff keeps Hands from adding a ring at the wrist.
OutfitSpec Astronaut() {
  return Plain({.colour = kWhite,
                .hem = 0.72f,
                .loose = 0.012f,
                .trim = 0xd0d4e0,
                .collar = Collar::kStand,
                .belt = 0x8890a8,
                .cuff = 0},
               {.kind = BottomKind::kTrousers, .colour = kWhite, .stripe = 0xf08040}, 0xd0d4e0);
}

OutfitSpec Police(bool woman) {
  OutfitSpec o = Plain({.colour = 0x34487a,
                        .hem = 0.76f,
                        .buttons = true,
                        .collar = Collar::kShirt,
                        .collar_colour = 0x34487a,
                        .accent = NeckAccent::kTie,
                        .accent_colour = 0x20283c},
                       {.kind = BottomKind::kTrousers, .colour = 0x28345a, .stripe = 0}, 0x1c1c24);
  // Replacing the whole bottom also drops the trousers kind, which falls back to BottomSpec's
  // default. Setting the colours alone would leave her in trousers.
  if (woman) o.bottom = {.colour = 0x28345a, .stripe = 0, .shorts = 0x20283c};
  // The man's trousers leave no bare leg to paint, so these taller socks change nothing on him.
  o.socks = 0x20283c, o.sock_top = 0.3f;
  return o;
}

// The low hem makes this a long coat. TopShell widens it by 0.3 of the drop below 0.78, so a hem
// at 0.5 adds 0.084 and the skirt of the coat ends at a radius of 0.125 + 0.008 + 0.084 = 0.217.
OutfitSpec Doctor() {
  return Plain({.colour = kWhite,
                .hem = 0.5f,
                .loose = 0.008f,
                .buttons = true,
                .lapels = true,
                .collar = Collar::kShirt,
                .collar_colour = 0x9cc8f0,
                .accent = NeckAccent::kTie,
                .accent_colour = 0x4a78c8},
               {.kind = BottomKind::kTrousers, .colour = 0x6a8ac0, .stripe = 0}, 0x40404c);
}

}  // namespace

// The table is built on the first call and kept until the program ends, so the returned reference
// stays valid. Rows are filled by position (file, woman, outfit, hat, hat colour, hair), so the
// order of the fields in Costume must not change without these rows. A row that stops before hair
// gets the struct's default hair colour.
const std::vector<Costume>& Costumes() {
  static const std::vector<Costume> costumes = {
      {"man-astronaut_Rig", false, Astronaut(), Hat::kSpaceHelmet, kWhite},
      {"man-basketball-player_Rig", false,
       Plain({.colour = 0xf08a2a, .sleeve = 0.15f, .hem = 0.74f, .trim = kWhite, .collar = Collar::kCrew},
             {.kind = BottomKind::kShorts, .colour = 0xf08a2a, .stripe = 0}, 0xe84040, kWhite, 0.3f),
       Hat::kHeadband, 0xe84040},
      {"man-business_Rig", false, Suit(0x4c5468, 0x4c5468, false, NeckAccent::kTie, 0x3c6ad0), Hat::kFedora,
       0x3a3440},
      {"man-casual_Rig", false,
       Plain({.colour = 0x5ab468, .sleeve = 0.45f, .hem = 0.76f, .collar = Collar::kCrew}, kJeans, 0xf0f0f4),
       Hat::kCap, 0xe04848},
      {"man-chef_Rig", false,
       Plain({.colour = kWhite,
              .hem = 0.7f,
              .buttons = true,
              .collar = Collar::kStand,
              .accent = NeckAccent::kScarf,
              .accent_colour = 0xe04848,
              .apron = 0xf4f4f8,
              .cuff = 0},
             {.kind = BottomKind::kTrousers, .colour = 0x5a5a68, .stripe = 0}, 0x2a2430),
       Hat::kToque, kWhite},
      {"man-clown_Rig", false,
       Plain({.colour = 0xf8d040,
              .hem = 0.72f,
              .loose = 0.015f,
              .trim = 0x48a0f0,
              .stripe = 0xf04890,
              .buttons = true,
              .collar = Collar::kCrew,
              .collar_colour = 0xf04890,
              .cuff = 0},
             {.kind = BottomKind::kTrousers, .colour = 0xe84040, .stripe = 0x48a0f0}, 0xe84040),
       Hat::kClown, 0x48c060, 0xf07830},
      {"man-construction-worker_Rig", false,
       Plain({.colour = 0xf08a2a,
              .sleeve = 0.45f,
              .hem = 0.74f,
              .trim = 0xe8ecf4,
              .stripe = 0xe8ecf4,
              .collar = Collar::kCrew,
              .collar_colour = 0x4a6aa8},
             kJeans, 0x8a5a30, 0x8a5a30, 0.2f),
       Hat::kHelmet, 0xf8d040},
      {"man-doctor_Rig", false, Doctor(), Hat::kHeadMirror, 0xd8dce8},
      {"man-fire_Rig", false,
       Plain({.colour = 0x3a3440,
              .hem = 0.66f,
              .loose = 0.012f,
              .trim = 0xf8d040,
              .stripe = 0xf8d040,
              .buttons = true,
              .collar = Collar::kStand,
              .cuff = 0},
             {.kind = BottomKind::kTrousers, .colour = 0x3a3440, .stripe = 0xf8d040}, 0x1c1c24),
       Hat::kHelmet, 0xe03838},
      {"man-police_Rig", false, Police(false), Hat::kCap, 0x28345a},
      {"man-skate_Rig", false,
       Plain({.colour = 0x8a5ad0,
              .hem = 0.74f,
              .loose = 0.01f,
              .trim = 0x6a40b0,
              .collar = Collar::kHood,
              .cuff = 0},
             {.kind = BottomKind::kShorts, .colour = 0x5a6a7a, .stripe = 0}, 0x2a2a34, 0xfffaf0, 0.3f),
       Hat::kBeanie, 0x48b0a0},
      {"man-soldier_Rig", false,
       Plain({.colour = 0x6a7a48,
              .hem = 0.72f,
              .buttons = true,
              .collar = Collar::kShirt,
              .collar_colour = 0x6a7a48,
              .belt = 0x6a4a30,
              .cuff = 0},
             {.kind = BottomKind::kTrousers, .colour = 0x5a6a3c, .stripe = 0}, 0x3a2a20),
       Hat::kHelmet, 0x5a6a3c},
      {"woman-astronaut_Rig", true, Astronaut(), Hat::kSpaceHelmet, kWhite, 0x6a3a2a},
      {"woman-business_Rig", true, Suit(0x5a4a6a, 0x5a4a6a, true, NeckAccent::kBow, 0xf0f0f8), Hat::kFedora,
       0x5a4a6a, 0x3a2a28},
      {"woman-casual_Rig", true,
       Plain({.colour = 0xf4a0b4,
              .sleeve = 0.45f,
              .hem = 0.76f,
              .collar = Collar::kCrew,
              .collar_colour = kWhite},
             {.colour = 0x6a8ad0, .stripe = 0, .shorts = 0x5a78b8}, 0xf0f0f4),
       Hat::kSunHat, 0xf4e0a8, 0x8a5030},
      {"woman-doctor_Rig", true, Doctor(), Hat::kHeadMirror, 0xd8dce8, 0x2a2028},
      {"woman-police_Rig", true, Police(true), Hat::kCap, 0x28345a, 0x3a2820},
      // Not among the costumes drawn at random, but built the same way.
      {"man-frogman_rig", false,
       Plain({.colour = 0x5ab44a,
              .hem = 0.74f,
              .loose = 0.01f,
              .trim = 0xd8f0a0,
              .buttons = true,
              .collar = Collar::kCrew,
              .collar_colour = 0xd8f0a0,
              .cuff = 0},
             {.kind = BottomKind::kTrousers, .colour = 0x5ab44a, .stripe = 0}, 0xf8d040),
       Hat::kFrogHood, 0x5ab44a},
  };
  return costumes;
}

Model CostumeModel(const Costume& c) {
  const Student adult = Adult(c);
  // The clown's pompom colour is its hair colour: a wig of the same bright orange.
  const Shape hat = HatShape(c.hat, c.hat_colour, c.hair);
  // The lambda holds hat and c by reference, so it must run before this function returns. The hat
  // is cloth, so the hair loop below passes over it; that is why HatShape is handed the hair
  // colour directly.
  Model m = DressedHuman(adult, c.outfit, [&](Model& model) {
    if (c.hat != Hat::kNone) model.AddDense(Net(hat, 0.005f, 0.9f, kClothMaterial));
  });
  // One material, tinted white by default: the hair takes its colour here.
  for (auto& lod : m.lods)
    for (auto& v : lod.vertices)
      if (v.material == kHairMaterial) {
        // Lit and shaded colours are stored separately, so both need the tint, at every level of
        // detail. Because this multiplies in place, a second pass would apply the tint twice and
        // darken the hair.
        v.albedo *= adult.hair_tint;
        v.shade *= adult.hair_tint;
      }
  m.material = c.file;
  // One flag follows the hat and the other an exact file name, so renaming the astronaut's row in
  // the table without this string would change his bone chains.
  m.chains = CostumeBoneChains(adult, c.hat == Hat::kFrogHood, c.file == "man-astronaut_Rig");
  m.Finish();
  return m;
}

}  // namespace bake::students
