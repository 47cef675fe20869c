// Sound on OpenAL: clips decoded from .ogg, voices that play them on the effects or the music bus,
// one-shot effects, music that cross-fades and loops without a gap, and master volumes.
// Without a sound card the game plays on in silence: every call succeeds, clips still load, voices
// run for their clips' lengths and every play is logged. A loopback output renders on demand, so
// tests can hear what was mixed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/memory.h"
#include "engine/core/ref.h"

namespace engine::audio {

enum class Bus { Effects, Music };
enum class Output {
  Speakers,  // the system's default device
  Loopback,  // rendered only when asked, by Render()
  Silent,    // nothing is mixed; plays are still logged and timed
};

constexpr int kLoopbackRate = 44100;  // frames a second of Render(), stereo 16-bit

// Decoded sound, kept for the whole process (clips outlive scenes). A clip read from a file keeps
// its samples only until the output holds its own copy, and reads them again for a new output.
class Clip : public Entity {
 public:
  Clip(std::string name, std::string path, std::vector<int16_t> samples, int channels, int rate);
  ~Clip() override;

  // The file name without its extension: what the play log and content call it ("door_open").
  const std::string& name() const { return name_; }
  const std::string& path() const { return path_; }
  int channels() const { return channels_; }
  int sample_rate() const { return rate_; }
  size_t frames() const { return frames_; }
  double length() const { return double(frames()) / rate_; }
  // Interleaved; empty for a clip from a file once the output holds it.
  const std::vector<int16_t>& samples() const { return samples_; }

  // Internal: the device's copy, and whether the samples can be read again from the file.
  uint32_t buffer = 0;
  uint64_t buffer_device = 0;
  bool from_file = false;
  void ReleaseSamples() { FreeMemory(samples_); }
  void RestoreSamples(std::vector<int16_t> samples) { samples_ = std::move(samples); }

 private:
  std::string name_, path_;
  std::vector<int16_t> samples_;  // interleaved
  int channels_, rate_;
  size_t frames_;
};

// "sound/door_open.ogg", without regard to case; cached by path. A missing or unreadable file gives
// null, one message and a missing-content report.
Ref<Clip> LoadClip(std::string_view resource_path);
// Starts decoding a clip on a worker thread, so that a later LoadClip of it waits less or not at all
// (a long piece of music takes a tenth of a second). Does nothing for one loaded or missing.
void PrefetchClip(std::string_view resource_path);
// A clip made in code (tests, generated tones). Mono or stereo, interleaved.
Ref<Clip> MakeClip(std::string name, std::vector<int16_t> samples, int channels, int rate);
// Writes Ogg Vorbis; false with a reason on failure.
bool SaveOgg(const std::filesystem::path& file, const std::vector<int16_t>& samples, int channels, int rate,
             std::string* error = nullptr);

// Opens the output. Speakers fall back to silence with one message when there is no device.
Output Init(Output wanted = Output::Speakers);
void Shutdown();
Output CurrentOutput();
// Loopback only: mixes and returns `frames` stereo frames (empty on another output).
std::vector<int16_t> Render(size_t frames);

void SetBusVolume(Bus bus, float volume);  // 0..1
float BusVolume(Bus bus);
void SetMuted(bool muted);
bool Muted();
// The app went to the background: everything holds where it is, and goes on when un-paused.
void SetPaused(bool paused);
bool Paused();
// Moves fades and the silent clock on, by unscaled time, so sound goes on while the game's time
// scale is 0. InstallAudioHooks calls it late in every frame.
void Update(double seconds);
void InstallAudioHooks();

// One play of a clip on a spare voice, overlapping whatever else plays.
void PlayOneShot(Ref<Clip> clip, float volume = 1, Bus bus = Bus::Effects);

// Music: a new clip fades in over `fade_seconds` while the old one fades out; the same clip that
// already plays goes on untouched. Music loops without a gap.
void PlayMusic(Ref<Clip> clip, float fade_seconds = 0, float volume = 1);
void StopMusic(float fade_seconds = 0);
Ref<Clip> CurrentMusic();

// The play log: what the scripted player asks about. True when a clip of that name started since
// the last time this name was asked about (or since the start).
bool PlayedSinceLastCheck(std::string_view clip_name);
// Every clip name started since the last take, oldest first (the newest few thousand).
std::vector<std::string> PlayLog();
// The same, emptying the list; the checks above keep their own marks.
std::vector<std::string> TakePlayLog();
// Forgets every play and every check.
void ClearPlayLog();

// One playing thing: a clip, a volume, looping or not. Move-only; destroying it stops it.
class Voice {
 public:
  explicit Voice(Bus bus = Bus::Effects);
  ~Voice();
  Voice(Voice&& o) noexcept;
  Voice& operator=(Voice&& o) noexcept;
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  void SetClip(Ref<Clip> clip);  // stops what played
  Ref<Clip> clip() const;
  // From the start; with a null clip nothing plays (and nothing is logged).
  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;
  void SetVolume(float volume);
  float volume() const;
  void SetLoop(bool loop);
  bool loop() const;
  // Multiplies the volume; music fades use it.
  void SetFade(float level);
  Bus bus() const;

 private:
  uint32_t id_ = 0;
};

}  // namespace engine::audio
