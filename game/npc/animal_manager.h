// The population around the player: where characters will appear, and the check every 0.5 s that
// creates those near the player. Its topics: animal_manager.cpp (the engine), areas.cpp (the places).
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

class NPC;

namespace AnimalManager {

// The animal clips by lower-case name, and in load order; made anew at every game-scene start.
inline std::map<std::string, engine::Ref<engine::Clip>> _animationClipMap;
inline std::vector<engine::Ref<engine::Clip>> _animationClipList;

inline float _q = 3;  // population level: the stored "quality" at the game's start
inline int _animalCount = 0;
inline std::vector<engine::Vec3> _popPosList;
extern const std::vector<std::string>& _animalPrefabNameList;  // Data::_animalPrefabNames
extern const std::vector<std::string> _beastMasterPrefabList;

inline constexpr float kRecordRange = 16, kPointRange = 10, kCarRange = 30;
inline constexpr float kRecordHeight = 2.5f, kPointHeight = 2;
inline constexpr float kPopStepSec = 0.16f;
inline constexpr float kPollSec = 0.5f;

void InitData(bool isPop);
void AddAnimals();
void CheckShowPopChara(bool isWarp);
engine::Ref<NPC> AddRadAnimal(const std::string& name_preb, engine::Vec3 pos);
std::string GetRandomAnimalPrefab();
engine::Vec3 getRadPos(float x1, float x2, float y, float z1, float z2);
void InitRoukaAnimal(int floor);
void InitOdoribaChara(int floor, bool isBack);
void InitAddedNewChara();
// Names by floor, then room, then the room's list.
using FloorRoomNames = std::vector<std::vector<std::vector<std::string>>>;
// A copy of the list of that floor and room (both from 1); a list whose first name holds "random"
// followed by N gives N kinds drawn instead. Empty for a floor or room the table does not have.
std::vector<std::string> GetFloorRoomNames(const FloorRoomNames& a0, int floor, int room);
// The dojo girl and her beast-master challenge, once per game scene.
void InitDojoNPCs();
// Every area of the campus in its fixed order: the order numbers the points.
void InitAreas();
// The count rule lo..hi of the areas: 1 at low quality, else a draw from lo up to hi.
int AreaCount(int lo, int hi);

}  // namespace AnimalManager
