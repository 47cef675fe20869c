// The home scene and its avatar editor. Its topics: edit_manager.cpp (set-up, header and views),
// name_setting.cpp (the name panel and turning the avatar), start_gate.cpp (the start of a game behind
// its advert).
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/props.h"
#include "engine/ui/text.h"
#include "game/characters/data.h"

namespace EditManager {

class Component;

inline engine::Ref<Component> _this;
inline int _nowCharaIndex = 0;
// The wardrobe of the chosen character; none for characters without clothes. A copy of the table, so
// the rows it shows stay alive when the catalogue is rebuilt.
inline std::optional<ClothDataArray> _nowClothDataArray;
// One slot per row of Vaz's clothing table; absent until the game scene has loaded the student clips.
inline std::optional<std::vector<engine::Ref<engine::Object>>> _clothBtnArray;
// The home screen's main buttons and the name-entry panel.
inline engine::Ref<engine::Object> _Btns;
inline engine::Ref<engine::Object> _NameSetting;
inline engine::Ref<engine::Object> _Header, _UIStart, _Edit, _CanvasDifficulty, _BtnEditOK;
inline engine::Ref<engine::ui::Text> _TxtCoin;
// The name label's object; its text is the player's name.
inline engine::Ref<engine::Object> _TxtName;
inline engine::Ref<engine::Object> _ScrollHair, _ScrollCloth, _ScrollCharactor, _ScrollZukan;
// The quest panel, the report card and the settings panel of the home root.
inline engine::Ref<engine::Object> _Quest, _Seiseki, _Setting;

// On the home scene's object "Script".
class Component : public engine::Component {
 public:
  std::string type_name() const override { return "EditManager"; }
  void Load(const engine::Props&) {}
  void OnCreated() override { _this = this; }
  // Set-up of the home scene.
  void Init();
  // The shop's tabs and its close tab in place of the ranking, report-card and share buttons, or back.
  void ShowTab(bool isOn);
  // The play-mode panel: which characters populate the campus, hard mode, the temporary save.
  void ShowMode();
  // Does nothing: the item list opens from its tab.
  void ShowItemScroll() {}

  bool _isInitDifficultyBtn = false;
  engine::Ref<engine::Object> _BtnRanking, _BtnSeiseki, _BtnCamera, _BtnCharactor, _BtnEditItem, _BtnTabClose,
      _HeaderImageBorder, _BtnShop;

 private:
  void FindHeaderButtons();
  // Marks the chosen play mode and hard mode on the panel.
  void RefreshModeMarks();
};

// The header's coin and name labels; nothing outside the home scene.
void UpdateEditHeaderTxt(bool isHideName);
// Points the current wardrobe table at character index i.
void UpdateClothData(int i);
void ShowHome();
void ShowEdit();
void ShowDifficulty();
void ShowSetting();
// Wires the start button; its action leads through the advert into the game scene.
void InitBtn();
// At most one notice a visit: the footer banner after the splash, else the video-channel invitation
// or the next hint not yet shown.
void ShowNotice();
// The rate prompt, and the store review from the fifth school day.
void AskForReview();
// Whether the server's latest version, read as a decimal number, is above the app's.
bool IsNewerVersion(const std::string& latest, const std::string& app);
// Makes the version text a link to the store page when a newer version exists.
void AddStoreLink();
// A player's text shown as typed: tags in it are broken so that they do not act.
std::string Literal(std::string_view text);

}  // namespace EditManager

namespace NameSetting {
void OnNameSetting();
void OnNameSettingOK();
// The typed name trimmed of white space at both ends; empty when nothing is left to keep.
std::string AcceptedName(std::string_view typed);
}  // namespace NameSetting

// Turns the home avatar by a drag on the left part of the screen.
class RotateManager : public engine::Component {
 public:
  std::string type_name() const override { return "RotateManager"; }
  void Init(engine::Ref<engine::Object> obj0);
  void OnFrame() override;

  // The rotation a drag of dx pixels on a screen wid wide gives from the start rotation.
  static engine::Quat Turned(engine::Quat sRot, float dx, float wid);

  engine::Ref<engine::Object> obj;
  float wid = 0, hei = 0;
  engine::Vec2 sPos{0};
  engine::Quat sRot{1, 0, 0, 0};
  float tx = 0;
  bool dragging_ = false;
};
