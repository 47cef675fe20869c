// Every effect, voice and music track the game asks for by name, baked as "sound/<name>.ogg" and
// "music/<name>.ogg", and spectrogram previews of the tracks and of a sample of the effects.
#include <string>

#include "tools/bake/kit/sound.h"
#include "tools/bake/recipes/recipes.h"
#include "tools/bake/sounds/clips.h"
#include "tools/bake/sounds/levels.h"
#include "tools/bake/sounds/music.h"
#include "tools/bake/sounds/spectrogram.h"

namespace bake::recipes {

namespace {

// Change whenever the synthesiser, a clip's code or the levels change what is made.
constexpr const char* kSoundVersion = "sound 9";
constexpr double kEffectQuality = 0.4;   // Vorbis quality: transparent for short mono clips
constexpr double kLoopQuality = 0.7;     // the coding error must stay under the loop's own steps at the seam
constexpr double kMusicQuality = 0.3;    // stereo tracks are most of the size
constexpr double kDecodedPeakDb = -1.5;  // the coding's overshoot must not take a peak past -1 dBFS

const char* const kTracks[] = {"BGM_edit", "BGM_game",     "BGM_battle",
                               "BGM_boss", "BGM_gameover", "BGM_piano_music"};

// Effects worth a look now and then: one of each family.
const char* const kPreviewedEffects[] = {"SE_cyaimu",      "SE_regi", "SE_hakusyu",   "SE_siren",
                                         "SE_heri",        "SE_bike", "SE_door_auto", "VO_cow_aisatu",
                                         "VO_girl_hello3", "SE_kira"};

std::vector<sounds::ClipRecipe> AllClips() {
  std::vector<sounds::ClipRecipe> all;
  for (auto part : {sounds::EffectClips(), sounds::VehicleClips(), sounds::StudentVoices(),
                    sounds::AnimalVoices(), sounds::InstrumentClips()})
    all.insert(all.end(), part.begin(), part.end());
  return all;
}

Audio Finished(const sounds::ClipRecipe& clip) {
  sounds::Signal s = clip.make();
  if (!clip.loop) s = sounds::Faded(sounds::Trimmed(std::move(s)));
  sounds::Normalise(s, sounds::kEffectPeakDb + clip.level_db);
  Audio a;
  a.rate = sounds::kRate;
  a.channels = 1;
  a.samples = std::move(s);
  return a;
}

// Lossy coding can raise noisy peaks by a decibel or two; such a clip is turned down and coded again.
Bytes Encoded(Audio audio, double quality) {
  for (int attempt = 0;; attempt++) {
    Bytes ogg = EncodeOgg(audio, quality);
    const double over = sounds::PeakDb(DecodeAudio(ogg).samples) - kDecodedPeakDb;
    if (over <= 0 || attempt == 3) return ogg;
    sounds::Normalise(audio.samples, sounds::PeakDb(audio.samples) - over);
  }
}

Audio Track(const RecipeInputs& in, const std::string& name) {
  return sounds::RenderLoop(in.Read("music/" + name + ".score"), FindSoundFont());
}

}  // namespace

void AddSounds(std::vector<Recipe>& table) {
  for (const sounds::ClipRecipe& clip : AllClips()) {
    table.push_back({"sound/" + clip.name + ".ogg", kSoundVersion, {}, [clip](const RecipeInputs&) {
                       return Encoded(Finished(clip), clip.loop ? kLoopQuality : kEffectQuality);
                     }});
    for (const char* previewed : kPreviewedEffects)
      if (clip.name == previewed)
        table.push_back(
            {"previews/sound/" + clip.name + ".png",
             kSoundVersion,
             {},
             [clip](const RecipeInputs&) { return sounds::Spectrogram(Finished(clip), clip.name).Png(); },
             true});
  }
  for (const std::string name : kTracks) {
    const std::string score = "music/" + name + ".score";
    table.push_back({"music/" + name + ".ogg", kSoundVersion, {score}, [name](const RecipeInputs& in) {
                       return Encoded(Track(in, name), kMusicQuality);
                     }});
    table.push_back(
        {"previews/music/" + name + ".png",
         kSoundVersion,
         {score},
         [name](const RecipeInputs& in) { return sounds::Spectrogram(Track(in, name), name, 1400).Png(); },
         true});
  }
}

}  // namespace bake::recipes
