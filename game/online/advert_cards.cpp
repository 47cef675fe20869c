/*
 * Draws tip cards and banner strips and hands them to the desktop advert packages as hooks.
 * Install registers ShowCard and ShowBannerCard, which the packages then call. A full-screen card
 * stops game time through its Card component, and that component reports the result once, whether
 * by click, countdown or destruction. Banners leave time alone and are kept per advert unit for
 * reuse. Both kinds draw their text from one running tip counter.
 */
#include "game/online/advert_cards.h"

#include <array>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/tween/timer.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"
#include "game/online/video_ads_manager.h"
#include "game/shell/com.h"

namespace AdvertCards {

namespace {

using engine::Ref;
using engine::platform::AdCard;
using engine::platform::AdFinish;
using engine::platform::AdKind;
using engine::platform::BannerPosition;

constexpr int kCardSortOrder = 2000;  // above dialogs and the web view
// Above the game screen's buttons, below every panel and dialog: like a real banner area the strip
// never covers a panel, and the panels that show it with them end above it.
constexpr int kBannerSortOrder = 25;
constexpr engine::Vec2 kCardSize{520, 290};
constexpr engine::Vec2 kBannerSize{330, engine::platform::kFooterBannerUnits};
// The countdown checks the clock at this interval, so a reward card may end up to about one tick
// after its time.
constexpr float kCountdownTickSec = 0.1f;
constexpr engine::Color kBackdrop{0.02f, 0.12f, 0.08f, 0.86f};
constexpr engine::Color kBoard{0.004f, 0.365f, 0.243f, 1};  // the school's green board
constexpr engine::Color kChalk{0.95f, 0.95f, 0.94f, 1};
constexpr engine::Color kYellow{1, 0.89f, 0.48f, 1};
constexpr engine::Color kCloseRed{0.75f, 0.31f, 0.23f, 1};
constexpr engine::Color kBannerColor{0.004f, 0.365f, 0.243f, 0.8f};

struct TipText {
  const char* jp;
  const char* en;
};
constexpr std::array<TipText, 8> kTips{{
    {"どうぶつに触ると「合体」できるよ！", "碰到动物就可以「融合」!"},
    {"クエストをクリアしてコインと学校石をもらおう", "完成任务可以得到金币和学习宝石"},
    {"ワープで学校のいろんな場所へ行けるよ", "用传送可以去学校的各个地方"},
    {"毎日ログインするとボーナスがもらえるよ", "每天登录都有奖励"},
    {"ダッシュボタンで速く走れるよ", "按冲刺按钮可以跑得更快"},
    {"自販機でジュースを買うと元気が出るよ", "在自动售货机买果汁可以恢复体力"},
    {"成績表で自分の記録を見てみよう", "在成绩单里看看自己的记录吧"},
    {"ホームで服や髪の色を変えられるよ", "在主页可以换衣服和发色"},
}};

// Shared by cards and banners, so each newly built one shows the tip after the last. It only
// grows; Tip wraps it.
int nextTip = 0;

Ref<engine::Object> Panel(const std::string& name, Ref<engine::Object> parent, engine::Vec2 size,
                          engine::Vec2 pos = engine::Vec2(0)) {
  Ref<engine::Object> o = engine::CreateObject(name, parent);
  auto rt = o->Add<engine::ui::RectTransform>();
  rt->size_delta = size;
  rt->set_anchored_position(pos);
  return o;
}

// Anchors at opposite corners with no extra size make the object fill its parent. Both callers
// pass an empty parent, as their objects carry a canvas of their own.
Ref<engine::Object> Stretched(const std::string& name, Ref<engine::Object> parent) {
  Ref<engine::Object> o = engine::CreateObject(name, parent);
  auto rt = o->Add<engine::ui::RectTransform>();
  rt->anchor_min = {0, 0};
  rt->anchor_max = {1, 1};
  rt->size_delta = engine::Vec2(0);
  return o;
}

Ref<engine::ui::Text> AddText(Ref<engine::Object> parent, const std::string& name, engine::Vec2 size,
                              engine::Vec2 pos, const std::string& text, float fontSize,
                              engine::Color color) {
  Ref<engine::Object> o = Panel(name, parent, size, pos);
  auto t = o->Add<engine::ui::PlainText>();
  t->set_text(text);
  t->font_size = fontSize;
  t->color = color;
  // Text must not catch clicks, or it would block the button or backdrop it lies on.
  t->raycast_target = false;
  return t;
}

// The card's life: it ends once, restores the time scale it stopped, and tells the package.
class Card : public engine::Component {
 public:
  std::string type_name() const override { return "AdvertCard"; }
  // Remembers the current time scale before stopping the game, so End can put back whatever was
  // set, not just 1. Call it once, right after adding the component.
  void Begin(AdFinish finish, bool endedByLeaving) {
    finish_ = std::move(finish);
    endedByLeaving_ = endedByLeaving;
    scale_ = engine::time::Scale();
    engine::time::SetScale(0);
  }
  // The one way out for clicks and the countdown. Setting done_ first means that a second click,
  // or the OnDestroy that follows Destroy, cannot report again.
  void End(bool completed) {
    if (done_) return;
    done_ = true;
    timer_.Kill();
    engine::time::SetScale(scale_);
    // By now the time scale is restored, so if the callback opens another card, that card's Begin
    // stores the real scale and not 0. Moving the callback out first leaves the member free while
    // it runs.
    auto finish = std::move(finish_);
    if (finish) finish(completed);
    engine::Destroy(Ref<engine::Object>(&owner()));
  }
  // A scene change took the card away: it still ends, as a closed one.
  void OnDestroy() override {
    if (done_) return;
    done_ = true;
    timer_.Kill();
    engine::time::SetScale(scale_);
    // Reports true for a full-screen card and false for a reward card, since ShowCard passes
    // !isReward: leaving the scene early earns no reward.
    if (finish_) finish_(endedByLeaving_);
  }
  engine::Timer timer_;

