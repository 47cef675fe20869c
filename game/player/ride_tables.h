// The tables of riding: which animal a partner is and how each big animal carries the player (the
// player's own size class is fusion_placement::ClassOf). Pure data and look-ups, so they are tested alone.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

class Chara;

namespace ride {

enum class Kind {
  None,
  Rabbit,
  Bear,
  Camel,
  CapeBuffalo,
  Cattle,
  Crocodile,
  Horse,
  IndianElephant,
  Rhinoceros,
  Zebra,
  Wolf,
  Tiger,
  Deer,
  ComodoDragon,
  Chicken,
  Chick,
  BoxTurtle,
  Toucan,
  Hippo
};

// The kind of an animal partner from its prefab name; the hippo is known by its own flag.
Kind KindOf(std::string_view prefabName, bool isHipo);
// Animals big enough that the player always rides them.
bool IsBigAnimal(Kind kind);

// How one big animal carries the player.
enum class Raise {
  Always,          // the model and partner heights always apply
  HalfTheTime,     // only when the draw is below 0.5
  PartnerAtZero,   // the partner sits at the model's origin
  ByRiderSpecies,  // the rhinoceros: a human or a penguin rider sits higher
  Never,
};
struct AnimalRide {
  Kind kind;
  const char* label;
  std::optional<engine::Vec3> camPos, camRot;
  float nearClip;      // 0: unchanged
  float atkTimesBase;  // 0: unchanged
  float kasoku;        // 0: unchanged
  bool seizaForHuman;
  Raise raise;
  float model, partner;
};
const AnimalRide* FindAnimalRide(Kind kind);

struct Heights {
  std::optional<float> model, partner;
  bool partnerAtZero = false;
};
// draw is a uniform number in [0, 1].
Heights AnimalRideHeights(const AnimalRide& row, bool humanRider, bool penguinRider, float draw);

// Furniture, bags and balls that may ride on the avatar's head.
bool IsHeadCarried(std::string_view name);

}  // namespace ride
