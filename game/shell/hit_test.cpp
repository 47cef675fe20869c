/*
 * Turns engine contact and visibility events into plain callbacks. HitTest::Add finds or takes an
 * object, makes sure it has a body, and stores wrapped callbacks in either the general pair or the
 * player pair; OnContactBegin and OnContactEnd then call whichever are set. Com::AddHitTest fills
 * only the general begin slot.
 */
#include "game/shell/hit_test.h"

#include <utility>

#include "engine/core/object.h"
#include "engine/physics/rigidbody.h"
#include "game/player/player.h"

namespace {

// By identity: the collider type is the physics engine's own.
bool IsPlayersBox(const engine::Contact& c) {
  // An unset player collider has id 0; without this test it could equal a contact whose own
  // collider is unset.
  return Player::_Collider.id() != 0 && c.other_collider == Player::_Collider;
}

}  // namespace

void HitTest::OnContactBegin(const engine::Contact& c) {
  if (_callBack) _callBack(c);
  if (_callBack_playerTouch && IsPlayersBox(c)) _callBack_playerTouch(c);
}

void HitTest::OnContactEnd(const engine::Contact& c) {
  if (_callBack2) _callBack2(c);
  if (_callBack_playerTouch2 && IsPlayersBox(c)) _callBack_playerTouch2(c);
}

engine::Ref<HitTest> HitTest::Add(std::string_view findName, std::function<void()> callBack,
                                  bool isPlayerTouch, std::function<void()> callBack2,
                                  ContactCallback onCollisionParam, engine::Ref<engine::Object> m0) {
  // m0 wins over findName, which is then not searched for.
  engine::Ref<engine::Object> target = m0 ? m0 : engine::Find(findName);
  if (!target) return {};
  // A body frozen on every axis stays where it is and still reports its contacts; one already there
  // (a prop that falls) is left as it is.
  if (!target->Get<engine::Rigidbody>()) {
    engine::Ref<engine::Rigidbody> body = target->Add<engine::Rigidbody>();
    body->set_use_gravity(false);
    body->set_constraints(engine::kFreezeAll);
  }
  engine::Ref<HitTest> relay = target->Add<HitTest>();
  ContactCallback begin = [onCollisionParam = std::move(onCollisionParam),
                           callBack = std::move(callBack)](const engine::Contact& c) {
    if (onCollisionParam) onCollisionParam(c);
    if (callBack) callBack();
  };
  ContactCallback end;
  // Without callBack2, end stays empty and OnContactEnd skips it. Wrapping an empty function would
  // pass that test and throw when called.
  if (callBack2) end = [callBack2 = std::move(callBack2)](const engine::Contact&) { callBack2(); };
  // One relay gets one pair, so a player relay stays quiet for other contacts.
  if (isPlayerTouch) {
    relay->_callBack_playerTouch = std::move(begin);
    relay->_callBack_playerTouch2 = std::move(end);
  } else {
    relay->_callBack = std::move(begin);
    relay->_callBack2 = std::move(end);
  }
  return relay;
}

void BasicEvent::OnVisible() {
  if (_callBack_OnBecameVisible) _callBack_OnBecameVisible();
}

void BasicEvent::OnInvisible() {
  if (_callBack_OnBecameInvisible) _callBack_OnBecameInvisible();
}

namespace Com {

engine::Ref<HitTest> AddHitTest(engine::Ref<engine::Object> m, HitTest::ContactCallback callBack) {
  if (!m) return {};
  engine::Ref<HitTest> relay = m->Add<HitTest>();
  relay->_callBack = std::move(callBack);
  return relay;
}

}  // namespace Com
