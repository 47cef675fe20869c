/*
 * Registers eight of the shell's component types, each under its own class name, so that content
 * can ask for them by string. Renaming a class must leave its string alone, or content that uses
 * the old name no longer finds it.
 */
#include "game/shell/shellui_register.h"

#include "engine/scene/scene.h"
#include "game/shell/camera_clearance.h"
#include "game/shell/cover_transparent.h"
#include "game/shell/hit_test.h"
#include "game/shell/image_effects.h"
#include "game/shell/projectiles.h"
#include "game/shell/render_quality.h"

namespace game {

void RegisterShellUi() {
  engine::RegisterComponentType<HitTest>("HitTest");
  engine::RegisterComponentType<EffectManager>("EffectManager");
  engine::RegisterComponentType<BasicEvent>("BasicEvent");
  engine::RegisterComponentType<LowResolutionCamera>("LowResolutionCamera");
  engine::RegisterComponentType<SCCameraCoverTransparent>("SCCameraCoverTransparent");
  engine::RegisterComponentType<CameraClearance>("CameraClearance");
  engine::RegisterComponentType<BlurMask>("BlurMask");
  engine::RegisterComponentType<ImageFilter>("ImageFilter");
}

}  // namespace game
