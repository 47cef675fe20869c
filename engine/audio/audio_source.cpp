/*
 * Fills a voice from a content entry, then plays it at start only if the entry asked for that.
 */
#include "engine/audio/audio_source.h"

#include "engine/scene/scene.h"

namespace engine::audio {

void AudioSource::Load(const Props& p) {
  std::string bus = p.String("bus", "effects");
  if (bus != "effects" && bus != "music")
    throw ContentError(p.Where() + ": bus: expected \"effects\" or \"music\"");
  // A voice gets its bus when built, so a change means a new one, made before clip, volume and
  // loop are set on it.
  if ((bus == "music") != (voice_.bus() == Bus::Music))
    voice_ = Voice(bus == "music" ? Bus::Music : Bus::Effects);
  if (std::string path = p.String("clip"); !path.empty()) voice_.SetClip(LoadClip(path));
  voice_.SetVolume(p.Float("volume", 1));
  voice_.SetLoop(p.Bool("loop", false));
  play_on_start_ = p.Bool("play_on_start", false);
}

void AudioSource::OnStart() {
  if (play_on_start_) voice_.Play();
}

void RegisterComponentTypes() { RegisterComponentType<AudioSource>("AudioSource"); }

}  // namespace engine::audio
