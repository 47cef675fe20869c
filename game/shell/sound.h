// Every sound of the game: one music track at a time, effects and voices on a pool of 20 sources used
// in rotation, the player's footsteps and one loop per vehicle kind. Effects are clips of the scene's
// preloaded content looked up by name ("sound/SE_hit1.ogg"); music is loaded by path ("music/BGM_game.ogg").
#pragma once

#include <array>
#include <map>
#include <string>
#include <string_view>

#include "engine/audio/audio.h"
#include "engine/audio/audio_source.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

class Chara;

namespace Sound {

constexpr int kPoolSize = 20;
constexpr float kBGMVolumeDefault = 0.65f;

inline std::string _nowBGM;
inline float _BGM_volume_defo = kBGMVolumeDefault;
inline float _SE_volume = 0.8f;
inline engine::Ref<engine::audio::AudioSource> _audioSource_tank, _audioSource_bike, _audioSource_car,
    _audioSource_carNormal, _audioSource_bus, _audioSource_siren, _audioSource_patocar, _audioSource_heri;
inline engine::Ref<engine::audio::AudioSource> _BGM_AudioSource;
// One source each, despite the names.
inline engine::Ref<engine::audio::AudioSource> _SE_walk_AudioSources, _SE_walk_horse_AudioSources,
    _SE_walk_heavy_AudioSources, _SE_walk_water_AudioSources;
inline engine::Ref<engine::audio::AudioSource> _SE_voice_AudioSources;
inline std::array<engine::Ref<engine::audio::AudioSource>, kPoolSize> _audioSources;
inline engine::Ref<engine::audio::Clip> _BGM_AudioClip;
inline int _audioSourcesIndex = 0;
// Effect and voice clips by name, for the whole process.
inline std::map<std::string, engine::Ref<engine::audio::Clip>, std::less<>> _soundList;
inline engine::Ref<engine::Object> _Obj_SE_normal, _Obj_SEs, _BGM, _Obj_SE_voice;
inline bool _isInit = false;
// Game time of the last hit and car-hit sound.
inline float _SndSE_Hit_time = 0, _SndSE_carHit_time = 0;
inline float _battleBGMStartTime = 0;

// The content path of an effect or voice clip, and of a music track.
std::string ClipPath(std::string_view clipName);
std::string MusicPath(std::string_view track);

// Builds the current scene's sources and registers the preloaded clips.
void InitSound();
// Plays an effect or voice on the next pooled source and returns it; nothing before InitSound.
engine::Ref<engine::audio::AudioSource> SndSE(std::string_view clipName, float volume = 1,
                                              bool isLoop = false);
engine::Ref<engine::audio::AudioSource> SE_ok();
void SndMenu();
void SndSE_Hit();
void SndSE_carHit(float volume = 1);
void SndSE_door();
void VO_damage(engine::Ref<Chara> o);
void VO_attack(engine::Ref<Chara> o);
void VO_greet(engine::Ref<Chara> o);
// The clip names the three voices pick for a character (random parts drawn now).
std::string VoiceDamageName(const Chara& o);
std::string VoiceAttackName(const Chara& o);
std::string VoiceGreetName(const Chara& o);

engine::Ref<engine::audio::AudioSource> SndBGM(std::string_view clipName);
void StopBGM();
void SetVolumeBMG(float vol);
// Battle music for at least `time` seconds of game time.
void StartBattleBGM(int time);
void WalkStart();
void WalkEnd();

void SndSE_bus();
void Stop_SE_bus();
void SndSE_siren();
void Stop_SE_siren();
void SndSE_bike();
void Stop_SE_bike();
void SndSE_tank();
void Stop_SE_tank();
void SndSE_car();
void Stop_SE_car();
void SndSE_patocar();
void Stop_SE_patocar();
void SndSE_heri();
void Stop_SE_heri();

}  // namespace Sound
