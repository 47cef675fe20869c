// Where the campus's characters appear: box areas of spawn points per room, the corridor walkers,
// the corridor and stair-landing points and the tapioca penguin. The order of the calls numbers the
// points, and with them the names of the characters made from them.
#include <functional>

#include "game/characters/data.h"
#include "game/npc/animal_manager.h"
#include "game/npc/npc.h"
#include "game/npc/cafe_pool.h"
#include "game/npc/npc_manager.h"
#include "game/npc/outdoor_areas.h"
#include "game/npc/roster.h"
#include "game/player/player.h"

namespace AnimalManager {

namespace {

struct Box {
  float x1, x2, y, z1, z2;
  int aLo, aHi, bLo, bHi;  // two counts; bHi 0: only one count
};

void Fill(const Box& b) {
  int a = AreaCount(b.aLo, b.aHi);
  int n = b.bHi > 0 ? AreaCount(b.bLo, b.bHi) : 0;
  for (int i = 0; i < a + n; i++) _popPosList.push_back(getRadPos(b.x1, b.x2, b.y, b.z1, b.z2));
}

constexpr float kRoomX1 = -3.018505f, kRoomX2 = 2.727895f;
constexpr float kFloorY[] = {-1.248f, 1.752f, 4.752f};
struct ZRange {
  float z1, z2;
};
constexpr ZRange kRoomZ[] = {{-1.5f, 8}, {11.39252f, 19.3148f}, {29, 37}, {42, 51}, {55, 63}};

void Classroom(int floor, int room) {
  int aLo = (floor == 1 && room == 1) ? 1 : 2;
  int aHi = (floor == 1 && room == 1) ? 2 : 3;
  const ZRange& z = kRoomZ[room - 1];
  Fill({kRoomX1, kRoomX2, kFloorY[floor - 1], z.z1, z.z2, aLo, aHi, 2, 3});
  if (floor == 1 && room == 3) {
    _popPosList.emplace_back(-0.9801682f, -1.248f, 31.02603f);
    _popPosList.emplace_back(2.412215f, -1.248f, 36.0f);
  }
}

void Office(int floor) {
  Fill({-7.198303f, -1.109416f, kFloorY[floor - 1], 72.21523f, 79.73662f, 1, 2, 1, 2});
}

void RoukaWalkers(int floor) {
  float y = kFloorY[floor - 1];
  for (int i = 1; i <= 2; i++) {
    std::string name = "RoukaHighSchool" + std::to_string(floor) + "Human_" + std::to_string(i);
    auto npc = NPCManager::AddRandomNPC(true, floor, 1, name, engine::Vec3(i == 1 ? -5.f : -6.f, y, 5), true);
    if (npc) npc->_isRoukaWalker = true;
  }
}

// Gym, cafeteria, kitchen and the college rooms, in their call order.
constexpr Box kCollegeBoxesBeforeGate[] = {
    {-82.67073f, -68.76462f, -0.8f, 82.61112f, 110.932f, 2, 5, 2, 5},  // gym
    {-144.2531f, -134.8139f, -0.8f, 120, 137.2259f, 2, 5, 2, 5},       // cafeteria
    {-134.8872f, -144.1671f, -0.8f, 117.9966f, 112, 1, 2, 1, 2},       // kitchen
};
constexpr Box kCollegeRooms[] = {
    {-103.6976f, -112.8248f, -0.8f, 132.8f, 136.5803f, 1, 2, 1, 2},         // PC room
    {-92.40378f, -100.4297f, -0.8f, 133.1445f, 137.3499f, 1, 2, 1, 2},      // science room
    {-80, -88.50079f, -0.8f, 132.8177f, 137.0081f, 1, 2, 1, 2},             // arts and crafts
    {-67.71307f, -76.40111f, -0.8f, 133.26f, 137.1762f, 1, 2, 1, 2},        // social studies
    {-72.14561f, -77.31203f, -0.8f, 123.3416f, 126.0439f, 1, 1, 1, 1},      // boys' changing room
    {-72.11121f, -77.01067f, -0.8f, 119.7045f, 121.9866f, 1, 1, 1, 1},      // girls' changing room
    {-71.71635f, -76.84103f, -0.8f, 115.2218f, 118.1902f, 1, 2, 1, 2},      // gym warehouse
    {-134.558f, -145.0486f, 2.761254f, 137.3066f, 115.9923f, 1, 2, 2, 3},   // theatre room
    {-103.146f, -112.4531f, 2.761255f, 132.8925f, 136.1276f, 1, 2, 1, 2},   // lecture room 1
    {-67.51266f, -76.02464f, 2.761255f, 133.243f, 136.532f, 1, 2, 1, 2},    // lecture room 2
    {-93.09097f, -90.87592f, 2.761254f, 132.3593f, 137.4297f, 1, 2, 1, 2},  // board chairman's room
    {-94.4163f, -99.99502f, 2.761255f, 133.2449f, 137.4749f, 1, 2, 1, 2},   // student council room
    {-78.77332f, -88.42264f, 2.761255f, 132.6368f, 137.1687f, 1, 2, 1, 2},  // student affairs office
    {-71.87876f, -77.42993f, 2.761253f, 123.4633f, 125.7964f, 1, 2, 1, 2},  // boys' toilet
    {-76.2569f, -73.2569f, 2.761252f, 119, 121, 1, 2, 0, 0},                // girls' toilet
};

void TapiokaPenguin() {
  auto p = NPCAnimal::Add("penguin", "", engine::Vec3(-126.1f, -1.3f, 23.05f), engine::Vec3(0));
  if (!p) return;
  if (p->_m) {
    p->_m->set_name("TapiocaPenguin");
    p->_m->set_local_scale(p->_m->local_scale() * 1.1f);
  }
  p->_isKoteiChara = p->_isFreezUntilHit = p->_isAutoRotate = true;
  p->ResetSerifu("人気のタピオカミルクティ50コインだよ～", "流行的木薯奶茶50个金币");
  p->_maxHp = p->_hp = 25;
  p->_atk = 10;
  if (GameManager::_this) GameManager::_this->_npc_tapiokaPerson = p;
}

void RoukaOdoribaAnimals() {
  for (int f = 1; f <= 3; f++) InitRoukaAnimal(f);
  InitOdoribaChara(1, false);
  InitOdoribaChara(2, false);
  InitOdoribaChara(1, true);
  InitOdoribaChara(2, true);
}

}  // namespace

void InitAreas() {
  InitHighSchoolOutNPCs();
  RoukaWalkers(1);
  InitCaffe();
  InitPool(false);
  for (int floor = 1; floor <= 3; floor++) {
    if (floor > 1) RoukaWalkers(floor);
    for (int room = 1; room <= 5; room++) Classroom(floor, room);
    Office(floor);
  }
  RoukaOdoribaAnimals();
  InitHighSchoolRoofTopNPCs();
  InitColleageRoofTopNPCs();
  InitGroundNPCs();
  for (const Box& b : kCollegeBoxesBeforeGate) Fill(b);
  InitColleageMainGateNPCs();
  InitColleageEntranceNPCs();
  for (const Box& b : kCollegeRooms) Fill(b);
  InitDojoNPCs();
  TapiokaPenguin();
}

}  // namespace AnimalManager
