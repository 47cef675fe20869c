// The game screen's panels: the warp grid and its destinations, the quest screen's rewards (the all-get
// row, rows cleared while the screen is open, dialogs that outlive the screen), the HUD giving way to
// them, the picture book, the motion grid and the report mail.
#include <string>
#include <vector>

#include "engine/core/time.h"
#include "engine/platform/address_opener.h"
#include "engine/platform/notifications.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "game/hud/btn.h"
#include "game/online/banner_manager.h"
#include "game/hud/warp.h"
#include "game/hud/zukan.h"
#include "game/home/edit_manager.h"
#include "game/world/game_manager.h"
#include "game/quests/quest.h"
#include "game/shell/dialogs.h"
#include "game/shell/lang.h"
#include "game/shell/scroll_list.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/shell/number_text.h"
#include "../shell/ui_services_fixture.h"

namespace shell_testing {
namespace {

using engine::Object;
using engine::Ref;

// The cases sample a grid whose rows are 45 apart. The first row has nine buttons 88 apart, the
// second eight of mixed width, and from button 17 on they fit seven to a row, 115 apart. Button
// 58, for example, is 41 past button 17: row 5, column 6 counting from 0, so x is -345 + 6 * 115 =
// 345 and y is 80 - 5 * 45 = -145.
TEST(WarpGrid, FiftyNineButtonsInTheirRowsWithTheirWidthsAndColours) {
  const std::vector<Warp::WarpButton> b = Warp::Buttons();
  ASSERT_EQ(b.size(), size_t(Warp::kButtonCount));
  struct Case {
    int i;
    const char* key;
    float x, y, width;
    bool green;
  };
  for (const Case& c : std::vector<Case>{{0, "RANDOM", -355, 170, 0.8f, true},
                                         {8, "2-3", 349, 170, 0.8f, false},
                                         {9, "2-4", -355, 125, 0.8f, false},
                                         {13, "3-3", -3, 125, 0.8f, false},
                                         {14, "3-4", 97, 125, 1, false},
                                         {15, "3-5", 209, 125, 1, false},
                                         {16, "WAREHOUSE", 320, 125, 1, false},
                                         {17, "TEACHERS_ROOM", -345, 80, 1, false},
                                         {21, "秋叶原", 115, 80, 1, true},
                                         {24, "UNIVERCITY_MAIN_GATE", -345, 35, 1, true},
                                         {52, "PATOCAR", -345, -145, 1, false},
                                         {58, "TANK", 345, -145, 1, false}}) {
    const Warp::WarpButton& s = b[size_t(c.i)];
    EXPECT_EQ(s.key, c.key) << c.i;
    EXPECT_FLOAT_EQ(s.pos.x, c.x) << c.key;
    EXPECT_FLOAT_EQ(s.pos.y, c.y) << c.key;
    EXPECT_FLOAT_EQ(s.width, c.width) << c.key;
    EXPECT_EQ(s.green, c.green) << c.key;
  }
  int greens = 0;
  for (const auto& s : b) greens += s.green;
  EXPECT_EQ(greens, 5);
  // Every destination but the random one can be reached.
  for (size_t i = 1; i < b.size(); ++i) EXPECT_TRUE(Warp::FindTarget(b[i].key)) << b[i].key;
  // RANDOM is a choice and not a place, so looking it up comes back empty.
  EXPECT_FALSE(Warp::FindTarget("RANDOM"));
}

TEST(WarpGrid, LabelsFollowTheLanguageWithTheirSizes) {
  // The flag is static and Buttons() follows it on each call, so the labels switch without a
  // reload. The test puts it back to false for those that follow.
  Com::_isEn = false;
  EXPECT_EQ(Warp::Buttons()[0].label, "ランダム");
  EXPECT_EQ(Warp::Buttons()[16].label, "<size=22>倉庫</size>");
  EXPECT_EQ(Warp::Buttons()[22].label, "自宅前");  // a place name without a size of its own
  Com::_isEn = true;
  EXPECT_EQ(Warp::Buttons()[0].label, "随机");
  EXPECT_EQ(Warp::Buttons()[15].label, "<size=20>音乐室</size>");
  Com::_isEn = false;
}

// A destination with a yaw of its own keeps it however it is reached. One without faces 0 from its
// own button and 48 when the index is 0, the random button. So a yaw of 0 and no yaw must stay
// distinct: at index 0 UNIVERCITY_MAIN_GATE gives 0 and TANK gives 48.
TEST(WarpTargets, FacingByDestinationAndButton) {
  struct Case {
    const char* key;
    int index;
    float yaw;
  };
  for (const Case& c : std::vector<Case>{{"1-3", 3, 48},
                                         {"WAREHOUSE", 16, 0},            // no yaw, reached by its own button
                                         {"WAREHOUSE", 0, 48},            // the same, reached at random
                                         {"UNIVERCITY_MAIN_GATE", 0, 0},  // its own yaw 0 holds at random too
                                         {"GYM", 27, 37.522f},
                                         {"TANK", 58, 0},
                                         {"TANK", 0, 48}}) {
    engine::Vec3 a = Warp::TargetAngles(c.key, c.index);
    EXPECT_FLOAT_EQ(a.y, c.yaw) << c.key << " via " << c.index;
    EXPECT_FLOAT_EQ(a.x, 0);
  }
  // The shops of the street stand a hair below the other outdoor targets.
  EXPECT_FLOAT_EQ(Warp::FindTarget("DOJO")->pos.y, -1.299998f);
  EXPECT_FLOAT_EQ(Warp::FindTarget("3-2")->pos.y, 4.752f);
}

// A vehicle target depends on the objects in the scene, so unlike the fixed destinations it needs
// the fixture's scene.
class WarpVehicleTest : public UiServicesTest {};

TEST_F(WarpVehicleTest, AVehicleLandsThePlayerAboveItWhereverItWasDriven) {
  // Missing from the scene: the fallback point, raised by the vehicle's height.
  engine::Vec3 fallback = Warp::FindTarget("PATOCAR")->pos;
  EXPECT_FLOAT_EQ(fallback.x, -67.19998f);
  EXPECT_FLOAT_EQ(fallback.y, 5);
  Ref<Object> car = engine::CreateObject("PatoCar");
  car->set_position({10, -0.8f, 20});
  // The lookup is made again because the position is read at that moment. x and z are the car's
  // own; y is raised by 2, from -0.8 to 1.2.
  engine::Vec3 on = Warp::FindTarget("PATOCAR")->pos;
  EXPECT_FLOAT_EQ(on.x, 10);
  EXPECT_FLOAT_EQ(on.y, 1.2f);
  EXPECT_FLOAT_EQ(on.z, 20);
}

// Drives the quest screen through its row buttons and reads the results from storage and from the
// row titles. The quest table, the quest button and the open list are static, so they carry over
// unless a test resets them.
class QuestScreenTest : public UiServicesTest {
 protected:
  void SetUp() override {
    UiServicesTest::SetUp();
    Main::_isGame = true;
    // The table is dropped and rebuilt so that it reflects this test's store and not the quests
    // cleared by an earlier test.
    Quest::_questArray.reset();
    Quest::_endQuestCount = 0;
    Quest::UpdateQuestData();
    questBtn_ = engine::CreateObject("BtnQuest");
    questBtn_->Add<engine::ui::Button>();
    Com::_BtnQuest = questBtn_;
    // Both start at 0, so a stored total equals the sum of the rewards paid.
    Com::SaveLocalInt("coin", 0);
    Com::SaveLocalInt("gem", 0);
    // "openQuest" exists already (no explanation dialog on opening), and nothing waits yet.
    Quest::SaveQuestData("openQuest");
    // Marks the rewards of quests that are already clear as collected. Otherwise openQuest would
    // count among the waiting ones, and three more would be enough for an all-get row.
    for (const QuestData& q : *Quest::_questArray)
      if (q.IsClear()) q.SaveEndReward(1);
  }
  void TearDown() override {
    Com::_BtnQuest = nullptr;
    UiServicesTest::TearDown();
  }
  static int Coins(std::string_view label) {
    for (const QuestData& q : *Quest::_questArray)
      if (q._label == label) return q._rewardCoin;
    // -1 is no real reward, so a misspelt label makes the totals disagree.
    return -1;
  }
  // The row buttons in list order.
  static std::vector<Ref<Object>> Rows() {
    std::vector<Ref<Object>> out;
    if (Ref<Object> content = Scroll::_prebScroll ? Scroll::_prebScroll->Find("Viewport/Content") : nullptr)
      for (const auto& c : content->children()) out.push_back(c);
    return out;
  }
  static std::string Title(const Ref<Object>& row) {
    auto t = row->GetInChildren<engine::ui::Text>(true);
    return t ? t->text() : "";
  }
  static void Tap(const Ref<Object>& row) { row->Get<engine::ui::Button>()->Click(); }
  int Stored(std::string_view key) { return Com::LoadLocalInt(key, 0); }
  static Ref<Object> LastDialog() {
    Ref<Object> dialog;
    for (const auto& m : engine::Roots())
      if (m && m->name().find("Dialog") != std::string::npos) dialog = m;
    return dialog;
  }

