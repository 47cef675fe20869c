#include "game/hud/btn.h"

#include "engine/core/object.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/main.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/online/banner_manager.h"
#include "game/world/game_manager.h"

namespace Btn {
namespace {

const char* RetireText() {
  return Com::_isEn ? "你想回到首页吗?\n\n\n<size=15>您将能够选择角色.</size>"
                    : "リタイヤしてホームに戻りますか？\n\n\n<size=15>※アバターを再選択できます</size>";
}

void FinishRetire() {
  Com::AddLocal("retire", 1);
  if (Main::_Main) Main::_Main->LoadEdit();
  GameManager::_isUI = false;
}

void Retire() {
  Player::WalkEnd();
  GameManager::_isUI = true;
  Com::DeleteAddBtn();
  BannerManager::ShowFooterBanner();
  Com::ShowDialog(
      std::string("<size=24>") + RetireText() + "</size>",
      [] {
        Com::_isLoadStart = true;
        BannerManager::HideBanner();
        Sound::SndBGM("BGM_gameover");
        // TODO: what is missing: the interstitial before leaving (online services).
        FinishRetire();
      },
      true,
      [] {
        BannerManager::HideBanner();
        GameManager::_isUI = false;
      });
}

void Dash() {
  Sound::SndSE("SE_dash");
  if (Player::_this) Player::_this->_isDash = true;
  if (auto gm = GameManager::_this; gm && gm->_BtnDash) gm->_BtnDash->SetActive(false);
  Quest::SaveQuestData("doDash");
}

}  // namespace

void InitGameBtn() {
  Com::Btn(
      "/GameRoot/UI/GameBtn/BtnJump", [] { Player::Jump(false); }, false);
  Com::Btn("/GameRoot/UI/UI_Param/BtnRetire", Retire);
  if (auto gm = GameManager::_this; gm && gm->_BtnDash) Com::Btn(gm->_BtnDash, Dash, false);
  if (auto gm = GameManager::_this; gm && gm->_BtnFormation)
    Com::Btn(gm->_BtnFormation, [] { Player::SetFormation(-1, true); });
  // TODO: what is missing: the settings, quest, warp, report-card, ranking, share, attack,
  // action-menu, save, berserk, mini-bar and game-over buttons.
}

}  // namespace Btn
