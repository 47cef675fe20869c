// The cafeteria's food counter, which offers one dish drawn at each game start, and the tapioca store,
// whose seller sells tapioca milk tea: shots for the player's attack and a cup in the hand.
#pragma once

#include <string>
#include <vector>

namespace Campus {

struct Dish {
  const char* key;  // names the template, the object and the quest label
  const char* jp;
  const char* en;
};
const std::vector<Dish>& Dishes();
constexpr int kDishPrice = 50;
constexpr int kTapiocaPrice = 50;
constexpr int kTapiocaShots = 25;
// The counter's offer is made on stepping within reach, not while standing there.
constexpr float kDishReach = 2;
bool IsDishOfferDue(float distance, float previousDistance);

}  // namespace Campus
