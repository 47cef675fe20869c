// The shell's screen services on the real templates: dialogs of every form, button binding, floating
// buttons, scroll lists, rising texts, bubbles, and the fit of the 3D view and the canvases.
#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "game/shell/action_buttons.h"
#include "game/shell/anime_txt.h"
#include "game/shell/balanced_wrap.h"
#include "game/shell/bubbles.h"
#include "game/shell/buttons.h"
#include "game/shell/cover_transparent.h"
#include "game/shell/dialogs.h"
#include "game/player/player.h"
#include "game/shell/help.h"
#include "game/shell/pause.h"
#include "game/shell/hit_test.h"
#include "game/shell/render_quality.h"
#include "game/shell/scroll_list.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "ui_services_fixture.h"

namespace shell_testing {
namespace {

using engine::Object;
using engine::Ref;

Ref<engine::ui::Button> ButtonOf(const Ref<Object>& dialog, std::string_view name) {
  Ref<Object> b = Com::FindChild(dialog, name);
  return b ? b->Get<engine::ui::Button>() : nullptr;
}

std::string Message(const Ref<Object>& dialog) {
  auto t = dialog->GetInChildren<engine::ui::PlainText>(true);
  return t ? t->text() : "";
}

TEST_F(UiServicesTest, DialogButtonClosesItsDialogBeforeCallingBack) {
  // The OK of one dialog opens the next: the first must be gone by then.
  Ref<Object> second;
  bool firstAliveInCallback = true;
  Ref<Object> first = Com::ShowDialog("一つ目", [&] {
    firstAliveInCallback = bool(first);
    second = Com::ShowDialog("二つ目");
  });
  ASSERT_TRUE(first);
  EXPECT_EQ(Message(first), "<size=25>一つ目</size>");
  ButtonOf(first, "BtnOK")->Click();
  EXPECT_FALSE(firstAliveInCallback);
  EXPECT_FALSE(first);
  ASSERT_TRUE(second);
  Frames(1);

  // Which template each form takes, and which button calls what.
  struct Form {
    bool is2Btn, isReward;
    int entries;
    std::string path;
  };
  for (const Form& f : std::vector<Form>{{false, false, -1, "Prefab/Dialog"},
                                         {true, false, -1, "Prefab/Dialog2"},
                                         {true, true, -1, "Prefab/DialogRewardMovie"},
                                         {true, true, 3, "Prefab/Dialog3"}}) {
    std::optional<std::vector<ActionData>> entries;
    std::vector<int> pressed;
    if (f.entries > 0) {
      entries.emplace();
      for (int i = 0; i < f.entries; ++i) entries->emplace_back([&pressed, i] { pressed.push_back(i); });
    }
    EXPECT_EQ(Com::DialogTemplatePath(f.is2Btn, false, f.isReward, entries), f.path);
    int ok = 0, cancel = 0;
    Ref<Object> d = Com::ShowDialog(
        "?", [&] { ++ok; }, f.is2Btn, [&] { ++cancel; }, false, f.isReward, {}, entries);
    ASSERT_TRUE(d) << f.path;
    EXPECT_FALSE(Com::FindChild(d, "controllCaptureImg") &&
                 Com::FindChild(d, "controllCaptureImg")->active_self());
    if (f.entries > 0) {
      ButtonOf(d, "Btn2")->Click();
      EXPECT_EQ(pressed, std::vector<int>{1});
      EXPECT_EQ(ok, 0);
    } else {
      ButtonOf(d, f.is2Btn ? "BtnCancel" : "BtnOK")->Click();
      EXPECT_EQ(f.is2Btn ? cancel : ok, 1) << f.path;
    }
    EXPECT_FALSE(d) << f.path;
  }

  // The one-shot template replacement is taken once.
  Com::_dialogPrefabPath = "Prefab/Dialog2";
  Ref<Object> replaced = Com::ShowDialog("!");
  EXPECT_TRUE(ButtonOf(replaced, "BtnCancel"));
  EXPECT_TRUE(Com::_dialogPrefabPath.empty());

  // The cancel button speaks the player's language.
  for (auto [isEn, caption] :
       std::vector<std::pair<bool, std::string>>{{false, "キャンセル"}, {true, "取消"}}) {
    Com::_isEn = isEn;
    Ref<Object> two = Com::ShowDialog("?", {}, true);
    ASSERT_TRUE(two);
    auto text = Com::FindChild(two, "BtnCancel")->GetInChildren<engine::ui::Text>(true);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), caption);
    engine::DestroyNow(two);
  }
  Com::_isEn = false;
}

