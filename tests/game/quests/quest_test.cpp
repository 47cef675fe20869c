// The quest book: the catalogue as the quest screen lists it, and recording labels, with the first
// recording of a listed label announced once.
#include <algorithm>
#include <filesystem>
#include <map>
#include <set>
#include <string>

#include "engine/audio/audio.h"
#include "engine/ui/text.h"
#include "game/quests/quest.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "../shell/ui_services_fixture.h"

namespace shell_testing {
namespace {

class QuestTest : public UiServicesTest {
 protected:
  void SetUp() override {
    UiServicesTest::SetUp();
    engine::audio::Init(engine::audio::Output::Silent);
    Sound::_soundList["SE_fanfare"] =
        engine::audio::MakeClip("SE_fanfare", std::vector<int16_t>(441, 0), 1, 44100);
    Sound::InitSound();
    engine::audio::ClearPlayLog();
    Quest::_questArray.reset();
    Quest::_endQuestCount = 0;
    Quest::UpdateQuestData();
  }
  static int Fanfares() {
    int n = 0;
    for (const auto& name : engine::audio::PlayLog()) n += name == "SE_fanfare";
    return n;
  }
  // The texts of the rising notices on screen.
  static std::vector<std::string> Notices() {
    std::vector<std::string> out;
    for (const auto& m : Com::_AddAnimeTxtArray)
      if (m)
        if (auto t = m->GetInChildren<engine::ui::Text>(true)) out.push_back(t->text());
    return out;
  }
};

TEST_F(QuestTest, CatalogueHas410RowsPaying71679Coins) {
  const auto& rows = *Quest::_questArray;
  ASSERT_EQ(rows.size(), 410u);
  int coins = 0;
  std::set<std::string> labels;
  for (const QuestData& q : rows) {
    coins += q._rewardCoin;
    labels.insert(q._label);
    EXPECT_FALSE(q._msg.empty()) << q._label;
  }
  EXPECT_EQ(coins, 71679);
  EXPECT_EQ(labels.size(), rows.size()) << "a label clears exactly one row";
  EXPECT_EQ(labels.count("allRoom"), 0u);

  // Where the families start and end, and how their rows read.
  const std::map<int, std::pair<std::string, std::string>> at = {
      {0, {"firstPlay", "初プレイありがとう！"}},
      {172, {"Fusion6Balls", "ボール6個と合体"}},
      {173, {"touch_bear", "クマと触れ合う"}},
      {174, {"touch_deer", "シカと触れ合う"}},
      {179, {"touch_chick", "ひよこと触れ合う"}},
      {202, {"gattai_bear", "クマと合体"}},
      {231, {"defeat_bear", "クマを倒す"}},
      {260, {"throw_toward_bear", "クマに向かって投げる"}},
      {289, {"tapioka_hit_bear", "クマにタピオカ当てる"}},
      {318, {"play_schoolBoy", "スクールボーイ(ザダザ)でプレイ"}},
      {343, {"play_wild_boar", "イノシシでプレイ"}},
      {354, {"play_panda", "パンダでプレイ"}},
      {355, {"ColorCustomize", "カラーカスタマイズを行う"}},
      {372, {"defeat_10", "10匹倒す"}},
      {391, {"getTakara_10000", "宝箱10000個ゲット"}},
      {402, {"toukouCount_10000", "1万回登校"}},
      {409, {"gotoSchoolSunday", "日曜日に登校"}},
  };
  for (const auto& [pos, row] : at) {
    EXPECT_EQ(rows[size_t(pos)]._label, row.first) << pos;
    EXPECT_EQ(rows[size_t(pos)]._msg, row.second) << pos;
  }

  // Hints: shared by number, the row's own, two empty texts, or none at all.
  auto row = [&](const std::string& label) -> const QuestData& {
    for (const QuestData& q : rows)
      if (q._label == label) return q;
    throw std::runtime_error(label);
  };
  const std::string addByMenu = "見つからなければ、メニューボタンの追加で出現できます";
  EXPECT_EQ(row("touch_giraffe")._hint_jp, addByMenu);
  EXPECT_EQ(row("touch_panda")._hint_jp, addByMenu);
  EXPECT_FALSE(row("gattai_panda")._hint_jp.has_value());
  EXPECT_FALSE(row("defeat_giraffe")._hint_jp.has_value());
  EXPECT_EQ(row("touchWhale")._hint_jp, "グラウンドにワープしてください");
  EXPECT_EQ(row("greet")._hint_en, "从“菜单”按钮中选择“动作”中的按钮");
  EXPECT_EQ(row("Fusion5Desks")._hint_jp, "");
  EXPECT_FALSE(row("attackDesk")._hint_jp.has_value());
  EXPECT_EQ(row("gotoClassRoom")._hint_jp, "ワープから行けます");
  EXPECT_EQ(row("toukouCount_3")._rewardCoin, 100);

  // The alternative language takes effect at the next build only.
  Com::_isEn = true;
  EXPECT_EQ(rows[0]._msg, "初プレイありがとう！");
  Quest::UpdateQuestData();
  EXPECT_EQ((*Quest::_questArray)[0]._msg, "谢谢你的下载!");
  EXPECT_EQ((*Quest::_questArray)[402]._msg, "去校园 10,000 次");
}

TEST_F(QuestTest, FirstRecordOfAListedLabelAnnouncesOnce) {
  EXPECT_EQ(Quest::SaveQuestData("openQuest"), 1);
  Frames(2);
  std::vector<std::string> shown = Notices();
  ASSERT_EQ(shown.size(), 1u);
  // firstPlay is clear from the start, so opening the quest screen makes two.
  EXPECT_EQ(shown[0], Quest::ClearedText("クエストを開く", 2, 410, false));
  EXPECT_NE(shown[0].find("2/410"), std::string::npos);
  EXPECT_EQ(Fanfares(), 1);
  EXPECT_EQ(Quest::GetEndQuestCount(), 2);

  // Again, and a label no row lists: counted, nothing shown.
  EXPECT_EQ(Quest::SaveQuestData("openQuest"), 2);
  EXPECT_EQ(Quest::SaveQuestData("touchGuitar"), 1);
  Seconds(3);
  EXPECT_EQ(Fanfares(), 1);
  EXPECT_EQ(Notices().size(), 1u) << "the first notice is still rising, no other joined it";
  EXPECT_EQ(Quest::LoadQuestDataCount("touchGuitar"), 1);
  EXPECT_EQ(Quest::GetEndQuestCount(), 2);

  // A later clear raises the kept count by exactly one.
  Quest::SaveQuestData("doDash");
  EXPECT_EQ(Quest::GetEndQuestCount(), 3);
  EXPECT_EQ(Com::LoadLocalInt("endQuestCount", 0), 2) << "the stored count follows recounts only";

  // Two clears of one step: each notice tells the count as it stood after its own clear.
  Seconds(6);
  Quest::SaveQuestData("gotoColleage");
  Quest::SaveQuestData("gotoGround");
  std::vector<std::string> seen;
  for (int frame = 0; frame < 60 * 5; ++frame) {
    Frames(1);
    for (const std::string& t : Notices())
      if (std::find(seen.begin(), seen.end(), t) == seen.end()) seen.push_back(t);
  }
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0], Quest::ClearedText("大学に行く", 4, 410, false));
  EXPECT_EQ(seen[1], Quest::ClearedText("グラウンドに行く", 5, 410, false));
}

