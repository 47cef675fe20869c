// The game screen's fixed buttons: the parameter bar, the action bar, the mini-button bar with its
// three pages, the game-over screen and the close buttons of the panels.
#include "game/hud/btn.h"

#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/hud/panel_toggles.h"
#include "game/hud/warp.h"
#include "game/npc/faces.h"
#include "game/online/banner_manager.h"
#include "game/online/links.h"
#include "game/online/reward_videos.h"
#include "game/online/web_pages.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/anime_txt.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/lang.h"
#include "game/shell/main.h"
#include "game/shell/scene_objects.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/temp_save.h"
#include "game/shell/templates.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"

namespace Btn {
namespace {

// Gives the game screen's fixed buttons their actions. InitGameBtn binds handlers to scene paths,
// opening some hidden panels for a moment to do so, and hands one shared Context to the mini bar's
// handlers, which switch between its motion, camera and face pages. The handlers act mostly
// through the static state of GameManager, Player and Com. Work that has to wait, such as sharing,
// leaving or retiring, goes on in timer, dialog or advert callbacks, so values needed later are
// captured at the press.
constexpr int kShareReward = 50;
constexpr float kShareRewardDialogSec = 3;
constexpr float kShareStepSec = 0.1f, kShareRewardStepSec = 0.2f;
// Going home and retiring ask for an interstitial only above this gap: 61 seconds since the last
// one brings an advert, exactly 60 does not.
constexpr float kInterstitialGapSec = 60;
constexpr float kLeaveSec = 0.017f;
constexpr float kCameraStep = 0.1f;
constexpr float kFirstUseNoticeSec = 5;
constexpr float kForceMobileAdsUntilSec = 720;
// Only the total in the face label; stepping through the faces is left to GameManager::ChangeFace.
constexpr int kFaceCount = 8;
constexpr const char* kGameOver = "/GameRoot/GameOverParent/GameOver/";
constexpr const char* kMini = "/GameRoot/UI/MiniBtns/";
constexpr const char* kMiniContent = "/GameRoot/UI/MiniBtns/ScrollViewOther/Viewport/Content/";

using Lang::Say;

void WhiteNotice(const std::string& text) {
  Com::AddAnimeTxt("<color=#FFFFFF>" + text + "</color>", 0.16f, 4, 0, true, false, 0, 0.7f, false);
}

// ---- Calls into the fighting, fusion and game-over work of the neighbours' topics.

void Attack() {
  if (Player::_this) Player::_this->AttackPlayer();
}

void NextFormation() { Player::SetFormation(-1, true); }

void Retry() { GameManager::ShowRetryBanner(); }

void EndGameNow() {
  // Hit points and the dead flag are set first, so the damage panel and the game-over screen are
  // called with the player already dead.
  Player::_hp = 0;
  Player::_isDead = true;
  // The red panel at full strength, as at any fall.
  Player::setDamagePanel();
  GameManager::ShowGameOver({}, "", false);
}

void LoadingToHome() { GameManager::ShowLoadingGameToEdit(); }

void ShowAddCharaPanel() { GameManager::ShowAddCharaPanel(); }

// ---- The set-up's shared state: the share reward and the mini bar's pages.
struct Context {
  // Filled once by InitGameBtn. The mini bar's handlers hold the Context through a shared pointer,
  // so it lives on after the set-up returns, and a page missing from the scene stays an empty
  // reference.
  engine::Ref<engine::Object> tabMotion, tabCamera, tabFace;
  engine::Ref<engine::ui::Text> faceNoTxt;
};

void CheckShareReward() {
  std::string today = Com::GetDateStr();
  // One reward per date string: a further share on the same date returns here without coins or a
  // dialog.
  if (Com::LoadLocal("lastShareRewardDate") == today) return;
  // Read before the coins are added, because the dialog shows both amounts: 120 stored coins give
  // "120 → 170coin".
  int prebCoin = Com::LoadLocalInt("coin", 0);
  Com::AddLocal("coin", kShareReward);
  // The date is stored at once, not when the dialog opens, so a second share within those 3
  // seconds pays nothing.
  Com::SaveLocal("lastShareRewardDate", today);
  Com::SetTimeout(
      [prebCoin] {
        std::string msg = Say("シェアしに行ってくれたお礼に、コインを", "谢谢你的分享，你得到了 ") +
                          std::to_string(kShareReward) + Say("枚ゲットしました！", " 金币!") + "\n\n" +
                          std::to_string(prebCoin) + " → " + std::to_string(prebCoin + kShareReward) + "coin";
        Com::ShowDialog(msg, [] {
          Com::UpdateCoinTxt();
          Sound::SndSE("SE_regi");
        });
      },
      kShareRewardDialogSec);
}

void SetGameOverVisible(bool isVisible) {
  for (const char* name :
       {"BtnShare", "BtnHome", "BtnRetry", "BtnGameOverRate", "BtnYouTube", "ImageBorder", "Panel"})
    if (auto m = engine::Find(std::string(kGameOver) + name)) m->SetActive(isVisible);
}

void GameOverShare() {
  // The buttons go first and the share follows 0.1 seconds later, which gives the screen time to
  // redraw without them. They come back after another 0.1 seconds.
  SetGameOverVisible(false);
  Com::SetTimeout(
      [] {
        CheckShareReward();
        Com::Share();
        Com::SetTimeout([] { SetGameOverVisible(true); }, kShareStepSec);
      },
      kShareStepSec);
}

void InGameShare() {
  engine::time::SetScale(1);
  Sound::SndSE("SE_camera");
  // Both states must be read before the hiding below. They travel by value through the two timers,
  // so a part that was already hidden before the share is still hidden after it.
  bool isVisibleUI = GameManager::_UI && GameManager::_UI->active_self();
  bool isGameBtnUI = GameManager::_GameBtn && GameManager::_GameBtn->active_self();
  Com::Hide(GameManager::_UI);
  Com::Hide(GameManager::_GameBtn);
  Com::RemoveAllAnimeTxt();
  Com::Hide(GameManager::_CameraBase);
  Com::SetTimeout(
      [isVisibleUI, isGameBtnUI] {
        Com::Share();
        Com::SetTimeout(
            [isVisibleUI, isGameBtnUI] {
              CheckShareReward();
              if (GameManager::_UI) GameManager::_UI->SetActive(isVisibleUI);
              if (GameManager::_GameBtn) GameManager::_GameBtn->SetActive(isGameBtnUI);
              // Comes last, once the two interface parts have their earlier visibility back.
              GameManager::EndCameraMode();
            },
            kShareRewardStepSec);
      },
      kShareStepSec);
}

void CloseSeiseki() {
  Com::Hide(GameManager::_Seiseki);
  GameManager::ShowAllUI(true);
  GameManager::ShowGameUIBtn();
  Com::Show(GameManager::_UI_Param);
  // Retire sets the same flag while its dialog is open; closing the panel clears it along with
  // bringing the game's buttons back.
  GameManager::_isUI = false;
  Com::HideBanner();
}

void Berserk() {
  Sound::SndSE("SE_pon");
  // The button is a toggle: a press while the avatar is a rag doll ends that state and leaves, so
  // the explanation below can appear only on a press that starts it.
  if (Player::_this && Player::_this->_isRagDoll) return GameManager::RemoveRagDoll({}, {});
  GameManager::SetRagDoll(Player::_fbx, Player::_this);
  if (Com::Storage().Has("endBerserkDialog")) return;
  // Stored before the dialog opens, so the explanation comes once and not at each later press.
  Com::SaveLocal("endBerserkDialog", "1");
  Com::ShowDialogFade(
      Say("<size=18>バーサクボタンを押すと、ゴム人間になったり、エターナル大回転したりします！</size>",
          "<size=18>当您按下 狂暴 按钮时, 你将变成橡皮人，或者不停的旋转!</size>"),
      {}, kFirstUseNoticeSec);
}

void JumpBtn() {
  // The hint does not use up the press: the first jump happens too, below.
  if (!Com::Storage().Has("endJumpInfoDialog")) {
    Com::SaveLocal("endJumpInfoDialog", "1");
    Com::ShowDialogFade(Say("<size=18>ジャンプは連続でできます！</size>", "<size=18>你可以连续跳跃!</size>"),
                        {}, kFirstUseNoticeSec);
  }
  Player::Jump(false);
}

// Leaving from the game-over screen: the scene counter moves on first, so the game's chains end.
void Leave() {
  // The advert may come back after its home scene is gone; then there is nothing to leave.
  if (!Main::_isGame || !Main::_Main) return;
  ++Com::_phase;
  Main::_Main->LoadEdit();
}

void HomeFromGameOver() {
  Com::_isLoadStart = true;
  Com::Hide(GameManager::_GameOver);
  Com::HideBanner();
  // Used both as the advert's callback and directly. It only sets a timer, so without an advert
  // LoadingToHome below puts up the loading screen before Leave changes the scene.
  auto leaveSoon = [] { Com::SetTimeout(Leave, kLeaveSec); };
  if (BannerManager::GetLastInterstitialDiffSec() > kInterstitialGapSec) {
    BannerManager::ShowInterstitialBanner(leaveSoon, true, true, false, false, 0);
  } else {
    Com::ShowFooterBanner();
    leaveSoon();
  }
  LoadingToHome();
}

// The common end of both ways to retire, called directly or by the advert. The interface flag that
// Retire set is cleared here, since the cancel callback does not run on this path.
void FinishRetire() {
  Com::AddLocal("retire", 1);
  LoadingToHome();
  if (Main::_Main) Main::_Main->LoadEdit();
  GameManager::_isUI = false;
}

void Retire() {
  Player::WalkEnd();
  // Stays set while the question is open; FinishRetire clears it after a yes, the last callback
  // after a no.
  GameManager::_isUI = true;
  Com::DeleteAddBtn();
  Com::ShowFooterLongBanner();
  Com::ShowDialog(
      "<size=24>" +
          Say("リタイヤしてホームに戻りますか？\n\n\n<size=15>※アバターを再選択できます</size>",
              "你想回到首页吗?\n\n\n<size=15>您将能够选择角色.</size>") +
          "</size>",
      [] {
        Com::_isLoadStart = true;
        Com::HideBanner();
        Sound::SndBGM("BGM_gameover");
        if (BannerManager::GetLastInterstitialDiffSec() > kInterstitialGapSec) {
          // Put up before the advert is requested, as FinishRetire and its own loading screen wait
          // for the advert's callback.
          Com::AddChild("Prefab/SimpleLoading");
          Com::ShowInterstitialBanner({}, FinishRetire);
        } else {
          FinishRetire();
        }
      },
      true,
      [] {
        Com::HideBanner();
        GameManager::_isUI = false;
      });
}

void DeadBtn() {
  // The very first press only explains the button and stores that it did; each later one ends the
  // game at once, without a question.
  if (!Com::Storage().GetBool("isNotFirstBtnDead", false)) {
    Com::ShowDialog(Say("このボタンを押すと昇天します。\n次から本当に即昇天します。",
                        "这个按钮是强制游戏结束按钮.\n按下后立即结束游戏."));
    Com::Storage().SetBool("isNotFirstBtnDead", true);
    Com::SaveStore();
    return;
  }
  EndGameNow();
}

void MoveCamera(engine::Vec3 d) {
  if (!Com::_camera) return;
  auto cam = Com::_camera->object();
  cam->set_local_position(cam->local_position() + d);
}

void Dash() {
  Sound::SndSE("SE_dash");
  if (Player::_this) Player::_this->_isDash = true;
  // The button disappears with the press, so a dash cannot be started again from it until
  // something shows it once more.
  if (auto gm = GameManager::_this; gm && gm->_BtnDash) gm->_BtnDash->SetActive(false);
  Quest::SaveQuestData("doDash");
}

void Save() {
  Com::SaveTemp(false);
  // An advert is requested now if none is ready, so it can load while the player reads the dialog
  // whose callback shows it.
  if (!BannerManager::IsLoaded_interstitial()) BannerManager::LoadInterstitial();
  BannerManager::ShowFooterBanner();
  Sound::SndSE("SE_kira");
  Com::ShowDialog(Say("<size=30>場所をセーブしました！</"
                      "size>\n\n<size=16>"
                      "ボス系キャラの残りHPも保存しました\nクエストやコインや石は常に保存されています</size>",
                      "<size=30>已保存!</size>\n\n<size=16>Boss角色剩余的生命值已保存\n任务, "
                      "金币和宝石也已保存\n甚至连点心时间也保存下来了.</size>"),
                  [] {
                    BannerManager::HideBanner();
                    // Measured when the dialog calls back, not when the save was made: 719 seconds
                    // of game time still count as early, 720 do not.
                    bool early = engine::time::Game() < kForceMobileAdsUntilSec;
                    BannerManager::ShowInterstitialBanner({}, false, true, early, false,
                                                          int(kInterstitialGapSec));
                  });
}

// Shows the page that equals the given reference and hides the others. Pages that were not found
// are skipped, and an empty reference hides every page there is.
void ShowOnly(const std::shared_ptr<Context>& c, const engine::Ref<engine::Object>& page) {
  for (auto* m : {&c->tabMotion, &c->tabCamera, &c->tabFace})
    if (*m) (*m)->SetActive(*m == page);
}

void ShowTabMotion(const std::shared_ptr<Context>& c) {
  ShowOnly(c, c->tabMotion);
  auto label = [](const char* btn, const char* jp, const char* en) {
    // The labels are found relative to the mini bar, so without the bar they are left alone.
    if (GameManager::_MiniBtns)
      Com::SetTxt(std::string(btn) + "/Text", Com::_isEn ? en : jp, GameManager::_MiniBtns);
  };
  label("BtnTabMotion", "<size=14>モーション</size>", "动作");
  label("BtnTabCamera", "<size=16>カメラ</size>", "视角");
  label("BtnTabFace", "<size=16>表情</size>", "表情");
  label("BtnTabAdd", "<size=16>追加</size>", "添加");
}

void FaceText(const std::shared_ptr<Context>& c) {
  if (c->faceNoTxt)
    c->faceNoTxt->set_text(Say("表情：", "表情类型:") + std::to_string(GameManager::PlayerFaceIndex() + 1) +
                           "/" + std::to_string(kFaceCount));
}

void StepFace(const std::shared_ptr<Context>& c, int add) {
  // Only a human avatar steps through faces, forwards with 1 and backwards with -1; others get the
  // notice and keep their face and label.
  if (Player::_this && Player::_this->_isHuman) return GameManager::ChangeFace(true, c->faceNoTxt, add);
  WhiteNotice(Say("表情は人物キャラ\nのみ変更できます", "人类角色\n只能改变\n面部表情."));
}

void BindMiniBar(const std::shared_ptr<Context>& c) {
  std::string content = kMiniContent;
  Com::Btn("/GameRoot/UI/GameBtn/BtnAction", [c] {
    // Toggles the bar, while the game buttons are hidden on either press; the close button below
    // is what brings them back.
    if (auto& m = GameManager::_MiniBtns) m->SetActive(!m->active_self());
    Com::Hide(GameManager::_GameBtn);
    ShowTabMotion(c);
    Com::DeleteAddBtn();
  });
  Com::Btn(std::string(kMini) + "BtnTabMotion", [c] { ShowTabMotion(c); });
  Com::Btn(std::string(kMini) + "BtnTabCamera", [c] {
    GameManager::_isUI = false;
    ShowOnly(c, c->tabCamera);
    Com::_isCameraMode = false;
  });
  Com::Btn(std::string(kMini) + "BtnTabFace", [c] {
    GameManager::_isUI = false;
    ShowOnly(c, c->tabFace);
    FaceText(c);
  });
  Com::Btn(content + "TabFace/BtnNextFace", [c] { StepFace(c, 1); });
  Com::Btn(content + "TabFace/BtnPrebFace", [c] { StepFace(c, -1); });
  Com::Btn(std::string(kMini) + "BtnTabAdd", ShowAddCharaPanel);
  Com::Btn(std::string(kMini) + "BtnTabClose", [c] {
    GameManager::_isUI = false;
    Com::Hide(GameManager::_MiniBtns);
    Com::Show(GameManager::_GameBtn);
    // Puts the motion page back, so the bar does not keep the camera or face page for its next
    // opening.
    ShowOnly(c, c->tabMotion);
  });
}

void BindCameraButtons() {
  struct Move {
    const char* name;
    engine::Vec3 d;
  };
  // Each button is one step along one axis, and zooming is a move along z, not a change of the
  // field of view.
  const Move moves[] = {
      {"BtnMiniZoomIn", {0, 0, kCameraStep}},      {"BtnMiniZoomOut", {0, 0, -kCameraStep}},
      {"BtnMiniCameraUp", {0, kCameraStep, 0}},    {"BtnMiniCameraDown", {0, -kCameraStep, 0}},
      {"BtnMiniCameraLeft", {-kCameraStep, 0, 0}}, {"BtnMiniCameraRight", {kCameraStep, 0, 0}}};
  for (const Move& m : moves) {
    // Copied for the handler, which outlives this local table.
    engine::Vec3 d = m.d;
    Com::Btn(std::string(kMiniContent) + "TabCamera/" + m.name, [d] { MoveCamera(d); });
  }
}

// Binds the buttons inside a hidden panel by name: the panel shows while they are found.
void BindInside(engine::Ref<engine::Object> panel, const char* name, std::function<void()> action) {
  // The panel ends up hidden whatever its state was before, so this belongs to the set-up and not
  // to a moment when the panel may be open.
  Com::Show(panel);
  Com::Btn(name, std::move(action));
  Com::Hide(panel);
}

// A panel opened from the HUD first ends the avatar's walk.
std::function<void()> StopThen(void (*open)()) {
  // Captures a plain function pointer, so nothing has to be kept alive for the button.
  return [open] {
    Player::WalkEnd();
    open();
  };
}

}  // namespace

void InitGameBtn() {
  auto c = std::make_shared<Context>();
  InitSettingBtn("/GameRoot/UI/UI_Setting/Setting/");
  Com::Btn(std::string(kGameOver) + "BtnYouTube", [] { Com::GetURL(Com::_URL_YouTube); });
  Com::Btn(std::string(kGameOver) + "BtnShare", GameOverShare, false);
  Com::Btn(std::string(kMiniContent) + "TabCamera/BtnShareMini", InGameShare);
  Com::Btn("/GameRoot/UI/UI_Param/BtnShare", InGameShare, false);
  BindInside(GameManager::_Seiseki, "BtnCloseSeiseki", CloseSeiseki);
  Com::Btn("/GameRoot/UI/UI_Param/BtnSeiseki", StopThen(Com::ShowSeiseki));
  Com::Btn("/GameRoot/UI/UI_Param/BtnRanking", StopThen(Com::ShowRanking));
  Com::Btn("/GameRoot/UI/GameBtn/BtnVirus", Berserk, false);
  Com::Btn("/GameRoot/UI/GameBtn/BtnJump", JumpBtn, false);
  Com::Btn("/GameRoot/UI/GameBtn/BtnAttack", Attack, false);
  Com::Btn("/GameRoot/UI/GameBtn/BtnFormation", NextFormation, false);
  Com::Btn(std::string(kGameOver) + "BtnGameOverRate", onRate);
  Com::Btn(std::string(kGameOver) + "BtnHome", HomeFromGameOver);
  Com::Btn(std::string(kGameOver) + "BtnRetry", Retry);
  Com::Btn("/GameRoot/UI/UI_Param/BtnSetting", StopThen(GameSetting::OnOff));
  Com::Btn("/GameRoot/UI/UI_Param/BtnQuest", StopThen(GameQuest::OnOff));
  Com::Btn("/GameRoot/UI/UI_Param/BtnWarp", [] {
    Player::WalkEnd();
    // One button both opens and closes the warp panel, so the panel's own visibility decides
    // which.
    if (GameManager::_Warp && GameManager::_Warp->active_self())
      Warp::Hide();
    else
      Warp::Show(false, false);
  });
  Com::Btn("/GameRoot/UI/UI_Param/BtnRetire", Retire);
  BindInside(GameManager::_Warp, "BtnCloseWarp", Warp::Hide);
  BindInside(GameManager::_Quest, "BtnCloseQuest", GameQuest::OnOff);
  Com::Show(Com::_Setting);
  Com::Hide(GameManager::_BtnGattai);
  Com::Btn("/GameRoot/UI/UI_Param/BtnCoinAdd", [] {
    Player::WalkEnd();
    Com::ShowRewardBanner({}, true, false);
  });
  Com::Btn(std::string(kMini) + "BtnDead", DeadBtn);
  BindCameraButtons();
  std::string content = kMiniContent;
  // All three pages are looked up before the camera and face pages are hidden below, which leaves
  // the motion page as the starting one.
  c->tabMotion = engine::Find(content + "TabMotion");
  c->tabCamera = engine::Find(content + "TabCamera");
  c->tabFace = engine::Find(content + "TabFace");
  if (auto t = engine::Find(content + "TabFace/FaceNoTxt"))
    c->faceNoTxt = t->GetInChildren<engine::ui::Text>(true);
  Com::Hide(c->tabCamera);
  Com::Hide(c->tabFace);
  BindMiniBar(c);
  Com::Hide(Com::_Setting);
  InitMotionBtn();
  // Bound through the object that GameManager holds, the same one Dash hides, and not through a
  // scene path.
  if (auto gm = GameManager::_this; gm && gm->_BtnDash) Com::Btn(gm->_BtnDash, Dash, false);
  Com::Btn("/GameRoot/UI/GameBtn/BtnSave", Save);
}

}  // namespace Btn
