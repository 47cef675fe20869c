/*
 * Plays sounds through OpenAL, or keeps the same books in silence when no output is open. A Voice
 * is only an id into one shared State, and a clip goes from file to decoded samples to an output
 * buffer that a voice's source plays. Init can be called again: voices and clips outlive an output
 * and lose only their OpenAL objects. Update has to run regularly, from the frame hook or Render,
 * as it moves fades and the clocks of silent voices. State has no lock; worker threads run Decode
 * alone and answer through a future.
 */
#include "engine/audio/audio.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <future>
#include <memory>
#include <unordered_map>

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <sndfile.h>

#include "engine/core/log.h"
#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"

namespace engine::audio {
namespace {

constexpr size_t kOneShotVoices = 32;
constexpr size_t kPlayLogLength = 4096;
constexpr float kSilentFade = 0.0001f;  // below this a fading-out track is over

// What a Voice's id stands for. A non-zero source implies an open context, since Shutdown releases
// the sources first; code that tests source alone leans on this.
struct VoiceState {
  Bus bus = Bus::Effects;
  Ref<Clip> clip;
  float volume = 1;
  float fade = 1;
  bool loop = false;
  bool playing = false;  // asked to play and not stopped
  bool paused = false;   // paused by its owner
  ALuint source = 0;     // 0 when silent
  double position = 0;   // seconds into the clip, for the silent output
};

// Update moves level towards target by rate and hands it to the voice as its fade. A target of 0
// marks a track on its way out.
struct MusicTrack {
  Voice voice{Bus::Music};
  float level = 0;
  float target = 0;
  float rate = 0;  // level per second
};

// A decode's outcome, made off the main thread: the sound, or why there is none. The clip itself is
// made on the main thread, since an entity takes a slot in a table only that thread may touch.
struct Decoded {
  std::vector<int16_t> samples;  // interleaved
  int channels = 0;
  int rate = 0;
  std::string error;
  bool ok() const { return error.empty(); }
};

struct State {
  Output output = Output::Silent;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  // Goes up with each output opened. A clip's buffer counts only while its buffer_device equals
  // this number, so a name left from a closed device is not taken for a live one.
  uint64_t device_generation = 0;
  LPALCRENDERSAMPLESSOFT render = nullptr;
  bool no_device_said = false;

  float bus_volume[2] = {1, 1};
  bool muted = false;
  bool paused = false;

  uint32_t next_voice = 1;
  std::unordered_map<uint32_t, VoiceState> voices;

  std::vector<std::unique_ptr<Clip>> clips;
  std::unordered_map<std::string, Clip*> by_path;  // lower-cased resource path
  // Clips being decoded on a worker thread, by lower-cased resource path.
  std::unordered_map<std::string, std::future<Decoded>> decoding;

  std::vector<Voice> one_shots;
  size_t next_one_shot = 0;
  std::unique_ptr<MusicTrack> music[2];  // made on first use: a voice needs this state to exist
  int music_active = 0;