TEST_F(QuestTest, RebuildBeforeTheAnnouncementKeepsItsCount) {
  // The game's set-up records the school day, then rebuilds the catalogue for the language.
  Quest::SaveQuestData("openQuest");
  Quest::UpdateQuestData();
  Frames(2);
  std::vector<std::string> shown = Notices();
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], Quest::ClearedText("クエストを開く", 2, 410, false));
}

TEST_F(QuestTest, RebuildCountsRowsClearedByRule) {
  EXPECT_EQ(Quest::GetEndQuestCount(), 1);  // firstPlay
  // School days are counted elsewhere; their rows clear by rule, without a recording.
  Com::SaveLocalInt("toukouCount", 10);
  EXPECT_EQ(Quest::GetEndQuestCount(), 1) << "kept until the catalogue is rebuilt";
  Quest::UpdateQuestData();
  EXPECT_EQ(Quest::GetEndQuestCount(), 3);
  EXPECT_EQ(Quest::GetQuestRewardCount(), 3);

  QuestData& row = (*Quest::_questArray)[0];
  for (int stored : {0, 2}) {
    row.SaveEndReward(stored);
    EXPECT_FALSE(row.IsEndReward()) << stored;
  }
  row.SaveEndReward(1);
  EXPECT_TRUE(row.IsEndReward());
  EXPECT_EQ(Quest::GetQuestRewardCount(), 2);
}

}  // namespace
}  // namespace shell_testing
