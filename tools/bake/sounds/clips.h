// The game's effects and voices by clip name, each with the code that makes it. Loops come out already
// wrapped, so they play around without a seam.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/bake/sounds/synth.h"

namespace bake::sounds {

struct ClipRecipe {
  std::string name;
  bool loop = false;
  std::function<Signal()> make;
  double level_db = 0;  // below the common peak, for a clip that the game itself plays louder
};

std::vector<ClipRecipe> EffectClips();   // impacts, buttons, doors, steps, shop and world sounds
std::vector<ClipRecipe> VehicleClips();  // engine, siren and rotor loops and their starts and stops
std::vector<ClipRecipe> StudentVoices();
std::vector<ClipRecipe> AnimalVoices();
// Effects played on General MIDI instruments (chime, fanfare, drum roll...), from short scores.
std::vector<ClipRecipe> InstrumentClips();

}  // namespace bake::sounds
