// Adverts: banners, interstitials and rewarded videos, as a phone's advert package offers them.
// Events reach listeners on the main thread, in the order they happened, from Update (the platform
// calls it in the input phase). Every request ends: a load in exactly one Loaded or Failed, a
// full-screen advert that was shown in exactly one Closed.
#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

enum class AdKind { Banner, Interstitial, RewardedVideo };
enum class AdEventType { Loaded, Failed, Opened, Rewarded, Closed };
enum class BannerPosition { Bottom, Top, Center, BottomLeft, BottomRight, TopLeft, TopRight };

// The footer strip's height in reference-canvas units: a screen that may show with a footer banner
// keeps this much free at the bottom, as a phone keeps its banner area.
constexpr float kFooterBannerUnits = 22;

std::string_view AdKindName(AdKind kind);  // "banner", "interstitial", "rewarded"
std::string_view AdEventName(AdEventType type);
// "center", "top", "bl", "br", "tl", "tr" in any case; anything else is the bottom.
BannerPosition BannerPositionFromName(std::string_view name);

struct AdEvent {
  AdEventType type;
  AdKind kind;
  std::string unit;
  std::string message;  // why a load or a show failed
  double amount = 0;    // the reward of a Rewarded event
};

class AdEventQueue;

class Adverts {
 public:
  using Clock = std::function<double()>;  // seconds; unscaled game time unless given
  using Listener = std::function<void(const AdEvent&)>;

  explicit Adverts(Clock clock = {});
  virtual ~Adverts();

  void AddListener(Listener listener);  // listeners add up
  // Hands due events to the listeners; each listener call is guarded.
  void Update();

  virtual void Initialize(std::string_view app_id) = 0;
  virtual void Load(AdKind kind, std::string_view unit) = 0;
  virtual bool IsLoaded(AdKind kind, std::string_view unit) const;
  // Shows a loaded interstitial or rewarded video and uses it up. False, and no event, when none
  // is loaded for that unit.
  virtual bool Show(AdKind kind, std::string_view unit) = 0;
  // A banner loads on its first show and is then kept; showing and hiding only change its visibility.
  virtual void ShowBanner(std::string_view unit, BannerPosition position) = 0;
  virtual void HideBanner(std::string_view unit) = 0;
  bool BannerVisible(std::string_view unit) const;

 protected:
  double Now() const;
  // Queues an event for delivery delay seconds from now; thread-safe.
  void Post(AdEvent event, double delay = 0);
  const std::shared_ptr<AdEventQueue>& queue() const { return queue_; }
  const Clock& clock() const { return clock_; }
  // Loaded adverts and visible banners, kept up to date by the forms as their events are delivered.
  std::set<std::pair<AdKind, std::string>> loaded_;
  std::set<std::string> visible_banners_;
  std::set<std::string> created_banners_;

 private:
  void Track(const AdEvent& event);

  Clock clock_;
  std::shared_ptr<AdEventQueue> queue_;
  std::vector<Listener> listeners_;
};

// The desktop's adverts, offline: every load succeeds after a short while, and the game's own card
// stands for the advert. Without a card hook a full-screen advert just runs for its usual time.
struct AdCard {
  AdKind kind;
  std::string unit;
};
// finish(true) when a video was watched to the end, finish(false) when closed early. Only the first
// call counts; the advert closes when it comes.
using AdFinish = std::function<void(bool completed)>;
using AdCardHook = std::function<void(const AdCard& card, AdFinish finish)>;
using BannerHook = std::function<void(std::string_view unit, BannerPosition position, bool visible)>;

class DesktopAdverts : public Adverts {
 public:
  static constexpr double kLoadSeconds = 0.3;
  static constexpr double kInterstitialSeconds = 1.0;  // without a card
  static constexpr double kRewardedSeconds = 5.0;      // without a card
  static constexpr double kRewardAmount = 1.0;

  explicit DesktopAdverts(Clock clock = {});
  void SetCardHook(AdCardHook hook) { card_hook_ = std::move(hook); }
  void SetBannerHook(BannerHook hook) { banner_hook_ = std::move(hook); }

  void Initialize(std::string_view app_id) override;
  void Load(AdKind kind, std::string_view unit) override;
  bool Show(AdKind kind, std::string_view unit) override;
  void ShowBanner(std::string_view unit, BannerPosition position) override;
  void HideBanner(std::string_view unit) override;

 private:
  AdCardHook card_hook_;
  BannerHook banner_hook_;
};

// For tests: records each call and plays the scripted outcome of its kind.
struct AdScript {
  enum class Ending { Completes, Skipped, FailsToShow };
  bool load_fails = false;
  double load_seconds = 0;
  Ending ending = Ending::Completes;
  double show_seconds = 0;
  double reward_amount = 1;
};

class ScriptedAdverts : public Adverts {
 public:
  using Adverts::Adverts;
  void Script(AdKind kind, AdScript script);

  void Initialize(std::string_view app_id) override;
  void Load(AdKind kind, std::string_view unit) override;
  bool Show(AdKind kind, std::string_view unit) override;
  void ShowBanner(std::string_view unit, BannerPosition position) override;
  void HideBanner(std::string_view unit) override;

  std::vector<std::string> calls;  // "load interstitial UNIT", "show rewarded UNIT", "hide banner UNIT"...

 private:
  AdScript scripts_[3];
};

Adverts& Ads();  // the desktop form unless one is installed
void InstallAdverts(std::unique_ptr<Adverts> adverts);

}  // namespace engine::platform
