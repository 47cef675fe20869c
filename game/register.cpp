#include "game/register.h"

#include "game/characters/register.h"
#include "game/player/player.h"
#include "game/shell/register.h"
#include "game/testscenes/register.h"

namespace game {

engine::app::GameHooks Hooks() {
  engine::app::GameHooks hooks;
  hooks.first_scene = "Splash";
  hooks.window_icon = "Icons/icon_1";  // the school, as the installed desktop entry shows it
  hooks.register_types = [] {
    RegisterShell();
    RegisterCharacters();
    RegisterPlayer();
    RegisterTestScenes();
  };
  return hooks;
}

}  // namespace game
