#include "tools/bench/crowd.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/object.h"
#include "engine/render/renderer.h"
#include "game/npc/animal_manager.h"
#include "game/npc/npc.h"
#include "game/npc/npc_manager.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/world/game_manager.h"
#include "tools/bench/frames.h"

namespace bench {

namespace {

constexpr int kSettleFrames = 60;
// Active characters stand around the player; the others wait beyond the range in which characters
// act (17 m) but inside the one in which they are culled (30 m), so they stay alive.
constexpr float kNearRingM = 3, kNearSpreadM = 9;
constexpr float kFarRingM = 21, kFarSpreadM = 6;

// The population check keeps filling the campus as the player moves: the bench counts exactly.
void ClearCharacters() {
  AnimalManager::_popPosList.clear();
  GameManager::RemoveAllChara();
  GameManager::CharaPopDataList().clear();
}

// The n-th point of a ring of spread width around the player, spaced by the golden angle.
engine::Vec3 RingPoint(engine::Vec3 centre, int n, float ring, float spread) {
  constexpr float kGolden = 2.39996f;
  float r = ring + spread * std::fmod(static_cast<float>(n) * 0.618034f, 1.0f);
  float a = kGolden * static_cast<float>(n);
  return centre + engine::Vec3(r * std::sin(a), 0, r * std::cos(a));
}

void AddCharacter(int n, engine::Vec3 at) {
  if (n % 2 == 0) {
    NPCManager::AddRandomNPC(true, 1, 1, "BenchHuman_" + std::to_string(n), at, true);
  } else {
    AnimalManager::AddRadAnimal("BenchAnimal_", at);
  }
}

// Brings the roster to alive characters, active of them near the player.
void Populate(int alive, int active, const std::function<void()>& frame) {
  ClearCharacters();
  // Where every game begins: the yard in front of the high school.
  engine::Vec3 centre = Player::_t->position();
  int n = static_cast<int>(GameManager::_allNPCList.size());  // the fixed ones stay
  for (int i = 0; n < alive; ++i, ++n)
    AddCharacter(i, i < active ? RingPoint(centre, i, kNearRingM, kNearSpreadM)
                               : RingPoint(centre, i, kFarRingM, kFarSpreadM));
  for (int i = 0; i < kSettleFrames; ++i) frame();
}

}  // namespace

void PrintCrowdFigures(const std::function<void()>& frame) {
  if (!GameManager::_this || !Player::_this || !Player::_t) {
    std::printf("crowd_error=the game scene is not running\n");
    return;
  }
  struct Row {
    const char* name;
    int alive, active;
  };
  constexpr Row kSims[] = {{"sim_empty_ms", 0, 0}, {"sim_ms", 50, 30}, {"sim_crowd_ms", 130, 65}};
  engine::render::SetDrawing(false);
  for (const Row& r : kSims) {
    Populate(r.alive, r.active, frame);
    std::printf("%s=%.2f\n", r.name, MedianFrameMs(frame));
  }
  engine::render::SetDrawing(true);
  std::printf("crowd_ms=%.2f\n", MedianFrameMs(frame));
  std::printf("crowd_triangles=%lld\n", static_cast<long long>(engine::render::LastFrameStats().triangles));
}

}  // namespace bench
