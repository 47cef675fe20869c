#include "game/register.h"

namespace game {

engine::app::GameHooks Hooks() {
  engine::app::GameHooks hooks;
  hooks.first_scene = "Splash";
  hooks.register_types = [] {};
  return hooks;
}

}  // namespace game