TEST_F(UiServicesTest, AWrappedDialogMessageGetsLinesAlike) {
  // At the template's width the first sentence of the quality advice left its last two letters alone
  // on a line; a one-line message keeps the template's width.
  const std::string advice =
      "ロード後にもし落ちる場合は、左上の歯車ボタンの設定→画質を軽くしてみてください。\n\n現在の画質 : 3 "
      "(最大3)";
  for (const std::string& msg : {advice, std::string("OK?")}) {
    Ref<Object> d = Com::ShowDialog(msg);
    ASSERT_TRUE(d);
    auto text = d->GetInChildren<engine::ui::PlainText>(true);
    ASSERT_TRUE(text);
    auto rect = text->owner().Get<engine::ui::RectTransform>();
    const float full = 490, width = rect->size_delta.x, size = text->font_size;
    const bool wraps =
        Com::WrappedHeight(text->text(), full, size) > Com::WrappedHeight(text->text(), -1, size);
    EXPECT_EQ(Com::WrappedHeight(text->text(), width, size), Com::WrappedHeight(text->text(), full, size))
        << "it keeps its lines: " << msg;
    if (wraps)
      EXPECT_LT(width, 0.85f * full) << "its lines come out alike";
    else
      EXPECT_EQ(width, full);
    engine::DestroyNow(d);
  }
}

// A bubble's line that wraps gets lines alike ("よ！" stood alone under a full line); a line written
// into the same bubble later is measured afresh, from the panel's width.
TEST_F(UiServicesTest, ABubblesWrappedLineGetsLinesAlike) {
  Ref<Object> pos = Com::InitFukidasi("あと5分で始まるよ！", {});
  ASSERT_TRUE(pos);
  auto text = pos->Find("Text")->Get<engine::ui::Text>();
  auto rect = text->owner().Get<engine::ui::RectTransform>();
  const float full = pos->Find("Panel")->Get<engine::ui::RectTransform>()->size_delta.x - 24;
  const float size = text->font_size;
  EXPECT_EQ(Com::WrappedHeight(text->text(), rect->size_delta.x, size),
            Com::WrappedHeight(text->text(), full, size));
  EXPECT_LT(rect->size_delta.x, 0.85f * full);
  Com::SetFukidasiText(pos, "やあ");
  EXPECT_EQ(rect->size_delta.x, full);
  EXPECT_EQ(text->text(), "やあ");
}

TEST_F(UiServicesTest, NamedButtonsStandByTheirCount) {
  int reported = -1;
  Com::ShowDialog2("どれ？", {"A", "B"}, {}, [&](int i) { reported = i; });
  Ref<Object> d = engine::Find("DialogPanelOnly(Clone)");
  if (!d)
    for (auto& r : engine::Roots())
      if (r && r->name().find("DialogPanelOnly") != std::string::npos) d = r;
  ASSERT_TRUE(d);
  EXPECT_FLOAT_EQ(Com::FindChild(d, "Btn1")->local_position().x, -100);
  EXPECT_FLOAT_EQ(Com::FindChild(d, "Btn2")->local_position().x, 100);
  EXPECT_FLOAT_EQ(Com::FindChild(d, "Btn2")->local_position().y, -85.42498f);
  ButtonOf(d, "Btn2")->Click();
  EXPECT_EQ(reported, 1);
  EXPECT_FALSE(d);
}