 private:
  AdFinish finish_;
  bool done_ = false;
  bool endedByLeaving_ = false;
  float scale_ = 1;
};

// Refreshes the label and schedules itself again until endAt, then ends the card as completed. It
// reads unscaled time because Begin has set the time scale to 0. Seconds are rounded up: 4.2 left
// gives int(5.199), so 5 is shown.
void Countdown(Ref<Card> card, Ref<engine::ui::Text> label, double endAt) {
  if (!card) return;
  double left = endAt - engine::time::Unscaled();
  if (left <= 0) {
    card->End(true);
    return;
  }
  if (label)
    label->set_text(Com::_isEn ? fmt::format("还有 {} 秒", int(left + 0.999))
                               : fmt::format("あと {} 秒", int(left + 0.999)));
  card->timer_ = engine::After(kCountdownTickSec, [card, label, endAt] { Countdown(card, label, endAt); });
}

// Builds the common backdrop, board and tip, then splits by kind. A full-screen card reports true
// on a tap. A reward card reports true when the countdown runs out and false from its close
// button.
void ShowCard(const AdCard& ad, AdFinish finish) {
  bool isReward = ad.kind == AdKind::RewardedVideo;
  bool isEn = Com::_isEn;
  Ref<engine::Object> root = Stretched("AdvertCard", {});
  root->Add<engine::ui::Canvas>()->sort_order = kCardSortOrder;
  // The backdrop takes every click, so nothing under the card answers.
  root->Add<engine::ui::Image>()->color = kBackdrop;
  Ref<Card> card = root->Add<Card>();
  card->Begin(std::move(finish), !isReward);

  Ref<engine::Object> board = Panel("Board", root, kCardSize);
  auto image = board->Add<engine::ui::Image>();
  image->color = kBoard;
  image->corner_radius = 16;
  image->shadow = 10;
  // The board lets clicks through to the root, so on a full-screen card a tap on the board closes
  // it too.
  image->raycast_target = false;
  AddText(board, "Title", {480, 40}, {0, 105}, isEn ? "Zelmorix 小提示" : "Zelmorix のヒント", 26, kYellow);
  AddText(board, "Tip", {470, 130}, {0, 15}, Tip(nextTip++, isEn), 24, kChalk);

  if (!isReward) {
    AddText(board, "Hint", {480, 30}, {0, -110}, isEn ? "点击任意位置关闭" : "タップでとじる", 18, kChalk);
    root->Add<engine::ui::Button>()->AddListener([card] {
      if (card) card->End(true);
    });
    return;
  }
  auto label = AddText(board, "Countdown", {300, 30}, {0, -105}, "", 20, kChalk);
  // With the board at 520 by 290 this places the button at (230, 115), near the top right corner.
  Ref<engine::Object> close =
      Panel("BtnClose", board, {44, 44}, {kCardSize.x / 2 - 30, kCardSize.y / 2 - 30});
  auto closeImage = close->Add<engine::ui::Image>();
  closeImage->color = kCloseRed;
  closeImage->corner_radius = 22;
  close->Add<engine::ui::Button>()->AddListener([card] {
    if (card) card->End(false);
  });
  AddText(close, "Text", {44, 44}, {0, 0}, "×", 26, kChalk);
  // Runs last because the first call fills the empty label at once. The end is a fixed moment, so
  // late ticks do not add up.
  Countdown(card, label, engine::time::Unscaled() + kRewardCardSec);
}

// One banner per advert unit, kept when hidden so that showing it again needs no rebuilding.
std::map<std::string, Ref<engine::Object>> banners;

// The result is a fraction of the screen, with (0, 0) at bottom left and (1, 1) at top right.
// Bottom leaves the switch and shares the final return.
engine::Vec2 Anchor(BannerPosition p) {
  switch (p) {
    case BannerPosition::Top:
      return {0.5f, 1};
    case BannerPosition::Center:
      return {0.5f, 0.5f};
    case BannerPosition::BottomLeft:
      return {0, 0};
    case BannerPosition::BottomRight:
      return {1, 0};
    case BannerPosition::TopLeft:
      return {0, 1};
    case BannerPosition::TopRight:
      return {1, 1};
    case BannerPosition::Bottom:
      break;
  }
  return {0.5f, 0};
}

// A slim strip that takes no clicks, so it can never cover a button's use.
void ShowBannerCard(std::string_view unit, BannerPosition position, bool visible) {
  std::string key(unit);
  // A reference into the map, so the assignment below stores the new banner. Hiding a unit that
  // was never shown just leaves an empty entry.
  Ref<engine::Object>& banner = banners[key];
  if (!visible) {
    if (banner) banner->SetActive(false);
    return;
  }
  // Position and tip are settled here, when the strip is built; later calls for the same unit only
  // switch it on or off.
  if (!banner) {
    banner = Stretched("AdvertBanner", {});
    banner->Add<engine::ui::Canvas>()->sort_order = kBannerSortOrder;
    Ref<engine::Object> strip = engine::CreateObject("Strip", banner);
    auto srt = strip->Add<engine::ui::RectTransform>();
    engine::Vec2 a = Anchor(position);
    // Using one point for anchors and pivot keeps the strip inside the screen: for TopRight its
    // own top right corner sits on the screen's.
    srt->anchor_min = srt->anchor_max = srt->pivot = a;
    srt->size_delta = kBannerSize;
    auto image = strip->Add<engine::ui::Image>();
    image->color = kBannerColor;
    image->corner_radius = 6;
    image->raycast_target = false;
    AddText(strip, "Tip", kBannerSize, {0, 0}, Tip(nextTip++, Com::_isEn), 13, kChalk);
  }
  banner->SetActive(true);
}

}  // namespace

// With eight tips, index 8 gives the first again and 9 the second.
std::string Tip(int index, bool isEn) {
  const TipText& t = kTips[size_t(index) % kTips.size()];
  return isEn ? t.en : t.jp;
}

// Any package that is not the desktop form fails the cast and keeps its own behaviour.
void InstallOn(engine::platform::Adverts& adverts) {
  auto* desktop = dynamic_cast<engine::platform::DesktopAdverts*>(&adverts);
  if (!desktop) return;
  desktop->SetCardHook(ShowCard);
  desktop->SetBannerHook(ShowBannerCard);
}

void Install() {
  InstallOn(engine::platform::Ads());
  InstallOn(VideoAdsManager::Package());
}

}  // namespace AdvertCards
