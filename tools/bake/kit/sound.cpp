/*
 * Converts audio to and from encoded files in memory with libsndfile, and renders text scores with
 * FluidSynth. The codec callbacks work on a MemoryFile, whose cursor reads, writes and seeks
 * share; EncodeOgg patches the finished pages afterwards so that the stream serial is constant.
 * RenderScore has the text parsed into note events sorted by beat, then alternates between
 * rendering audio up to an event and sending that event to the synthesiser. Failures to open a
 * codec or load a font are thrown as runtime errors.
 */
#include "tools/bake/kit/sound.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <sstream>
#include <stdexcept>

#include <fluidsynth.h>
#include <sndfile.h>

namespace bake {

namespace {

// libsndfile works on a file; these callbacks let it work on memory.
struct MemoryFile {
  Bytes data;
  sf_count_t at = 0;
};

// The lambdas capture nothing because libsndfile takes plain function pointers; their state
// arrives through the user pointer, which must be a MemoryFile that outlives the open handle.
SF_VIRTUAL_IO MemoryIo() {
  SF_VIRTUAL_IO io{};
  io.get_filelen = [](void* u) { return static_cast<sf_count_t>(static_cast<MemoryFile*>(u)->data.size()); };
  io.seek = [](sf_count_t offset, int whence, void* u) {
    auto* f = static_cast<MemoryFile*>(u);
    const sf_count_t base = whence == SEEK_SET ? 0 : whence == SEEK_CUR ? f->at : sf_count_t(f->data.size());
    // Keeping the cursor within the data means the remaining size computed by a read cannot go
    // negative.
    f->at = std::clamp<sf_count_t>(base + offset, 0, sf_count_t(f->data.size()));
    return f->at;
  };
  io.read = [](void* ptr, sf_count_t count, void* u) {
    auto* f = static_cast<MemoryFile*>(u);
    // Near the end this gives a short read, and at the end zero bytes, which is how libsndfile
    // learns that the data is over.
    const sf_count_t n = std::min(count, sf_count_t(f->data.size()) - f->at);
    std::memcpy(ptr, f->data.data() + f->at, static_cast<size_t>(n));
    f->at += n;
    return n;
  };
  io.write = [](const void* ptr, sf_count_t count, void* u) {
    auto* f = static_cast<MemoryFile*>(u);
    const auto* p = static_cast<const uint8_t*>(ptr);
    // The buffer grows only when a write passes its end; after a seek back, existing bytes are
    // overwritten in place.
    if (f->at + count > sf_count_t(f->data.size())) f->data.resize(static_cast<size_t>(f->at + count));
    std::memcpy(f->data.data() + f->at, p, static_cast<size_t>(count));
    f->at += count;
    return count;
  };
  io.tell = [](void* u) { return static_cast<MemoryFile*>(u)->at; };
  return io;
}

// Works from the top bit down, starts at zero and does not invert the result, so the common
// reflected CRC-32 of zlib cannot replace it. The table is built on the first call.
uint32_t OggCrc(const uint8_t* data, size_t size) {
  static const auto table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t i = 0; i < 256; i++) {
      uint32_t r = i << 24;
      for (int k = 0; k < 8; k++) r = r & 0x80000000u ? (r << 1) ^ 0x04c11db7u : r << 1;
      t[i] = r;
    }
    return t;
  }();
  uint32_t crc = 0;
  for (size_t i = 0; i < size; i++) crc = (crc << 8) ^ table[((crc >> 24) ^ data[i]) & 0xff];
  return crc;
}

// libsndfile picks a random stream serial number; a fixed one makes the bake reproducible. Each page
// carries the serial at byte 14 and its checksum at byte 22.
void FixOggSerial(Bytes& ogg) {
  constexpr uint32_t kSerial = 0x5a454c4d;
  size_t at = 0;
  while (at + 27 <= ogg.size() && std::memcmp(&ogg[at], "OggS", 4) == 0) {
    // Byte 26 counts the segments, and the table after the 27-byte header holds one length byte
    // for each. Two segments of 255 and 10 bytes make a body of 265 and a page of 27 + 2 + 265 =
    // 294 bytes.
    const size_t segments = ogg[at + 26];
    if (at + 27 + segments > ogg.size()) break;
    size_t body = 0;
    for (size_t s = 0; s < segments; s++) body += ogg[at + 27 + s];
    const size_t page = 27 + segments + body;
    if (at + page > ogg.size()) break;
    for (int b = 0; b < 4; b++) ogg[at + 14 + b] = static_cast<uint8_t>(kSerial >> (8 * b));
    // The checksum covers the whole page with its own field zeroed, and must be computed after the
    // serial has changed.
    std::memset(&ogg[at + 22], 0, 4);
    const uint32_t crc = OggCrc(&ogg[at], page);
    for (int b = 0; b < 4; b++) ogg[at + 22 + b] = static_cast<uint8_t>(crc >> (8 * b));
    at += page;
  }
}

}  // namespace

