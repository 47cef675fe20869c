/*
 * Runs adverts as streams of timed events. The forms post events with a due time into a shared
 * locked queue, and Update, on the main thread, takes out the due ones, updates the loaded and
 * banner sets, then calls the listeners. The desktop form makes its events from fixed delays or
 * from a card's finish callback, while the scripted form follows a script for each kind. A
 * full-screen advert has to be loaded, and its Loaded event delivered by Update, before Show
 * accepts it.
 */
#include "engine/platform/adverts.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <mutex>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/installed.h"

namespace engine::platform {

// Events wait here until due; adverts report from other threads on a phone, so posting is locked.
class AdEventQueue {
 public:
  void Push(double due, AdEvent event) {
    std::lock_guard lock(mutex_);
    // The sequence number is taken under the same lock as the insertion, so it gives the posting
    // order across threads.
    pending_.push_back({due, next_sequence_++, std::move(event)});
  }
  std::vector<AdEvent> TakeDue(double now) {
    std::vector<Entry> due;
    {
      std::lock_guard lock(mutex_);
      // Entries not yet due move to the front and due ones to the back, where they can be cut off
      // in one piece. An entry due exactly now counts as due.
      auto split = std::stable_partition(pending_.begin(), pending_.end(),
                                         [&](const Entry& e) { return e.due > now; });
      due.assign(std::make_move_iterator(split), std::make_move_iterator(pending_.end()));
      pending_.erase(split, pending_.end());
    }
    // Equal due times fall back to posting order. A Rewarded and a Closed both due at 5.0 with
    // sequence numbers 7 and 8 come out as Rewarded, then Closed. The sort works on the local
    // list, so it needs no lock.
    std::sort(due.begin(), due.end(),
              [](const Entry& a, const Entry& b) { return a.due != b.due ? a.due < b.due : a.seq < b.seq; });
    std::vector<AdEvent> events;
    for (Entry& e : due) events.push_back(std::move(e.event));
    return events;
  }

