// The classrooms' furniture, made by code when the game scene loads: desks and chairs (the classroom
// ones frozen until a hit frees them), teachers' desks, school bags, tyres and balls; and the cap on
// the pieces the player adds.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace GameManager {

// Every pupil's desk of the scene (the chairs are in _chairsList).
inline std::vector<engine::Ref<engine::Object>> _desksList;
// The pieces the add-character panel placed, oldest first.
inline std::vector<engine::Ref<engine::Object>> _addedDeskChairArray;
inline constexpr int kMaxAddedDeskChairs = 39;
// The front door of each classroom (floor by floor, room by room), once InitAllFloorDoorPos has run.
inline std::array<engine::Vec3, 15> _allFloorFrontDoorPosArray{};

// Locks every axis of m's rigid body.
void Freez(engine::Ref<engine::Object> m);
void InitSchoolDeskChair();
// Keeps a piece the player placed, dropping the oldest above kMaxAddedDeskChairs.
void UpdateDeskChairCache(engine::Ref<engine::Object> m);
void InitAllFloorDoorPos();

// The room grid: where the furniture of floor f (1-3), room r (1-5) goes.
engine::Vec3 ClassRoomOrigin(int floor, int room);
// The scene object of a classroom's front door.
std::string FrontDoorName(int floor, int room);

}  // namespace GameManager

namespace Kaban {
// A school bag "SchoolBag_" + type (M or F) under parent at a local position, square to the world.
engine::Ref<engine::Object> Add(std::string_view type, engine::Ref<engine::Object> parent,
                                engine::Vec3 position);
}  // namespace Kaban
