// Where the named props stand: the quest props where their hints send the player, the things by the
// entrance, the vehicles, the triggers. The classrooms' desks, chairs, bags, tyres and balls are not
// here: the game lays them out itself when the scene loads.
#include <cmath>

#include <fmt/format.h>

#include "tools/bake/campus/buildings.h"
#include "tools/bake/campus/kit.h"
#include "tools/bake/campus/props.h"

namespace bake::campus {

namespace {

constexpr float kFeet[] = {-1.258f, 1.742f, 4.742f};  // desk feet on each school floor
constexpr float kWingLadderScale = 1.21f;             // two of the game's 1.1 steps of drawing out

std::string Box(vec3 size, vec3 centre) { return Components({BoxColliderJson(size, centre)}); }

void HighSchoolProps(World& w) {
  const float g = -1.3f;
  // By the main door: seen from the yard the vending machine is on the left, the post box, the
  // ladder and the rock-paper-scissors box on the right; the notice board at the door.
  w.Add({"Zihanki",
         "Prefab/Models/VendingMachine",
         {-20.0f, g, 33.0f},
         -90,
         "",
         Box({1.0f, 1.83f, 0.8f}, {0, 0.915f, 0})});
  w.Add({"BBS_plane_front",
         "Prefab/Models/NoticeBoard",
         {-20.3f, g, 30.4f},
         -90,
         "",
         Box({2.0f, 2.0f, 0.3f}, {0, 1.0f, 0})});
  // The post box stands against the wall by the door, clear of the animal that waits at the entrance.
  w.Add({"PostBox",
         "Prefab/Models/PostBox",
         {-19.35f, g, 24.8f},
         -90,
         "",
         Box({0.54f, 1.32f, 0.48f}, {0, 0.66f, 0})});
  // The ladder to the wing's roof, where the white rhinoceros stands: drawn out twice (5.45 m) so that
  // it reaches past the roof's edge, 5.32 m up.
  w.Add({"Hasigo", "Prefab/Hasigo", {-19.2f, g, 22.5f}, -90, "", "", {1, kWingLadderScale, 1}});
  w.Add({"ZyankenCube",
         "Prefab/Models/ZyankenBox",
         {-21.2f, g, 21.6f},
         -90,
         "",
         Box({0.8f, 0.8f, 0.8f}, {0, 0.4f, 0})});
  w.Add({"CardboardBox1", "Prefab/CardboardBox", {-40.98f, -1.309998f, 28}});
  w.Add({"CardboardBox2", "Prefab/CardboardBox", {-6.303936f, 1.753955f, 24.6f}});
  // Inside.
  w.Add({"Classroom1_1", "", {0, kFeet[0], 3}});
  w.Add({"FireExtinguisher",
         "Prefab/Models/FireExtinguisher",
         {-7.25f, -1.26f, 15.5f},
         0,
         "",
         Components({BoxColliderJson({0.2f, 0.6f, 0.2f}, {0, 0.3f, 0}), BodyJson(2, false)})});
  w.Add({"Locker", "Prefab/Models/Locker", {-7.2f, -1.26f, 40.5f}, 90});
  w.Add(
      {"LockerEternalHit", "", {-7.2f, -1.26f, 40.5f}, 0, "Locker", Box({0.5f, 1.8f, 0.45f}, {0, 0.9f, 0})});
  w.Add({"MagicCircle", "Prefab/Models/MagicCircle", {0.0f, 1.745f, 3.2f}});
  w.Add({"MagicCircleCenterHit", "", {0.0f, 1.742f, 3.2f}, 0, "", Box({0.3f, 0.05f, 0.3f}, {0, 0.025f, 0})});
  w.Add({"SuccerBall_big", "Prefab/SuccerBall", {1.9f, -1.26f, 38.4f}, 0, "", "", vec3(5)});
  w.Add({"SchoolBag_M_big", "Prefab/SchoolBag_M", {1.4f, -1.26f, 50.6f}, 20, "", "", vec3(5)});
  // Found, not knocked about: the big chair and the legendary sword's desk stand frozen.
  w.Add({"findBigChair",
         "Prefab/Models/SchoolChair",
         {-2.4f, -1.26f, 63.4f},
         180,
         "",
         Components({SchoolChairCollider(), BodyJson(3, true)}),
         vec3(4)});
  // The music room.
  const float m = kFeet[2];
  w.Add({"Piano",
         "Prefab/Models/Piano",
         {-2.8f, m, 62.3f},
         0,
         "",
         Box({1.5f, 1.3f, 0.55f}, {0, 0.65f, -0.05f})});
  w.Add({"piano_chair",
         "Prefab/Models/BigChair",
         {-2.8f, m, 63.2f},
         180,
         "",
         Box({0.4f, 0.86f, 0.4f}, {0, 0.43f, 0})});
  w.Add({"DrumSet",
         "Prefab/Models/DrumSet",
         {2.0f, m, 62.4f},
         180,
         "",
         Box({1.4f, 1.1f, 0.9f}, {0, 0.55f, 0})});
  w.Add({"Electric Guitar",
         "Prefab/Models/Guitar",
         {0.4f, m, 64.6f},
         0,
         "",
         Box({0.4f, 1.0f, 0.12f}, {0, 0.5f, 0})});
  // The head teacher's desk with the katana on it.
  w.Add({"KatanaKoucyouRoomDesk",
         "Prefab/Models/TeacherDesk",
         {-4.5f, m, 78.8f},
         180,
         "",
         Box({1.2f, 0.76f, 0.7f}, {0, 0.38f, 0})});
  w.Add({"SchoolDesk_KoucyouKatana",
         "Prefab/Models/Sword",
         {-4.5f, m + 0.76f, 78.8f},
         90,
         "",
         Box({0.2f, 1.0f, 0.06f}, {0, 0.5f, 0})});
}

void UniversityProps(World& w) {
  const float f = -0.8f, u = 2.75f;
  w.Add({"CardboardBox3", "Prefab/CardboardBox", {-69.27097f, 2.753971f, 128.5769f}});
  w.Add({"CardboardBox4", "Prefab/CardboardBox", {-68.81921f, 7.161937f, 110.4873f}});
  w.Add({"SchoolBag_M_purple",
         "Prefab/Models/SchoolBag_M",
         {-145.2f, 7.16f, 137.4f},
         135,
         "",
         Box({0.4f, 0.36f, 0.18f}, {0, 0.18f, 0})});
  w.Add({"WaterCooler_b03",
         "Prefab/Models/WaterCooler",
         {-92.3f, u, 137.3f},
         180,
         "",
         Box({0.36f, 1.4f, 0.36f}, {0, 0.7f, 0})});
  w.Add({"SyakaikaGlobeBall",
         "Prefab/Models/Globe",
         {-72.0f, f, 136.6f},
         0,
         "",
         Box({0.46f, 0.72f, 0.46f}, {0, 0.36f, 0})});
  w.Add({"HalloweenBear", "Animal/Prefabs/bear", {-140.0f, u + 0.6f, 112.0f}, 0});
  // The secret room: the legendary sword stands in a desk; its door keeps the room shut.
  w.Add({"SchoolDesk_LegendSword",
         "Prefab/Models/SchoolDesk",
         {-76.0f, u, 116.4f},
         90,
         "",
         Components({SchoolDeskCollider(), BodyJson(4, true)})});
  w.Add({"densetu_sword",
         "Prefab/Models/Sword",
         {-76.45f, u + 0.7f, 116.4f},
         0,
         "SchoolDesk_LegendSword",
         Components({BoxColliderJson({0.2f, 1.0f, 0.06f}, {0, 0.5f, 0}), BodyJson(1, true)})});
  // The boss of the secret room, and the fallen-samurai girl on the very top of the school's stair house.
  const std::string student = "Students/Vaz/Models/f02_blazer_000_l";
  const std::string person =
      Components({BoxColliderJson({0.5f, 1.64f, 0.4f}, {0, 0.82f, 0}), BodyJson(3, false)});
  w.Add({"Human_yandere", student, {-76.6f, u, 115.4f}, 90, "", person});
  w.Add({"OchimusyaGirl", student, {-0.3f, 10.74f, -5.6f}, 20, "", Box({0.5f, 1.64f, 0.4f}, {0, 0.82f, 0})});
  w.Add({"Door07aNazonoKobeya",
         "Prefab/Models/SecretDoor",
         {-72.1f, u, 116.5f},
         0,
         "",
         Box({0.1f, 2.2f, 1.2f}, {0, 1.1f, 0})});
  // The gym.
  w.Add({"PingPongTable01",
         "Prefab/Models/PingPongTable",
         {-79.0f, f, 100.0f},
         0,
         "",
         Components({BoxColliderJson({1.5f, 0.76f, 2.7f}, {0, 0.38f, 0}), BodyJson(10, false)})});
  w.Add({"SportKozel",
         "Prefab/Models/VaultingHorse",
         {-72.0f, f, 88.0f},
         0,
         "",
         Components({BoxColliderJson({0.8f, 1.0f, 1.6f}, {0, 0.5f, 0}), BodyJson(10, false)})});
  w.Add({"SportMattress",
         "Prefab/Models/GymMat",
         {-72.0f, f, 92.5f},
         0,
         "",
         Components({BoxColliderJson({2.0f, 0.2f, 1.2f}, {0, 0.1f, 0}), BodyJson(4, false)})});
  w.Add({"BasketBall_big",
         "Prefab/Models/BasketBall",
         {-77.5f, f, 106.0f},
         0,
         "",
         Components(
             {R"({"type": "SphereCollider", "radius": 0.12, "center": [0, 0.12, 0]})", BodyJson(1, false)}),
         vec3(5)});
  // Cafeteria tables.
  for (float x : {-142.2f, -138.4f})
    for (float z : {124.5f, 129.0f, 133.5f})
      w.Add({"SchoolKitchenSeats",
             "Prefab/Models/KitchenSeats",
             {x, f, z},
             90,
             "",
             Components({BoxColliderJson({2.0f, 0.74f, 2.0f}, {0, 0.37f, 0}), BodyJson(20, true)})});
  // The whale on the sports ground floats by itself.
  w.Add({"鲸鱼",
         "Prefab/Models/Whale",
         {-120.0f, -1.3f, 194.0f},
         80,
         "",
         Components({BoxColliderJson({3.2f, 3.1f, 8.6f}, {0, 1.6f, 0}), BodyJson(40, false, false)})});
  w.Add({"WhaleWhite",
         "Prefab/Models/Whale",
         {-35.0f, -1.3f, 160.0f},
         200,
         "",
         Box({3.2f, 3.1f, 8.6f}, {0, 1.6f, 0})});
}

void StreetProps(World& w) {
  const float g = -1.3f;
  w.Add({"Conbini", "", {-108.5f, -1.26f, 21.0f}, 0, "", Box({3.0f, 1.0f, 0.6f}, {0, 0.5f, 0})});
  w.Add({"ConbiniATM",
         "Prefab/Models/Atm",
         {-106.0f, -1.26f, 24.4f},
         -90,
         "",
         Box({0.8f, 1.6f, 0.65f}, {0, 0.8f, -0.03f})});
  w.Add({"TapiokaStore", "", {-126.1f, g, 23.9f}, 0, "", Box({3.0f, 0.95f, 0.6f}, {0, 0.475f, 0})});
  w.Add({"MyHome", "", {-198, -1.25f, 28}});
  w.Add({"MyHomeBathHit", "", {-204.5f, -1.25f, 21.2f}, 0, "", Box({1.4f, 0.5f, 0.6f}, {0, 0.3f, 0})});
  w.Add({"ToiletMyHome",
         "Prefab/Models/Toilet",
         {-206.3f, -1.25f, 34.0f},
         90,
         "",
         Components({BoxColliderJson({0.44f, 0.85f, 0.6f}, {0, 0.42f, 0.05f}), BodyJson(10, true)})});
  w.Add({"WaterPlane",
         "",
         {4.5f, -0.92f, 116.2f},
         0,
         "",
         Components({BoxColliderJson({40.2f, 1.54f, 14.8f}, {0, 0.77f, 0}, true)})});
  // Vehicles, parked where the game expects them.
  w.Add({"PatoCar", "Prefab/PatoCar", {-67.2f, g, 61.5f}, 90});
  w.Add({"SchoolBus", "Prefab/SchoolBus", {-24.5f, g, 40.7f}, 90});
  w.Add({"Ambulance", "Prefab/Ambulance", {15.94f, g, 35.9f}, 0});
  w.Add({"NormalCar", "Prefab/NormalCar", {-41.18364f, -0.927177f, 38.35861f}, 180});
  w.Add({"Gentuki", "Prefab/Gentuki", {-27.5f, g, 34.6f}, 90});
  w.Add({"TankSensya", "Prefab/TankSensya", {-187.0f, g, 50.0f}, 90});
  w.Add({"Helicopter", "Prefab/Helicopter", {-145.8f, g + 0.43f, 46.6f}, 90});
}

void TownProps(World& w) {
  const float s = -1.19f;
  w.Add({"AkibaStartWall", "", {-5.5f, -1.3f, -30.0f}, 0, "", Box({99.0f, 8.0f, 1.0f}, {0, 4.0f, 0})});
  w.Add({"AkibaGate_Cube",
         "Prefab/Models/YellowGate",
         {-75.0f, s, -122.0f},
         0,
         "",
         Components({BoxColliderJson({0.4f, 5.2f, 0.4f}, {-3.8f, 2.6f, 0}),
                     BoxColliderJson({0.4f, 5.2f, 0.4f}, {3.8f, 2.6f, 0})})});
  w.Add({"AkibaRiver", "", {-115.0f, -5.5f, -144.0f}, 0, "", Box({120.0f, 0.9f, 12.0f}, {0, 0.45f, 0})});
  w.Add({"IceCube", "Prefab/Models/IceCube", {-71.5f, s, -140.0f}, 15, "", Box({1, 1, 1}, {0, 0.5f, 0})});
  for (auto [name, x] :
       {std::pair{"ManseiMonumentCube_1", -81.0f}, std::pair{"ManseiMonumentCube_2", -69.0f}})
    w.Add({name, "Prefab/Models/Monument", {x, s, -151.4f}, 0, "", Box({0.8f, 1.8f, 0.8f}, {0, 0.9f, 0})});
  const std::pair<const char*, vec3> shops[] = {{"AkibaGameCenter1", {-63.75f, s, -96}},
                                                {"AkibaGameCenter2", {-86.25f, s, -184}},
                                                {"AkibaSoba1", {-63.75f, s, -206}},
                                                {"AkibaSoba2", {-86.25f, s, -250}}};
  for (const auto& [name, at] : shops) w.Add({name, "", at, 0, "", Box({0.5f, 2.5f, 3.0f}, {0, 1.25f, 0})});
}

// Name plates over the doors, the school's and the shops' names over theirs.
void SignsOverDoors(World& w) {
  auto sign = [&](const std::string& key, vec3 at, float yaw) {
    w.Add({"Sign " + key, "Prefab/Models/Sign_" + key, at, yaw});
  };
  constexpr float kClassDoorZ[] = {-1.0f, 11.0f, 30.0f, 42.3f, 55.0f};
  constexpr float kCorridorFace = -4.47f, kPlateHeight = 2.3f;
  for (int f = 0; f < 3; f++) {
    for (int r = 0; r < 5; r++)
      sign(fmt::format("Room{}-{}", f + 1, r + 1), {kCorridorFace, kFeet[f] + kPlateHeight, kClassDoorZ[r]},
           -90);
    const char* office[] = {"Souko", "Syokuin", "Koucyou"};
    sign(office[f], {-5.9f, kFeet[f] + 2.33f, 69.48f}, 180);
  }
  sign("School", {-19.17f, 2.45f, 27.0f}, -90);
  // University: plates over the doors of the north wing's corridor walls and of the east wing.
  const float g = -0.8f + 2.3f, u = 2.75f + 2.3f;
  for (auto [key, x] : {std::pair{"PC", -103.4f}, std::pair{"Rika", -92.4f}, std::pair{"Zukou", -80.5f},
                        std::pair{"Syakai", -68.3f}})
    sign(key, {x, g, 131.88f}, 180);
  for (auto [key, x] :
       {std::pair{"Kougi1", -103.6f}, std::pair{"Seitokai", -95.3f}, std::pair{"Rizicyou", -91.9f},
        std::pair{"Gakuseika", -79.6f}, std::pair{"Kougi2", -68.0f}})
    sign(key, {x, u, 129.88f}, 180);
  for (auto [key, z] :
       {std::pair{"GymSouko", 116.7f}, std::pair{"GirlKoui", 120.0f}, std::pair{"BoyKoui", 124.2f}})
    sign(key, {-70.98f, g, z}, 90);
  for (auto [key, z] : {std::pair{"GirlToilet", 119.35f}, std::pair{"BoyToilet", 124.13f}})
    sign(key, {-70.98f, u, z}, 90);
  sign("Hatena", {-71.98f, u, 116.5f}, 90);
  sign("Syokudou", {-133.23f, g + 0.3f, 129.0f}, 90);
  sign("Engeki", {-133.23f, u + 0.3f, 129.0f}, 90);
  sign("University", {-129.5f, 0.2f, 67.38f}, 180);
  sign("Gym", {-83.0f, 2.2f, 79.83f}, 180);
  // Shops: over their doors on the north faces.
  sign("Dojo", {-65.5f, 1.58f, 20.25f}, 0);
  sign("MaidCafe", {-86.4f, 1.55f, 22.07f}, 0);
  sign("Conbini", {-112.0f, 1.1f, 26.2f}, 0);
  sign("Tapioca", {-126.1f, 1.36f, 24.62f}, 0);
  sign("GasStation", {-137.0f, 3.85f, 27.08f}, 0);
  sign("Akiba", {-75.0f, 4.11f, -121.66f}, 0);
}

}  // namespace

void PlaceProps(World& w) {
  SignsOverDoors(w);
  HighSchoolProps(w);
  UniversityProps(w);
  StreetProps(w);
  TownProps(w);
}

}  // namespace bake::campus
