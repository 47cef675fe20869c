#include "game/register.h"

#include "game/characters/register.h"
#include "game/shell/register.h"
#include "game/testscenes/register.h"

namespace game {

engine::app::GameHooks Hooks() {
  engine::app::GameHooks hooks;
  hooks.first_scene = "Splash";
  hooks.register_types = [] {
    RegisterShell();
    RegisterCharacters();
    RegisterTestScenes();
  };
  return hooks;
}

}  // namespace game
