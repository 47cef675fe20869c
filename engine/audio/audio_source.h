// A sound on a scene object, as content describes it:
//   { "type": "AudioSource", "clip": "sound/engine_hum.ogg", "volume": 0.6, "loop": true,
//     "play_on_start": false, "bus": "effects" }       ("bus": "music" for tracks)
// It stops when disabled or destroyed.
#pragma once

#include <string>

#include "engine/audio/audio.h"
#include "engine/core/component.h"
#include "engine/core/props.h"

namespace engine::audio {

class AudioSource : public Component {
 public:
  explicit AudioSource(Bus bus = Bus::Effects) : voice_(bus) {}
  std::string type_name() const override { return "AudioSource"; }
  void Load(const Props& p);

  void set_clip(Ref<Clip> clip) { voice_.SetClip(clip); }
  Ref<Clip> clip() const { return voice_.clip(); }
  void set_volume(float v) { voice_.SetVolume(v); }
  float volume() const { return voice_.volume(); }
  void set_loop(bool loop) { voice_.SetLoop(loop); }
  bool loop() const { return voice_.loop(); }
  bool play_on_start() const { return play_on_start_; }
  Bus bus() const { return voice_.bus(); }

  void Play() { voice_.Play(); }
  void Stop() { voice_.Stop(); }
  void Pause() { voice_.Pause(); }
  void UnPause() { voice_.Resume(); }
  bool is_playing() const { return voice_.IsPlaying(); }
  // A play of another clip beside this source's own, at this source's volume times `scale`.
  void PlayOneShot(Ref<Clip> clip, float scale = 1) { audio::PlayOneShot(clip, volume() * scale, bus()); }

  void OnStart() override;
  void OnDisable() override { voice_.Stop(); }
  void OnDestroy() override { voice_.Stop(); }

 private:
  Voice voice_;
  bool play_on_start_ = false;
};

// Lets content name "AudioSource"; the shell calls it once at start-up.
void RegisterComponentTypes();

}  // namespace engine::audio