TEST_F(UiServicesTest, SlashPathBindsAButtonUnderAHiddenParent) {
  Ref<Object> panel = engine::CreateObject("Panel");
  Ref<Object> b = engine::CreateObject("BtnClose", panel);
  b->Add<engine::ui::Button>();
  panel->SetActive(false);
  int clicks = 0;
  EXPECT_TRUE(Com::Btn(
      "/Panel/BtnClose", [&] { ++clicks; }, false));
  EXPECT_FALSE(Com::Btn(
      "BtnClose", [&] { clicks += 100; }, false))
      << "a bare name finds shown objects only";
  Com::Btn(
      "/Panel/BtnClose", [&] { ++clicks; }, false);
  b->Get<engine::ui::Button>()->Click();
  EXPECT_EQ(clicks, 2) << "listeners add up";
}

TEST_F(UiServicesTest, FloatingRowAndGridCells) {
  Ref<Object> canvas = engine::CreateObject("ActiveCanvas");
  canvas->Add<engine::ui::Canvas>();
  int pressed = -1;
  int deletesBefore = Com::_DeleteAddBtnCount;
  Com::AddBtn(
      std::vector<std::string>{"挨拶", "大きく", "合体"}, [&](int i) { pressed = i; }, true);
  ASSERT_TRUE(Com::_addBtn1 && Com::_addBtn2 && Com::_addBtn3);
  EXPECT_FALSE(Com::_addBtn4);
  EXPECT_EQ(Com::_addBtn2->name(), "BtnActive2");
  for (auto [b, x] : {std::pair{Com::_addBtn1, -120.f}, {Com::_addBtn2, 0.f}, {Com::_addBtn3, 120.f}}) {
    EXPECT_FLOAT_EQ(b->local_position().x, x);
    EXPECT_FLOAT_EQ(b->local_position().y, -100);
  }
  EXPECT_FLOAT_EQ(Com::RowButtonX(0, 2), -120) << "an even row is not centred";
  Ref<Object> second = Com::_addBtn2;
  second->Get<engine::ui::Button>()->Click();
  EXPECT_EQ(pressed, 1);
  EXPECT_FALSE(Com::_addBtn1 || Com::_addBtn2 || Com::_addBtn3);
  EXPECT_EQ(Com::_DeleteAddBtnCount, deletesBefore + 2);

  // A long single caption widens the single button's image.
  Ref<Object> single = Com::AddBtn("とても長いボタンです", {});
  EXPECT_EQ(single->Get<engine::ui::RectTransform>()->size_delta, engine::Vec2(22 * 10, 48));
  // A two-line caption on an enlarged button keeps each line whole.
  Ref<Object> caption = Com::AddBtn("戦車に乗る\n50コイン", {}, 1.2f)->Find("Text");
  EXPECT_GE(caption->Get<engine::ui::RectTransform>()->size_delta.x,
            caption->Get<engine::ui::Text>()->PreferredSize().x)
      << "the caption wraps into a narrow column";

  Ref<Object> content = engine::CreateObject("Content");
  Ref<Object> cell1 = Com::AddScrollBtn(1, "", content, 30, "BtnShop", 100, true);
  Ref<Object> cell5 = Com::AddScrollBtn(5, "", content, 30, "BtnShop", 100, true);
  EXPECT_EQ(cell1->local_position(), engine::Vec3(-115, -70, 0));
  EXPECT_EQ(cell5->local_position(), engine::Vec3(-115, -170, 0));
  EXPECT_FLOAT_EQ(cell1->local_scale().x, 0.48f);
  EXPECT_EQ(Com::ScrollBtnTemplate("BtnQuest", false, true), "Prefab/BtnQuest_en");
  EXPECT_FLOAT_EQ(Scroll::ContentHeight(10, 4, 90, 0), 280);
}

