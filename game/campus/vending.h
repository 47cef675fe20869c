// The drink vending machine and the tank rental: coin-operated, driven by the player's touches.
#pragma once

#include <string>
#include <vector>

namespace Campus {

struct Drink {
  const char* jp;
  const char* en;
  int price;
  float scale;  // the player's size afterwards, as a factor; 1 leaves it
  const char* lineJp;
  const char* lineEn;
  const char* quest;
};

// The three drinks, in menu order (id 1 to 3).
const std::vector<Drink>& Drinks();
constexpr int kTankPrice = 50;
// The menu: only the juice on the first school day, when the other two read "in stock tomorrow".
std::string DrinkMenuText(bool isFirstDay, bool isEn);

}  // namespace Campus
