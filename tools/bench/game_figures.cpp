#include "tools/bench/game_figures.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/physics/world.h"
#include "engine/scene/scene.h"
#include "engine/tween/timer.h"
#include "engine/tween/tween.h"
#include "game/hud/warp.h"
#include "game/shell/main.h"
#include "engine/render/renderer.h"
#include "tools/bench/crowd.h"
#include "tools/bench/frames.h"
#include "tools/play/commands.h"
#include "tools/play/session.h"

namespace bench {
namespace {

constexpr int kFps = 60;
constexpr double kStartUnix = 1775638800;  // a fixed school morning, as the scripted player uses
constexpr double kSettleSec = 1.5;         // lets a place's characters appear before it is timed
constexpr int kHitchFrames = 30;           // frames watched after a warp for the longest one
constexpr int kTrips = 10;                 // home and back; growth is read from the 2nd to the last
constexpr int kFirstCountedTrip = 2;
constexpr int kMaxDialogs = 5;  // notices that may have piled up during a round of play
constexpr double kTapPauseSec = 0.3;
constexpr int kWarpViewFrames = 5;  // the camera settles behind the player before its scenery is counted

// Where a frame of play is timed; the coordinates are warp targets of the campus.
struct Place {
  const char* name;
  float x, y, z, yaw;
  bool counts_triangles;
};
constexpr Place kPlaces[] = {
    {"yard", -26.14171f, -1.3f, 30.69995f, 101.12f, true},
    {"corridor", -5.124691f, 1.752f, 29.16822f, 48, true},
    {"classroom", 0.5f, -1.248f, 24, 20, true},
    {"town", -75.47024f, -1.191724f, -110.0745f, 148, true},
};

class Driver {
 public:
  Driver() : session_(kFps, kStartUnix), context_{session_, {}} {}

  // Runs one scripted command; a failure ends the benchmark with the reason.
  void Run(const std::string& command, std::vector<std::string> args = {}) {
    const play::Command* c = play::FindCommand(command);
    play::Outcome outcome = c ? c->run(context_, args) : play::Outcome("no such command");
    context_.out.clear();
    if (outcome) {
      std::fprintf(stderr, "zelmorix-bench: %s: %s\n", command.c_str(), outcome->c_str());
      PrintShownTexts();
      std::exit(1);
    }
  }
  void Frame() { session_.Frame(); }
  void Advance(double sec) { session_.Advance(sec); }
  void Goto(engine::Vec3 at, float yaw) {
    Run("goto",
        {fmt::format("{}", at.x), fmt::format("{}", at.y), fmt::format("{}", at.z), fmt::format("{}", yaw)});
  }
  void Goto(const Place& p) {
    Run("goto",
        {fmt::format("{}", p.x), fmt::format("{}", p.y), fmt::format("{}", p.z), fmt::format("{}", p.yaw)});
  }
  double MedianMs() {
    return MedianFrameMs([this] { Frame(); });
  }
  // The longest of the frames that follow something heavy.
  double WorstOfNext(int frames) {
    double worst = 0;
    for (int i = 0; i < frames; ++i) worst = std::max(worst, TimedFrame([this] { Frame(); }));
    return worst;
  }
  // The longest frame while `action` runs and just after it.
  double WorstDuring(const std::function<void()>& action) {
    double worst = 0;
    session_.SetFrameRunner(
        [&worst](const std::function<void()>& frame) { worst = std::max(worst, TimedFrame(frame)); });
    action();
    session_.SetFrameRunner(nullptr);
    return std::max(worst, WorstOfNext(kHitchFrames));
  }
  // From the home screen into the campus; returns the milliseconds of loading work in it: the
  // frames from the home screen going away until the opening panel is answered, and the one that
  // answers it (the characters appear and the campus is drawn for the first time). The frames in
  // which the player looks at the advert gate or plays afterwards are no part of it.
  double StartTimingLoad() {
    enum class Stage { kHome, kLoading, kDone } stage = Stage::kHome;
    double loading_ms = 0;
    session_.SetFrameRunner([&](const std::function<void()>& frame) {
      if (stage == Stage::kHome && LoadingBegun()) stage = Stage::kLoading;
      if (stage != Stage::kLoading) return frame();
      loading_ms += TimedFrame(frame);
      if (engine::CurrentSceneName() == Main::kGameScene && !engine::Find("/OpBanner")) stage = Stage::kDone;
    });
    Run("start");
    session_.SetFrameRunner(nullptr);
    return loading_ms;
  }
  // Answers the notices that play left open (a daily mission done on the way, say), so that the
  // next tap reaches the game screen's buttons.
  void DismissDialogs() {
    const play::Command* tap = play::FindCommand("tap");
    for (int i = 0; i < kMaxDialogs && engine::Find("BtnOK"); ++i) {
      if (tap->run(context_, {"BtnOK"})) break;
      context_.out.clear();
      Advance(kTapPauseSec);
    }
  }
  void GoHome() {
    DismissDialogs();
    Run("tap", {"BtnRetire"});
    Run("tap", {"BtnOK"});
    Run("until", {"BtnStart"});
  }
  void TripHomeAndBack() {
    GoHome();
    Run("start");
  }
  // In the game: the quest screen, closed again.
  double QuestListHitch() {
    DismissDialogs();
    double worst = WorstDuring([this] {
      Run("tap", {"BtnQuest"});
      Run("until", {"ScrollQuest"});
    });
    Run("tap", {"BtnCloseQuest"});
    return worst;
  }
  // From the game: home, the shop's outfit list, and back into the game. The list opens after the
  // first games only, so this comes after the trips.
  double ClothesListHitch() {
    GoHome();
    Run("tap", {"BtnShop"});
    double worst = WorstDuring([this] {
      Run("tap", {"BtnEditCloth"});
      Run("until", {"ScrollCloth"});
    });
    Run("tap", {"BtnTabClose"});
    Run("start");
    return worst;
  }