TEST_F(UiServicesTest, RisingTextsAreSpacedAndTheLastOneSlidesDown) {
  float last = -2;
  // Calls at 10.0, 10.5 and 11.0 show at 10.0, 12.0 and 12.5.
  EXPECT_LE(Com::AnimeTxtDelay(10.0f, last), 0);
  EXPECT_FLOAT_EQ(Com::AnimeTxtDelay(10.5f, last), 1.5f);
  EXPECT_FLOAT_EQ(Com::AnimeTxtDelay(11.0f, last), 1.5f);

  Com::AddAnimeTxt("<color=#FFFF00>一つ目</color>", 0.16f, 8, 0, false, false, -100, 0.7f);
  Com::AddAnimeTxt("二つ目");
  Frames(2);
  ASSERT_EQ(Com::_AddAnimeTxtArray.size(), 1u) << "the second waits two seconds";
  Ref<Object> box = Com::FindChild(Com::_AddAnimeTxtArray[0], "TextName");
  float y0 = box->local_position().y;
  Seconds(1);
  EXPECT_LT(box->local_position().y, y0) << "it slides down";
  Seconds(1.2);
  EXPECT_EQ(Com::_AddAnimeTxtArray.size(), 2u);
  Com::RemoveAllAnimeTxt();
  EXPECT_TRUE(Com::_AddAnimeTxtArray.empty());
  EXPECT_FALSE(box);
}

TEST_F(UiServicesTest, RisingTextsShownTogetherStackInReadingOrder) {
  struct Case {
    float height;
    std::vector<Com::AnimeTxtSpan> live;
    std::optional<float> start;
  };
  for (const Case& c : std::vector<Case>{
           {30, {}, 120},                     // nothing on screen: the usual top
           {30, {{120, 30}}, 84},             // just below one that has just appeared
           {54, {{80, 27}}, 80 - 40.5f - 6},  // a two-line notice under one shown 2 s earlier
           {30, {{84, 30}, {120, 30}}, 48},   // below both, whatever their order in the list
           {30, {{120, 30}, {84, 30}}, 48},   //
           {30, {{40, 30}}, {}},              // never above an older one, even far down: it waits
           {40, {{0, 200}}, {}},              // no room below: it waits rather than go above
           {30, {{-60, 30}, {100, 30}}, {}},  // the lowest one decides
       })
    EXPECT_EQ(Com::AnimeTxtStartY(c.height, c.live), c.start) << c.height << " " << c.live.size();

  // Three at one instant: the first at once, the second below it 2 s later, the third only once the
  // column has room below; they slide together and never cover each other.
  for (const char* msg : {"一つ目", "<size=20>二つ目\n二行目</size>", "<size=18>三つ目</size>"})
    Com::AddAnimeTxt(msg);
  Seconds(2.1);
  ASSERT_EQ(Com::_AddAnimeTxtArray.size(), 2u);
  float first = Com::FindChild(Com::_AddAnimeTxtArray[0], "TextName")->local_position().y;
  float second = Com::FindChild(Com::_AddAnimeTxtArray[1], "TextName")->local_position().y;
  EXPECT_GE(
      first - second,
      (Com::AnimeTxtHeight("一つ目", 720) + Com::AnimeTxtHeight("<size=20>二つ目\n二行目</size>", 720)) / 2)
      << "half of a line of 25 and two of 20, below";
  Seconds(0.15);
  EXPECT_FLOAT_EQ(Com::FindChild(Com::_AddAnimeTxtArray[0], "TextName")->local_position().y -
                      Com::FindChild(Com::_AddAnimeTxtArray[1], "TextName")->local_position().y,
                  first - second)
      << "they slide together";
}

