// Where the player stands: fixed boxes of campus coordinates name every room, corridor, staircase
// and area. The detection itself is a pure function of the position, so it is tested as a table; the
// tick's UpdatePlaceTxt applies what it finds (announcement, quests, swimwear).
#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace GameManager {

// ---- State of the last detection
inline float _x = 0, _y = 0, _z = 0;
inline int _nowFloor = 1;
inline int _nowRoomIndex = 0;
inline std::string _kaidanType = "前";
inline bool _isSoto = false;
inline std::string _TxtPlace_text;
inline bool _hasPrebPlace = false;  // the first detection of a run always counts as a change
inline std::string _prebPlace;

struct Place {
  std::string name;  // in the language asked for; unchanged (empty) outside the building
  std::string key;   // the place key, "" outside
  bool classroom = false, outside = false, secretRoom = false, musicRoom = false;
  bool named = true;  // false outside the building, where the last name stays
  int floor = 1;
  int room = 0;  // classroom number, 1 to 5
  std::string kaidanType;
};

int FloorOf(float y);
// The place at pos. Names come from the current texts of the language chosen by isEn.
Place DetectPlace(engine::Vec3 pos, bool isEn);
// Every quest label a change of place to p records, in order (without the key's own count).
std::vector<std::string> PlaceLabels(const Place& p, engine::Vec3 pos);

// Predicates on the last position (_x, _y, _z).
bool IsPool();
bool IsAkihabara();
bool IsMyHome();

// Once a second: names the place, announces a change and records its quests.
void UpdatePlaceTxt();
// The player's floor by height (1 without a player, leaving _nowFloor alone), kept in _nowFloor.
int GetFloor();
std::string GetFloorRoomTage();
// Appends the floor-and-room tag to the object's name.
void SetFloorRoomTag(const engine::Ref<engine::Object>& m);

// Where the secret room pushes a player who has not yet found its key.
inline const engine::Vec3 kSecretRoomExit{-68.29f, 2.751251f, 116.5682f};

}  // namespace GameManager
