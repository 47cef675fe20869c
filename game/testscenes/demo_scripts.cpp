/*
 * One component takes a fixed step every frame, the other loads a scene once created.
 */
#include "game/testscenes/demo_scripts.h"

#include "engine/scene/scene.h"

namespace game {

void Move::OnFrame() { owner().set_position(owner().position() + motion * kStepPerFrame); }

void gotoGameTest::OnCreated() { engine::LoadSceneAsync("Game"); }

}  // namespace game
