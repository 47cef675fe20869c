// A developer scene for the advert manager: one button shows an interstitial, its caption tells when
// the advert was asked for and when it came back, and a footer banner stays below.
#pragma once

#include "engine/core/component.h"
#include "engine/core/props.h"

namespace game {

class BannerTest : public engine::Component {
 public:
  std::string type_name() const override { return "BannerTest"; }
  void Load(const engine::Props&) {}

  void OnStart() override;
  bool handles_pause() const override { return true; }
  void OnPause(bool paused) override;
  void OnSuspend();

  bool _isSuspended = true;

 private:
  void OnTest();
};

}  // namespace game
