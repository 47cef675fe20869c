// First sounds: a button click for the test dialog and a short jingle that proves the music path.
#include <cmath>

#include <glm/gtc/constants.hpp>

#include "tools/bake/kit/sound.h"
#include "tools/bake/recipes/recipes.h"

namespace bake::recipes {

namespace {

// A soft wooden "tok": two damped partials and a click of noise at the start.
Bytes Click() {
  Audio a;
  constexpr float kSeconds = 0.12f;
  a.samples.resize(static_cast<size_t>(kSeconds * a.rate));
  uint32_t noise = 12345;
  for (size_t i = 0; i < a.samples.size(); i++) {
    const float t = static_cast<float>(i) / a.rate;
    noise = noise * 1664525u + 1013904223u;
    const float n = (static_cast<float>(noise >> 8) / 8388608.f - 1) * std::exp(-t * 400);
    const float tone = std::sin(glm::two_pi<float>() * 1250 * t) * std::exp(-t * 45) +
                       0.4f * std::sin(glm::two_pi<float>() * 2710 * t) * std::exp(-t * 80);
    a.samples[i] = 0.5f * tone + 0.2f * n;
  }
  return EncodeOgg(a, 0.6);
}

Bytes Jingle(const RecipeInputs& in) {
  return EncodeOgg(RenderScore(in.Read("music/test_jingle.score"), FindSoundFont()), 0.5);
}

}  // namespace

void AddSounds(std::vector<Recipe>& table) {
  table.push_back({"sounds/test_click.ogg", "click 1", {}, [](const RecipeInputs&) { return Click(); }});
  table.push_back({"music/test_jingle.ogg", "jingle 2", {"music/test_jingle.score"}, Jingle});
}

}  // namespace bake::recipes