  uint64_t play_sequence = 0;
  std::unordered_map<std::string, uint64_t> last_played, last_checked;
  std::deque<std::string> log;
};

State& S() {
  static State* s = new State;  // lives to the very end: voices in other statics stop into it
  return *s;
}

bool Live() { return S().context != nullptr; }

MusicTrack& Track(int i) {
  auto& t = S().music[i];
  if (!t) t = std::make_unique<MusicTrack>();
  return *t;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// A voice at volume 0.8, half faded, on a bus at 0.5 gets 0.8 * 0.5 * 0.5 = 0.2. The source holds
// the result, so a change to any factor needs ApplyGain again.
float Gain(const VoiceState& v) {
  auto& s = S();
  return s.muted ? 0.0f : std::max(0.0f, v.volume * v.fade * s.bus_volume[int(v.bus)]);
}

void ApplyGain(const VoiceState& v) {
  if (v.source) alSourcef(v.source, AL_GAIN, Gain(v));
}

// Decodes with libsndfile; more than two channels fold down to mono.
Decoded Decode(const std::filesystem::path& file) {
  Decoded out;
  SF_INFO info{};
  SNDFILE* f = sf_open(file.c_str(), SFM_READ, &info);
  if (!f) {
    out.error = sf_strerror(nullptr);
    return out;
  }
  std::vector<int16_t> samples(size_t(info.frames) * size_t(info.channels));
  sf_count_t got = sf_readf_short(f, samples.data(), info.frames);
  sf_close(f);
  samples.resize(size_t(got) * size_t(info.channels));
  int channels = info.channels;
  if (channels > 2) {
    std::vector<int16_t> mono(static_cast<size_t>(got));
    for (size_t i = 0; i < mono.size(); ++i) {
      // Averaged, not summed, so the result fits 16 bits: six channels adding up to 600 give 100.
      int sum = 0;
      for (int c = 0; c < channels; ++c) sum += samples[i * size_t(channels) + size_t(c)];
      mono[i] = int16_t(sum / channels);
    }
    samples = std::move(mono);
    channels = 1;
  }
  if (channels < 1 || info.samplerate <= 0) {
    out.error = "no sound in it";
    return out;
  }
  out.samples = std::move(samples);
  out.channels = channels;
  out.rate = info.samplerate;
  return out;
}

// A decode started ahead by PrefetchClip, else one made now.
Decoded DecodeNow(const std::string& resource_path, const std::filesystem::path& file) {
  auto& s = S();
  if (auto pending = s.decoding.find(Lower(resource_path)); pending != s.decoding.end()) {
    // Waits if the worker is still decoding. A future gives its result once, so the entry is
    // erased.
    Decoded decoded = pending->second.get();
    s.decoding.erase(pending);
    return decoded;
  }
  return Decode(file);
}

// A clip whose samples went to an output that has since closed, or that let its output copy go:
// read from its file again.
bool HasSamples(Clip& clip) {
  if (!clip.samples().empty() || !clip.from_file || clip.frames() == 0) return true;
  auto file = resources::Resolve(clip.path());
  Decoded again = file ? DecodeNow(clip.path(), *file) : Decoded{.error = "it is gone"};
  // The clip keeps the length and channel count it was loaded with, so a file that no longer
  // matches is refused. ok() comes first because a failed decode has 0 channels, which must not be
  // divided by.
  if (again.ok() &&
      (again.channels != clip.channels() || again.samples.size() / size_t(again.channels) != clip.frames()))
    again.error = "it has changed";
  if (!again.ok()) {
    log::Error("sound {} cannot be read again: {}", clip.path(), again.error);
    return false;
  }
  clip.RestoreSamples(std::move(again.samples));
  return true;
}

ALuint BufferOf(Clip& clip) {
  auto& s = S();
  if (clip.buffer && clip.buffer_device == s.device_generation) return clip.buffer;
  if (!HasSamples(clip)) return 0;
  ALuint buffer = 0;
  alGetError();
  alGenBuffers(1, &buffer);
  if (alGetError() != AL_NO_ERROR) return 0;
  alBufferData(buffer, clip.channels() == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, clip.samples().data(),
               ALsizei(clip.samples().size() * sizeof(int16_t)), clip.sample_rate());
  clip.buffer = buffer;
  clip.buffer_device = s.device_generation;
  // The output mixes from its own copy: ours would be the whole game's sound paid for twice.
  if (clip.from_file) clip.ReleaseSamples();
  return buffer;
}

// Music is long: a piece no voice holds any more (the scene that played it has gone) gives its
// output copy back, some ten megabytes, and is read again when it next plays. Short effects stay.
constexpr double kLongClipSec = 20;

bool HeldByVoice(const Clip& clip) {
  for (auto& [id, v] : S().voices)
    if (v.clip.get_or_null() == &clip) return true;
  return false;
}

// Call this after the voice has dropped the clip and its source has let the buffer go: HeldByVoice
// looks through the voices, and OpenAL refuses to delete an attached buffer. A minute of 44,100 Hz
// stereo frees 60 * 44,100 * 4 bytes, about 10.6 MB.
void LetGoIfUnheld(Clip* clip) {
  auto& s = S();
  if (!clip || !clip->from_file || clip->length() < kLongClipSec || !clip->buffer) return;
  if (clip->buffer_device != s.device_generation || !Live() || HeldByVoice(*clip)) return;
  alDeleteBuffers(1, &clip->buffer);
  clip->buffer = 0;
}

// A source for a voice when the output mixes; a voice without one plays silently.
ALuint SourceOf(VoiceState& v) {
  if (!Live()) return 0;
  if (!v.source) {
    alGetError();
    alGenSources(1, &v.source);
    // When OpenAL has no source to give, the voice stays at 0 and Update counts its time as it
    // does for a silent output.
    if (alGetError() != AL_NO_ERROR) v.source = 0;
    if (v.source) alSourcei(v.source, AL_SOURCE_RELATIVE, AL_TRUE);  // no placement: every sound is level
  }
  return v.source;
}

void ReleaseSource(VoiceState& v) {
  if (v.source && Live()) {
    alSourceStop(v.source);
    alDeleteSources(1, &v.source);
  }
  v.source = 0;
}

// Sequence numbers only grow, so the larger of two is the later play. last_played still knows a
// name after the log, capped at 4096 entries, has dropped it.
void RecordPlay(const std::string& name) {
  auto& s = S();
  s.last_played[name] = ++s.play_sequence;
  s.log.push_back(name);
  if (s.log.size() > kPlayLogLength) s.log.pop_front();
}

bool StillPlaying(VoiceState& v) {
  if (!v.playing) return false;
  if (v.source) {
    ALint state = AL_STOPPED;
    alGetSourcei(v.source, AL_SOURCE_STATE, &state);
    if (state == AL_STOPPED || state == AL_INITIAL) v.playing = false;
    return v.playing;
  }
  // Without a source the time added by Update decides: a 2 second clip ends once position reaches
  // 2, a looping one goes on until stopped.
  if (!v.loop && (!v.clip || v.position >= v.clip->length())) v.playing = false;
  return v.playing;
}

// The sound libraries below OpenAL write their own complaints straight to stderr when there is no
// card; our one message says it better, so theirs are hidden unless the log is verbose.
ALCdevice* OpenDefaultDeviceQuietly() {
  if (log::Verbose()) return alcOpenDevice(nullptr);
  setenv("ALSOFT_LOGLEVEL", "0", 0);
  // Text still buffered must go out before the descriptor is swapped, or it would end up in
  // /dev/null.
  std::fflush(stderr);
  int saved = dup(STDERR_FILENO);
  int null = open("/dev/null", O_WRONLY | O_CLOEXEC);
  // Redirected only when a copy of stderr exists, as it could not be put back otherwise.
  if (saved >= 0 && null >= 0) dup2(null, STDERR_FILENO);
  ALCdevice* device = alcOpenDevice(nullptr);
  std::fflush(stderr);
  if (saved >= 0) dup2(saved, STDERR_FILENO);
  if (saved >= 0) close(saved);
  if (null >= 0) close(null);
  return device;
}

bool OpenSpeakers() {
  auto& s = S();
  s.device = OpenDefaultDeviceQuietly();
  if (!s.device) return false;
  s.context = alcCreateContext(s.device, nullptr);
  return s.context != nullptr;
}

// Opens a device that sends nothing to the speakers: Render pulls the mix out of it. The functions
// belong to an OpenAL Soft extension, so they are looked up at run time.
bool OpenLoopback() {
  auto& s = S();
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return false;
  auto open =
      reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  s.render = reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  if (!open || !s.render) return false;
  s.device = open(nullptr);
  if (!s.device) return false;
  // Stereo in 16 bits has to match the two int16_t a frame that Render makes room for; the 0 ends
  // the list.
  const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                               ALC_STEREO_SOFT,
                               ALC_FORMAT_TYPE_SOFT,
                               ALC_SHORT_SOFT,
                               ALC_FREQUENCY,
                               kLoopbackRate,
                               0};
  s.context = alcCreateContext(s.device, attributes);
  return s.context != nullptr;
}

}  // namespace

// frames_ is counted from the member samples_, since the parameter has been moved from, so
// samples_ must be declared before it. channels must not be 0.
Clip::Clip(std::string name, std::string path, std::vector<int16_t> samples, int channels, int rate)
    : name_(std::move(name)),
      path_(std::move(path)),
      samples_(std::move(samples)),
      channels_(channels),
      rate_(rate),
      frames_(samples_.size() / size_t(channels)) {}

Clip::~Clip() {
  // A buffer from an earlier device went with that device; its name may by now belong to another
  // clip's buffer.
  if (buffer && buffer_device == S().device_generation && Live()) alDeleteBuffers(1, &buffer);
}

Ref<Clip> LoadClip(std::string_view resource_path) {
  auto& s = S();
  // Paths that differ only in case share one clip. Failures are not stored, so asking again looks
  // for the file and reports it again.
  std::string key = Lower(resource_path);
  if (auto it = s.by_path.find(key); it != s.by_path.end()) return Ref<Clip>(it->second);
  auto file = resources::Resolve(resource_path);
  if (!file) {
    log::Error("sound {} does not exist", resource_path);
    resources::ReportMissing(resource_path);
    return {};
  }
  Decoded decoded = DecodeNow(std::string(resource_path), *file);
  if (!decoded.ok()) {
    log::Error("sound {} cannot be read: {}", resource_path, decoded.error);
    resources::ReportMissing(resource_path);
    return {};
  }
  auto clip = std::make_unique<Clip>(file->stem().string(), std::string(resource_path),
                                     std::move(decoded.samples), decoded.channels, decoded.rate);
  Clip* raw = clip.get();
  raw->from_file = true;
  s.clips.push_back(std::move(clip));
  s.by_path.emplace(key, raw);
  // Handed to the output at once, so that only its copy stays; with no output nothing needs them.
  if (Live())
    BufferOf(*raw);
  else
    raw->ReleaseSamples();
  return Ref<Clip>(raw);
}

void PrefetchClip(std::string_view resource_path) {
  auto& s = S();
  std::string key = Lower(resource_path);
  if (s.decoding.contains(key)) return;
  // A loaded clip needs reading again only once it has given up both copies.
  if (auto it = s.by_path.find(key); it != s.by_path.end()) {
    const Clip& clip = *it->second;
    bool held = !clip.samples().empty() || (clip.buffer && clip.buffer_device == s.device_generation);
    if (held || !clip.from_file || !Live()) return;
  }
  auto file = resources::Resolve(resource_path);
  if (!file) return;  // LoadClip tells of it when it is asked for
  // The worker gets its own copy of the path and touches nothing in State; the result waits in the
  // future until DecodeNow collects it.
  s.decoding.emplace(key, std::async(std::launch::async, [file = *file] { return Decode(file); }));
}

// Not entered in by_path, so LoadClip does not find it and two clips of one name stay apart. The
// samples are kept, as there is no file to read them from again.
Ref<Clip> MakeClip(std::string name, std::vector<int16_t> samples, int channels, int rate) {
  auto clip = std::make_unique<Clip>(name, name, std::move(samples), std::clamp(channels, 1, 2), rate);
  Clip* raw = clip.get();
  S().clips.push_back(std::move(clip));
  return Ref<Clip>(raw);
}

bool SaveOgg(const std::filesystem::path& file, const std::vector<int16_t>& samples, int channels, int rate,
             std::string* error) {
  SF_INFO info{};
  info.channels = channels;
  info.samplerate = rate;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* f = sf_open(file.c_str(), SFM_WRITE, &info);
  if (!f) {
    if (error) *error = sf_strerror(nullptr);
    return false;
  }
  // A frame is one sample for each channel: 88,200 samples in stereo are 44,100 frames. channels
  // must not be 0.
  sf_count_t frames = sf_count_t(samples.size()) / channels;
  bool ok = sf_writef_short(f, samples.data(), frames) == frames;
  // Asked before sf_close, which frees the handle.
  if (!ok && error) *error = sf_strerror(f);
  sf_close(f);
  return ok;
}

Output Init(Output wanted) {
  auto& s = S();
  Shutdown();
  bool opened = wanted == Output::Speakers   ? OpenSpeakers()
                : wanted == Output::Loopback ? OpenLoopback()
                                             : false;
  if (opened && alcMakeContextCurrent(s.context)) {
    s.output = wanted;
    ++s.device_generation;
    return s.output;
  }
  // An opening can fail halfway, with a device but no context; this closes what there is.
  Shutdown();
  s.output = Output::Silent;
  if (wanted != Output::Silent && !s.no_device_said) {
    log::Warn("No sound device could be opened: the game plays on in silence.");
    s.no_device_said = true;
  }
  return s.output;
}

// Sources go before buffers, because OpenAL will not delete a buffer still attached to a source,
// and both go while the context is current. Voices and clips stay: a playing voice carries on in
// silence until Play gives it a source on a new output.
void Shutdown() {
  auto& s = S();
  for (auto& [id, v] : s.voices) ReleaseSource(v);
  if (Live())
    for (auto& clip : s.clips)
      if (clip->buffer && clip->buffer_device == s.device_generation) {
        alDeleteBuffers(1, &clip->buffer);
        clip->buffer = 0;
      }
  alcMakeContextCurrent(nullptr);
  if (s.context) alcDestroyContext(s.context);
  if (s.device) alcCloseDevice(s.device);
  s.context = nullptr;
  s.device = nullptr;
  s.render = nullptr;
  s.output = Output::Silent;
}

Output CurrentOutput() { return S().output; }

void InstallAudioHooks() {
  // Late in the frame, after the handlers that start and stop sounds.
  AddPhaseHook(Phase::Late, "audio", [] { Update(time::UnscaledDelta()); });
}

std::vector<int16_t> Render(size_t frames) {
  auto& s = S();
  if (s.output != Output::Loopback || !s.render) return {};
  std::vector<int16_t> out(frames * 2);
  s.render(s.device, out.data(), ALCsizei(frames));
  // The rendered sound is the clock here: kLoopbackRate frames move the fades on by one second.
  Update(double(frames) / kLoopbackRate);
  return out;
}

void SetBusVolume(Bus bus, float volume) {
  S().bus_volume[int(bus)] = std::clamp(volume, 0.0f, 1.0f);
  for (auto& [id, v] : S().voices) ApplyGain(v);
}
float BusVolume(Bus bus) { return S().bus_volume[int(bus)]; }

void SetMuted(bool muted) {
  S().muted = muted;
  for (auto& [id, v] : S().voices) ApplyGain(v);
}
bool Muted() { return S().muted; }

void SetPaused(bool paused) {
  auto& s = S();
  if (s.paused == paused) return;
  s.paused = paused;
  for (auto& [id, v] : s.voices) {
    // A voice paused by its owner is left alone, so the end of the general pause does not start
    // it. Silent voices need nothing: Update stops counting while paused.
    if (!v.source || !v.playing || v.paused) continue;
    if (paused)
      alSourcePause(v.source);
    else
      alSourcePlay(v.source);
  }
}
bool Paused() { return S().paused; }

void Update(double seconds) {
  auto& s = S();
  if (s.paused) return;
  for (auto& [id, v] : s.voices)
    if (v.playing && !v.paused && !v.source) v.position += seconds;
  for (int i = 0; i < 2; ++i) {
    if (!s.music[i]) continue;
    MusicTrack& track = *s.music[i];
    if (track.level == track.target) continue;
    // A fade of 2 seconds has a rate of 0.5, so an update of 0.1 seconds moves the level by 0.05.
    // min and max land it exactly on the target, which the test for equality above relies on.
    float step = track.rate * float(seconds);
    track.level = track.level < track.target ? std::min(track.target, track.level + step)
                                             : std::max(track.target, track.level - step);
    track.voice.SetFade(track.level);
    if (track.target == 0 && track.level <= kSilentFade) track.voice.Stop();
  }
}

void PlayOneShot(Ref<Clip> clip, float volume, Bus bus) {
  auto& s = S();
  if (s.one_shots.empty())
    for (size_t i = 0; i < kOneShotVoices; ++i) s.one_shots.emplace_back(Bus::Effects);
  // A free voice, else the oldest one is cut off.
  size_t pick = s.next_one_shot;
  // With next_one_shot at 5, voices 5 and 6 busy and 7 free, 7 is taken and the next search starts
  // at 8. With all 32 busy, 5 is cut off.
  for (size_t i = 0; i < kOneShotVoices; ++i) {
    size_t n = (s.next_one_shot + i) % kOneShotVoices;
    if (!s.one_shots[n].IsPlaying()) {
      pick = n;
      break;
    }
  }
  s.next_one_shot = (pick + 1) % kOneShotVoices;
  Voice& v = s.one_shots[pick];
  // A voice's bus is set when it is made, so another bus means a new voice; the move assignment
  // drops the old one and its source.
  if (v.bus() != bus) v = Voice(bus);
  v.SetClip(clip);
  v.SetVolume(volume);
  v.Play();
}

// Cross-fades between two tracks: the current one is told to fade out while the other takes the
// clip and rises. If that other was still fading from an earlier change, SetClip cuts it off.
// Asking for the piece already playing changes nothing, its volume included; an empty clip only
// ends the current music.
void PlayMusic(Ref<Clip> clip, float fade_seconds, float volume) {
  auto& s = S();
  MusicTrack& current = Track(s.music_active);
  if (clip && current.voice.clip() == clip && current.voice.IsPlaying() && current.target > 0) return;
  StopMusic(fade_seconds);
  s.music_active = 1 - s.music_active;
  MusicTrack& next = Track(s.music_active);
  next.voice.SetClip(clip);
  next.voice.SetLoop(true);
  next.voice.SetVolume(volume);
  next.target = 1;
  next.level = fade_seconds > 0 ? 0 : 1;
  next.rate = fade_seconds > 0 ? 1 / fade_seconds : 0;
  next.voice.SetFade(next.level);
  next.voice.Play();
}

void StopMusic(float fade_seconds) {
  MusicTrack& current = Track(S().music_active);
  current.target = 0;
  if (fade_seconds > 0 && current.voice.IsPlaying()) {
    // Measured from the level reached so far: a track at 0.5 with a 2 second fade falls by 0.25 a
    // second and so ends on time.
    current.rate = current.level / fade_seconds;
    return;
  }
  current.level = 0;
  current.voice.Stop();
}

Ref<Clip> CurrentMusic() {
  MusicTrack& current = Track(S().music_active);
  return current.target > 0 && current.voice.IsPlaying() ? current.voice.clip() : Ref<Clip>();
}

// A clip last played at number 7 and last checked at 5 gives true, and the check then moves up to
// the present number. A first check starts from 0, so an earlier play counts. Loaded clips are
// named by file stem, so equal stems in two folders are not told apart.
bool PlayedSinceLastCheck(std::string_view clip_name) {
  auto& s = S();
  std::string name(clip_name);
  auto played = s.last_played.find(name);
  uint64_t& checked = s.last_checked[name];
  bool since = played != s.last_played.end() && played->second > checked;
  checked = s.play_sequence;
  return since;
}

std::vector<std::string> PlayLog() { return {S().log.begin(), S().log.end()}; }

std::vector<std::string> TakePlayLog() {
  auto taken = PlayLog();
  S().log.clear();
  return taken;
}

void ClearPlayLog() {
  auto& s = S();
  s.log.clear();
  s.last_played.clear();
  s.last_checked.clear();
}

// ---- Voice

Voice::Voice(Bus bus) : id_(S().next_voice++) { S().voices[id_].bus = bus; }

namespace {
void ForgetVoice(uint32_t id) {
  auto& s = S();
  if (auto it = s.voices.find(id); it != s.voices.end()) {
    ReleaseSource(it->second);
    // The pointer is taken before the erase and judged after it, or this very voice would still
    // count as holding the clip.
    Clip* clip = it->second.clip.get_or_null();
    s.voices.erase(it);
    LetGoIfUnheld(clip);
  }
}
}  // namespace

Voice::~Voice() {
  if (id_) ForgetVoice(id_);
}

// Ids start at 1, so 0 marks a moved-from voice, whose destructor then has nothing to forget.
Voice::Voice(Voice&& o) noexcept : id_(o.id_) { o.id_ = 0; }

Voice& Voice::operator=(Voice&& o) noexcept {
  if (this != &o) {
    if (id_) ForgetVoice(id_);
    id_ = o.id_;
    o.id_ = 0;
  }
  return *this;
}

void Voice::SetClip(Ref<Clip> clip) {
  Stop();
  auto& v = S().voices[id_];
  Clip* old = v.clip.get_or_null();
  if (v.source) alSourcei(v.source, AL_BUFFER, 0);  // an attached buffer could not be deleted
  // Set before LetGoIfUnheld, which would otherwise find the old clip still held by this voice.
  v.clip = clip;
  if (old != clip.get_or_null()) LetGoIfUnheld(old);
}

Ref<Clip> Voice::clip() const { return S().voices[id_].clip; }

void Voice::Play() {
  auto& v = S().voices[id_];
  // OpenAL refuses to change the buffer of a playing or paused source, so it is stopped first.
  if (v.source) alSourceStop(v.source);
  v.playing = false;
  v.paused = false;
  v.position = 0;
  Clip* clip = v.clip.get_or_null();
  if (!clip) return;
  // Recorded before an output is looked for, so a silent run logs its plays too.
  RecordPlay(clip->name());
  v.playing = true;
  if (ALuint source = SourceOf(v)) {
    alSourcei(source, AL_BUFFER, 0);
    // May read and decode the whole file here when the clip has given back both its samples and
    // its buffer; PrefetchClip can do that work ahead.
    alSourcei(source, AL_BUFFER, ALint(BufferOf(*clip)));
    alSourcei(source, AL_LOOPING, v.loop ? AL_TRUE : AL_FALSE);
    ApplyGain(v);
    if (!S().paused) alSourcePlay(source);
  }
}

void Voice::Stop() {
  auto& v = S().voices[id_];
  if (v.source) alSourceStop(v.source);
  v.playing = false;
  v.paused = false;
}

void Voice::Pause() {
  auto& v = S().voices[id_];
  // StillPlaying is asked first, so a sound that has already ended is not marked as paused.
  if (!StillPlaying(v) || v.paused) return;
  v.paused = true;
  if (v.source) alSourcePause(v.source);
}

void Voice::Resume() {
  auto& v = S().voices[id_];
  if (!v.paused) return;
  v.paused = false;
  // During a general pause only the flag changes; the source starts when SetPaused(false) goes
  // through the voices.
  if (v.source && !S().paused) alSourcePlay(v.source);
}

bool Voice::IsPlaying() const {
  auto& v = S().voices[id_];
  return !v.paused && StillPlaying(v);
}

void Voice::SetVolume(float volume) {
  auto& v = S().voices[id_];
  v.volume = std::max(0.0f, volume);
  ApplyGain(v);
}
float Voice::volume() const { return S().voices[id_].volume; }

void Voice::SetLoop(bool loop) {
  auto& v = S().voices[id_];
  v.loop = loop;
  if (v.source) alSourcei(v.source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}
bool Voice::loop() const { return S().voices[id_].loop; }

void Voice::SetFade(float level) {
  auto& v = S().voices[id_];
  v.fade = level;
  ApplyGain(v);
}

Bus Voice::bus() const { return S().voices[id_].bus; }

}  // namespace engine::audio
