// The electric-town street beyond the campus gate is always open: every game clears the stored
// "closed" flag that the warp panel reads and takes the wall out of the way.
#include "engine/core/object.h"
#include "game/shell/stored_settings.h"
#include "game/world/game_manager.h"

namespace GameManager {

void Component::InitAkiba() {
  Com::Storage().SetBool("hideAkiba", false);
  Com::SaveStore();
  if (auto wall = engine::Find("AkibaStartWall")) wall->SetActive(false);
}

}  // namespace GameManager
