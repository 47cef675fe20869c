// Rock-paper-scissors against the box on the campus, for school stones: a win adds one, a loss takes
// one, a draw changes nothing.
#pragma once

#include <string>

namespace Campus {

enum class Outcome { Lose, Draw, Win };
// Hands: 0 rock, 1 scissors, 2 paper.
Outcome Judge(int player, int box);
const char* HandName(int hand, bool isEn);

struct MatchStakes {
  int win = 1, loss = -1;
  bool isSuper = false;
};
// The super match stakes the current stones: double (gaining at most 10,000) or half, rounded up.
MatchStakes SuperStakes(int stones);
std::string MatchResultText(int player, int box, Outcome o, int before, int after, bool isEn);

}  // namespace Campus
