// The campus's vehicles and big props: the parked vehicles that must not sink out of reach, the car
// that drives its loop, the cardboard boxes, the scooter and its roof jump, and the tank.
#pragma once

#include <array>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace GameManager {

// One parked vehicle: lifted back when it sinks, and a touch label "touch" + name.
void InitTouchiSink(std::string name);
void InitHelicopter();
void InitPatoCar();
void InitAmbulance();
void InitSchoolBus();
// The car that drives a loop of four points with turning wheels; the loop waits while it is carried.
void InitAICar();
void InitCardboardBox();
void Init_Scooter();
// Watches for a jump off the high-school roof on the scooter.
void checkLoofTopGentuki();
// Places a new tank "TankSensya" + count; nothing in the game calls it.
engine::Ref<engine::Object> AddTank(float x, float y, float z);
inline int _tankCount = 0;

// The driving car's loop: a point, the heading on the way to it and the time the leg takes.
struct RoutePoint {
  engine::Vec3 pos;
  float yaw;
  float sec;
};
inline constexpr std::array<RoutePoint, 4> kAICarRoute{{
    {{-41.18364f, -0.927177f, 38.35861f}, 180, 5},
    {{-177.9702f, -0.927177f, 39.65253f}, 270, 30},
    {{-182.2197f, -0.927177f, 53.72931f}, 0, 5},
    {{-41.18364f, -0.927177f, 53.63259f}, 90, 30},
}};

// The roof of the high school, as the place detection's last position sees it.
bool IsOnSchoolRoof(engine::Vec3 pos);
// One roof check: true when it records the jump. wasOnRoof and seenWarps carry over between checks.
bool CheckRoofJump(bool onRoof, bool onScooter, int warpCount, bool& wasOnRoof, int& seenWarps);

}  // namespace GameManager
