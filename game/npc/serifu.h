// The speech lines handed out to characters without a fixed line: four shuffled tables (general, boy,
// girl, animal) in the language chosen when they were last built.
#pragma once

#include <string>
#include <vector>

namespace Serifu {

inline int _i = 0;         // position in the general table
inline int _i_animal = 0;  // animal lines handed out since the last build
inline int _i_boy = 0;
inline int _i_girl = 0;
inline std::vector<std::string> _serifuArray;
inline std::vector<std::string> _serifuArray_animal;
inline std::vector<std::string> _serifuArray_boy;
inline std::vector<std::string> _serifuArray_girl;

// From this school day on the general table holds the hide-and-seek finder's shout too.
inline constexpr int kLateLineSchoolDay = 4;

// Rebuilds the four tables in the current language, shuffled, and restarts the counters.
void Init();
// The next line for a character: now and then one of its own kind (each at most once a build),
// otherwise the next general line.
std::string GetRandomSerifu(bool isAnimal, bool isBoy);

}  // namespace Serifu
