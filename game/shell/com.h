// Com: the shared services of the game and the state every topic reads. The state lives here as
// namespace-level variables so it outlives scene changes; each scene holds one Com::Component on the
// object that also carries Main, which receives the pause notice. The services themselves live in
// their own topics: stored_settings.h, timers.h, temp_save.h, pause.h and the others.
#pragma once

#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/props.h"
#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"

namespace engine::platform {
class WebView;
}

namespace Com {

class Component;

// ---- Content and scene handles
// Clips of the scene's preloaded motions by name, for the whole process.
inline std::map<std::string, engine::Ref<engine::Clip>> _clipMap;
// Object templates by path ("Prefab/Dialog", "Animal/Prefabs/panda"), for the whole process. A path that
// named nothing is kept with a null template, so it is not looked up again.
inline std::map<std::string, engine::Ref<engine::Template>> _resourcesMap;
inline engine::Ref<engine::Camera> _camera;
// The quest button of the current scene (the object that carries it).
inline engine::Ref<engine::Object> _BtnQuest;
inline engine::Ref<engine::Object> _Setting;
inline engine::Ref<engine::Object> _LoadPanel;
// The home-scene avatar model and its animator.
inline engine::Ref<engine::Object> _chara;
inline engine::Ref<engine::Animator> _anime;
// Student clips set by the clip loader.
inline engine::Ref<engine::Clip> _animeWalk, _animeRun, _animeIdle, _animeKamae, _animeAttack, _animeDamage,
    _animeDead, _animeThrow, _animeKiss, _animeGreet, _animeHug, _animeFollowMe;
inline std::vector<engine::Ref<engine::Clip>> _animationClipArray;
inline std::map<std::string, engine::Ref<engine::Clip>> _animationClipMap;
// Every outfit model path, and the school-uniform ones that non-player students draw from.
inline std::vector<std::string> _fbxNameArray;
inline std::vector<std::string> _fbxNameArray_schoolUniform;
// The floating action buttons.
inline engine::Ref<engine::Object> _addBtn, _addBtn1, _addBtn2, _addBtn3, _addBtn4;
inline int _DeleteAddBtnCount = 0;
// The in-app web view, made on first use.
inline std::shared_ptr<engine::platform::WebView> webView;

// ---- Flags and counters
inline std::string _latestVer;
inline float _rankLastLoadTime = -std::numeric_limits<float>::infinity();
inline std::string _totalMemory_str = "Loading";
inline bool _isCameraMode = false;
inline float _matchWidthOrHeight = 0;
inline float _screen_rate_diff = 1;
inline float _screen_rate_diff2 = 1;
// A scene load has begun.
inline bool _isLoadStart = false;
// Scene counter: a repeating timer ends at its first firing after this has changed.
inline int _phase = 0;
// The coin word of the current language.
inline std::string _COIN = "コイン";
// The alternative language is on.
inline bool _isEn = false;
inline bool _isHideUI = false;
inline int _closeBannerShowCount = 0;
inline std::string _notification_channel_id;
inline float _coin = 1000;  // the legacy coin header's value
inline std::string _nowUserType = "girl";
inline float _gameCameraNear = 0.7f;
inline int _clothArrayIndex = 0;
inline engine::Vec3 _prebTouchPos{0};
// A one-shot replacement of the next dialog's template path; empty when none.
inline std::string _dialogPrefabPath;
// Game time of the last play-time update.
inline float _prebSaveSec = 0;
inline int _AddAnimeTxtCount = 0;
inline std::vector<engine::Ref<engine::Object>> _AddAnimeTxtArray;
inline float _lastAnimeTxtTime = -2;
// The app counts as suspended until the first resume notice.
inline bool _isSuspended = true;
inline float _loginBonuseShowTime = -1;
inline std::string _eventStr_preb;

// ---- Addresses of the store pages and the video channel: settings of the build (LoadLinks).
inline std::string _URL_YouTube, _appURL_android, _Apple_ID, _appURL_ios, _appURL_ios_rare,
    _appURL_android_rare;
// Share texts, made from the addresses.
inline std::string _tweetMsg_jp, _tweetMsg_en;

// ---- The scene's component
inline engine::Ref<Component> _this;
inline engine::Ref<Component> _Com;

class Component : public engine::Component {
 public:
  std::string type_name() const override { return "Com"; }
  void Load(const engine::Props&) {}

  void OnCreated() override;
  void OnStep() override;
  bool handles_pause() const override { return true; }
  void OnPause(bool isPause) override;

  // Called by the scene start of Main.
  void Init();
  // The game scene's pause dialog.
  void ShowPause();

  // Which student model the home-scene avatar is.
  bool _isVaz = false, _isRoraru = false, _isZadaza = false, _isVadude = false;
  // The avatar editor's colour sliders are open: the avatar stops turning.
  bool _isColorSetting = false;
  bool _isHuman = false;
  // Equipped object per equipment slot key.
  std::map<std::string, engine::Ref<engine::Object>> _nowEquipPartMap;
  engine::Ref<engine::Object> _dialog_pause;
};

// Reads the avatar kind and the game camera's near clip from the store.
void initNowCharaData();
// Refreshes the coin display of the current scene.
void UpdateCoinTxt();
// Adds the game time since the last call to "totalPlayTime".
void UpdateTotalPyalTime();
// The scene's ambient light intensity.
void SetSchoolLight(float light);
// _totalMemory_str = the memory the process holds, in megabytes with one decimal.
void LoadTotalMemory();
// Debug lines about memory and components.
void ShowMemoryUse();
void CheckAllComponents(engine::Ref<engine::Object> m);

// Reads the addresses from the settings and makes the share texts. Runs at the first Com creation.
void LoadLinks();
// The save summary's cipher key and initialisation vector: settings of the build, 32 characters each.
// Empty when the setting is missing or malformed (said once, without the value); never logged.
const std::string& _KEYSTR();
const std::string& _IVSTR();

}  // namespace Com
