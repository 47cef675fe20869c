// The first scene: a turning panda and "Loading" while the app starts, a pending reward is paid and
// the adverts are set up; then the home scene.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/props.h"

namespace engine::ui {
class Text;
}

class Splash : public engine::Component {
 public:
  std::string type_name() const override { return "Splash"; }
  void Load(const engine::Props&) {}
  void OnCreated() override;
  void OnFrame() override;
  // The next scene is lit as it was before the splash dimmed the room.
  void OnDestroy() override;
  // Loads the home scene.
  void DelayMethod();

  // The reward dialog's text for the given pending reward.
  static std::string RewardText(int coins, int gems, bool isEn);

 private:
  void GoToStart();
  void RewardDialog();
  void AfterAnalytics();
  void PollAnalytics();

  engine::Ref<engine::ui::Text> _txt;
  engine::Ref<engine::Object> _panda_t;
  int rewardCoin_ = 0;
  int rewardGem_ = 0;
  bool isReward_ = false;
  bool analyticsDone_ = false;
  double startTime_ = 0;
  float dayLight_ = 1;
};