Bytes EncodeOgg(const Audio& audio, double quality) {
  MemoryFile file;
  SF_VIRTUAL_IO io = MemoryIo();
  SF_INFO info{};
  info.samplerate = audio.rate;
  info.channels = audio.channels;
  info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
  SNDFILE* sf = sf_open_virtual(&io, SFM_WRITE, &info, &file);
  if (!sf) throw std::runtime_error(std::string("cannot encode Vorbis: ") + sf_strerror(nullptr));
  double q = std::clamp(quality, 0.0, 1.0);
  // The quality has to be set before the first samples are written, because the encoder is
  // configured by then.
  sf_command(sf, SFC_SET_VBR_ENCODING_QUALITY, &q, sizeof(q));
  std::vector<float> clipped(audio.samples);
  for (float& s : clipped) s = std::clamp(s, -1.f, 1.f);
  // libsndfile's Vorbis writer overruns its buffer on long writes (a minute of stereo crashes it), so
  // the samples go in blocks.
  constexpr sf_count_t kBlockFrames = 4096;
  const int channels = std::max(1, audio.channels);
  // Samples that do not fill a whole frame are dropped: five stereo samples make two frames. 10000
  // frames are written as blocks of 4096, 4096 and 1808.
  const auto frames = static_cast<sf_count_t>(clipped.size() / channels);
  for (sf_count_t at = 0; at < frames; at += kBlockFrames)
    sf_writef_float(sf, clipped.data() + at * channels, std::min(kBlockFrames, frames - at));
  // Closing flushes the last pages into the memory file, so the serials can be patched only after
  // this.
  sf_close(sf);
  FixOggSerial(file.data);
  return file.data;
}

Audio DecodeAudio(const Bytes& bytes) {
  MemoryFile file{bytes, 0};
  SF_VIRTUAL_IO io = MemoryIo();
  SF_INFO info{};
  SNDFILE* sf = sf_open_virtual(&io, SFM_READ, &info, &file);
  if (!sf) throw std::runtime_error("cannot decode audio");
  Audio a;
  a.rate = info.samplerate;
  a.channels = info.channels;
  a.samples.resize(static_cast<size_t>(info.frames * info.channels));
  // The header's frame count sizes the buffer; the second resize trims it to the frames actually
  // decoded.
  a.samples.resize(static_cast<size_t>(sf_readf_float(sf, a.samples.data(), info.frames) * info.channels));
  sf_close(sf);
  return a;
}

// The first path that exists wins, so the order of the list decides which font is heard when
// several are installed.
std::string FindSoundFont() {
  // Debian's General MIDI fonts; the small one is enough for our short tunes.
  for (const char* path :
       {"/usr/share/sounds/sf3/MuseScore_General_Lite.sf3", "/usr/share/sounds/sf3/MuseScore_General.sf3",
        "/usr/share/sounds/sf3/default-GM.sf3", "/usr/share/sounds/sf2/FluidR3_GM.sf2"})
    if (std::filesystem::exists(path)) return path;
  throw std::runtime_error(
      "no General MIDI sound font is installed (package musescore-general-soundfont-small)");
}

namespace {

constexpr double kSynthGain = 0.9;  // the synthesiser's default 0.2 leaves a single voice far too quiet
constexpr float kMaxPeak = 0.95f;

struct NoteEvent {
  double beat;
  int channel, key, velocity;  // velocity 0 is note off
};

struct Score {
  double tempo = 120;  // beats a minute
  double length = 0;   // beats; 0 means until the last note ends, plus a tail
  std::vector<std::pair<int, int>> programs;
  std::vector<NoteEvent> events;
};

int KeyOf(const std::string& name, int line) {
  // C4 is MIDI key 60; sharps with '#', flats with 'b'.
  static const int kSemitone[] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
  // A name that starts with a digit is taken as the MIDI key number itself.
  if (!name.empty() && std::isdigit(static_cast<unsigned char>(name[0]))) return std::stoi(name);
  if (name.empty() || name[0] < 'A' || name[0] > 'G')
    throw std::runtime_error("score line " + std::to_string(line) + ": bad note " + name);
  // The table is indexed from A but counts semitones from C, where MIDI octaves begin.
  int key = kSemitone[name[0] - 'A'];
  size_t i = 1;
  for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); i++) key += name[i] == '#' ? 1 : -1;
  // Bb3 gives 11 - 1 + 12 * 4 = 58. The added 1 puts C-1 at key 0.
  return key + 12 * (std::stoi(name.substr(i)) + 1);
}

