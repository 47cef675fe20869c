// The player's fall: the free revival of the very first game, the game-over screen, the paid retry and
// the loading screen before going home.
#include <array>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/tween/timer.h"
#include "engine/ui/fade_group.h"
#include "engine/ui/joystick.h"
#include "engine/ui/text.h"
#include "game/hud/panel_toggles.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/shell/action_buttons.h"
#include "game/shell/anime_txt.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/online/reward_videos.h"
#include "game/online/save_summary.h"
#include "game/world/game_manager.h"

namespace GameManager {
namespace {

constexpr float kRetryInvincibleSec = 4;
constexpr int kBattleMusicSec = 15;
constexpr float kRevivedTextSec = 0.3f;
constexpr float kButtonsSec = 0.5f;
constexpr float kLongBannerSec = 1;
constexpr float kTitleFadeDelaySec = 1, kTitleFadeSec = 1;
constexpr float kDeadFadeSec = 0.1f;
// A retry close to the snack break moves it to 59 s away, so the break never lands on the revival.
constexpr float kSnackGuardSec = 60;
constexpr float kSnackAfterRetrySec = 241;
// The game-over screen's notice of the video to come rises in the open band between its title and its
// buttons (canvas y), and is read this long before the offer opens over it.
constexpr float kNoCoinNoticeTop = 8;
constexpr float kNoCoinReadSec = 2;
// Over the pale game-over panel a see-through white notice all but vanishes: it is drawn solid there.
constexpr float kNoCoinNoticeAlpha = 1;

struct Hint {
  const char* jp;
  const char* alt;
};
constexpr std::array<Hint, 6> kHints = {{
    {"いろんな動物をさがして、クエストをクリアしよう！", "找到各种动物，完成任务!"},
    {"コインを貯めて色んなキャラを使ってみよう！", "让我们来赚取金币，使用不同的角色!"},
    {"動物やクラスメートと合体してみよう！", "让我们与动物和同学融合!"},
    {"いろんな衣装を着てみよう！", "让我们穿上各种各样的服装!"},
    {"クエストクリアや動画視聴でコインがもらえるよ！", "你可以通过完成任务和观看广告得到金币!"},
    {"1日1回どうぶつログボがもらえるよ！！", "您一天将收到一个登陆奖励! !"},
}};

void SetShown(engine::Ref<engine::Object> m, bool shown) {
  if (m) m->SetActive(shown);
}

engine::Ref<engine::Object> GameOverChild(std::string_view path) {
  return _GameOver ? _GameOver->Find(path) : engine::Ref<engine::Object>{};
}

void SetText(engine::Ref<engine::Object> m, const std::string& text) {
  if (!m) return;
  if (auto t = m->GetInChildren<engine::ui::Text>(true)) t->set_text(text);
}

constexpr float kNoticeAlpha = 0.7f;
void Notice(const std::string& msg) {
  Com::AddAnimeTxt(msg, 0.16f, 4, 0, true, false, 0, kNoticeAlpha, false);
}

// The game screen gives way to a full-screen panel, the music stops and the player drops.
void LeaveGameScreen() {
  Sound::WalkEnd();
  SetShown(_HeaderBasePanel, false);
  HideAllUI(true);
  HideGameUIBtn("");
  SetShown(_MiniBtns, false);
  _isUI = true;
  Sound::StopBGM();
  Sound::SndSE("SE_gameover");
  if (Player::_this && Player::_this->_anime) Player::_this->_anime->CrossFade("dead", kDeadFadeSec);
  SetShown(_GameBtn, false);
  SetShown(_CanvasController, false);
}

std::string CharaName(engine::Ref<NPC> npc) { return npc ? npc->_charaName : std::string(); }

void FreeRevival(engine::Ref<NPC> npc) {
  auto gm = _this;
  LeaveGameScreen();
  std::string life = std::to_string(gm->_life);
  std::string text = Com::_isEn
                         ? (npc ? "打败你的是 " + CharaName(npc) + ".\n" : std::string()) +
                               "第一次游戏，你最多可以复活1次!\n\n剩余生命 x" + life
                         : "あなたは" + (npc ? CharaName(npc) + "により" : std::string()) +
                               "倒れましたが、初回プレイなので1回まで復活します！\n\nのこりライフ x" + life;
  gm->_life--;
  Com::ShowDialog(text, [] { Retry(true); });
}

std::string ReasonLine(engine::Ref<NPC> npc, std::string_view msg) {
  if (!msg.empty()) return "<size=23>\n<color=#FFFFFF>" + std::string(msg) + "</color></size>";
  if (!npc) return {};
  return std::string("<size=23>\n<color=#FFFFFF>") + (Com::_isEn ? "打败你的是 " : "") + "<color=#FF8800>" +
         CharaName(npc) + "</color>" + (Com::_isEn ? "" : "に倒されました") + "</color></size>";
}

void FadeInGameOver() {
  SetShown(_GameOver, true);
  auto group = _GameOver->Get<engine::ui::FadeGroup>();
  if (!group) return;
  group->alpha = 0;
  engine::TweenOptions o;
  o.delay = kTitleFadeDelaySec;
  o.clock = engine::Clock::Unscaled;
  group->FadeTo(1, kTitleFadeSec, o);
}

bool GameOverOpen() { return _GameOver && _GameOver->active_self(); }

void GameOverScreen(engine::Ref<NPC> npc, std::string_view msg) {
  Com::SaveSaver("GameOver");
  RemoveRagDoll({}, {});
  Sound::WalkEnd();
  Com::_isCameraMode = false;
  std::string reason = ReasonLine(npc, msg);
  if (Player::_getItem) Player::GetAndThrow(true);
  LeaveGameScreen();
  if (!_GameOver) return;
  // What the game was telling (a quest, the return of a revival a moment ago) would rise on over the
  // screen; the screen's own notice comes later.
  Com::RemoveAllAnimeTxt();
  FadeInGameOver();
  // A retry within the first second must not leave the banner over the game.
  engine::After(_GameOver, kLongBannerSec, [] {
    if (GameOverOpen()) Com::ShowFooterLongBanner();
  });
  SetText(GameOverChild("GameOverTitle"),
          std::string("<size=40>") + (Com::_isEn ? "被击倒...!" : "力尽きました・・！") + "</size>" + reason);
  SetText(GameOverChild("BtnRetry"),
          Com::_isEn ? "<color=#FFFFFF>↻ 重试</color>\n<size=15><color=#FFFFFF>100金币</color></size>"
                     : "<color=#FFFFFF>↻ リトライ</color>\n<size=15><color=#FFFFFF>100コイン</color></size>");
  SetText(GameOverChild("BtnHome"), Com::_isEn ? "⌂ 首页" : "⌂ ホーム");
  SetText(GameOverChild("BtnGameOverRate/BtnGameOverRateText"),
          Com::_isEn ? "<size=22>评价\n★★★★★</size>" : "<size=23>アプリを評価\n★★★★★</size>");
  std::array buttons = {GameOverChild("BtnHome"), GameOverChild("BtnRetry"),
                        GameOverChild("BtnGameOverRate")};
  for (auto& b : buttons) SetShown(b, false);
  engine::After(_GameOver, kButtonsSec, [buttons] {
    for (auto& b : buttons) SetShown(b, true);
    Com::ShowYouTubeDialog();
  });
  Com::AddLocal("gameOverCount", 1);
}

void ReleaseJoystick() {
  if (!_this || !_this->movementJoystick) return;
  _this->movementJoystick->OnPointerCancel();
}

// The offer of the video that pays for the retry, once the notice has been read; none while one is coming.
engine::Timer _retryOffer;

void OfferVideoRetry() {
  Com::ShowRewardBanner(
      [] {
        Com::AddLocal("coin", -kRetryPrice);
        UpdateCoinTxt();
        Retry(false);
      },
      true, false);
}

void PaidRetry() {
  Com::AddLocal("coin", -kRetryPrice);
  Retry(false);
}

}  // namespace

void ShowGameOver(engine::Ref<NPC> npc, std::string_view msg, bool isHungry) {
  if (Com::_isLoadStart || !_this) return;
  GameQuest::EndQuest();
  Com::DeleteAddBtn();
  bool firstDay = Com::LoadLocalInt("inGameDate", 0) == 1;
  if (!isHungry && firstDay && _this->_life >= 1) return FreeRevival(npc);
  GameOverScreen(npc, msg);
}

void ShowRetryBanner() {
  ReleaseJoystick();
  EndAllAngry(false);
  if (Com::LoadLocalInt("coin", 0) >= kRetryPrice) return PaidRetry();
  if (_retryOffer.alive()) return;
  // The same words in both languages: the notice was only ever written once. It belongs to the
  // game-over screen, so it is read there, before the offer of the video.
  Com::AddAnimeTxtOver(_GameOver, "<color=#FFFFFF>コインが無いため、動画CM再生後にリトライします。</color>",
                       kNoCoinNoticeTop, kNoCoinNoticeAlpha);
  EndAllAngry(true);
  _retryOffer = engine::After(_GameOver, kNoCoinReadSec,
                              [] {
                                if (GameOverOpen()) OfferVideoRetry();
                              },
                              {.clock = engine::Clock::Unscaled});
}

void Retry(bool /*isAutoRetry*/) {
  Com::HideBanner();
  Player::_isAttack = false;
  Com::AddLocal("retry", 1);
  if (auto gm = _this) {
    if (gm->GetNextSnackLimit() < kSnackGuardSec)
      gm->_lastSnackBannerTime = float(engine::time::Game()) - kSnackAfterRetrySec;
  }
  // The revived player gets the same grace from wild beasts as at the start of the game.
  _mouzyuuCheckTime = float(engine::time::Game());
  Player::_mutekiTime = kRetryInvincibleSec;
  if (Player::_this) Player::_this->_isBike = false;
  Sound::SndBGM("BGM_game");
  if (IsAngryAnyone()) Sound::StartBattleBGM(kBattleMusicSec);
  SetShown(_HeaderBasePanel, true);
  ShowAllUI(false);
  ShowGameUIBtn();
  SetShown(_GameOver, false);
  Player::_hp = Player::_maxHp;
  Player::_isDead = false;
  SetShown(_damagePanel, false);
  for (auto m : {_GameBtn, _CanvasController, _UI}) SetShown(m, true);
  _isUI = false;
  auto owner = _this ? _this->object() : engine::Ref<engine::Object>{};
  engine::After(owner, kRevivedTextSec, [] {
    Notice(std::string("<color=#FFFFFF><size=26>") + (Com::_isEn ? "You returned!" : "復活しました！") +
           "</size></color>");
  });
}

void ShowLoadingGameToEdit() {
  // No quest notice may rise over the loading view.
  _questShowInterval.Kill();
  SetShown(_GameOverLoading, true);
  const Hint& h = kHints[size_t(engine::random::Int(0, int(kHints.size())))];
  SetText(_GameOverLoadingTips, std::string(Com::_isEn ? "Hint:" : "ヒント：") + (Com::_isEn ? h.alt : h.jp));
}

void InitGameOver() {
  _GameOverLoadingTips = _GameOverLoading ? _GameOverLoading->Find("Tips") : engine::Ref<engine::Object>{};
}

}  // namespace GameManager