// The notices on screen, oldest first: each one's box centre and the height it takes, canvas units.
std::vector<Com::AnimeTxtSpan> LiveNotices() {
  std::vector<Com::AnimeTxtSpan> out;
  for (const Ref<Object>& m : Com::_AddAnimeTxtArray)
    if (m) out.push_back({Com::FindChild(m, "TextName")->local_position().y, 0});
  return out;
}

TEST_F(UiServicesTest, RisingTextsWaitForRoomAndForCoversAndComeInOrder) {
  // Six two-line notices at one instant: the band holds only some, the rest wait for room, and at no
  // moment do two of them overlap or does a newer one stand above an older one.
  const float kTwoLines = Com::AnimeTxtHeight("<size=20>お知らせA\n二行目</size>", 720);
  for (int i = 0; i < 6; ++i)
    Com::AddAnimeTxt(fmt::format("<size=20>お知らせ{}\n二行目</size>", "ABCDEF"[i]));
  size_t most_at_once = 0;
  for (int frame = 0; frame < 60 * 20; ++frame) {
    Frames(1);
    std::vector<Com::AnimeTxtSpan> live = LiveNotices();
    most_at_once = std::max(most_at_once, live.size());
    for (size_t a = 0; a + 1 < live.size(); ++a)
      ASSERT_GE(live[a].y - live[a + 1].y, kTwoLines) << "frame " << frame;
  }
  EXPECT_GE(most_at_once, 2u);
  EXPECT_TRUE(Com::_waitingAnimeTxt.empty()) << "every one was shown in the end";

  // One that arrives under a dialog waits for it to close, and is then read in full.
  Ref<Object> dialog = Com::ShowDialog("はい");
  Com::AddAnimeTxt("ダイアログの下");
  Seconds(3);
  EXPECT_TRUE(LiveNotices().empty());
  engine::DestroyNow(dialog);
  Seconds(0.5);
  ASSERT_EQ(LiveNotices().size(), 1u);
  // A panel opened over one that is rising: it goes on behind the panel, and the next one waits.
  Ref<Object> panel = Com::AddChild("Prefab/WarpPanel");
  Com::AddAnimeTxt("パネルの下");
  Seconds(3);
  EXPECT_EQ(LiveNotices().size(), 1u) << "the first still rising behind the panel";
  Seconds(2);
  EXPECT_TRUE(LiveNotices().empty());
  EXPECT_EQ(Com::_waitingAnimeTxt.size(), 1u);
  panel->SetActive(false);
  Seconds(0.5);
  EXPECT_EQ(LiveNotices().size(), 1u);
  engine::DestroyNow(panel);

  // A count that changes while its notice waits updates it; a notice with nothing to read never shows.
  Seconds(5);
  Com::AddAnimeTxt("一つ目");
  Com::AddAnimeTxt("タピオカ残り9粒");
  Com::AddAnimeTxt("タピオカ残り8粒");
  Com::AddAnimeTxt("<size=20><color=#FFFFFF></color></size>");
  ASSERT_EQ(Com::_waitingAnimeTxt.size(), 2u);
  EXPECT_EQ(Com::_waitingAnimeTxt.back().msg, "タピオカ残り8粒");
  Seconds(2.5);
  Com::AddAnimeTxt("タピオカ残り7粒");
  Seconds(2.5);
  std::vector<std::string> counts;
  for (const Ref<Object>& m : Com::_AddAnimeTxtArray)
    if (m)
      if (auto t = m->GetInChildren<engine::ui::Text>(true); t && t->text().starts_with("タピオカ"))
        counts.push_back(t->text());
  EXPECT_EQ(counts, std::vector<std::string>{"タピオカ残り7粒"})
      << "the newer figure took the older one's place";
  EXPECT_TRUE(Com::SameButForNumbers("戦車砲残り3", "戦車砲残り2"));
  EXPECT_FALSE(Com::SameButForNumbers("クエスト「A」をクリア！", "クエスト「B」をクリア！"));
}