  Ref<Object> questBtn_;
};

// Follows the money: the sum of four is fixed at opening, endRide is paid on its own, one of the
// four is taken singly, and the all-get row pays the remaining three.
TEST_F(QuestScreenTest, AllGetRowHoldsOnlyTheRowsClearAtOpeningAndWhitensTheButton) {
  const std::vector<std::string> four = {"gotoHighSchool", "gotoClassRoom", "attackDesk", "ride"};
  int sum = 0;
  for (const auto& l : four) {
    // Cleared before Show, as the all-get row gathers what is waiting at that moment. Four are
    // enough for the row; the next test shows that three are not.
    Quest::SaveQuestData(l);
    sum += Coins(l);
  }
  Quest::Show();
  std::vector<Ref<Object>> rows = Rows();
  ASSERT_GT(rows.size(), 6u);
  EXPECT_NE(Title(rows[0]).find("No1 "), std::string::npos);
  EXPECT_NE(Title(rows[0]).find(Com::AddComma(sum) + "コイン"), std::string::npos);

  // Cleared while the screen is open: it pays, but the all-get row did not hold it.
  Quest::SaveQuestData("endRide");
  Ref<Object> lateRow;
  for (const auto& r : rows)
    if (Title(r).find("合体終了する") != std::string::npos) lateRow = r;
  ASSERT_TRUE(lateRow);
  Tap(lateRow);
  EXPECT_EQ(Stored("coin"), Coins("endRide"));
  EXPECT_EQ(Stored("gem"), 10);
  EXPECT_NE(Title(rows[0]).find(Com::AddComma(sum) + "コイン"), std::string::npos) << Title(rows[0]);

  // One held row collected singly lowers the all-get row by its coins and leaves three stones to pay.
  Tap(rows[1]);
  int single = Coins(four[0]);
  EXPECT_NE(Title(rows[0]).find(Com::AddComma(sum - single) + "コイン"), std::string::npos);

  Tap(rows[0]);
  // The single row and the three left add up to sum again. The gems count five rewards of 10:
  // endRide, the single one and the three.
  EXPECT_EQ(Stored("coin"), Coins("endRide") + sum);
  EXPECT_EQ(Stored("gem"), 10 * 5);
  EXPECT_EQ(Quest::GetQuestRewardCount(), 0);
  EXPECT_EQ(questBtn_->Get<engine::ui::Button>()->colors.normal, engine::Color(1, 1, 1, 1));
  // A second tap shows the collected notice and pays nothing.
  Tap(rows[0]);
  EXPECT_EQ(Stored("coin"), Coins("endRide") + sum);
}

TEST_F(QuestScreenTest, ThreeWaitingRewardsMakeNoAllGetRow) {
  for (const char* l : {"gotoHighSchool", "gotoClassRoom", "attackDesk"}) Quest::SaveQuestData(l);
  Quest::Show();
  EXPECT_NE(Title(Rows()[0]).find("校舎に入る"), std::string::npos) << Title(Rows()[0]);
  // Rows 10 to 19 sit one gap lower than the pitch alone would put them.
  std::vector<Ref<Object>> rows = Rows();
  // Positions fall down the list: the pitch is 60 and the gap 40, so row 10 is 100 below row 9.
  EXPECT_FLOAT_EQ(rows[9]->local_position().y - rows[10]->local_position().y, 60 + 40);
}

// The dialog is a root object of its own, so closing the list leaves it on show with a button that
// can still be pressed. The sale, 100 coins for a hint, depends on the quest screen being open at
// the press.
TEST_F(QuestScreenTest, AHintDialogThatOutlivesTheScreenSellsNothing) {
  Com::SaveLocalInt("coin", 500);
  Quest::Show();
  Ref<Object> open;
  for (const auto& r : Rows())
    if (Title(r).find("教室に入る") != std::string::npos) open = r;  // a row with a shared hint
  ASSERT_TRUE(open);
  Tap(open);
  Ref<Object> dialog = LastDialog();
  ASSERT_TRUE(dialog);
  Ref<Object> hint = Com::FindChild(dialog, "Btn1");
  ASSERT_TRUE(hint);
  Scroll::DestroyAll();
  hint->Get<engine::ui::Button>()->Click();
  EXPECT_EQ(Stored("coin"), 500);

  // With the screen open the same press sells the hint.
  Quest::Show();
  // The first list was destroyed, so the row has to be found again in the new one.
  for (const auto& r : Rows())
    if (Title(r).find("教室に入る") != std::string::npos) open = r;
  Tap(open);
  dialog = LastDialog();
  ASSERT_TRUE(dialog);
  Com::FindChild(dialog, "Btn1")->Get<engine::ui::Button>()->Click();
  EXPECT_EQ(Stored("coin"), 400);
}

TEST_F(UiServicesTest, HudGivesWayToPanelsAndComesBack) {
  const std::vector<std::string> names = {"BtnRetire",  "BtnSetting", "BtnWarp", "BtnQuest",
                                          "BtnSeiseki", "BtnRanking", "BtnShare"};
  GameManager::_uiBtns.clear();
  for (const auto& name : names) GameManager::_uiBtns[name] = engine::CreateObject(name);
  auto shown = [] {
    std::vector<std::string> out;
    for (const auto& [name, btn] : GameManager::_uiBtns)
      if (btn->active_self()) out.push_back(name);
    return out;
  };
  struct Case {
    std::string keep;
    std::vector<std::string> shown;
  };
  // An empty name keeps nothing, a name in the table keeps that button, and BtnZukan, which is not
  // in the table, also keeps nothing.
  const Case cases[] = {{"", {}}, {"BtnWarp", {"BtnWarp"}}, {"BtnZukan", {}}};
  for (const Case& c : cases) {
    GameManager::ShowGameUIBtn();
    EXPECT_EQ(shown().size(), names.size());
    GameManager::HideGameUIBtn(c.keep);
    EXPECT_EQ(shown(), c.shown) << c.keep;
  }

  // The action bar and the control canvas go with the HUD; the mini bar goes with it but does not
  // come back; the action button is back on its "more" icon either way.
  GameManager::_CanvasController = engine::CreateObject("CanvasController");
  GameManager::_GameBtn = engine::CreateObject("GameBtn");
  GameManager::_MiniBtns = engine::CreateObject("MiniBtns");
  GameManager::_BtnAction = engine::CreateObject("BtnAction");
  Ref<Object> other = engine::CreateObject("IconOther", GameManager::_BtnAction);
  Ref<Object> close = engine::CreateObject("IconOtherClose", GameManager::_BtnAction);
  other->SetActive(false);
  GameManager::HideAllUI(true);
  EXPECT_FALSE(GameManager::_CanvasController->active_self() || GameManager::_GameBtn->active_self() ||
               GameManager::_MiniBtns->active_self());
  EXPECT_TRUE(other->active_self() && !close->active_self());
  GameManager::ShowAllUI(false);
  EXPECT_TRUE(GameManager::_CanvasController->active_self() && GameManager::_GameBtn->active_self());
  EXPECT_FALSE(GameManager::_MiniBtns->active_self());

  // Ending camera mode lets a paused game run again.
  engine::time::SetScale(0);
  GameManager::EndCameraMode();
  EXPECT_EQ(engine::time::Scale(), 1);

  // These are static and would go on referring to this test's objects.
  GameManager::_uiBtns.clear();
  GameManager::_CanvasController = GameManager::_GameBtn = GameManager::_MiniBtns = GameManager::_BtnAction =
      nullptr;
}

TEST_F(UiServicesTest, PictureBookListsItsThreeNamesAndGivesTheHudBack) {
  Main::_isGame = true;
  GameManager::_Zukan = engine::CreateObject("Zukan");
  // The book starts hidden, so the first OnOff opens it and the second closes it.
  GameManager::_Zukan->SetActive(false);
  GameManager::_GameBtn = engine::CreateObject("GameBtn");
  GameManager::_uiBtns.clear();
  for (const char* name :
       {"BtnRetire", "BtnSetting", "BtnWarp", "BtnQuest", "BtnSeiseki", "BtnRanking", "BtnShare"})
    GameManager::_uiBtns[name] = engine::CreateObject(name);
  auto shown = [] {
    int n = 0;
    for (const auto& [name, btn] : GameManager::_uiBtns) n += btn->active_self();
    return n;
  };

  GameZukan::OnOff();
  EXPECT_TRUE(GameManager::_Zukan->active_self());
  EXPECT_FALSE(GameManager::_GameBtn->active_self());
  EXPECT_EQ(shown(), 0);  // no HUD button is called "BtnZukan", so none comes back
  ASSERT_TRUE(Scroll::_prebScroll);
  EXPECT_EQ(Scroll::_prebScroll, EditManager::_ScrollZukan);
  std::vector<std::string> titles;
  for (const auto& row : Scroll::_prebScroll->Find("Viewport/Content")->children())
    if (auto t = row->GetInChildren<engine::ui::Text>(true)) titles.push_back(t->text());
  EXPECT_EQ(titles, (std::vector<std::string>{"\nクマ", "\nシロクマ", "\n？？？"}));

  GameZukan::OnOff();
  EXPECT_FALSE(GameManager::_Zukan->active_self());
  EXPECT_TRUE(GameManager::_GameBtn->active_self());
  EXPECT_EQ(shown(), 7);
  EXPECT_FALSE(Scroll::_prebScroll);

  GameManager::_uiBtns.clear();
  GameManager::_Zukan = GameManager::_GameBtn = nullptr;
}

// The 21 buttons fill seven rows of three. Evenly spaced, columns are 90 apart and rows 37: button
// 21 is in row 6, column 2 counting from 0, so x is -90 + 2 * 90 = 90 and y is 70 - 6 * 37 = -152.
TEST_F(UiServicesTest, MotionGridStandsInRowsOfThreeAndPassesEachButtonsKey) {
  Ref<Object> page = engine::CreateObject("TabMotion");
  std::vector<std::string> pressed;
  for (bool isEn : {false, true}) {
    Com::_isEn = isEn;
    // The old buttons go at once, so the lookup by name below meets the ones made for this
    // language.
    for (const auto& c : page->children()) engine::DestroyNow(c);
    auto labels = Btn::AddBtnPanel(
        page, "BtnAddMotion", Lang::_motionBtnNames, [&](const std::string& key) { pressed.push_back(key); },
        3);
    ASSERT_EQ(labels.size(), 21u);
    Ref<Object> first = page->Find("BtnAddMotion1"), last = page->Find("BtnAddMotion21");
    ASSERT_TRUE(first && last);
    EXPECT_EQ(first->local_position(), engine::Vec3(-90, 70, 0));
    EXPECT_EQ(last->local_position(), engine::Vec3(90, -152, 0));
    // The labels follow the language; the keys, and so what a press does, do not.
    EXPECT_EQ(labels.at("Drunk")->text(), isEn ? "混乱" : "カオス");
    last->Get<engine::ui::Button>()->Click();
  }
  EXPECT_EQ(pressed, (std::vector<std::string>{"bansyo", "bansyo"}));
  Com::_isEn = false;
}

TEST(QuestPerText, CompletionLineAndTheDailyMission) {
  // 41 / 410 gives 10.00%, written with two decimals. With an empty mission the heading for it is
  // left out too.
  std::string t = Quest::PerText(41, 410, "", false);
  EXPECT_EQ(t.rfind("コンプ率\n 41/410（10.00%）", 0), 0u) << t;
  EXPECT_EQ(t.find("デイリーミッション"), std::string::npos);
  EXPECT_NE(Quest::PerText(1, 410, "3-1に行く", true).find("日常任务\n3-1に行く"), std::string::npos);
}

TEST(ReportMail, PercentEncodedWithBlanksAsPercent20AndFieldsInOrder) {
  // A blank becomes %20 and not a plus, while a real plus becomes %2b, so the two stay distinct.
  EXPECT_EQ(Btn::MailEncode("a b+c\n"), "a%20b%2bc%0a");
  // An empty firstBootDate still leaves its key in the body, so the lines keep their order and
  // number.
  std::string body = Btn::BugReportBody("u1", "", 12, "ナナ", "Desk Top", "Linux", "1.0");
  EXPECT_EQ(body,
            "\n\n----\nここから下は消さないでください。\nuid=u1\nfirstBootDate=\ncoin=12\ncharaName=ナナ"
            "\ndevice=Desk Top\nos=Linux\nAppVer=1.0");
  std::string encoded = Btn::MailEncode(body);
  EXPECT_EQ(encoded.find(' '), std::string::npos);
  // A plus in a mailto address stands for itself, so blanks encoded that way would reach the mail
  // as pluses.
  EXPECT_EQ(encoded.find('+'), std::string::npos);
  EXPECT_NE(encoded.find("Desk%20Top"), std::string::npos);
}

// A scripted opener stands in for the platform's, so an address is recorded in opened, where the
// tests can read it.
class SettingsPanelTest : public UiServicesTest {
 protected:
  void SetUp() override {
    UiServicesTest::SetUp();
    auto opener = std::make_unique<engine::platform::ScriptedAddressOpener>();
    // The pointer is taken before the move, which hands ownership over and empties the unique_ptr.
    // It is good until TearDown removes the opener.
    opener_ = opener.get();
    engine::platform::InstallAddressOpener(std::move(opener));
    engine::platform::InstallNotifications(std::make_unique<engine::platform::ScriptedNotifications>());
    Ref<Object> root = engine::CreateObject("Root");
    Com::_Setting = Com::AddChild("Prefab/SettingPanel", root, "Setting");
    Btn::InitSettingBtn("/Root/Setting/");
  }
  void TearDown() override {
    Com::_Setting = nullptr;
    engine::platform::InstallAddressOpener(nullptr);
    engine::platform::InstallNotifications(nullptr);
    UiServicesTest::TearDown();
  }
  // The panel is hidden after set-up, so Find must reach inactive objects for the presses to work.
  static void Press(const char* name) {
    engine::Find(std::string("/Root/Setting/") + name)->Get<engine::ui::Button>()->Click();
  }
  engine::platform::ScriptedAddressOpener* opener_ = nullptr;
};

TEST_F(SettingsPanelTest, EachSettingActsAtOnceAndIsStored) {
  EXPECT_FALSE(Com::_Setting->active_self()) << "the set-up hides the panel again";
  // A stored quality outside 1 to 3 still lands on a quality.
  Com::SaveLocalInt("quality", 7);
  Press("BtnQuality");
  EXPECT_EQ(Com::LoadLocalInt("quality", 0), 3);
  Press("BtnQuality");
  EXPECT_EQ(Com::LoadLocalInt("quality", 0), 1);

  Press("BtnNotice");
  EXPECT_TRUE(Com::Storage().GetBool("isNoticeOff"));
  EXPECT_TRUE(Com::Storage().GetBool("isNotificationOff"));
  Press("BtnNotice");
  EXPECT_FALSE(Com::Storage().GetBool("isNotificationOff"));

  // The language switches at once as well as in the store; the second press leaves the flag false
  // for later tests.
  Press("BtnLang");
  EXPECT_EQ(Com::LoadLocal("lang"), "en");
  EXPECT_TRUE(Com::_isEn);
  Press("BtnLang");
  EXPECT_FALSE(Com::_isEn);
}

TEST_F(SettingsPanelTest, TestModeAddsTheDeveloperButtonsAndTheyAct) {
  EXPECT_FALSE(engine::Find("/Root/Setting/コイン追加")) << "never in the shipped game";
  // The flag is needed while InitSettingBtn builds the buttons and is put back right after, so it
  // does not reach other tests. The buttons work with it off.
  BannerManager::_isTest = true;
  Btn::InitSettingBtn("/Root/Setting/");
  BannerManager::_isTest = false;
  Com::SaveLocalInt("coin", 5);
  Press("コイン追加");
  EXPECT_EQ(Com::LoadLocalInt("coin", 0), 1005);
  Press("基本機能アンロック");
  EXPECT_EQ(Com::LoadLocalInt("gamePlayCount", 0), 100);
  Press("コイン0枚");
  // The fallback of -1 tells a stored 0 from a missing key.
  EXPECT_EQ(Com::LoadLocalInt("coin", -1), 0);
  Press("リセット");
  // The reset removes the key, where a count of 0 would still be there.
  EXPECT_FALSE(Com::Storage().Has("gamePlayCount"));
}

TEST_F(SettingsPanelTest, TheReportMailReachesTheOpenerPercentEncoded) {
  Com::SaveLocal("uid", "abc");
  // The name holds a blank, so the address must contain a %20.
  Com::SaveLocal("charaName", "ナナ ミ");
  Press("BtnBugReport");
  ASSERT_FALSE(opener_->opened.empty());
  const std::string& url = opener_->opened.back();
  EXPECT_EQ(url.rfind("mailto:", 0), 0u) << url;
  EXPECT_NE(url.find("?subject=Zelmorix%e3%82%b7"), std::string::npos) << url;
  // The equals signs and line breaks of the body are encoded too, as %3d and %0a.
  EXPECT_NE(url.find("uid%3dabc%0afirstBootDate%3d"), std::string::npos) << url;
  EXPECT_NE(url.find("%20"), std::string::npos) << url;
  EXPECT_EQ(url.find('+'), std::string::npos) << url;
  EXPECT_EQ(url.find(' '), std::string::npos) << url;
}

}  // namespace
}  // namespace shell_testing
