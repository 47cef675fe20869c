#include "game/hud/btn.h"

#include "game/npc/npc.h"

namespace Btn {

void MotionGreet(engine::Ref<NPC> /*targetNpc*/) {
  // TODO: what is missing: the greeting of the characters nearby.
}

void MotionGreetNPC(engine::Ref<NPC> /*npc*/) {
  // TODO: what is missing: one character greeting back.
}

void MotionFollow() {
  // TODO: what is missing: the motion together with the characters nearby.
}

void MotionHug() {
  // TODO: what is missing: the motion together with the characters nearby.
}

void MotionKiss() {
  // TODO: what is missing: the motion together with the characters nearby.
}

void MotionHandshake() {
  // TODO: what is missing: the motion together with the characters nearby.
}

void MotionSitDown() {
  // TODO: what is missing: the motion together with the characters nearby.
}

}  // namespace Btn