Score ParseScore(std::string_view text) {
  Score s;
  std::istringstream in{std::string(text)};
  std::string line;
  for (int number = 1; std::getline(in, line); number++) {
    if (auto hash = line.find("//"); hash != std::string::npos) line.resize(hash);
    std::istringstream words(line);
    std::string first;
    if (!(words >> first)) continue;
    if (first == "tempo") {
      words >> s.tempo;
    } else if (first == "length") {
      words >> s.length;
    } else if (first == "program") {
      int channel = 0, program = 0;
      words >> channel >> program;
      s.programs.emplace_back(channel, program);
    } else {
      // <channel> <start beat> <beats> <note> [velocity]
      int channel = std::stoi(first), velocity = 90;
      double start = 0, beats = 0;
      std::string note;
      if (!(words >> start >> beats >> note))
        throw std::runtime_error("score line " + std::to_string(number) +
                                 ": expected channel, start, beats, note");
      // With no fifth word the velocity stays at 90. The clamp below keeps a sounding note at 1 or
      // more, because 0 marks a note off.
      words >> velocity;
      const int key = KeyOf(note, number);
      s.events.push_back({start, channel, key, std::clamp(velocity, 1, 127)});
      s.events.push_back({start + beats, channel, key, 0});
    }
  }
  // Offs before ons at the same beat, so repeated notes restart.
  std::stable_sort(s.events.begin(), s.events.end(), [](const NoteEvent& a, const NoteEvent& b) {
    // The stable sort keeps events that tie here in score order, so the synthesiser gets them in
    // the same sequence on every run.
    return a.beat != b.beat ? a.beat < b.beat : (a.velocity == 0) > (b.velocity == 0);
  });
  return s;
}

}  // namespace

Audio RenderScore(std::string_view text, const std::string& sound_font, int rate) {
  const Score score = ParseScore(text);
  // The synthesiser's log is process-wide; scores render on several threads at once.
  static std::once_flag quiet;
  std::call_once(quiet, [] {
    fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
    fluid_set_log_function(FLUID_INFO, nullptr, nullptr);
  });
  fluid_settings_t* settings = new_fluid_settings();
  // The settings must be filled in before the synthesiser is created from them.
  fluid_settings_setnum(settings, "synth.sample-rate", rate);
  fluid_settings_setint(settings, "synth.cpu-cores", 1);
  fluid_settings_setnum(settings, "synth.gain", kSynthGain);
  fluid_synth_t* synth = new_fluid_synth(settings);
  if (fluid_synth_sfload(synth, sound_font.c_str(), 1) == FLUID_FAILED) {
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
    throw std::runtime_error("cannot load the sound font " + sound_font);
  }
  // Programs are chosen after the font has loaded, since their presets come from it.
  for (auto [channel, program] : score.programs) fluid_synth_program_change(synth, channel, program);

  const double seconds_per_beat = 60.0 / score.tempo;
  const double end_beat =
      score.length > 0 ? score.length : (score.events.empty() ? 0 : score.events.back().beat + 2);
  // If the last note ends at beat 8 with no length given, two beats of tail make 10; at tempo 120
  // and 44100 Hz that is 5 seconds, or 220500 frames.
  const auto total = static_cast<size_t>(end_beat * seconds_per_beat * rate);
  Audio audio;
  audio.rate = rate;
  audio.channels = 2;
  audio.samples.resize(total * 2);
  std::vector<float> left(total), right(total);
  size_t done = 0;
  // Only moves forward: a frame already passed renders nothing, and one beyond the end is cut to
  // the total. The arguments 0, 1 write each channel to its own buffer without gaps.
  auto render_to = [&](size_t frame) {
    frame = std::min(frame, total);
    while (done < frame) {
      const int n = static_cast<int>(std::min<size_t>(frame - done, 4096));
      fluid_synth_write_float(synth, n, left.data() + done, 0, 1, right.data() + done, 0, 1);
      done += static_cast<size_t>(n);
    }
  };
  for (const NoteEvent& e : score.events) {
    // Audio up to the event's frame is rendered first, so the note change takes effect from that
    // frame on.
    render_to(static_cast<size_t>(e.beat * seconds_per_beat * rate));
    if (e.velocity > 0)
      fluid_synth_noteon(synth, e.channel, e.key, e.velocity);
    else
      fluid_synth_noteoff(synth, e.channel, e.key);
  }
  render_to(total);
  // One factor scales both channels, which preserves the stereo balance: a peak of 1.9 halves
  // every sample. Quieter music is left as it is.
  float peak = 0;
  for (size_t i = 0; i < total; i++) {
    audio.samples[2 * i] = left[i];
    audio.samples[2 * i + 1] = right[i];
    peak = std::max({peak, std::abs(left[i]), std::abs(right[i])});
  }
  // Loud passages are turned down, never clipped.
  if (peak > kMaxPeak)
    for (float& s : audio.samples) s *= kMaxPeak / peak;
  // The synthesiser goes first because it still refers to its settings.
  delete_fluid_synth(synth);
  delete_fluid_settings(settings);
  return audio;
}

}  // namespace bake
