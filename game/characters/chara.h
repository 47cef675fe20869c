// The base of the player and of every non-player character: its model and kind flags.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/props.h"

class Chara : public engine::Component {
 public:
  std::string type_name() const override { return "Chara"; }
  void Load(const engine::Props&) {}

  // Kind flags, set from the model when the character is made.
  bool _isHuman = false, _isGirl = false, _isPlayer = false;
  bool _isBear = false, _isDeer = false, _isHipo = false, _isRacoon = false, _isCattle = false,
       _isBuffalo = false, _isChick = false, _isChicken = false, _isElephant = false, _isGoat = false,
       _isHorse = false, _isPig = false, _isInosisi = false, _isRabbit = false, _isRhino = false,
       _isSheep = false, _isWani = false, _isWolf = false, _isZebra = false, _isTucano = false,
       _isAhiru = false, _isPenguin = false, _isCamel = false, _isTurtle = false;
  // Where it is and what it is on.
  bool _isBike = false, _isWater = false;
};
