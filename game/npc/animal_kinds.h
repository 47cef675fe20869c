// The animal kinds: body, temper, names, strength, wandering force and walking pace of each.
#pragma once

#include <string>
#include <string_view>

#include "game/characters/chara.h"

namespace AnimalKinds {

inline constexpr int kNoAttack = -1;  // the kind keeps the character's default attack

struct Kind {
  std::string_view name;  // the template name under "Animal/Prefabs/"
  float mass;             // kg
  bool mouzyuu;           // a fierce beast
  bool Chara::*flag;      // the species flag it sets
  std::string_view jp, en;
  int hp;
  int atk;                   // kNoAttack: keep the default
  float forceMin, forceMax;  // the wandering force as the table writes it, before scaling
  // Ground handling of our own: the pace a wandering force of forceMax (scaled) makes, and the most
  // a chase or a flight reaches. Chosen to match each kind's walk and run clips.
  float walkPace, runPace;  // metres a second
};

// The row of a kind, by exact name; null for a kind without one.
const Kind* Find(std::string_view kind);
int Count();
const Kind& At(int i);

// The model key ("deer_male" -> "deer", "wild_" -> "wild") and the quest key ("wild_boar" -> "wildboar").
std::string ModelKey(std::string_view kind);
std::string QuestKey(std::string_view kind);
// The kind a model key stands for: "deer" -> "deer_male", "wildboar" -> "wild_boar".
std::string KindOfModelKey(std::string_view modelKey);

// Wandering force bounds are scaled down to the force the tick adds.
inline constexpr float kForceMinScale = 0.2f, kForceMaxScale = 0.1f;
// A kind without a row.
inline constexpr float kDefaultMass = 5, kDefaultWalkPace = 1, kDefaultRunPace = 2.5f;

}  // namespace AnimalKinds
