// Where an animal avatar and its partner sit when they fuse: the avatar's size class picks a table,
// the partner's name picks the first row whose piece it contains. Bigger partners carry the avatar
// (the model goes up, the partner below it); small ones ride on its shoulders.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "game/characters/chara.h"

namespace fusion_placement {

enum class SizeClass { kNone, kVerySmall, kSmall, kMiddle, kLarge, kVeryLarge };

// The avatar's size class by its species; a human avatar has none.
SizeClass ClassOf(const Chara& player);

// Who the partner is, for the rows that ask.
enum class PartnerNeed { kAny, kCharacter, kHumanCharacter, kHumanPassenger };
struct PartnerKind {
  bool isCharacter = false;
  bool isHumanCharacter = false;
  bool isHumanPassenger = false;
};

// A height in scene units: value plus a share of the avatar's shoulder height.
struct Height {
  float value = 0;
  float kataShare = 0;
  float Of(float kataY) const { return value + kataShare * kataY; }
};

struct Row {
  std::vector<std::string_view> names;  // any one suffices; none matches every name
  bool Chara::*when = nullptr;          // the avatar's species the row is for; none: every avatar
  PartnerNeed need = PartnerNeed::kAny;
  std::optional<engine::Vec3> cameraPos, cameraRot;
  std::optional<Height> model, partner;
};

const std::vector<Row>& Table(SizeClass k);

// The first row of k's table for a partner named type; null when none matches.
const Row* Find(SizeClass k, std::string_view type, const Chara& player, PartnerKind partner);

}  // namespace fusion_placement