TEST_F(UiServicesTest, RisingTextsKeepToTheOpenViewAndAPanelsOwnRisesOverIt) {
  struct Case {
    std::vector<Com::AnimeTxtSide> sides;
    Com::AnimeTxtColumn column;
  };
  for (const Case& c : std::vector<Case>{
           {{}, {0, 720}},                          // an open view: the template's box
           {{{210, 370}}, {0, 400}},                // the round buttons narrow it, still centred
           {{{210, 370}, {-400, -300}}, {0, 400}},  // the narrower side decides
           {{{35, 365}}, {-182.5f, 415}},           // a bar over the right half: beside it
           {{{-390, -100}}, {150, 480}},            // a list at the left
           {{{-36, 356}}, {-218, 344}},             // the home screen's row: narrower, yet beside it
           {{{-50, 50}}, {0, 360}},                 // nothing open: the centre, at the least width
       })
    EXPECT_EQ(Com::AnimeTxtColumnBeside(800, c.sides), c.column) << c.sides.size();
  const std::string long_line = "「1-2へのワープ能力」をアンロックしてワープしました！";
  EXPECT_GT(Com::AnimeTxtHeight(long_line, 400), 1.5f * Com::AnimeTxtHeight(long_line, 720))
      << "it wraps in the narrower column";

  // A panel's own notice rises over it at once, from the top it asks for, ahead of one it holds back.
  Ref<Object> panel = Com::AddChild("Prefab/WarpPanel");
  Com::AddAnimeTxt("パネルの後で");
  Com::AddAnimeTxtOver(panel, "パネルの上", 8);
  Frames(2);
  ASSERT_EQ(LiveNotices().size(), 1u);
  Ref<Object> own = Com::_AddAnimeTxtArray[0];
  EXPECT_EQ(own->Get<engine::ui::Canvas>()->belongs_to, panel);
  EXPECT_NEAR(LiveNotices()[0].y, 8, 1);
  // One that a dialog over its panel holds back is dropped when the panel closes before its turn.
  Ref<Object> dialog = Com::ShowDialog("はい");
  Com::AddAnimeTxtOver(panel, "ダイアログの下", 8);
  Seconds(1);
  EXPECT_EQ(Com::_waitingAnimeTxt.size(), 2u);
  panel->SetActive(false);
  engine::DestroyNow(dialog);
  Seconds(2.5);
  ASSERT_TRUE(Com::_waitingAnimeTxt.empty());
  std::vector<std::string> shown;
  for (const Ref<Object>& m : Com::_AddAnimeTxtArray)
    if (m) shown.push_back(m->GetInChildren<engine::ui::Text>(true)->text());
  EXPECT_EQ(shown.back(), "パネルの後で") << "the held one, once its panel closed";
  EXPECT_EQ(std::count(shown.begin(), shown.end(), "ダイアログの下"), 0);
  engine::DestroyNow(panel);
}

TEST_F(UiServicesTest, BubbleGrowsWithItsLine) {
  for (auto [chars, scale] :
       std::vector<std::pair<int, float>>{{0, 1}, {7, 1}, {8, 1.25f}, {14, 1.5f}, {28, 2}}) {
    std::string line;
    for (int i = 0; i < chars; ++i) line += "あ";
    EXPECT_FLOAT_EQ(Com::FukidasiHeightScale(line), scale) << chars;
  }
  Ref<Object> model = engine::CreateObject("Chara");
  Ref<Object> pos = Com::InitFukidasi("こんにちは！今日もいい天気", model);
  ASSERT_TRUE(pos);
  EXPECT_FLOAT_EQ(pos->Find("Panel")->local_scale().y, 1.25f);
  auto [slider, label] = Com::InitGauge("Gauge_bear", model, -120);
  ASSERT_TRUE(slider && label);
  EXPECT_FLOAT_EQ(slider->normalized(), 1);
  engine::DestroyNow(model);
  EXPECT_FALSE(pos) << "it dies with its character";
}

