#include "game/props/vehicles.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "engine/tween/tween.h"
#include "game/hud/warp.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/hit_test.h"
#include "game/shell/templates.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"
#include "game/world/place.h"

namespace GameManager {
namespace {

constexpr float kSinkCheckSec = 1;
constexpr float kSinkTolerance = 0.5f;  // metres below the start height that still count as parked
constexpr float kSinkLift = 1;          // metres above the start height a sunk vehicle comes back to
constexpr float kAICarStartSec = 5;
constexpr float kAICarTurnSec = 0.5f;
constexpr float kWheelStepDeg = 10;  // per update of the move, about each wheel's own axle
constexpr float kCarriedPollSec = 0.5f;
constexpr float kRoofCheckSec = 0.5f;
constexpr const char* kWheelPaths[] = {"Body/Wheel_Left_Back", "Body/Wheel_Left_Font",
                                       "Body/Wheel_Right_Back", "Body/Wheel_Right_Front"};

constexpr float kBox2HighY = 4.753955f, kBox2LowY = 1.753955f;
constexpr engine::Vec3 kCardboardBoxes[] = {{-40.98f, -1.309998f, 28},
                                            {-6.303936f, kBox2LowY, 24.6f},
                                            {-69.27097f, 2.753971f, 128.5769f},
                                            {-68.81921f, 7.161937f, 110.4873f}};
constexpr int kLayerChara = 31;

// A vehicle is carried while the avatar (or anything under the player) holds it.
bool IsCarried(const engine::Ref<engine::Object>& m) {
  for (auto p = m ? m->parent() : engine::Ref<engine::Object>{}; p; p = p->parent())
    if (p == Player::_t) return true;
  return false;
}

// The driving car's state, for the one car of the running scene.
struct AICar {
  engine::Ref<engine::Object> car;
  std::array<engine::Ref<engine::Object>, 4> wheels;
  int index = 0;
  engine::Tween move, turn;
};
AICar _aiCar;

void StartLeg(bool advance);

// While the player rides or carries the car the loop stands still; once let go it drives on from
// where it was left, towards the point it was heading for.
void WaitWhileCarried() {
  if (!_aiCar.car) return;
  if (IsCarried(_aiCar.car)) {
    engine::After(_aiCar.car, kCarriedPollSec, WaitWhileCarried);
    return;
  }
  StartLeg(false);
}

// One step of the drive: the car moves only while nobody holds it, so a carried car is never pulled
// out of the player's hands.
void DriveTo(engine::Vec3 from, engine::Vec3 to, float t) {
  auto car = _aiCar.car;
  if (!car) return;
  if (IsCarried(car)) {
    _aiCar.move.Kill();
    _aiCar.turn.Kill();
    engine::After(car, kCarriedPollSec, WaitWhileCarried);
    return;
  }
  car->set_position(from + (to - from) * t);
  for (auto& w : _aiCar.wheels)
    if (w) w->Rotate({kWheelStepDeg, 0, 0});
}

void StartLeg(bool advance) {
  auto car = _aiCar.car;
  if (!car) return;
  if (IsCarried(car)) return WaitWhileCarried();
  if (advance) _aiCar.index = (_aiCar.index + 1) % int(kAICarRoute.size());
  const RoutePoint& leg = kAICarRoute[size_t(_aiCar.index)];
  _aiCar.turn = engine::RotateLocal(car, {0, leg.yaw, 0}, kAICarTurnSec);
  engine::TweenOptions o;
  o.ease = engine::Ease::Linear;
  o.on_complete = [] { StartLeg(true); };
  auto progress = std::make_shared<float>(0);
  const engine::Vec3 from = car->position(), to = leg.pos;
  _aiCar.move = engine::Value(
      car, "route", [progress] { return engine::Vec4(*progress); },
      [progress, from, to](engine::Vec4 v) {
        *progress = v.x;
        DriveTo(from, to, v.x);
      },
      engine::Vec4(1), leg.sec, o);
}

}  // namespace

void InitTouchiSink(std::string name) {
  auto m = engine::Find(name);
  if (!m) {
    engine::log::Warn("the campus has no \"{}\"", name);
    return;
  }
  // World heights: once thrown, the vehicle hangs under the game's root instead of where it was parked,
  // and it must still come back when it sinks (or it falls for ever).
  const float startY = m->position().y;
  Com::SetInterval(
      [m, startY] {
        // A ridden vehicle hangs under the avatar and goes where the player goes.
        if (!m || IsCarried(m)) return;
        auto p = m->position();
        if (p.y >= startY - kSinkTolerance) return;
        m->set_position({p.x, startY + kSinkLift, p.z});
        if (auto body = m->Get<engine::Rigidbody>()) body->set_velocity(engine::Vec3(0));
      },
      kSinkCheckSec, true);
  HitTest::Add(name, [name] { Quest::SaveQuestData("touch" + name); });
}

void InitHelicopter() { InitTouchiSink("Helicopter"); }
void InitPatoCar() { InitTouchiSink("PatoCar"); }
void InitAmbulance() { InitTouchiSink("Ambulance"); }
void InitSchoolBus() { InitTouchiSink("SchoolBus"); }

void InitAICar() {
  _aiCar = {};
  _aiCar.car = engine::Find("NormalCar");
  if (!_aiCar.car) {
    engine::log::Warn("the campus has no \"NormalCar\"");
    return;
  }
  for (size_t i = 0; i < _aiCar.wheels.size(); ++i) _aiCar.wheels[i] = _aiCar.car->Find(kWheelPaths[i]);
  engine::After(_aiCar.car, kAICarStartSec, [] { StartLeg(true); });
}

void InitCardboardBox() {
  const bool high = engine::random::Float(0, 1) < 0.5f;
  for (int i = 0; i < int(std::size(kCardboardBoxes)); ++i) {
    auto box = Com::AddChild("Prefab/CardboardBox", {}, "CardboardBox" + std::to_string(i + 1));
    if (!box) continue;
    engine::Vec3 pos = kCardboardBoxes[i];
    if (i == 1 && high) pos.y = kBox2HighY;
    box->set_local_position(pos);
    SetLayer(box, kLayerChara);
  }
}

void Init_Scooter() {
  HitTest::Add("Gentuki", [] { Quest::SaveQuestData("findScooter"); });
}

bool IsOnSchoolRoof(engine::Vec3 p) { return p.y > 7 && p.x > -8 && p.x < 4 && p.z > -7 && p.z < 81; }

bool CheckRoofJump(bool onRoof, bool onScooter, int warpCount, bool& wasOnRoof, int& seenWarps) {
  bool jumped = false;
  if (onScooter) {
    jumped = !onRoof && wasOnRoof && seenWarps == warpCount;
    seenWarps = warpCount;
  }
  wasOnRoof = onRoof;
  return jumped;
}

void checkLoofTopGentuki() {
  struct State {
    bool wasOnRoof = false;
    int seenWarps = 0;
  };
  auto state = std::make_shared<State>();
  Com::SetInterval(
      [state] {
        bool onScooter = Player::_this && Player::_this->_isBike;
        if (CheckRoofJump(IsOnSchoolRoof({_x, _y, _z}), onScooter, Warp::_nowWarpCount, state->wasOnRoof,
                          state->seenWarps)) {
          engine::log::Trace("L2842 高校から飛び降りＯＫ");
          Quest::SaveQuestData("jumpOffRoofTopScooter");
        }
      },
      kRoofCheckSec, true);
}

engine::Ref<engine::Object> AddTank(float x, float y, float z) {
  ++_tankCount;
  auto tank = Com::AddChild("Prefab/TankSensya", {}, "TankSensya" + std::to_string(_tankCount));
  if (!tank) return tank;
  tank->set_local_position({x, y, z});
  // The template keeps its touch menu for the rental of the campus's own tank; a placed tank needs no
  // oil and is fused like any vehicle.
  tank->set_tag("Untagged");
  return tank;
}

}  // namespace GameManager
