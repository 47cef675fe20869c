// The game scene's manager: one component per game scene on "GameRoot", reached through _this.
// Its topics: game_manager.cpp (state and the two set-up phases), game_tick.cpp (the one-second tick
// and the snack break), place.cpp (where the player stands).
#pragma once

#include <limits>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/animation/clip.h"
#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/tween/timer.h"
#include "engine/ui/drag_area.h"
#include "engine/ui/joystick.h"

class Chara;
class NPC;
class NPCHuman;
class NPCAnimal;

namespace GameManager {

class Component;

// The running game scene's manager; null in the home scene and once Main::LoadEdit has run.
inline engine::Ref<Component> _this;
// A full-screen panel is open.
inline bool _isUI = false;
// The yandere chase: the music plays "BGM_boss" whatever is asked.
inline bool _isYandereMode = false;
inline engine::Ref<engine::Object> _Script, _player, _player_transform, _CameraPivot, _CameraBase, _School,
    _MyHome, _ClassRoom;
inline engine::Ref<engine::Object> _UI, _CanvasController, _GameBtn, _MiniBtns, _UI_Param, _HeaderBasePanel,
    _Seiseki, _Zukan, _Quest, _Warp, _GameOver, _GameOverLoading, _TxtCoin, _Img_RELEASE, _Img_UNITE,
    _BtnGattai, _BtnAction, _Joystick2, _AddCharaPanel;
// The full-screen red image of the hits, and the loading screen's hint text.
inline engine::Ref<engine::Object> _damagePanel, _GameOverLoadingTips;
inline std::map<std::string, engine::Ref<engine::Object>> _uiBtns;
// Every live character, in roster order.
inline std::vector<engine::Ref<NPC>> _allNPCList;
inline int _NowGameWarpCount = 0;
inline int _ragDollCount = 0;
// Savanna mode; the home scene clears it before a game.
inline bool _isSavanna = false;
inline constexpr int _TOTAL_ROOM_COUNT = 45;
// ---- Campus life (game/campus)
// Physics time from which a touched wild beast may turn hostile again.
inline float _mouzyuuCheckTime = 0;
// Added humans may wear a random job costume; cleared while a chosen student is added.
inline bool _isOKRandomHumanType = true;
// The add-character grid has been built in this game scene.
inline bool _isInit_ShowAddCharaPanel = false;
// The pending timer of the next-quest notice; leaving the scene kills it.
inline engine::Timer _questShowInterval;

class Component : public engine::Component {
 public:
  std::string type_name() const override { return "GameManager"; }

  // First start-up phase, right after Main adds the component.
  void PreInit();
  // Second phase, from the opening panel's OK: play begins.
  void Init();
  // Records the quest of the avatar being played (play_quest.cpp); the last step of Init.
  void checkPlayQuest();
  // The tapioca cup in the player's hand.
  void AddTapiokaDrink();
  // Swaps the avatar's model in place (avatar_swap.cpp); m none hangs it under the player.
  void ChangeFbx(std::string fbxName, engine::Ref<engine::Object> m = {});
  // The game camera's far plane from the stored quality.
  void UpdateCameraFar();
  // Forwards to Warp::Show; the player's fall check calls it.
  void WarpShow(bool isRandomForce, bool isHideWarp);

  // ---- The tick (game_tick.cpp)
  void InitInterval();
  int GetNextSnackLimit() const;
  void ShowSnackTimeDialog();
  // An advert break after the daily present, only between one and four minutes after the last one.
  void ShowInsteGame();

  // ---- Campus life (game/campus, one file a place)
  std::string UpdateDailyMission();
  bool IsEndDailyMission() const;
  std::string GetDailyMission() const;
  void InitBBS();
  void Init_PresentMyHome();
  void StartConbiniDialog();
  void EndConbiniDialog();
  void InitAkiba();
  void EndConbiniATM();
  void PopTakara();
  void Init_touchGuitar();
  void InitMagicCircle();
  void InitKoucyouKatana();
  void InitDensetuSword();
  void Init_tucano_bird_myRoom();
  void InitQuestItem();
  void StartIntervalQuestNotice();
  // ---- The named characters and bosses (named_characters.cpp), once per game scene in this order
  void InitColorTurtle();
  void InitEternalRocker();
  void Init_pinkPenguin();
  void Init_bluePenguin();
  void Init_koucyouPenguin();
  void Init_HiyokoZyanbo();
  void Init_white_rhinoceros();
  void Init_Human_yandere();
  void Init_OchimusyaGirl();
  void Init_HalloweenBear();

