#include "game/hud/btn.h"

#include "game/npc/npc.h"

namespace Btn {

void MotionDefault() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionEat() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionDrink() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionSwim() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionZombie() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionMummy() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionDance() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionHandstand() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionScared() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionPlane() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionSeiza() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionBansyo() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionSleep() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionCrawl() {
  // TODO: what is missing: the motion panel's motion.
}

void MotionDrunk() {
  // TODO: what is missing: the motion panel's motion.
}

}  // namespace Btn
