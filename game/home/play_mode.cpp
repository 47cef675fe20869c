// The play-mode panel of the home screen: which characters populate the campus, hard mode, and the
// removal of the temporary save.
#include "game/home/edit_manager.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/stored_settings.h"
#include "game/shell/temp_save.h"
#include "game/shell/templates.h"
#include "game/shell/scene_objects.h"

namespace EditManager {
namespace {

// Both keys name entries that outlive the session, so renaming one drops the player's earlier
// choice. The mode entry holds one of the value strings of kChoices; the hard-mode entry is a bool
// kept apart from it.
constexpr std::string_view kModeKey = "showAnimalHuman", kHardKey = "isGekimuzu";
// This value has a second meaning: RefreshModeMarks also shows it as selected when no mode has
// been stored yet.
constexpr std::string_view kBoth = "全部";
constexpr int kHardModeFromDay = 3;  // hard mode opens on the third school day

// The on and off paths are looked up beneath _CanvasDifficulty, and value is the exact string that
// gets stored and compared.
struct Choice {
  std::string_view button, on, off, value;
};
constexpr Choice kChoices[] = {
    {"BtnNoChara", "BtnNoChara/ImageBaseOn", "BtnNoChara/ImageBaseOff", "NoChara"},
    {"BtnAnimalOnly", "BtnAnimalOnly/ImageBaseOn_animalOnly", "BtnAnimalOnly/ImageBaseOff_animalOnly",
     "Animal"},
    {"BtnHumanOnly", "BtnHumanOnly/ImageBaseOn_humanOnly", "BtnHumanOnly/ImageBaseOff_humanOnly", "Human"},
    {"BtnBoth", "BtnBoth/ImageBaseOn_both", "BtnBoth/ImageBaseOff_both", kBoth},
};

std::string_view Say(std::string_view jp, std::string_view en) { return Com::_isEn ? en : jp; }

// Reads the stored flag, so after a toggle it must be called once the new value has been written.
std::string HardModeText() {
  const char* state = Com::Storage().GetBool(std::string(kHardKey)) ? "ON" : "OFF";
  return std::string(Say("激ムズ", "超级困难")) + "\n" + state;
}

void SetTexts() {
  Com::SetTxt("TitleDifficulty", Say("モード選択", "选择模式"));
  Com::SetTxt("InfoDifficulty",
              Say("動物のある無しなどを設定できます\n※一部固定キャラは出現。設定は保存されます",
                  "你可以设置是否有动物.\n出现一些固定角色. 设置已保存"));
  Com::SetTxt("BtnAnimalOnlyTxt", Say("<size=28>動物のみ</size>", "<size=25>只有\n动物</size>"));
  Com::SetTxt("BtnBothTxt", Say("両方", "全部"));
  Com::SetTxt("BtnHumanOnlyTxt", Say("<size=28>人間のみ</size>", "<size=25>只有\n人类</size>"));
  Com::SetTxt("BtnGkimuzuTxt", HardModeText());
  Com::SetTxt("BtnNoCharaTxt", Say("<size=27>キャラ無し</size>", "<size=26>无角色</size>"));
  Com::SetTxt("BtnRemoveSaveTxt", Say("<size=22>一次Save\n削除</size>", "<size=22>删除\n临时保存</size>"));
}

// The two images are complementary: one is active and the other is not. A missing canvas or child
// is skipped.
void Mark(std::string_view on, std::string_view off, bool selected) {
  if (!_CanvasDifficulty) return;
  if (auto o = _CanvasDifficulty->Find(on)) o->SetActive(selected);
  if (auto o = _CanvasDifficulty->Find(off)) o->SetActive(!selected);
}

// Below day 3 the press only explains the rule: with 2 stored days the dialog shows 2 and neither
// the flag nor the marks change.
void ToggleHardMode(std::function<void()> refresh) {
  const int days = Com::LoadLocalInt("inGameDate", 0);
  if (days < kHardModeFromDay) {
    Com::ShowDialog(std::string(Say("激ムズモードは登校3回目以降から選択できます。\n\n現在登校 ",
                                    "非常困难的模式可以选择从第三次上学开始.\n\n现在 ")) +
                    std::to_string(days) + std::string(Say(" 回目", " 次")));
    return;
  }
  // The flag is written before the label and marks are redrawn, because both read it back from the
  // store.
  const bool on = !Com::Storage().GetBool(std::string(kHardKey));
  Com::Storage().SetBool(std::string(kHardKey), on);
  Com::SaveStore();
  Com::SetTxt("BtnGkimuzuTxt", HardModeText());
  refresh();
  if (on)
    Com::ShowDialog(Say("激ムズモードをONにしました。すべてのキャラが常にあなたを襲います！",
                        "打开了非常困难的模式. 所有的角色都会攻击你!"));
}

}  // namespace

void Component::RefreshModeMarks() {
  const std::string mode = Com::LoadLocal(kModeKey);
  for (const Choice& c : kChoices) {
    // An empty or "全部" mode selects BtnBoth; "Animal" selects BtnAnimalOnly alone. A stored string
    // outside the table leaves all four unselected.
    const bool selected = c.value == kBoth ? mode.empty() || mode == kBoth : mode == c.value;
    Mark(c.on, c.off, selected);
  }
  Mark("BtnGekimuzu/ImageBaseOn_gekimuzu", "BtnGekimuzu/ImageBaseOff_gekimuzu",
       Com::Storage().GetBool(std::string(kHardKey)));
}

// Texts and marks are redone on each opening, so they follow the current language and store. The
// handlers are registered on the first opening only.
void Component::ShowMode() {
  ShowDifficulty();
  SetTexts();
  RefreshModeMarks();
  if (_isInitDifficultyBtn) return;
  _isInitDifficultyBtn = true;
  engine::Ref<Component> self = this;
  // The handlers outlast this call, so they test the Ref before using it. With the component gone,
  // a mode press still saves its value and merely skips the redraw.
  auto refresh = [self] {
    if (self) self->RefreshModeMarks();
  };
  for (const Choice& c : kChoices)
    Com::Btn(c.button, [value = c.value, refresh] {
      Com::SaveLocal(kModeKey, value);
      refresh();
    });
  Com::Btn("BtnRemoveSave", [] {
    Com::RemoveTemp();
    Com::ShowDialog(Say("一次セーブを削除しました！\n\n場所やボスHPが初期化されました",
                        "临时保存删除!\n\n位置和boss生命值已经初始化."));
  });
  // The refresh is handed over because ToggleHardMode is a free function and cannot reach the
  // component's marks itself.
  Com::Btn("BtnGekimuzu", [refresh] { ToggleHardMode(refresh); });
  Com::Btn("BtnStart2", [] { Com::Hide(_CanvasDifficulty); });
}

}  // namespace EditManager