 private:
  // The home screen is hidden the frame before the game scene is asked for.
  static bool LoadingBegun() {
    if (engine::CurrentSceneName() == Main::kGameScene) return true;
    return engine::CurrentSceneName() == Main::kHomeScene && Main::_EditRoot &&
           !Main::_EditRoot->active_self();
  }

  // What stood on the screen when a command failed, so that the reason can be found.
  void PrintShownTexts() {
    if (const play::Command* text = play::FindCommand("print")) text->run(context_, {"text"});
    for (const std::string& line : context_.out) std::fprintf(stderr, "%s\n", line.c_str());
    context_.out.clear();
  }

  play::Session session_;
  play::Context context_;
};

void Print(const std::string& name, double value, const char* format = "{:.2f}") {
  std::printf("%s=%s\n", name.c_str(), fmt::format(fmt::runtime(format), value).c_str());
}

// What the game holds, to tell what piles up trip after trip when memory grows.
struct Counts {
  double objects = 0, components = 0, timers = 0, tweens = 0, bodies = 0, colliders = 0, templates = 0;
};

Counts Count() {
  auto physics = engine::physics::CountBodies();
  return {
      double(engine::LiveObjectCount()),    double(engine::ComponentCount()), double(engine::TimerCount()),
      double(engine::TweenCount()),         double(physics.bodies),           double(physics.colliders),
      double(engine::LoadedTemplateCount())};
}

// The change from one count to the next, per trip (the population varies, so a few either way is noise).
void PrintCountsPerTrip(const Counts& from, const Counts& to, int trips) {
  auto per_trip = [&](const char* name, double Counts::*field) {
    Print(fmt::format("{}_per_trip", name), (to.*field - from.*field) / trips, "{:.1f}");
  };
  per_trip("objects", &Counts::objects);
  per_trip("components", &Counts::components);
  per_trip("timers", &Counts::timers);
  per_trip("tweens", &Counts::tweens);
  per_trip("bodies", &Counts::bodies);
  per_trip("colliders", &Counts::colliders);
  per_trip("templates", &Counts::templates);
}

// The most scenery triangles drawn from any destination of the warp panel, looking the way a warp
// there faces; the destination is told on stderr.
void PrintWarpSceneryFigure(Driver& d) {
  int64_t most = 0;
  std::string where;
  for (const Warp::WarpButton& button : Warp::Buttons()) {
    auto target = Warp::FindTarget(button.key);
    if (!target) continue;
    d.Goto(target->pos, target->yaw.value_or(0));
    for (int i = 0; i < kWarpViewFrames; ++i) d.Frame();
    int64_t drawn = engine::render::LastFrameStats().scenery_triangles;
    if (drawn > most) most = drawn, where = button.key;
  }
  Print("warp_scenery_triangles", double(most), "{:.0f}");
  std::fprintf(stderr, "zelmorix-bench: the most scenery is seen from the warp destination %s\n",
               where.c_str());
}

}  // namespace

void PrintGameFigures(Clock::time_point launch) {
  Driver d;
  // A player who has answered the rating request once: asked again on a later trip home, it would
  // stand over the hint dialog the trip has to tap through.
  d.Run("set", {"bool", "isEndAndroidRequestStoreReview", "true"});
  d.Run("home");
  Print("launch_ms", Ms(Clock::now() - launch), "{:.0f}");
  Print("home_ms", d.MedianMs());

  Print("load_game_ms", d.StartTimingLoad(), "{:.0f}");

  // The worst frame of each kind is printed too, so that the longest can be told from the others.
  double warp_hitch = 0;
  for (const Place& p : kPlaces) {
    d.Goto(p);
    warp_hitch = std::max(warp_hitch, d.WorstOfNext(kHitchFrames));
    d.Advance(kSettleSec);
    Print(fmt::format("{}_ms", p.name), d.MedianMs());
    if (p.counts_triangles) {
      const auto& stats = engine::render::LastFrameStats();
      Print(fmt::format("{}_triangles", p.name), double(stats.triangles), "{:.0f}");
      Print(fmt::format("{}_scenery_triangles", p.name), double(stats.scenery_triangles), "{:.0f}");
    }
  }
  Print("warp_hitch_ms", warp_hitch);
  const double quest_list_hitch = d.QuestListHitch();
  Print("quest_list_hitch_ms", quest_list_hitch);

  double counted_from = 0;
  Counts counts_from;
  for (int trip = 1; trip <= kTrips; ++trip) {
    d.TripHomeAndBack();
    if (trip == kFirstCountedTrip) counted_from = ResidentMib(), counts_from = Count();
  }
  double growth = counted_from > 0 ? (ResidentMib() - counted_from) / counted_from * 100 : 0;
  Print("growth_percent", growth, "{:.1f}");
  PrintCountsPerTrip(counts_from, Count(), kTrips - kFirstCountedTrip);
  const double clothes_list_hitch = d.ClothesListHitch();
  Print("clothes_list_hitch_ms", clothes_list_hitch);
  Print("worst_hitch_ms", std::max({warp_hitch, quest_list_hitch, clothes_list_hitch}));
  d.Goto(kPlaces[0]);
  d.Advance(kSettleSec);
  PrintCrowdFigures([&d] { d.Frame(); });
  PrintWarpSceneryFigure(d);
}

}  // namespace bench
