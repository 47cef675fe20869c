#include "game/player/hand_grip.h"

#include "engine/render/skin_pin.h"

namespace {

// How much of the forearm's far end is the drawn hand, metres.
constexpr float kHandLength = 0.08f;

}  // namespace

bool HandGrip::Fit(engine::Ref<engine::Object> hand, engine::Ref<engine::Object> model) {
  if (!hand || !model || !engine::render::PinToFarEnd(hand, model, kHandLength)) return false;
  auto grip = hand->Get<HandGrip>();
  if (!grip) grip = hand->Add<HandGrip>();
  grip->model_ = model;
  grip->StandUp();
  return true;
}

// Runs after the animation has posed the arm, before the frame is drawn.
void HandGrip::OnLateFrame() { StandUp(); }

// Upright and facing the way the body faces: only when the whole body tips over does what the
// hand holds tip with it.
void HandGrip::StandUp() {
  if (model_) owner().set_rotation(model_->rotation());
}
