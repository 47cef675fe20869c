/*
 * Ties the component classes of these scenes to the names that content uses for them. Each string
 * equals the class's own type_name(), so the two must change together, and a new test component
 * needs its own line here.
 */
#include "game/testscenes/register.h"

#include "engine/scene/scene.h"
#include "game/testscenes/banner_test.h"
#include "game/testscenes/demo_scripts.h"
#include "game/testscenes/follow_camera.h"
#include "game/testscenes/model_layout.h"
#include "game/testscenes/share_test.h"

namespace game {

void RegisterTestScenes() {
  engine::RegisterComponentType<BannerTest>("BannerTest");
  engine::RegisterComponentType<ShareController>("ShareController");
  engine::RegisterComponentType<ShareManager>("ShareManager");
  engine::RegisterComponentType<TestAnimalImg>("TestAnimalImg");
  engine::RegisterComponentType<CameraController2>("CameraController2");
  engine::RegisterComponentType<Move>("Move");
  engine::RegisterComponentType<gotoGameTest>("gotoGameTest");
}

}  // namespace game
