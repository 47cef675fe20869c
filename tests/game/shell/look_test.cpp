// Every screen service in both languages, laid out at 1280 x 720: no text may spill out of its
// rectangle. Set ZELMORIX_UI_CAPTURE to a folder to keep the pictures for looking at them.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/render/camera.h"
#include "engine/ui/capture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/rich_text.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_render.h"
#include "game/quests/quest.h"
#include "game/shell/action_buttons.h"
#include "game/shell/anime_txt.h"
#include "game/shell/bubbles.h"
#include "game/shell/buttons.h"
#include "game/shell/dialogs.h"
#include "game/shell/help.h"
#include "game/shell/scroll_list.h"
#include "game/shell/templates.h"
#include "ui_services_fixture.h"

namespace shell_testing {
namespace {

using engine::Object;
using engine::Ref;

// Every test hands EachLanguage a function that builds one screen. EachLanguage runs it once per
// language, lets a frame pass, measures the result with Check and wipes the scene with Clear, so
// no screen is measured with the remains of the one before.
class Look : public UiServicesTest {
 protected:
  // Lays the screen out, checks that every shown text fits, and keeps the picture when asked.
  void Check(const std::string& name) {
    // Built before any rectangle is read and drawn again below, so the measurements and the
    // picture come from the same layout.
    engine::ui::DrawList list = engine::ui::BuildDrawList();
    for (const Ref<engine::ui::Text>& t : engine::FindComponents<engine::ui::Text>()) {
      if (!t->owner().active_in_hierarchy() || t->text().empty()) continue;
      auto rect = t->owner().Get<engine::ui::RectTransform>();
      if (!rect) continue;
      const auto& px = rect->pixel_rect();
      // Both sides must be empty to skip a text. A rectangle that has lost only its width or only
      // its height is still measured, and fails.
      if (px.w <= 0 && px.h <= 0) continue;  // a list row left out because it is off the list
      engine::ui::TextStyle style;
      style.size = t->font_size;
      style.px_per_unit = rect->px_per_unit();
      style.bold = t->bold;
      style.lang = t->lang;
      // With wrapping on, the text is broken at the rectangle's width and an overflow shows up as
      // height. With -1 there is no width to break at, so a long line shows up as too wide.
      style.wrap_width_px = t->wrap ? px.w : -1;
      // The tags are parsed first, so that markup such as <color=#FFFF00> is not measured as if it
      // were letters.
      engine::Vec2 need = engine::ui::MeasureText(engine::ui::ParseTags(t->text(), t->font_size), style);
      // One pixel of slack absorbs rounding: a rectangle 200 wide accepts 201 but not 201.5.
      // EXPECT rather than ASSERT lets the remaining texts be checked and the picture still be
      // written.
      EXPECT_LE(need.x, px.w + 1) << name << ": " << t->owner().path() << " is too wide for \"" << t->text()
                                  << "\"";
      EXPECT_LE(need.y, px.h + 1) << name << ": " << t->owner().path() << " is too tall for \"" << t->text()
                                  << "\"";
    }
    if (const char* dir = std::getenv("ZELMORIX_UI_CAPTURE"))
      engine::ui::WritePng(engine::ui::Rasterize(list, kWindow),
                           (std::filesystem::path(dir) / (name + ".png")).string());
  }
  // Timers go first, so none is left to act on a destroyed object. The array of rising texts is
  // static and outlives the objects, so it has to be emptied by hand.
  void Clear() {
    engine::KillAllTimers();
    engine::DestroyAllObjects();
    engine::FlushDestroyed();
    Com::_AddAnimeTxtArray.clear();
  }
  // The flag is set before make runs because the screens choose their words while they are built.
  // False comes first and gives "_jp", then true gives "_en", whose strings in these tests are
  // Chinese. The flag ends as false for whatever runs next.
  void EachLanguage(const std::string& name, const std::function<void()>& make) {
    for (bool en : {false, true}) {
      Com::_isEn = en;
      make();
      Frames(1);
      Check(name + (en ? "_en" : "_jp"));
      Clear();
    }
    Com::_isEn = false;
  }
};

TEST_F(Look, DialogsFitInBothLanguages) {
  EachLanguage("dialog_ok", [] {
    Com::ShowDialog(Com::_isEn ? "已获得 500 金币!\n请继续享受游戏。"
                               : "500コインを受け取りました！\nこれからも楽しんでね。");
  });
  EachLanguage("dialog_2", [] {
    Com::ShowDialogUnlock(Com::_isEn ? "女学生2(Roraru)" : "スクールガール２(ロラル)", 12000, {});
  });
  EachLanguage("dialog_movie", [] {
    Com::ShowDialog(Com::_isEn ? "金币不足。\n看视频可以获得 100 金币。"
                               : "コインが足りません。\n動画を見ると100コイン貰えます。",
                    {}, false, {}, false, true);
  });
  // Three actions without names or callbacks, to check the layout with a third button.
  EachLanguage("dialog_3", [] {
    Com::ShowDialog(Com::_isEn ? "选择一个" : "どれにしますか？", {}, false, {}, false, false, {},
                    std::vector<ActionData>{ActionData({}), ActionData({}), ActionData({})});
  });
  EachLanguage("dialog_named", [] {
    if (Com::_isEn)
      Com::ShowDialog2("队形", {"侧面", "垂直", "背面", "取消"});
    else
      Com::ShowDialog2("並び方を選んでね", {"よこ", "たて", "うしろ", "やめる"});
  });
  EachLanguage("dialog_fade",
               [] { Com::ShowDialogFade(Com::_isEn ? "已保存" : "セーブしました", {}, 3, -1, -1); });
}

TEST_F(Look, HelpPagesFitInBothLanguages) {
  for (int k = 1; k <= Com::kHelpPageCount; ++k)
    EachLanguage("help_" + std::to_string(k), [k] {
      // Walk to page k through the OK buttons, as a player does.
      Com::ShowHelp();
      // Runs k - 1 times: page 1 needs no click, page 3 needs two.
      for (int page = 1; page < k; ++page) {
        Ref<Object> dialog;
        // There is no break, so the last live root wins. It is looked up again before every click
        // rather than kept, and this relies on the help dialog being the last root in the list.
        for (auto& r : engine::Roots())
          if (r && r->alive()) dialog = r;
        Com::FindChild(dialog, "BtnOK")->Get<engine::ui::Button>()->Click();
      }
    });
}

TEST_F(Look, NoticesButtonsListsAndBubblesFit) {
  EachLanguage("rising_texts", [this] {
    // Fills the quest array that the next line dereferences; index 13 must exist in it.
    Quest::UpdateQuestData();
    Com::AddAnimeTxt(Quest::ClearedText((*Quest::_questArray)[13]._msg, 12, 410, Com::_isEn), 0.16f, 6, 0,
                     true, false, -100, 0.7f);
    Com::ShowDialogUnlockComp(Com::_isEn ? "女学生2(Roraru)" : "スクールガール２(ロラル)");
    // EachLanguage adds only a single frame, so the notices get their time to move here, before
    // they are measured.
    Seconds(2.2);
  });
  EachLanguage("floating_buttons", [] {
    // AddBtn is given no parent, so the canvas has to stand before it is called.
    Ref<Object> canvas = engine::CreateObject("ActiveCanvas");
    canvas->Add<engine::ui::Canvas>();
    // The last Japanese label carries its own line break, which puts a two-line label to the
    // height check.
    if (Com::_isEn)
      Com::AddBtn(std::vector<std::string>{"问候", "大小", "融合", "跟我来"}, {});
    else
      Com::AddBtn(std::vector<std::string>{"挨拶", "サイズ", "合体", "ついて\nきて"}, {});
  });
  EachLanguage("quest_list", [] {
    Quest::UpdateQuestData();
    // Held true only while the list is built and put back below, since it is static and would
    // carry over into the next screen.
    Main::_isGame = true;
    Ref<Object> root = engine::CreateObject("GameRoot");
    Ref<Object> ui = engine::CreateObject("UI", root);
    engine::CreateObject("ScrollCanvas", ui)->Add<engine::ui::Canvas>();
    // A reference to the shared array, not a copy: the row callback stays valid after this
    // function returns, as long as the array itself is not replaced.
    const auto& rows = *Quest::_questArray;
    Scroll::Add(
        "QuestList", int(rows.size()),
        [&rows](int i, Ref<Object> content) {
          // Rows count from 0 but are numbered from 1, so row 0 reads "1. " followed by its
          // message and its reward in colour.
          Com::AddScrollBtn(i + 1,
                            fmt::format("{}. {}  <color=#FF8A4C>{}</color>", i + 1, rows[size_t(i)]._msg,
                                        rows[size_t(i)]._rewardCoin),
                            content, 40, "BtnQuest", 76, false);
        },
        76, 0, "GameQuest", 0, 1, -20, -60);
    Main::_isGame = false;
  });
  EachLanguage("bubbles", [] {
    Ref<Object> cam = engine::CreateObject("Main Camera");
    cam->Add<engine::Camera>();
    for (int i = 0; i < 3; ++i) {
      Ref<Object> chara = engine::CreateObject("Chara" + std::to_string(i));
      // The three stand side by side at x = -3.5, 0 and 3.5, all at the same depth.
      chara->set_position({-3.5f + 3.5f * float(i), 0, 9});
      Ref<Object> head = engine::CreateObject("Head", chara);
      head->set_local_position({0, 1.6f, 0});
      // A short, a middling and a long line, one for each character. The flag serves as the column
      // index: false takes the first string, true the second.
      const char* lines[3][2] = {{"やあ！", "你好!"},
                                 {"今日もいい天気だね", "今天天气真好"},
                                 {"一緒に学食に行こうよ！お腹すいたー", "一起去学校食堂吧! 我饿了"}};
      // Each attachment keeps where it was made; the caller puts it over its character.
      Com::InitFukidasi(lines[i][Com::_isEn], head)->parent()->set_local_position(engine::Vec3(0));
      Ref<Object> feet = engine::CreateObject("Feet", chara);
      auto name = Com::InitFoverName(
          i == 1 ? (Com::_isEn ? "熊猫 <color=#FFFF00>x3</color>" : "パンダ <color=#FFFF00>x3</color>")
                 : (Com::_isEn ? "女学生" : "スクールガール"),
          feet, engine::Color(0.2f, 0.13f, 0.1f));
      name->owner().parent()->set_local_position(engine::Vec3(0));
      auto [slider, label] = Com::InitGauge("Gauge_" + std::to_string(i), feet, -120);
      slider->owner().parent()->set_local_position(engine::Vec3(0));
      // Bar and label are worked out separately and must agree: 0.35, 0.65 and 0.95 go with
      // 35/100, 65/100 and 95/100.
      slider->set_value(0.35f + 0.3f * float(i));
      label->set_text(std::to_string(35 + 30 * i) + "/100");
    }
  });
}

}  // namespace
}  // namespace shell_testing
