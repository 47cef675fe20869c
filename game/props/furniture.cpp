/*
 * Fills the school with desks, chairs, bags, tyres and balls, and records where the front doors
 * are. InitSchoolDeskChair resets the shared lists and the pair number, furnishes the warehouse,
 * then walks kRooms, making one parent object per room for its teacher's desk and rows.
 * UpdateDeskChairCache later caps the pieces added during play, and InitAllFloorDoorPos looks
 * doors up by name, so they must already exist when it runs.
 */
#include "game/props/furniture.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/rigidbody.h"
#include "game/npc/roster.h"
#include "game/shell/main.h"
#include "game/shell/templates.h"
#include "game/world/game_manager.h"

namespace GameManager {
namespace {

constexpr int kFloorHeights[] = {0, 3, 6};
// Indexed by room - 1, as kFloorHeights is by floor - 1, since both numbers count from 1.
constexpr int kRoomDepths[] = {0, 12, 30, 44, 56};
constexpr float kRoomFront = 2.75f;  // the room object stands this far into the room from its depth
constexpr int kWarehousePairs = 20;
constexpr float kColumns[] = {-2.1f, -0.65f, 0.65f, 2.1f};
constexpr float kDeskColumns[] = {-1.62f, 0.119999945f, 1.6800001f};
constexpr float kDeskY = -1.258f, kBagY = -1.211634f, kLooseY = 6.3175f;
constexpr engine::Vec3 kTeacherDeskPos{0.2f, -1.108f, -3.788f};
constexpr engine::Vec3 kTeacherDeskRot{0, 180, 0};
constexpr int kBagChanceOneIn = 7;  // a teacher's desk has a bag, and that bag is an "M", 1 time in 7
constexpr int kLayerSmall = 29, kLayerAdded = 31;
constexpr float kDoorOffsetX = -2, kDoorOffsetY = 0.3f;

// What fills one classroom's rows.
enum class Rows { None, Pairs, ChairsOnly, BagsM, BagsF, Tyres, Balls };
struct Room {
  int floor, room;
  bool teacherDesk;
  int rows;
  Rows contents;
};
// A room without an entry, such as floor 2 room 1, gets no parent object and no furniture. Tyres
// and balls appear only on floor 3, because their fixed height kLooseY lies just above that
// floor's 6.
constexpr Room kRooms[] = {
    {1, 1, true, 3, Rows::Pairs}, {1, 2, true, 3, Rows::Pairs},  {1, 3, true, 3, Rows::Pairs},
    {1, 4, true, 3, Rows::Pairs}, {1, 5, true, 3, Rows::Pairs},  {2, 2, true, 4, Rows::ChairsOnly},
    {2, 3, true, 4, Rows::BagsM}, {2, 4, true, 3, Rows::BagsF},  {2, 5, true, 3, Rows::Pairs},
    {3, 1, true, 4, Rows::Tyres}, {3, 2, false, 3, Rows::Pairs}, {3, 3, true, 5, Rows::Balls},
    {3, 4, true, 3, Rows::Pairs},
};

// The pair number: a desk and its chair share it; chairs without desks count too.
int _pairNo = 1;

engine::Ref<engine::Object> AddPiece(std::string_view path, const std::string& name,
                                     engine::Ref<engine::Object> parent, engine::Vec3 pos) {
  auto m = Com::AddChild(path, parent, name);
  if (m) m->set_local_position(pos);
  return m;
}

// The desk and chair get the same position and number. Either may fail to load without stopping
// the other.
void AddPair(engine::Ref<engine::Object> parent, engine::Vec3 pos, bool frozen, bool chairsOnly) {
  const std::string n = std::to_string(_pairNo);
  if (!chairsOnly) {
    if (auto desk = AddPiece("Prefab/SchoolDesk", "SchoolDesk1_1_" + n, parent, pos)) {
      SetLayer(desk, kLayerSmall);
      _desksList.push_back(desk);
      if (frozen) Freez(desk);
    }
  }
  auto chair = AddPiece("Prefab/SchoolChair", "SchoolChair1_1_" + n, parent, pos);
  if (chair) {
    SetLayer(chair, kLayerSmall);
    _chairsList.push_back(chair);
  }
  // Advances even when a piece failed to load, so the numbering of later pairs does not depend on
  // it.
  ++_pairNo;
  if (chair && frozen) Freez(chair);
}

// Left unfrozen, unlike classroom pairs, and scattered at z 70 to 80, beyond the deepest room at
// 56. Running first, these pairs take numbers 1 to 20, so classrooms start at 21.
void FurnishWarehouse() {
  auto souko = engine::CreateObject("SoukoP");
  for (int i = 0; i < kWarehousePairs; ++i) {
    engine::Vec3 p{engine::random::Float(-7, -1), engine::random::Float(-1.258f, 1),
                   engine::random::Float(70, 80)};
    AddPair(souko, p, false, false);
  }
}

void AddTeacherDesk(const Room& r, engine::Ref<engine::Object> room) {
  auto desk = Com::AddChild("Prefab/TeacherDesk", room,
                            "TeacherDesk" + std::to_string(r.floor) + "_" + std::to_string(r.room),
                            kTeacherDeskPos, kTeacherDeskRot);
  if (!desk) return;
  desk->set_layer(kLayerSmall);
  Freez(desk);
  // The first draw decides whether there is a bag at all, the second only its type.
  if (engine::random::Int(0, kBagChanceOneIn) != 1) return;
  const char* type = engine::random::Int(0, kBagChanceOneIn) == 1 ? "M" : "F";
  // Desk and bag share the room as parent, so the desk's local x and z can be reused directly;
  // only the height changes.
  auto p = desk->local_position();
  Kaban::Add(type, room, {p.x, 0, p.z});
}

void LayRows(const Room& r, engine::Ref<engine::Object> room) {
  const float depth = float(kRoomDepths[r.room - 1]);
  for (int j = 0; j < r.rows; ++j) {
    // Rows lie 1.5 apart from -2: -2, -0.5, 1 and so on. Desks stretch this to 1.2 * w + 0.3,
    // giving -2.1, -0.3, 1.5.
    const float w = 1.5f * float(j) - 2;
    const std::string rowNo = std::to_string(j + 1);
    if (r.contents == Rows::Pairs || r.contents == Rows::ChairsOnly) {
      for (float x : kDeskColumns)
        AddPair(room, {x, kDeskY, 1.2f * w + 0.3f}, true, r.contents == Rows::ChairsOnly);
      continue;
    }
    for (float x : kColumns) {
      engine::Ref<engine::Object> m;
      if (r.contents == Rows::Balls) {
        // Balls and tyres have no parent, so the room's depth must be added by hand: the first row
        // in room 3 lies at z = -2 + 30 = 28. The four in a row share one name.
        m = AddPiece("Prefab/SuccerBall", "Ball" + rowNo, {}, {x, kLooseY, w + depth});
      } else if (r.contents == Rows::Tyres) {
        m = AddPiece("Prefab/SmallTire", "Tire" + rowNo, {}, {x, kLooseY, w + depth});
      } else {
        m = Kaban::Add(r.contents == Rows::BagsM ? "M" : "F", room, {x, kBagY, w});
      }
      if (m) m->set_layer(kLayerSmall);
    }
  }
}

}  // namespace

// Floor must be 1 to 3 and room 1 to 5, as neither is checked. Floor 2, room 3 gives {0, 3,
// 32.75}.
engine::Vec3 ClassRoomOrigin(int floor, int room) {
  return {0, float(kFloorHeights[floor - 1]), float(kRoomDepths[room - 1]) + kRoomFront};
}

// Floor 1 has no prefix: room 2 there is Room02_FrontDoor_1, while floor 2, room 3 is
// F2_Room03_FrontDoor_1.
std::string FrontDoorName(int floor, int room) {
  std::string name = "Room0" + std::to_string(room) + "_FrontDoor_1";
  return floor == 1 ? name : "F" + std::to_string(floor) + "_" + name;
}

// An empty reference or an object without a rigidbody is passed over, so callers need not test
// first.
void Freez(engine::Ref<engine::Object> m) {
  if (auto body = m ? m->Get<engine::Rigidbody>() : engine::Ref<engine::Rigidbody>{})
    body->set_constraints(engine::kFreezeAll);
}

void InitSchoolDeskChair() {
  // Restarting at 1 gives the same names on every run, as long as the warehouse and kRooms keep
  // their order.
  _pairNo = 1;
  _desksList.clear();
  _chairsList.clear();
  _addedDeskChairArray.clear();
  FurnishWarehouse();
  for (const Room& r : kRooms) {
    auto room = engine::CreateObject(
        "SchoolDeskChair" + std::to_string(r.floor) + "_" + std::to_string(r.room), Main::_GameRoot);
    room->set_position(ClassRoomOrigin(r.floor, r.room));
    if (r.teacherDesk) AddTeacherDesk(r, room);
    LayRows(r, room);
  }
}

void UpdateDeskChairCache(engine::Ref<engine::Object> m) {
  if (!m) return;
  SetLayer(m, kLayerAdded);
  // Pieces destroyed elsewhere go first, so they don't count towards the limit and push out a live
  // one.
  std::erase_if(_addedDeskChairArray, [](const engine::Ref<engine::Object>& o) { return !o; });
  _addedDeskChairArray.push_back(m);
  // New pieces join at the back, so the front is the oldest; it is destroyed in the world as well
  // as dropped from the list.
  while (int(_addedDeskChairArray.size()) > kMaxAddedDeskChairs) {
    engine::Destroy(_addedDeskChairArray.front());
    _addedDeskChairArray.erase(_addedDeskChairArray.begin());
  }
}

// Slots run floor by floor, five rooms each: with the doors in place, index 7 is floor 2, room 3.
// A slot that gets no door stays at zero.
void InitAllFloorDoorPos() {
  _allFloorFrontDoorPosArray.fill(engine::Vec3(0));
  int floor = 1, room = 1;
  for (auto& slot : _allFloorFrontDoorPosArray) {
    auto door = engine::Find(FrontDoorName(floor, room));
    if (!door) continue;
    auto p = door->position();
    slot = {p.x + kDoorOffsetX, p.y + kDoorOffsetY, p.z};
    if (++room > 5) {
      room = 1;
      ++floor;
    }
  }
}

}  // namespace GameManager

namespace Kaban {
// The type completes both the prefab path and the object's name; "M" and "F" give the names
// ride::IsHeadCarried tests for. The position is relative to the parent, and the result is empty
// if the bag could not be made.
engine::Ref<engine::Object> Add(std::string_view type, engine::Ref<engine::Object> parent,
                                engine::Vec3 position) {
  auto bag = Com::AddChild("Prefab/SchoolBag_" + std::string(type), parent, "SchoolBag_" + std::string(type));
  if (bag) bag->set_local_position(position);
  return bag;
}
}  // namespace Kaban
