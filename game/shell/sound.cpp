/*
 * Plays music, effects, voices, footsteps and vehicle loops through sources that InitSound creates
 * for the current scene. Effects go through SndSE, which looks up a preloaded clip by name and
 * takes the next source of a rotating pool; voices first turn a character's flags into a clip name
 * and then go the same way. Music has a single source, and _nowBGM remembers its track so that a
 * repeated request does not restart it. All of this state lives in the namespace's inline
 * variables, so InitSound must have run before anything can sound.
 */
#include "game/shell/sound.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "game/characters/chara.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/shell/main.h"
#include "game/shell/predata.h"
#include "game/shell/stored_settings.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"

namespace Sound {
namespace {

using engine::audio::AudioSource;
using SourceRef = engine::Ref<AudioSource>;

constexpr float kHitSpacingSec = 0.2f;  // hits closer than this are one sound
constexpr float kCarHitSpacingSec = 0.16f;
constexpr float kBattleCheckSec = 1;    // real time between checks whether the battle is over
constexpr float kHorseStepsFactor = 4;  // the gallop clip is quiet
constexpr float kStepsFactor = 0.8f;

constexpr std::string_view kBattleTrack = "BGM_battle";
constexpr std::string_view kGameTrack = "BGM_game";
constexpr std::string_view kBossTrack = "BGM_boss";

// Read afresh whenever a vehicle loop starts, while pooled effects use the value held in
// _SE_volume. An unset key counts as full volume, 1.
float StoredVolumeSE() { return Com::Storage().GetFloat("VolumeSE", 1); }

// Only the clips the scene preloads can play; one it lacks would be silent, so it is said once.
engine::Ref<engine::audio::Clip> FindClip(std::string_view name) {
  auto it = _soundList.find(name);
  if (it != _soundList.end()) return it->second;
  // Lives as long as the process, so a name is reported once even when later scenes lack it too.
  // An empty name is passed over without a message.
  static std::set<std::string, std::less<>> told;
  if (!name.empty() && told.insert(std::string(name)).second)
    engine::log::Warn("sound clip \"{}\" is not preloaded by the scene {}; it plays nothing", name,
                      engine::CurrentSceneName());
  return {};
}

SourceRef AddSource(engine::Ref<engine::Object> holder,
                    engine::audio::Bus bus = engine::audio::Bus::Effects) {
  return holder->Add<AudioSource>(bus);
}

// The vehicle loops: source, clip, and a factor on the effect volume.
struct VehicleLoop {
  // A pointer to the shared Ref, because the constants below are built before InitSound fills it;
  // StartLoop reads the source at the time of the call.
  SourceRef* source;
  std::string_view clip;
  float factor;
};

void StartLoop(const VehicleLoop& loop) {
  SourceRef src = *loop.source;
  if (!src) return;
  src->set_clip(FindClip(loop.clip));
  src->Play();
  // With a stored volume of 0.5, the factor 0.4 of kPatocar gives 0.2.
  src->set_volume(StoredVolumeSE() * loop.factor);
  src->set_loop(true);
}

void StopLoop(SourceRef src) {
  if (src) src->Stop();
}

const VehicleLoop kBus{&_audioSource_bus, "SE_bus", 1};
const VehicleLoop kSiren{&_audioSource_siren, "SE_siren", 1};
const VehicleLoop kBike{&_audioSource_bike, "SE_bike", 1};
const VehicleLoop kTank{&_audioSource_tank, "SE_tank", 1};
const VehicleLoop kCarNormal{&_audioSource_carNormal, "SE_carNormal", 1};
const VehicleLoop kPatocar{&_audioSource_patocar, "SE_patocar", 0.4f};
const VehicleLoop kCar{&_audioSource_car, "SE_car", 1};
const VehicleLoop kHeri{&_audioSource_heri, "SE_heri", 0.6f};

// ---- Voices by kind.
enum class Kind {
  Human,
  Bear,
  Deer,
  Hipo,
  Racoon,
  Cow,
  Chick,
  Chicken,
  Elephant,
  Goat,
  Horse,
  Pig,
  Rabbit,
  Rhino,
  Sheep,
  Wani,
  Wolf,
  Zebra,
  Bird,
  Camel,
  Turtle,
  Other
};

// Some kinds cover several flags: Cow takes cattle and buffalo, and Bird takes three. Other
// accepts every character, so it has to stay last in each order array, or the kinds behind it are
// never reached.
bool Is(const Chara& o, Kind k) {
  switch (k) {
    case Kind::Human:
      return o._isHuman;
    case Kind::Bear:
      return o._isBear;
    case Kind::Deer:
      return o._isDeer;
    case Kind::Hipo:
      return o._isHipo;
    case Kind::Racoon:
      return o._isRacoon;
    case Kind::Cow:
      return o._isCattle || o._isBuffalo;
    case Kind::Chick:
      return o._isChick;
    case Kind::Chicken:
      return o._isChicken;
    case Kind::Elephant:
      return o._isElephant;
    case Kind::Goat:
      return o._isGoat;
    case Kind::Horse:
      return o._isHorse;
    case Kind::Pig:
      return o._isPig || o._isInosisi;
    case Kind::Rabbit:
      return o._isRabbit;
    case Kind::Rhino:
      return o._isRhino;
    case Kind::Sheep:
      return o._isSheep;
    case Kind::Wani:
      return o._isWani;
    case Kind::Wolf:
      return o._isWolf;
    case Kind::Zebra:
      return o._isZebra;
    case Kind::Bird:
      return o._isTucano || o._isAhiru || o._isPenguin;
    case Kind::Camel:
      return o._isCamel;
    case Kind::Turtle:
      return o._isTurtle;
    case Kind::Other:
      return true;
  }
  return false;
}

// A clip name, with a random number from lo to hi in place of "{}" when hi > 0.
struct VoiceName {
  std::string_view name;
  int lo = 0, hi = 0;
};

// The values index KindVoices::voices, so their order must match its columns.
enum Use { kDamage, kAttack, kGreet };

struct KindVoices {
  Kind kind;
  VoiceName voices[3];  // damage, attack, greet
};

// Human and Bird have no row here, because VoiceFor answers for them before it searches the table.
const KindVoices kVoices[] = {
    {Kind::Bear, {{"VO_bear_damage"}, {"VO_bear_attack"}, {"VO_bear_aisatu"}}},
    {Kind::Deer, {{"VO_deer_damage"}, {"VO_deer_attack"}, {"VO_deer_attack"}}},
    {Kind::Hipo, {{"VO_hipo_damage"}, {"VO_hipo_attack"}, {"VO_hipo_greet"}}},
    {Kind::Racoon, {{"VO_racoon"}, {"VO_racoon"}, {"VO_racoon"}}},
    {Kind::Cow, {{"VO_cow_damage"}, {"VO_cow_attack{}", 1, 2}, {"VO_cow_aisatu"}}},
    {Kind::Chick, {{"VO_chick"}, {"VO_chick"}, {"VO_chick"}}},
    {Kind::Chicken, {{"VO_chicken_damage"}, {"VO_chicken_attack_aisatu"}, {"VO_chicken_attack_aisatu"}}},
    {Kind::Elephant, {{"VO_elephant{}", 1, 3}, {"VO_elephant{}", 1, 3}, {"VO_elephant{}", 1, 3}}},
    {Kind::Goat, {{"VO_goat_damage"}, {"VO_goat_aisatu_attack"}, {"VO_goat_aisatu_attack"}}},
    {Kind::Horse, {{"VO_horse_damage"}, {"VO_horse_aisatu"}, {"VO_horse_aisatu"}}},
    {Kind::Pig, {{"VO_pig_damage"}, {"VO_pig_attack"}, {"VO_pig_aisatu"}}},
    {Kind::Rabbit, {{"VO_rabbit_damage"}, {"VO_rabbit_attack"}, {"VO_rabbit_aisatu"}}},
    {Kind::Rhino, {{"VO_sai_damage"}, {"VO_sai_attack"}, {"VO_sai_aisatu"}}},
    {Kind::Sheep, {{"VO_sheep_damage"}, {"VO_sheep_attack"}, {"VO_sheep_aisatu"}}},
    {Kind::Wani, {{"VO_wani_damage"}, {"VO_wani_attack"}, {"VO_wani_aisatu"}}},
    {Kind::Wolf, {{"VO_wolf_damage"}, {"VO_wolf_attack"}, {"VO_wolf_aisatu"}}},
    {Kind::Zebra, {{"VO_zebura_damage"}, {"VO_zebura_attack"}, {"VO_zebura_aisatu"}}},
    {Kind::Camel, {{"VO_camel_asika"}, {"VO_camel_asika"}, {"VO_camel_asika"}}},
    {Kind::Turtle, {{"VO_turtle_uribou"}, {"VO_turtle_uribou"}, {"VO_turtle_uribou"}}},
    {Kind::Other, {{"VO_bear_damage"}, {"VO_animal_attack"}, {"VO_bear_aisatu"}}},
};

// Human voices depend on _isGirl and not on the kind alone, so they stand outside the table.
const KindVoices kGirl{Kind::Human,
                       {{"VO_girl{}_damage", 1, 2}, {"VO_girl{}_attack", 1, 2}, {"VO_girl_hello{}", 1, 10}}};
const KindVoices kBoy{Kind::Human,
                      {{"VO_boy{}_damage", 1, 2}, {"VO_boy{}_attack", 1, 2}, {"VO_boy_hello{}", 1, 3}}};

// Each use tests the kinds in its own order and takes the first that fits.
constexpr Kind kDamageOrder[] = {Kind::Human,  Kind::Bear,  Kind::Deer,    Kind::Hipo,     Kind::Racoon,
                                 Kind::Cow,    Kind::Chick, Kind::Chicken, Kind::Elephant, Kind::Goat,
                                 Kind::Horse,  Kind::Pig,   Kind::Rabbit,  Kind::Rhino,    Kind::Sheep,
                                 Kind::Wani,   Kind::Wolf,  Kind::Zebra,   Kind::Bird,     Kind::Camel,
                                 Kind::Turtle, Kind::Other};
// The order matters only for a character with several flags set. One that is both bear and deer
// gets the bear's damage voice, but the deer's attack voice, since Deer comes before Bear here.
constexpr Kind kAttackOrder[] = {Kind::Human,  Kind::Deer,    Kind::Cow,    Kind::Hipo,     Kind::Racoon,
                                 Kind::Chick,  Kind::Chicken, Kind::Bear,   Kind::Elephant, Kind::Pig,
                                 Kind::Goat,   Kind::Horse,   Kind::Rabbit, Kind::Rhino,    Kind::Sheep,
                                 Kind::Wani,   Kind::Wolf,    Kind::Zebra,  Kind::Bird,     Kind::Camel,
                                 Kind::Turtle, Kind::Other};
constexpr Kind kGreetOrder[] = {Kind::Human,   Kind::Bear, Kind::Hipo,   Kind::Racoon,   Kind::Chick,
                                Kind::Chicken, Kind::Cow,  Kind::Deer,   Kind::Elephant, Kind::Goat,
                                Kind::Horse,   Kind::Pig,  Kind::Rabbit, Kind::Rhino,    Kind::Sheep,
                                Kind::Wani,    Kind::Wolf, Kind::Zebra,  Kind::Bird,     Kind::Camel,
                                Kind::Turtle,  Kind::Other};

std::string Compose(const VoiceName& v) {
  if (v.hi <= 0) return std::string(v.name);
  // Int leaves out its upper bound, hence hi + 1: the cow's attack entry with 1 and 2 draws 1 or 2
  // and gives VO_cow_attack1 or VO_cow_attack2. The name is no compile-time constant, so fmt needs
  // the runtime wrapper.
  return fmt::format(fmt::runtime(v.name), engine::random::Int(v.lo, v.hi + 1));
}

std::string BirdVoice() {
  return engine::random::Float(0, 1) < 0.5f ? "VO_common_bird_Turkey_Squawk1" : "VO_duck";
}

// N is deduced from the array, so the order arrays can be passed without a count.
template <size_t N>
std::string VoiceFor(const Chara& o, const Kind (&order)[N], Use use) {
  for (Kind k : order) {
    if (!Is(o, k)) continue;
    if (k == Kind::Human) return Compose((o._isGirl ? kGirl : kBoy).voices[use]);
    if (k == Kind::Bird) return BirdVoice();
    // A kind that fits but has no row does not end the search: the outer loop goes on to the next
    // kind that fits, at the latest Other. A new kind added without a row therefore speaks with
    // another kind's voice.
    for (const auto& row : kVoices)
      if (row.kind == k) return Compose(row.voices[use]);
  }
  return "";
}

// Footsteps: of the player, or of what it rides.
bool EitherIs(const Chara* a, const Chara* b, bool Chara::*const* flags, size_t n) {
  // Each flag is a pointer to a bool member of Chara, read from whichever of the two characters
  // exists; a null one simply never matches.
  for (size_t i = 0; i < n; ++i)
    if ((a && a->*flags[i]) || (b && b->*flags[i])) return true;
  return false;
}

void StartSteps(SourceRef src, float volume) {
  // Steps already sounding are neither restarted nor given a new volume, so WalkStart can be
  // called again while the player keeps walking.
  if (!src || src->is_playing()) return;
  src->set_volume(volume);
  src->Play();
}

// Checks again after each kBattleCheckSec until more than `time` seconds of game time have passed
// since _battleBGMStartTime. With a start at 100 and a time of 10, a check at 110 waits once more
// and one at 110.5 returns to the game track. Outside the game the chain of timeouts ends without
// touching the music.
void CheckBattleEnd(int time) {
  if (!Main::_isGame) return;
  if (engine::time::Game() - _battleBGMStartTime > time) {
    if (_nowBGM != kGameTrack) SndBGM(kGameTrack);
    return;
  }
  Com::SetTimeout([time] { CheckBattleEnd(time); }, kBattleCheckSec);
}

// A stored master volume 0 is the old mute marker: it becomes silent effects and music.
void MendOldMute(engine::Store& s) {
  // An unset value reads as 1 and so does not count as mute. Setting it to 1 below makes the
  // change happen once; otherwise each start would silence volumes the player has turned up since.
  if (s.GetFloat("Volume", 1) != 0) return;
  s.SetFloat("Volume", 1);
  s.SetFloat("VolumeSE", 0);
  s.SetFloat("VolumeBGM", 0);
  s.Save();
}

// The effects and voices the scene preloaded on its "Script", by clip name.
void ListPreloadedClips() {
  // A scene without the "Script" object or its Predata adds nothing. Clips listed by earlier
  // scenes stay in the map, and a clip of the same name replaces the older entry.
  auto script = engine::Find("Script");
  auto pre = script ? script->Get<Predata>() : engine::Ref<Predata>{};
  if (!pre) return;
  for (const auto* list : {&pre->_audioClips_SE, &pre->_audioClips_VO})
    for (const auto& clip : *list)
      if (clip) _soundList[clip->name()] = clip;
}

// The clip is looked up once, here; StartSteps later only sets the volume and plays.
SourceRef FootstepSource(std::string_view clip, bool loop) {
  SourceRef src = AddSource(_Obj_SEs);
  src->set_clip(FindClip(clip));
  src->set_volume(_SE_volume);
  src->set_loop(loop);
  return src;
}

}  // namespace

std::string ClipPath(std::string_view clipName) { return fmt::format("sound/{}.ogg", clipName); }
std::string MusicPath(std::string_view track) { return fmt::format("music/{}.ogg", track); }

// Makes new holders and sources on each call and points the shared Refs at them. The order of the
// steps matters, as several read what an earlier one has set.
void InitSound() {
  _BGM = engine::CreateObject("BGM");
  _BGM_AudioSource = AddSource(_BGM, engine::audio::Bus::Music);
  _Obj_SE_normal = engine::CreateObject("SE");
  _Obj_SE_voice = engine::CreateObject("Obj_SE_voice");
  _Obj_SEs = engine::CreateObject("Obj_SEs");

  auto& s = Com::Storage();
  // Comes before the read of VolumeSE, so that an old mute already silences the effects of this
  // scene.
  MendOldMute(s);
  _SE_volume = s.GetFloat("VolumeSE", 1);

  // The holders go under the game's root or, failing that, the editor's; with neither they stay
  // where they were created.
  engine::Ref<engine::Object> root = engine::Find("/GameRoot");
  if (!root) root = engine::Find("/EditRoot");
  if (root)
    for (auto holder : {_BGM, _Obj_SE_normal, _Obj_SE_voice}) holder->SetParent(root);

  _isInit = true;
  // Taken by reference, so that the slots of the array itself are filled.
  for (auto& src : _audioSources) src = AddSource(_Obj_SE_normal);
  // The campus's music starts as the opening panel is answered; decoded there, it held up that frame.
  engine::audio::PrefetchClip(MusicPath(kGameTrack));

  // Has to come before the footstep sources, which look up their clips at once and would otherwise
  // miss those this scene brings.
  ListPreloadedClips();
  _SE_walk_AudioSources = FootstepSource("SE_kakeash", false);
  _SE_walk_horse_AudioSources = FootstepSource("SE_horse_run", false);
  _SE_walk_heavy_AudioSources = FootstepSource("SE_bear_run", false);
  // Only the water steps loop; the other three clips run out and sound again at the next
  // WalkStart.
  _SE_walk_water_AudioSources = FootstepSource("SE_water_run", true);

  _SE_voice_AudioSources = AddSource(_Obj_SE_voice);
  _SE_voice_AudioSources->set_volume(_SE_volume);

  // Pointers again, so that the loop fills the shared Refs and not copies of them.
  for (SourceRef* src : {&_audioSource_bus, &_audioSource_siren, &_audioSource_patocar, &_audioSource_heri,
                         &_audioSource_car, &_audioSource_carNormal, &_audioSource_bike, &_audioSource_tank})
    *src = AddSource(_Obj_SEs);

  SetVolumeBMG(s.GetFloat("VolumeBGM", _BGM_volume_defo));
}

SourceRef SndSE(std::string_view clipName, float /*volume*/, bool isLoop) {
  // Effects asked for before this scene's pool exists (or after its scene went) play nothing.
  if (!_audioSources[0]) return {};
  // The index wraps before use: after source 19 the next request takes source 0, even if that one
  // is still playing.
  if (_audioSourcesIndex >= kPoolSize) _audioSourcesIndex = 0;
  SourceRef src = _audioSources[size_t(_audioSourcesIndex++)];
  if (!src) return {};
  auto clip = FindClip(clipName);
  // A missing clip still uses up a turn, and the caller gets a source whose earlier clip and
  // settings are untouched.
  if (!clip) return src;
  src->set_clip(clip);
  src->Play();
  // Volume and loop are set on every use, because the source still carries what its previous user
  // left, such as a loop.
  src->set_volume(_SE_volume);
  src->set_loop(isLoop);
  return src;
}

SourceRef SE_ok() { return SndSE("SE_on_youtube"); }
void SndMenu() { SndSE("SE_menu_on"); }

void SndSE_Hit() {
  float now = float(engine::time::Game());
  // A dropped hit does not move the stored time. Of hits at 5.00, 5.15 and 5.25 the second is
  // silent and the third sounds, being 0.25 after the first.
  if (now - _SndSE_Hit_time <= kHitSpacingSec) return;
  _SndSE_Hit_time = now;
  SndSE(fmt::format("SE_hit{}", engine::random::Int(1, 3)));
}

// Keeps its own time, so car hits and ordinary hits do not silence each other.
void SndSE_carHit(float volume) {
  float now = float(engine::time::Game());
  if (now - _SndSE_carHit_time <= kCarHitSpacingSec) return;
  _SndSE_carHit_time = now;
  SndSE(fmt::format("SE_car_hit{}", engine::random::Int(1, 3)), volume);
}

void SndSE_door() {
  static constexpr std::string_view kDoors[] = {"SE_door_auto", "SE_door_sinkansen", "SE_door_monoreru",
                                                "SE_door_hikido", "SE_door_rouya"};
  // Int leaves out its upper bound, so the five names give an index from 0 to 4.
  SndSE(kDoors[engine::random::Int(0, int(std::size(kDoors)))]);
}

std::string VoiceDamageName(const Chara& o) { return VoiceFor(o, kDamageOrder, kDamage); }
std::string VoiceAttackName(const Chara& o) { return VoiceFor(o, kAttackOrder, kAttack); }
std::string VoiceGreetName(const Chara& o) { return VoiceFor(o, kGreetOrder, kGreet); }

// Voices share the pool with the effects and advance the same index; a null character plays
// nothing.
void VO_damage(engine::Ref<Chara> o) {
  if (o) SndSE(VoiceDamageName(*o));
}
void VO_attack(engine::Ref<Chara> o) {
  if (o) SndSE(VoiceAttackName(*o));
}
void VO_greet(engine::Ref<Chara> o) {
  if (o) SndSE(VoiceGreetName(*o));
}

SourceRef SndBGM(std::string_view clipName) {
  std::string track(clipName);
  // Replaced before the comparison below, so that repeated requests for other tracks in this mode
  // do not restart the boss music.
  if (Main::_isGame && GameManager::_isYandereMode) track = kBossTrack;
  if (track == _nowBGM && _BGM_AudioSource && _BGM_AudioSource->is_playing()) return _BGM_AudioSource;
  // Recorded even when there is no source to play on; StartBattleBGM and CheckBattleEnd decide by
  // this name.
  _nowBGM = track;
  if (!_BGM_AudioSource) return {};
  _BGM_AudioClip = engine::audio::LoadClip(MusicPath(track));
  _BGM_AudioSource->set_clip(_BGM_AudioClip);
  _BGM_AudioSource->set_loop(true);
  _BGM_AudioSource->set_volume(Com::Storage().GetFloat("VolumeBGM", 1));
  _BGM_AudioSource->Play();
  return _BGM_AudioSource;
}

void StopBGM() {
  // _nowBGM keeps its value, which is why SndBGM also asks whether the source is playing: the same
  // track can then be started again.
  if (_BGM_AudioSource) _BGM_AudioSource->Stop();
}

// Changes the source only. SndBGM reads the stored volume for each track it starts, so a lasting
// change must be stored as well.
void SetVolumeBMG(float vol) {
  if (_BGM_AudioSource) _BGM_AudioSource->set_volume(vol);
}

void StartBattleBGM(int time) {
  // Moved on by every call, so a renewed fight prolongs the music: with a time of 10, calls at 100
  // and 105 keep it on until past 115.
  _battleBGMStartTime = float(engine::time::Game());
  if (_nowBGM == kBattleTrack) return;  // the running check measures from the new start
  SndBGM(kBattleTrack);
  Com::SetTimeout([time] { CheckBattleEnd(time); }, kBattleCheckSec);
}

void WalkStart() {
  const Chara* player = Player::_this ? Player::_this.get() : nullptr;
  const Chara* ride = Player::_rideNPC ? Player::_rideNPC.get() : nullptr;
  static constexpr bool Chara::*kBike[] = {&Chara::_isBike};
  static constexpr bool Chara::*kHorseLike[] = {&Chara::_isHorse, &Chara::_isZebra, &Chara::_isCattle,
                                                &Chara::_isBuffalo, &Chara::_isDeer};
  static constexpr bool Chara::*kHeavy[] = {&Chara::_isBear, &Chara::_isRhino, &Chara::_isElephant,
                                            &Chara::_isCamel};
  // A bike, as the player or as the ride, makes no footsteps at all.
  if (EitherIs(player, ride, kBike, std::size(kBike))) return;
  // Water is asked of the player alone and goes before the mount. For the rest, an _SE_volume of
  // 0.5 gives 0.5 * 4 = 2 for the gallop and 0.5 * 0.8 = 0.4 for the heavy and ordinary steps.
  if (player && player->_isWater)
    StartSteps(_SE_walk_water_AudioSources, _SE_volume);
  else if (EitherIs(player, ride, kHorseLike, std::size(kHorseLike)))
    StartSteps(_SE_walk_horse_AudioSources, _SE_volume * kHorseStepsFactor);
  else if (EitherIs(player, ride, kHeavy, std::size(kHeavy)))
    StartSteps(_SE_walk_heavy_AudioSources, _SE_volume * kStepsFactor);
  else
    StartSteps(_SE_walk_AudioSources, _SE_volume * kStepsFactor);
}

// The ground or the mount may have changed since the steps began, so all four sources are checked
// and not just the one that fits now.
void WalkEnd() {
  for (SourceRef src : {_SE_walk_AudioSources, _SE_walk_horse_AudioSources, _SE_walk_heavy_AudioSources,
                        _SE_walk_water_AudioSources})
    if (src && src->is_playing()) src->Stop();
}

void SndSE_bus() { StartLoop(kBus); }
void Stop_SE_bus() { StopLoop(_audioSource_bus); }
void SndSE_siren() { StartLoop(kSiren); }
void Stop_SE_siren() { StopLoop(_audioSource_siren); }
void SndSE_bike() { StartLoop(kBike); }
void Stop_SE_bike() { StopLoop(_audioSource_bike); }
void SndSE_tank() { StartLoop(kTank); }
void Stop_SE_tank() { StopLoop(_audioSource_tank); }
// Uses the carNormal source; _audioSource_car belongs to SndSE_patocar, so either can stop without
// silencing the other.
void SndSE_car() { StartLoop(kCarNormal); }
void Stop_SE_car() { StopLoop(_audioSource_carNormal); }
void SndSE_patocar() {
  StartLoop(kPatocar);
  StartLoop(kCar);
}
// Both loops have to stop, since SndSE_patocar starts two.
void Stop_SE_patocar() {
  StopLoop(_audioSource_patocar);
  StopLoop(_audioSource_car);
}
void SndSE_heri() { StartLoop(kHeri); }
void Stop_SE_heri() { StopLoop(_audioSource_heri); }

}  // namespace Sound