 private:
  struct Entry {
    double due;
    uint64_t seq;
    AdEvent event;
  };
  std::mutex mutex_;
  std::vector<Entry> pending_;
  uint64_t next_sequence_ = 0;
};

namespace {

struct NamedPosition {
  std::string_view name;
  BannerPosition position;
};
constexpr NamedPosition kPositions[] = {
    {"center", BannerPosition::Center},  {"top", BannerPosition::Top},    {"bl", BannerPosition::BottomLeft},
    {"br", BannerPosition::BottomRight}, {"tl", BannerPosition::TopLeft}, {"tr", BannerPosition::TopRight},
};

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

std::string Describe(std::string_view verb, AdKind kind, std::string_view unit) {
  return std::string(verb) + " " + std::string(AdKindName(kind)) + " " + std::string(unit);
}

}  // namespace

std::string_view AdKindName(AdKind kind) {
  switch (kind) {
    case AdKind::Banner:
      return "banner";
    case AdKind::Interstitial:
      return "interstitial";
    case AdKind::RewardedVideo:
      return "rewarded";
  }
  return "banner";
}

std::string_view AdEventName(AdEventType type) {
  switch (type) {
    case AdEventType::Loaded:
      return "loaded";
    case AdEventType::Failed:
      return "failed";
    case AdEventType::Opened:
      return "opened";
    case AdEventType::Rewarded:
      return "rewarded";
    case AdEventType::Closed:
      return "closed";
  }
  return "closed";
}

// Matching ignores case, so "TL" gives TopLeft; an empty or unknown name falls through to Bottom.
BannerPosition BannerPositionFromName(std::string_view name) {
  const std::string lower = Lower(name);
  for (const NamedPosition& p : kPositions) {
    if (p.name == lower) return p.position;
  }
  return BannerPosition::Bottom;
}

// An empty clock is replaced here, so Now can call clock_ without a check. The queue is shared so
// that a card's finish callback can watch it without keeping it alive.
Adverts::Adverts(Clock clock)
    : clock_(clock ? std::move(clock) : Clock([] { return time::Unscaled(); })),
      queue_(std::make_shared<AdEventQueue>()) {}

Adverts::~Adverts() = default;

void Adverts::AddListener(Listener listener) { listeners_.push_back(std::move(listener)); }

void Adverts::Update() {
  // The due events are taken as one batch before any listener runs. An event that a listener
  // posts, even with no delay, therefore waits for the next Update.
  for (const AdEvent& event : queue_->TakeDue(Now())) {
    // Tracking comes before the listeners, so a listener that gets Loaded already sees IsLoaded
    // return true and can call Show straight away.
    Track(event);
    log::Trace("advert {} {} {}", AdKindName(event.kind), event.unit, AdEventName(event.type));
    // A listener may add another; the copy keeps this delivery to the ones present now.
    const std::vector<Listener> listeners = listeners_;
    for (const Listener& listener : listeners) Guard("advert event", [&] { listener(event); });
  }
}

bool Adverts::IsLoaded(AdKind kind, std::string_view unit) const {
  return loaded_.count({kind, std::string(unit)}) > 0;
}

bool Adverts::BannerVisible(std::string_view unit) const {
  return visible_banners_.count(std::string(unit)) > 0;
}

double Adverts::Now() const { return clock_(); }

void Adverts::Post(AdEvent event, double delay) { queue_->Push(Now() + delay, std::move(event)); }

void Adverts::Track(const AdEvent& event) {
  const std::pair<AdKind, std::string> key{event.kind, event.unit};
  if (event.type == AdEventType::Loaded) loaded_.insert(key);
  // Forgetting a failed banner makes its next ShowBanner count as a first show, which loads it
  // again.
  if (event.type == AdEventType::Failed && event.kind == AdKind::Banner) created_banners_.erase(event.unit);
}

// ---- Desktop

DesktopAdverts::DesktopAdverts(Clock clock) : Adverts(std::move(clock)) {}

void DesktopAdverts::Initialize(std::string_view app_id) { log::Trace("adverts ready for {}", app_id); }

void DesktopAdverts::Load(AdKind kind, std::string_view unit) {
  // A reload makes the unit unavailable until the new Loaded event is delivered, at least 0.3
  // seconds later.
  loaded_.erase({kind, std::string(unit)});
  Post({AdEventType::Loaded, kind, std::string(unit)}, kLoadSeconds);
}

bool DesktopAdverts::Show(AdKind kind, std::string_view unit_view) {
  const std::string unit(unit_view);
  // The erase both tests and uses up the advert: it returns 0 when the unit was not loaded, and a
  // second Show without a new Load fails.
  if (kind == AdKind::Banner || !loaded_.erase({kind, unit})) return false;
  Post({AdEventType::Opened, kind, unit});
  const bool rewarded = kind == AdKind::RewardedVideo;
  if (!card_hook_) {
    const double seconds = rewarded ? kRewardedSeconds : kInterstitialSeconds;
    // Rewarded is posted before Closed with the same delay, so the reward arrives first. Shown at
    // 10.0 without a card, a rewarded video gives Opened at 10.0, then Rewarded and Closed at
    // about 15.0.
    if (rewarded) Post({AdEventType::Rewarded, kind, unit, "", kRewardAmount}, seconds);
    Post({AdEventType::Closed, kind, unit}, seconds);
    return true;
  }
  // The card may outlive these adverts (a scene change, a test); it then finishes into nothing.
  std::weak_ptr<AdEventQueue> weak_queue = queue();
  auto finished = std::make_shared<std::atomic<bool>>(false);
  // The callback holds copies and a weak queue pointer but never this, so it can run after the
  // adverts are destroyed.
  AdFinish finish = [weak_queue, clock = clock(), finished, kind, unit, rewarded](bool completed) {
    // The flag is shared by all copies of the callback, and exchange lets just one call through,
    // even if two threads finish together.
    if (finished->exchange(true)) return;
    const std::shared_ptr<AdEventQueue> q = weak_queue.lock();
    if (!q) return;
    if (rewarded && completed) q->Push(clock(), {AdEventType::Rewarded, kind, unit, "", kRewardAmount});
    q->Push(clock(), {AdEventType::Closed, kind, unit});
  };
  // A card that throws still closes, or the game would wait for an advert that never ends.
  if (!Guard("advert card", [&] { card_hook_({kind, unit}, finish); })) finish(false);
  return true;
}

void DesktopAdverts::ShowBanner(std::string_view unit_view, BannerPosition position) {
  const std::string unit(unit_view);
  // insert reports true only for a unit not yet in the set, so showing a kept banner again posts
  // no second Loaded.
  if (created_banners_.insert(unit).second) Post({AdEventType::Loaded, AdKind::Banner, unit}, kLoadSeconds);
  visible_banners_.insert(unit);
  if (banner_hook_) Guard("banner", [&] { banner_hook_(unit, position, true); });
}

void DesktopAdverts::HideBanner(std::string_view unit_view) {
  const std::string unit(unit_view);
  // Hiding a banner that is not visible stops here, so the hook hears only of real changes. The
  // position passed below is just a filler.
  if (!visible_banners_.erase(unit)) return;
  if (banner_hook_) Guard("banner", [&] { banner_hook_(unit, BannerPosition::Bottom, false); });
}

// ---- Scripted

void ScriptedAdverts::Script(AdKind kind, AdScript script) { scripts_[size_t(kind)] = script; }

void ScriptedAdverts::Initialize(std::string_view app_id) {
  calls.push_back("initialize " + std::string(app_id));
}

void ScriptedAdverts::Load(AdKind kind, std::string_view unit) {
  calls.push_back(Describe("load", kind, unit));
  loaded_.erase({kind, std::string(unit)});
  const AdScript& s = scripts_[size_t(kind)];
  if (s.load_fails) {
    Post({AdEventType::Failed, kind, std::string(unit), "no fill"}, s.load_seconds);
  } else {
    Post({AdEventType::Loaded, kind, std::string(unit)}, s.load_seconds);
  }
}

bool ScriptedAdverts::Show(AdKind kind, std::string_view unit_view) {
  calls.push_back(Describe("show", kind, unit_view));
  const std::string unit(unit_view);
  // The call is already recorded above, so a refused Show still appears in calls.
  if (kind == AdKind::Banner || !loaded_.erase({kind, unit})) return false;
  const AdScript& s = scripts_[size_t(kind)];
  switch (s.ending) {
    case AdScript::Ending::FailsToShow:
      Post({AdEventType::Failed, kind, unit, "could not be shown"}, s.show_seconds);
      break;
    case AdScript::Ending::Skipped:
      Post({AdEventType::Opened, kind, unit});
      break;
    case AdScript::Ending::Completes:
      Post({AdEventType::Opened, kind, unit});
      if (kind == AdKind::RewardedVideo)
        Post({AdEventType::Rewarded, kind, unit, "", s.reward_amount}, s.show_seconds);
      break;
  }
  // Every ending shares this Closed. It is posted last, so at equal times it follows the Failed or
  // Rewarded event posted above.
  Post({AdEventType::Closed, kind, unit}, s.show_seconds);
  return true;
}

void ScriptedAdverts::ShowBanner(std::string_view unit, BannerPosition position) {
  calls.push_back(Describe("show", AdKind::Banner, unit) + " " + std::to_string(int(position)));
  // The first show also records a load: for unit "u" at Top, calls gains "show banner u 1" and
  // then "load banner u".
  if (created_banners_.insert(std::string(unit)).second) Load(AdKind::Banner, unit);
  visible_banners_.insert(std::string(unit));
}

void ScriptedAdverts::HideBanner(std::string_view unit) {
  calls.push_back(Describe("hide", AdKind::Banner, unit));
  visible_banners_.erase(std::string(unit));
}

Adverts& Ads() {
  return detail::InstalledOr<Adverts>([] { return std::make_unique<DesktopAdverts>(); });
}

void InstallAdverts(std::unique_ptr<Adverts> adverts) { detail::Installed<Adverts>() = std::move(adverts); }

}  // namespace engine::platform
