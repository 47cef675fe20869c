/*
 * Turns a partner's prefab name into a kind, and a kind into the numbers for riding it. The result
 * of KindOf is the key for IsBigAnimal and FindAnimalRide, and the row found goes to
 * AnimalRideHeights with the rider's species and a random draw. The tables are constant and no
 * function keeps state, so equal input gives equal answers.
 */
#include "game/player/ride_tables.h"

#include "game/characters/chara.h"
#include "game/characters/text_match.h"

namespace ride {
namespace {

using engine::Vec3;

using chara_text::Has;

struct KindName {
  const char* piece;
  Kind kind;
};
// In this order: "chicken" before "chick", since the one contains the other.
constexpr KindName kKindNames[] = {
    {"rabbit", Kind::Rabbit},
    {"bear", Kind::Bear},
    {"camel", Kind::Camel},
    {"cape_buffalo", Kind::CapeBuffalo},
    {"cattle", Kind::Cattle},
    {"crocodile", Kind::Crocodile},
    {"horse", Kind::Horse},
    {"indian_elephant", Kind::IndianElephant},
    {"rhinoceros", Kind::Rhinoceros},
    {"zebra", Kind::Zebra},
    {"wolf", Kind::Wolf},
    {"tiger", Kind::Tiger},
    {"deer", Kind::Deer},
    {"comodo_dragon", Kind::ComodoDragon},
    {"chicken", Kind::Chicken},
    {"chick", Kind::Chick},
    {"box_turtle", Kind::BoxTurtle},
    {"tucano_bird", Kind::Toucan},
};

constexpr Vec3 kNearCam{0, 0.4f, -2.5f};
// Initialisers are positional and must follow the field order of AnimalRide. A nullopt rotation,
// as for the tiger, means none is given, which is not the same as a zero rotation.
const AnimalRide kAnimalRides[] = {
    {Kind::Bear, "gattai_bear", Vec3{0, 0.4f, -2.4f}, Vec3{13.42f, 0, 0}, 0.5f, 2, 0, false, Raise::Always,
     0.5f, -0.5f},
    {Kind::Hippo, "gattai_hipo", Vec3{0, 0.89f, -3.2f}, Vec3{12, 0, 0}, 0.5f, 2, 0, false, Raise::Always, 1,
     -1},
    {Kind::Camel, "gattai_camel", Vec3{0, 0.4f, -3}, Vec3{3, 0, 0}, 0, 0, 0, false, Raise::HalfTheTime, 0.23f,
     -0.249f},
    {Kind::CapeBuffalo, "gattai_cape_buffalo", kNearCam, Vec3{8, 0, 0}, 0, 0, 0, false, Raise::Always, 0.5f,
     -0.5f},
    {Kind::Cattle, "gattai_cattle", kNearCam, Vec3{8, 0, 0}, 0, 0, 0, false, Raise::Always, 0.5f, -0.5f},
    {Kind::Crocodile, "gattai_crocodile", Vec3{0.6f, 0.2f, -2.5f}, Vec3{14.4f, 0, 0}, 0, 3, 0.8f, true,
     Raise::PartnerAtZero, 0, 0},
    {Kind::Tiger, "gattai_tiger", kNearCam, std::nullopt, 0, 4, 1.2f, false, Raise::PartnerAtZero, 0, 0},
    {Kind::Horse, "gattai_horse", kNearCam, std::nullopt, 0, 0, 1.3f, false, Raise::HalfTheTime, 0.45f,
     -0.5f},
    {Kind::Zebra, "gattai_zebra", kNearCam, std::nullopt, 0, 0, 1.4f, false, Raise::HalfTheTime, 0.45f,
     -0.5f},
    {Kind::Rhinoceros, "gattai_rhinoceros", Vec3{0.6f, -0.4f, -2.6f}, Vec3{-7.18f, 0, 0}, 0, 0, 0, false,
     Raise::ByRiderSpecies, 0, 0},
    {Kind::IndianElephant, "gattai_indian_elephant", Vec3{0.6f, 0.7f, -3.53f}, Vec3{0.62f, 0, 0}, 0, 0, 0,
     false, Raise::Always, 2, -2},
};
constexpr float kRhinoHumanModel = 0.45f, kRhinoHumanPartner = -0.5f, kRhinoPenguin = 1.6f;

}  // namespace

// The name table wins: isHipo counts only when no piece matches, so a name containing "bear" gives
// Bear even with the flag set.
Kind KindOf(std::string_view prefabName, bool isHipo) {
  for (const auto& k : kKindNames)
    if (Has(prefabName, k.piece)) return k.kind;
  return isHipo ? Kind::Hippo : Kind::None;
}

// Each kind listed here has a row in kAnimalRides, but not the reverse: the tiger has a row and
// still gives false.
bool IsBigAnimal(Kind k) {
  switch (k) {
    case Kind::Hippo:
    case Kind::Rhinoceros:
    case Kind::Crocodile:
    case Kind::CapeBuffalo:
    case Kind::Bear:
    case Kind::Camel:
    case Kind::Cattle:
    case Kind::Horse:
    case Kind::Zebra:
    case Kind::IndianElephant:
      return true;
    default:
      return false;
  }
}

// Points into the constant table, so the caller must not free it; null for a kind without a row,
// such as Rabbit.
const AnimalRide* FindAnimalRide(Kind kind) {
  for (const auto& r : kAnimalRides)
    if (r.kind == kind) return &r;
  return nullptr;
}

// Heights left empty mean no value, not zero. The camel's row gives 0.23 and -0.249 for a draw of
// 0.3, and nothing for 0.5.
Heights AnimalRideHeights(const AnimalRide& row, bool humanRider, bool penguinRider, float draw) {
  Heights h;
  switch (row.raise) {
    case Raise::Always:
      h = {row.model, row.partner};
      break;
    case Raise::HalfTheTime:
      if (draw < 0.5f) h = {row.model, row.partner};
      break;
    case Raise::PartnerAtZero:
      h.partnerAtZero = true;
      break;
    case Raise::ByRiderSpecies:
      // The row's own heights are not read here. Human is tested first, and a rider that is
      // neither gets none.
      if (humanRider)
        h = {kRhinoHumanModel, kRhinoHumanPartner};
      else if (penguinRider)
        h = {kRhinoPenguin, -kRhinoPenguin};
      break;
    case Raise::Never:
      break;
  }
  return h;
}

// Bags must match exactly; desks, chairs and balls match on a piece, so a numbered name such as
// SchoolDesk1_1_21 counts.
bool IsHeadCarried(std::string_view n) {
  return n == "findBigChair" || n == "SchoolBag_F" || n == "SchoolBag_M" || Has(n, "Desk") ||
         Has(n, "Chair") || Has(n, "Ball");
}

}  // namespace ride
