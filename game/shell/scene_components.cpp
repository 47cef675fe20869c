/*
 * Three small components act on the scene that holds them: one requests the home scene as soon as
 * it is created, one sets the target frame rate, and one starts a load and moves a slider with its
 * progress.
 */
#include "game/shell/scene_components.h"

#include <algorithm>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/ui/slider.h"
#include "game/shell/main.h"

namespace {
constexpr float kLoadReady = 0.9f;  // what a scene load reports once it is read
}

void MainScene::OnCreated() { engine::LoadSceneAsync(std::string(Main::kHomeScene)); }

void Loading::Load(const engine::Props& p) {
  loadUIPath_ = p.String("loadUI");
  sliderPath_ = p.String("slider");
}

void Loading::OnStart() {
  if (!loadUIPath_.empty()) loadUI = engine::Find(loadUIPath_);
  if (!sliderPath_.empty())
    if (auto o = engine::Find(sliderPath_)) slider = o->Get<engine::ui::Slider>();
}

void Loading::NextScene() {
  if (loadUI) loadUI->SetActive(true);
  engine::Ref<Loading> self = this;
  async = engine::LoadSceneAsync("Load1");
  engine::StartRoutine(object(), [self]() -> float {
    if (!self || !self->async) return -1;
    // A progress of 0.45 gives 0.45 / 0.9 = 0.5; the clamp holds anything past 0.9 at 1.
    if (self->slider) self->slider->set_value(std::clamp(self->async->progress() / kLoadReady, 0.0f, 1.0f));
    return self->async->done() ? -1 : 0;
  });
}

void SetFPS::OnStart() { engine::time::SetTargetFrameRate(kFrameRate); }
