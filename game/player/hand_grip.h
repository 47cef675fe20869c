// The point where the avatar's hand holds things. Our rigs have no wrist bone: the drawn hand moves
// with the forearm, and the rig's finger node sits at the edge of the hand or a little off it. The
// grip goes into the middle of the drawn hand instead and, as a hand holding a cup would, keeps
// what it holds upright while the forearm swings.
#pragma once

#include "engine/core/component.h"
#include "engine/core/object.h"

class HandGrip : public engine::Component {
 public:
  std::string type_name() const override { return "HandGrip"; }

  // Moves the rig's hand node into the middle of the drawn hand nearest to it, on the bone that
  // carries that hand, and keeps it upright from then on. False, leaving the node where it is, on
  // a model without skin.
  static bool Fit(engine::Ref<engine::Object> hand, engine::Ref<engine::Object> model);

  void OnLateFrame() override;

 private:
  void StandUp();

  engine::Ref<engine::Object> model_;
};
