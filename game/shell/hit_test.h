// Relays for scene objects that are not game components themselves: HitTest passes on the start and
// end of contacts (optionally only those with the player's box), BasicEvent the moments an object
// comes into view and leaves it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/props.h"

class HitTest : public engine::Component {
 public:
  using ContactCallback = std::function<void(const engine::Contact&)>;

  std::string type_name() const override { return "HitTest"; }
  void Load(const engine::Props&) {}
  void OnContactBegin(const engine::Contact& c) override;
  void OnContactEnd(const engine::Contact& c) override;

  // Any contact begins and ends, then the same for contacts with the player's box only.
  ContactCallback _callBack, _callBack2, _callBack_playerTouch, _callBack_playerTouch2;

  // A relay on m0, or on the shown object findName: callBack (after onCollisionParam) when the player
  // (isPlayerTouch) or anything arrives, callBack2 when it leaves. None when there is no such object.
  static engine::Ref<HitTest> Add(std::string_view findName, std::function<void()> callBack,
                                  bool isPlayerTouch = true, std::function<void()> callBack2 = {},
                                  ContactCallback onCollisionParam = {}, engine::Ref<engine::Object> m0 = {});
};

class BasicEvent : public engine::Component {
 public:
  std::string type_name() const override { return "BasicEvent"; }
  void Load(const engine::Props&) {}
  void OnVisible() override;
  void OnInvisible() override;

  std::function<void()> _callBack_OnBecameVisible, _callBack_OnBecameInvisible;
};

namespace Com {

// A relay on m that calls callBack at every contact begin; it adds no body.
engine::Ref<HitTest> AddHitTest(engine::Ref<engine::Object> m, HitTest::ContactCallback callBack);

}  // namespace Com
