/*
 * Opens and closes the quest and settings panels and ends camera mode, keeping the HUD and
 * GameManager::_isUI in step with what is shown. GameQuest::OnOff flips the panel and hands over
 * to StartQuest or EndQuest, which set the final state themselves and so also work when called
 * alone. The settings toggle reads the panel back after flipping it, so a missing panel counts as
 * closed.
 */
#include "game/hud/panel_toggles.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "game/hud/warp.h"
#include "game/npc/npc.h"
#include "game/online/reward_videos.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/scroll_list.h"
#include "game/shell/templates.h"
#include "game/world/game_manager.h"

namespace GameQuest {

void OnOff() {
  auto& q = GameManager::_Quest;
  if (!q) return;
  q->SetActive(!q->active_self());
  if (q->active_self())
    StartQuest();
  else
    EndQuest();
}

void StartQuest() {
  Com::Show(GameManager::_Quest);
  Com::DeleteAddBtn();
  Com::Hide(GameManager::_HeaderBasePanel);
  GameManager::HideAllUI(true);
  GameManager::HideGameUIBtn("");
  Quest::Show();
  Com::ShowFooterBanner();
  Com::Hide(GameManager::_MiniBtns);
  GameManager::_isUI = true;
}

void EndQuest() {
  Com::Hide(GameManager::_Quest);
  Com::Show(GameManager::_HeaderBasePanel);
  GameManager::ShowAllUI(true);
  GameManager::ShowGameUIBtn();
  if (Scroll::_prebScroll) engine::DestroyNow(Scroll::_prebScroll);
  Com::HideBanner();
  // The button goes back to white just when no reward is waiting; with a count of 1 its colour is
  // left as it is.
  if (Quest::GetQuestRewardCount() <= 0 && Com::_BtnQuest)
    Com::SetBtnColor(Com::_BtnQuest->Get<engine::ui::Button>(), {1, 1, 1, 1});
  GameManager::_isUI = false;
}

}  // namespace GameQuest

namespace GameSetting {

void OnOff() {
  Com::OnOffUI(Com::_Setting, "");
  bool shown = Com::_Setting && Com::_Setting->active_self();
  if (shown) {
    Com::DeleteAddBtn();
    GameManager::HideGameUIBtn("");
    GameManager::HideAllUI(true);
    Com::Hide(GameManager::_UI_Param);
    Com::ShowFooterLongBanner();
  }
  GameManager::_isUI = shown;
}

}  // namespace GameSetting

namespace GameManager {

void ShowReleaseBtnIcon(bool isShow) {
  // A hidden interface stays hidden: the icons come back with it.
  if (Com::_isHideUI) return;
  if (_Img_RELEASE) _Img_RELEASE->SetActive(isShow);
  if (_Img_UNITE) _Img_UNITE->SetActive(!isShow);
}

void EndCameraMode() {
  Com::Hide(_CameraBase);
  Com::_isCameraMode = false;
  engine::time::SetScale(1);
  // Where the camera stands on leaving camera mode becomes the player's new default camera
  // position.
  if (Com::_camera)
    if (auto cam = Com::_camera->object()) Player::_cameraPos_defo = cam->local_position();
  PauseAllNPC(false);
}

void PauseAllNPC(bool isPause) {
  for (auto& npc : _allNPCList) {
    // Characters without a live update timer are skipped, so a resume does not touch a timer that
    // has ended.
    if (!npc || !npc->_updateTween.alive()) continue;
    if (isPause)
      npc->_updateTween.Pause();
    else
      npc->_updateTween.Resume();
  }
}

void Component::WarpShow(bool isRandomForce, bool isHideWarp) { Warp::Show(isRandomForce, isHideWarp); }

}  // namespace GameManager