TEST_F(UiServicesTest, QualitySetsTheViewShareAndWindowsFit) {
  struct Case {
    int stored;
    int width, height, renderer;
  };
  Ref<Object> cam = engine::CreateObject("Main Camera");
  Ref<LowResolutionCamera> low = cam->Add<LowResolutionCamera>();
  for (const Case& c :
       std::vector<Case>{{1, 640, 360, 1}, {2, 1024, 576, 2}, {3, 1280, 720, 3}, {7, 1280, 720, 3}}) {
    Com::SaveLocalInt("quality", c.stored);
    low->UpdateResolution();
    EXPECT_EQ(low->width, c.width) << c.stored;
    EXPECT_EQ(low->height, c.height) << c.stored;
    EXPECT_EQ(engine::render::Quality(), c.renderer) << c.stored;
  }

  // A 4:3 window lowers the header buttons; a 2:1 window lets the canvases follow its height, so the
  // whole 800 x 450 layout stays inside it.
  EXPECT_NEAR(Com::HeaderYForNarrow(4.0f / 3), 276.67f, 0.01f);
  Main::_isGame = false;
  for (auto [size, match] : std::vector<std::pair<engine::Vec2, float>>{
           {{1280, 720}, 0}, {{1280, 800}, 0}, {{1024, 768}, 0}, {{2160, 1080}, 1}}) {
    engine::ui::SetScreenSize(size);
    Com::UpdateUiRate();
    EXPECT_FLOAT_EQ(Com::_matchWidthOrHeight, match) << size.x;
    EXPECT_NEAR(Com::_screen_rate_diff * Com::_screen_rate_diff2, 1, 1e-5f);
  }

  // The home header's buttons rise as one row: none is left behind in the middle of the screen.
  std::vector<Ref<Object>> row;
  for (const char* name : {"BtnRanking", "BtnSeiseki", "BtnCamera"}) {
    row.push_back(engine::CreateObject(name));
    row.back()->set_local_position({0, 195, 0});
  }
  engine::ui::SetScreenSize(engine::Vec2(1024, 768));
  Com::UpdateUiRate();
  for (const Ref<Object>& b : row) EXPECT_GT(b->local_position().y, 195) << b->name();
  EXPECT_EQ(row[0]->local_position().y, row[1]->local_position().y);
  EXPECT_EQ(row[2]->local_position().y, row[1]->local_position().y);
}

}  // namespace
}  // namespace shell_testing

namespace shell_testing {
namespace {

TEST_F(UiServicesTest, TouchRelayCallsAnyContactFirstThenThePlayersOwn) {
  engine::Ref<engine::Object> player = engine::CreateObject("Player");
  Player::_Collider = player->Add<engine::BoxCollider>();
  engine::Ref<engine::Object> other = engine::CreateObject("Desk");
  engine::Ref<engine::Collider> deskBox = other->Add<engine::BoxCollider>();

  engine::Ref<engine::Object> prop = engine::CreateObject("PostBox");
  std::vector<std::string> calls;
  engine::Ref<HitTest> relay = HitTest::Add("PostBox", [&] { calls.push_back("arrive"); });
  ASSERT_TRUE(relay);
  relay->_callBack = [&](const engine::Contact&) { calls.push_back("any"); };
  auto body = prop->Get<engine::Rigidbody>();
  ASSERT_TRUE(body) << "a prop without a body gets a frozen one, so it reports contacts";
  EXPECT_FALSE(body->use_gravity());
  EXPECT_EQ(body->constraints(), uint32_t(engine::kFreezeAll));

  engine::Contact byPlayer, byDesk;
  byPlayer.other_collider = Player::_Collider;
  byDesk.other_collider = deskBox;
  relay->OnContactBegin(byPlayer);
  relay->OnContactBegin(byDesk);
  relay->OnContactEnd(byPlayer);  // no callBack2: the departure is not reported
  EXPECT_EQ(calls, (std::vector<std::string>{"any", "arrive", "any"}));

  // A falling prop keeps its own body.
  engine::Ref<engine::Object> ball = engine::CreateObject("Ball");
  ball->Add<engine::Rigidbody>();
  HitTest::Add(
      "", [] {}, true, {}, {}, ball);
  EXPECT_TRUE(ball->Get<engine::Rigidbody>()->use_gravity());
  EXPECT_FALSE(HitTest::Add("Nothing", [] {})) << "no object, no relay";
  Player::_Collider = nullptr;
}

}  // namespace
}  // namespace shell_testing

