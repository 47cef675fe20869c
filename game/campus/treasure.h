// Treasure chests that drop ahead of a walking player: school stones, or from the third chest of a
// game sometimes 10 coins.
#pragma once

#include <string>

namespace Campus {

struct Chest {
  bool isCoin = false;
  int maximum = 0;  // cleared quests at the drop
  int stones = 0;
  bool isGreen = false;
};
// The chest of these draws: coinDraw and halfDraw from 0 to 1, stoneDraw an integer from 1 to maximum.
Chest MakeChest(int takaraCount, int maximum, float coinDraw, float oneDraw, int stoneDraw);
// The quest label that the n-th chest ever collected records; empty off the milestones.
std::string TakaraMilestone(int n);
std::string ChestText(const Chest& c, int n, bool isEn);

}  // namespace Campus
