/*
 * Ties the type names written in scene content to the component classes they create. The strings
 * are a contract with that content: renaming one here breaks the scenes using it, even if the
 * class keeps its name.
 */
#include "game/shell/register.h"

#include "engine/scene/scene.h"
#include "game/home/edit_manager.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "game/shell/predata.h"
#include "game/shell/scene_components.h"
#include "game/shell/shellui_register.h"
#include "game/shell/splash.h"

namespace game {

void RegisterShell() {
  engine::RegisterComponentType<Main::Component>("Main");
  engine::RegisterComponentType<Com::Component>("Com");
  engine::RegisterComponentType<Predata>("Predata");
  engine::RegisterComponentType<Splash>("Splash");
  engine::RegisterComponentType<MainScene>("MainScene");
  engine::RegisterComponentType<Loading>("Loading");
  engine::RegisterComponentType<SetFPS>("SetFPS");
  // The home scene's set-up sits on its "Script" beside the preloaded content.
  engine::RegisterComponentType<EditManager::Component>("EditManager");
  // Registers the shell's UI types too, so callers need one call.
  RegisterShellUi();
}

}  // namespace game