namespace shell_testing {
namespace {

TEST_F(UiServicesTest, CoverBetweenCameraAndSubjectStopsDrawingUntilTheLineIsClear) {
  engine::physics::Install();
  auto box = [](const std::string& name, engine::Vec3 at, int layer) {
    engine::Ref<engine::Object> o = engine::CreateObject(name);
    o->set_position(at);
    o->set_layer(layer);
    o->Add<engine::BoxCollider>()->set_size({2, 2, 0.5f});
    return o->Add<engine::render::MeshRenderer>();
  };
  auto subject = box("Player", {0, 0, 10}, 30);
  auto wall = box("Wall", {0, 0, 5}, 30);
  auto glass = box("Glass", {0, 0, 3}, 2);
  engine::Ref<engine::Object> cam = engine::CreateObject("Main Camera");
  auto cover = cam->Add<SCCameraCoverTransparent>();
  cover->subject_ = subject->object();
  cover->coverLayerNameList_ = {"MiddleObject"};
  cover->OnStart();

  cover->OnFrame();
  EXPECT_FALSE(wall->enabled());
  EXPECT_TRUE(glass->enabled()) << "not on a cover layer";
  EXPECT_TRUE(subject->enabled()) << "the subject itself is never hidden";
  wall->owner().set_position({5, 0, 5});
  engine::physics::StepWorld();  // the world sees the move at its next step
  cover->OnFrame();
  EXPECT_TRUE(wall->enabled()) << "back in the first frame the line misses it";

  EXPECT_EQ(SCCameraCoverTransparent::MaskOf({"NoSuchLayer"}), 1u << 31);
  EXPECT_EQ(SCCameraCoverTransparent::MaskOf({"29", "Character"}), (1u << 29) | (1u << 31));
}

// The notices rising when the game stopped wait out of sight behind the pause card, which shows the
// cleared quests, and come back when play goes on.
TEST_F(UiServicesTest, PauseCardHidesTheStoppedNoticesUntilPlayGoesOn) {
  Com::_this = engine::CreateObject("Main")->Add<Com::Component>();
  Com::_isSuspended = false;  // the app is in front: the component's start brings no pause
  Main::_isGame = true;
  Com::AddAnimeTxt("クエスト完了");
  Frames(2);
  ASSERT_EQ(Com::_AddAnimeTxtArray.size(), 1u);
  Ref<Object> notice = Com::_AddAnimeTxtArray[0];
  Com::_this->ShowPause();
  ASSERT_TRUE(Com::_this->_dialog_pause);
  EXPECT_EQ(engine::time::Scale(), 0.0f);
  EXPECT_FALSE(notice->active_self());
  auto text = Com::_this->_dialog_pause->GetInChildren<engine::ui::PlainText>(true);
  ASSERT_TRUE(text);
  EXPECT_NE(text->text().find("クリアしたクエスト "), std::string::npos) << text->text();
  Frames(2);
  ButtonOf(Com::_this->_dialog_pause, "BtnOK")->Click();
  EXPECT_FALSE(Com::_this->_dialog_pause);
  EXPECT_EQ(engine::time::Scale(), 1.0f);
  EXPECT_TRUE(notice->active_self());
  Main::_isGame = false;
}

}  // namespace
}  // namespace shell_testing