  bool _isNoChara = false, _isOnlyAnimal = false, _isOnlyHuman = false;
  bool _isGekimuzu = false;
  engine::Ref<NPCHuman> _yandereNPC, _ochimusyaNPC, _beastMasterNPC;
  engine::Ref<NPCAnimal> _npc_tapiokaPerson;  // the tapioca store's clerk
  engine::Ref<engine::Object> _BtnDash, _BtnFormation;
  engine::Ref<engine::ui::Joystick> movementJoystick;
  engine::Ref<engine::ui::DragArea> _dragArea;
  int _life = 0;
  float _lastSnackBannerTime = 0;
  int _prebOyatuLimit = 0;
  bool _isShowOnigiriDialog = false;
  engine::Ref<engine::Object> _snackDialog;
  float _nextTakaraPopTime = 0;
  float _takaraWalkTime = 0;
  bool _isSwimWear = false;
  engine::Ref<engine::Object> _conbiniDialog, _dialog_ATM, _nowTakara;
  bool _isEndSuperJyanken = false;
  int _StartIntervalQuestNotice_count = 0;
  int _takaraCount = 0;
  // The fighting clips, loaded before the player's set-up; the player and human characters share them.
  engine::Ref<engine::Clip> _anime_punch, _anime_punch2, _anime_kick2, _anime_charge, _anime_syouryuu,
      _anime_hadou;

 private:
  void LoadFightingClips();
};

// Writes the stored coins into the game screen's coin text.
void UpdateCoinTxt();
// The game screen's controls while a full-screen panel is open (isHide also hides the mini-button
// bar), and back; ShowAllUI shows them whatever its flag.
void HideAllUI(bool isHide);
void ShowAllUI(bool isHide);
// Hides every game-screen button but the one of that key, which closes the panel.
void HideGameUIBtn(std::string_view showBtnName);
void ShowGameUIBtn();
// ---- Campus life (game/campus)
// Pays the daily mission when placeKey is its goal, reached without the warp panel.
void CheckDailyMission(std::string_view placeKey);
void InitZihanki();
void InitZihanki2();
void InitFood();
void ShowAddCharaPanel();
// The rag doll (rag_doll.cpp): puts chara (model m2) into the limp state and ends it, setting and
// clearing its _isRagDoll; none for both stands for the player.
void SetRagDoll(engine::Ref<engine::Object> m2, engine::Ref<Chara> chara);
void RemoveRagDoll(engine::Ref<engine::Object> m2, engine::Ref<Chara> chara);

// The fall (game_over.cpp): npc is who defeated the player, none for the give-up button. The first
// game has one free revival; otherwise the game-over screen opens.
void ShowGameOver(engine::Ref<NPC> npc, std::string_view msg, bool isHungry);
// The game-over screen's retry: 100 coins, or a reward video when the player has fewer.
void ShowRetryBanner();
// Revives the player where they fell.
void Retry(bool isAutoRetry);
// The loading screen with a random hint, before the home scene.
void ShowLoadingGameToEdit();
// Finds the loading screen's hint text.
void InitGameOver();
inline constexpr int kRetryPrice = 100;

// ---- The HUD (game/hud/panel_toggles.cpp)
// The fusion button's icon: release while the player holds something, unite otherwise.
void ShowReleaseBtnIcon(bool isShow);
// Leaves camera mode: time runs again, the camera's place becomes its default, characters tick again.
void EndCameraMode();
void PauseAllNPC(bool isPause);
// The shops and games the player walks into.
void StartConbiniATM(engine::Ref<engine::Object> atm_m);
void StartTapiokaStore();
void EndTapiokaStore();
void InitPostBox();
void ShowZyanken();

// The shops and games the player walks into.
void StartConbiniATM(engine::Ref<engine::Object> atm_m);
void StartTapiokaStore();
void EndTapiokaStore();
void InitPostBox();
void ShowZyanken();
// Puts m, its children and their children on a render layer.
void SetLayer(engine::Ref<engine::Object> m, int layer);

}  // namespace GameManager
