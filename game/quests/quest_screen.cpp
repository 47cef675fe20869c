// The quest screen: every quest in one scroll list, rewards waiting at the top, with an "all get" row
// when four or more wait. A row pays its coins and 10 school stones; an open row sells a hint or is put
// off to the end of the list.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/home/edit_manager.h"
#include "game/online/banner_manager.h"
#include "game/online/reward_videos.h"
#include "game/quests/quest.h"
#include "game/shell/anime_txt.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/dialogs.h"
#include "game/shell/lang.h"
#include "game/shell/main.h"
#include "game/shell/scene_objects.h"
#include "game/shell/scroll_list.h"
#include "game/shell/sound.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/shell/number_text.h"

namespace Quest {
namespace {

constexpr int kAllGetMinRows = 4;
constexpr int kStonesPerQuest = 10;
constexpr int kHintPrice = 100;
constexpr float kHintAdvertGapSec = 60;
// Spacing in list units: rows stand 60 apart, and each full ten rows add a further 40, so the list
// reads in blocks of ten.
constexpr float kRowInterval = 60, kRowY0 = 20, kListY0 = 30;
constexpr int kRowsPerGap = 10;
constexpr float kGapHeight = 40;
constexpr int kListBaseY = -20, kListBaseX = -60;
// The all-get row keeps its reward mark in the store under this label, just as a quest does, so
// Show has to reset it whenever it adds the row.
constexpr const char* kAllGetLabel = "getAllNowQuestReward";
// Rows tint their picture, so a list reads right even where the pictures are missing.
constexpr engine::Color kGreen{0.72f, 0.93f, 0.66f, 1}, kYellow{1.0f, 0.93f, 0.45f, 1},
    kGray{0.8f, 0.8f, 0.8f, 1}, kWhite{1, 1, 1, 1}, kQuestYellow{1, 1, 0, 1};

using Lang::Say;

// The state of one open screen. Row handlers and the dialogs they open hold it; once its list is
// destroyed (closed or rebuilt) they do nothing, so a dialog that outlives the screen pays nothing.
struct Screen {
  engine::Ref<engine::Object> list;
  // Copies of the catalogue's rows in display order, the all-get row first when there is one: a row
  // reads its state from the store by label, so a rebuilt catalogue leaves these valid.
  std::vector<QuestData> rows;
  // Half-open range in rows of the quests that were waiting for their reward when the screen
  // opened. With an all-get row and five such quests it is [1, 6), without that row it starts at
  // 0.
  size_t clearBegin = 0, clearEnd = 0;
  // Points into rows, so rows must not grow once this is set.
  QuestData* allGet = nullptr;
  engine::Ref<engine::Object> allGetBtn;
  // True from Show until the all-get row is collected. The pointer above stays set after that, so
  // test this flag to learn whether the row still has to follow single payments.
  bool allGetPresent = false;
  // Rewards of the clear group not yet paid, counted in quests; each is worth kStonesPerQuest
  // stones.
  int stonesLeft = 0;
  int collectedCount = 0;

  bool Open() const { return bool(list); }
  // Decides by address, so it takes only pointers into rows, not copies. The all-get row lies
  // before clearBegin and is therefore not a member.
  bool InClearGroup(const QuestData* o) const {
    return o >= rows.data() + clearBegin && o < rows.data() + clearEnd;
  }
};

std::string CoinWords() { return Say("コイン+学校石", "金币和学习宝石"); }

std::string RowTitle(int number, const QuestData& o) {
  return "No" + std::to_string(number) + " " + o._msg + "\n" + Com::AddComma(o._rewardCoin) + CoinWords();
}

// Collected wins over clear in both picture and tint. A loaded picture gets white so that its own
// colours show unchanged. An empty btn is allowed, which lets callers pass rows that have no
// button.
void SetRowLook(engine::Ref<engine::Object> btn, bool collected, bool clear) {
  if (!btn) return;
  if (auto img = btn->Get<engine::ui::Image>()) {
    img->texture = collected ? _img_green : clear ? _img_yellow : _img_gray;
    img->color = img->texture ? kWhite : collected ? kGreen : clear ? kYellow : kGray;
  }
  if (auto m = btn->Find("ImgStamp")) m->SetActive(collected);
  if (auto m = btn->Find("ImgNotYet")) m->SetActive(!clear);
  if (auto m = btn->Find("ImgRewardOn")) m->SetActive(clear && !collected);
}

void SetQuestBtnColor(engine::Color c) {
  if (Com::_BtnQuest)
    if (auto b = Com::_BtnQuest->Get<engine::ui::Button>()) Com::SetBtnColor(b, c);
}

// Read once: decoding the five pictures on every opening cost a few milliseconds of the first frame.
void LoadRowImages() {
  if (_img_yellow && _img_blue && _img_green && _img_white && _img_gray) return;
  _img_yellow = engine::render::Texture::Load("Img/BtnScroll_yellow.png");
  _img_blue = engine::render::Texture::Load("Img/BtnScroll_blue.png");
  _img_green = engine::render::Texture::Load("Img/BtnScroll_green.png");
  _img_white = engine::render::Texture::Load("Img/BtnScroll_white.png");
  _img_gray = engine::render::Texture::Load("Img/BtnScroll_gray.png");
}

// Wins counted before the defeat quests existed clear them on the next opening.
void CatchUpDefeats() {
  int wins = Com::LoadLocalInt("winCount", 0);
  // The mark of defeat_10 also tells that the catch-up has been done: once it is clear, later
  // openings stop here. With 120 wins the first run clears 10, 50 and 100 but leaves 255 open.
  if (wins < 10 || IsClear("defeat_10")) return;
  SaveQuestData("defeat_10");
  if (wins >= 50) SaveQuestData("defeat_50");
  if (wins >= 100) SaveQuestData("defeat_100");
  if (wins >= 255) SaveQuestData("defeat_255");
}

void ShowSkipInfoOnce() {
  // Show calls this before it saves openQuest, so the save made by the present opening does not
  // count and a first-time visitor is not met by the notice.
  if (!Com::Storage().Has(getQuestSaveKey("openQuest")) || Com::Storage().Has("isShowQuestSkipInfo2")) return;
  Com::SaveLocalInt("isShowQuestSkipInfo2", 1);
  Com::ShowDialog(Say(
      "スキップしたいクエストタップで、後回し出来ます\n\nヒントがあるクエストは100コインでヒントを見れます",
      "你可以跳过和推迟任务\n\n如果任务有提示，你可以花费100金币查看提示"));
}

void ShowAlreadyCollected(int number, const QuestData& o) {
  Com::AddAnimeTxt("<color=#FFFFFF><size=16>No" + std::to_string(number) + " " + o._msg + "\n" +
                       Say("は、クリアして報酬獲得済みです。", " 任务已完成.") + "</size></color>",
                   0.16f, 3.5f, 0, false, false, 0, 0.9f);
}

// before and after are coin totals around the payment, while stones is the amount gained, already
// multiplied by the stones per quest.
std::string PaidText(const std::string& coinsText, int before, int after, int stones) {
  return "<color=#FFFFFF>" + Say("", "你得到 ") + "<size=18><color=#FFFF00>" + coinsText + "</color>" +
         Say("をゲットしました！", "!") + "\n" + Com::AddComma(before) + " " + Say("→", "to") +
         " <color=#FFFF00>" + Com::AddComma(after) + Say("コイン", "coin") + "</color>\n" +
         Say("学校石", "school stone") + "<color=#FFFF00>+" + std::to_string(stones) +
         "</color></size></color>";
}

// Pays one row, or everything still waiting when o is the all-get row. It does not check the state
// itself: TapRow must have found the row clear and uncollected. o must be an element of s.rows,
// since the all-get row and the clear group are recognised by address.
void Collect(Screen& s, QuestData& o, int k) {
  std::string coinsText = Com::AddComma(o._rewardCoin) + Say("コイン", "coin");
  // Read before the coins are added, because the message shows the old and the new total.
  int before = Com::LoadLocalInt("coin", 0);
  Sound::SndSE("SE_hakusyu", 0.6f);
  Com::AddLocal("coin", o._rewardCoin);
  bool isAllGet = &o == s.allGet;
  bool heldByAllGet = s.InClearGroup(&o);
  if (k == 0 && isAllGet) {
    s.allGetPresent = false;
  } else if (s.allGetPresent && heldByAllGet) {
    // Only rows the all-get row holds lower it; a quest cleared while the screen was open never did.
    s.allGet->_rewardCoin -= o._rewardCoin;
    Com::SetTxt("Text", RowTitle(1, *s.allGet), s.allGetBtn);
  }
  // m is the number of quests this payment stands for. With five waiting, collecting one singly
  // gives m = 1 and leaves stonesLeft at 4; the all-get row then gives m = 4 and 40 stones. A row
  // worth no coins keeps m at 0, as does an all-get row whose quests were all collected singly.
  int m = 0;
  if (o._rewardCoin >= 1) {
    if (isAllGet) {
      m = s.stonesLeft;
      s.stonesLeft = 0;
    } else {
      m = 1;
      if (heldByAllGet) --s.stonesLeft;
    }
  }
  s.collectedCount += m;
  Com::AddLocal("gem", kStonesPerQuest * m);
  Com::UpdateCoinTxt();
  if (!Main::_isGame) Com::SetTxt("", "", EditManager::_TxtName);
  Com::AddAnimeTxt(PaidText(coinsText, before, Com::LoadLocalInt("coin", 0), kStonesPerQuest * m), 0.2f, 4.5f,
                   0, false, false, 0, 1);
  Sound::SndSE("SE_regi");
  SetRowLook(o._btn, true, true);
  // This mark stops a second payment, as TapRow reads it before anything else.
  o.SaveEndReward(1);
  if (isAllGet)
    for (size_t c = s.clearBegin; c < s.clearEnd; ++c) {
      // Marked without paying, because their coins were part of the all-get sum. Rows collected
      // singly before are simply marked again.
      s.rows[c].SaveEndReward(1);
      SetRowLook(s.rows[c]._btn, true, true);
    }
  UpdatePerTxt(float(s.collectedCount));
  // Checked after the all-get row marked its rows, so that it turns the button white as well.
  if (GetQuestRewardCount() < 1) SetQuestBtnColor(kWhite);
}

void ShowHint(const std::shared_ptr<Screen>& s, const QuestData& o) {
  if (!s->Open()) return;
  if (!o._hint_jp || !o._hint_en) {
    Sound::SndSE("SE_pon");
    Com::ShowDialog(Say("現在このクエストにはヒントはありません", "目前还没有关于这个任务的提示"));
    return;
  }
  if (Com::LoadLocalInt("coin", 0) < kHintPrice) {
    Sound::SndSE("SE_pon");
    Com::ShowDialog2(Say("コインが足りません。。", "Coin is not enough.."),
                     {Say("動画でコイン", "Movie\nToCoin"), Say("閉じる", "Close")},
                     {[] { Com::ShowRewardBanner({}, true, false); }, [] {}});
    return;
  }
  Sound::SndSE("SE_kira");
  Sound::SndSE("SE_regi");
  // Charged only after the hint is known to exist and the balance covers it. The purchase is not
  // recorded, so opening the same hint again costs another 100 coins.
  Com::AddLocal("coin", -kHintPrice);
  Com::UpdateCoinTxt();
  Com::ShowDialog(Say("ヒント\n\n", "Hint\n\n") + (Com::_isEn ? *o._hint_en : *o._hint_jp), [] {
    if (BannerManager::GetLastInterstitialDiffSec() > kHintAdvertGapSec)
      BannerManager::ShowInterstitialBanner({}, false, true, true, false, 0);
  });
}

// Stores the skip mark, then rebuilds the screen. The old list goes first, which closes the old
// Screen, and Show sorts the rows afresh into a new one.
void Postpone(const std::shared_ptr<Screen>& s, const QuestData& o) {
  if (!s->Open()) return;
  Com::SaveLocal("skipQuest_" + o._label, "1");
  Scroll::DestroyAll();
  Show();
  Sound::SndSE("SE_pon");
}

void TapRow(const std::shared_ptr<Screen>& s, QuestData* o, int number, int k) {
  if (!s->Open()) return;
  // State is read at the tap, not taken from when the row was built, so a quest cleared while the
  // screen is open can be collected at once.
  bool collected = o->IsEndReward();
  if (collected) {
    if (auto stamp = o->_btn ? o->_btn->Find("ImgStamp") : engine::Ref<engine::Object>{})
      stamp->SetActive(true);
    ShowAlreadyCollected(number, *o);
    return;
  }
  if (o->IsClear()) return Collect(*s, *o, k);
  std::string msg = "No" + std::to_string(number) + " " + o->_msg + "\n" +
                    Say("は、まだ未達成です。\n\nスキップして後回しにしたり、100コインでヒントを見ますか？（"
                        "ヒントが無い場合もあります）",
                        " 任务还未完成.\n\n跳过或使用100金币获得提示?（有时没有提示）");
  // The dialog's handlers keep their own copy of the row along with the shared Screen.
  QuestData row = *o;
  Com::ShowDialog2(msg, {Say("ヒント", "Hint"), Say("スキップ", "Skip"), Say("閉じる", "Close")},
                   {[s, row] { ShowHint(s, row); }, [s, row] { Postpone(s, row); }, [] {}});
}

void BuildRow(const std::shared_ptr<Screen>& s, int k, engine::Ref<engine::Object> content) {
  // The tap handler keeps this pointer; it stays valid because the handler also holds the Screen
  // and rows is complete before the list is built.
  QuestData* o = &s->rows[size_t(k)];
  bool collected = o->IsEndReward(), clear = o->IsClear();
  // The number follows the catalogue, not the place in the list, so a quest keeps it when it moves
  // between groups. The all-get row has _i 0 and shows as No1.
  int number = o->_i + 1;
  engine::Ref<engine::Object> btn =
      Com::AddScrollBtn(k + 1, RowTitle(number, *o), content, kRowY0, "BtnQuest", kRowInterval, false);
  o->_btn = btn;
  if (!btn) return;
  if (k == 0 && s->allGetPresent) s->allGetBtn = btn;
  engine::Vec3 p = btn->local_position();
  // Integer division gives the block: rows 0 to 9 stay put, 10 to 19 move down by 40, 20 to 29 by
  // 80.
  btn->set_local_position({p.x, p.y - float(k / kRowsPerGap) * kGapHeight, p.z});
  SetRowLook(btn, collected, clear);
  Com::Btn2(
      btn, [s, o, number, k] { TapRow(s, o, number, k); }, false);
}

}  // namespace

void Show() {
  ShowSkipInfoOnce();
  CatchUpDefeats();
  // Saved before the rows are sorted, so this opening already counts for its own quest.
  SaveQuestData("openQuest", 0);
  LoadRowImages();
  if (!_questArray) UpdateQuestData();
  auto s = std::make_shared<Screen>();
  std::vector<QuestData> clear, open, skipped, collected;
  int sum = 0;
  int i = 0;
  for (QuestData& q : *_questArray) {
    // Set before the copies below are made, as each copy carries its number with it.
    q._i = i++;
    // Collected is tested before clear, so that a paid quest cannot land in the waiting group and
    // be added to the sum again.
    if (q.IsEndReward()) {
      collected.push_back(q);
      ++s->collectedCount;
    } else if (q.IsClear()) {
      clear.push_back(q);
      sum += q._rewardCoin;
    } else if (IsSkip(q)) {
      skipped.push_back(q);
    } else {
      open.push_back(q);
    }
  }
  s->stonesLeft = int(clear.size());
  bool hasAllGet = int(clear.size()) >= kAllGetMinRows;
  if (hasAllGet) {
    s->rows.emplace_back(Say("<size=30><color=#FF2200>全部GET！</color></size>", "<size=30>得到全部!</size>"),
                         kAllGetLabel, sum, 0, std::nullopt, std::nullopt, 0);
    // Clears the mark left by an earlier all-get; otherwise the new row would read as already
    // collected.
    s->rows.back().SaveEndReward(0);
    s->allGetPresent = true;
  }
  s->clearBegin = s->rows.size();
  s->clearEnd = s->clearBegin + clear.size();
  // Display order: waiting rewards, open quests, postponed ones, and collected ones last. Within a
  // group the catalogue order is kept.
  for (auto* group : {&clear, &open, &skipped, &collected})
    s->rows.insert(s->rows.end(), group->begin(), group->end());
  // Taken only after the last insert, since growing the vector would move its elements.
  if (hasAllGet) s->allGet = &s->rows.front();
  int len = int(s->rows.size());
  // The extra height passed here makes room for the block gaps: 23 rows need 2 * 40 = 80, which is
  // the shift of the last row.
  s->list = Scroll::Add(
      "ScrollQuest", len, [s](int k, engine::Ref<engine::Object> content) { BuildRow(s, k, content); },
      kRowInterval, kListY0, Main::_isGame ? "GameQuest" : "EditQuest", (len / kRowsPerGap) * int(kGapHeight),
      1, kListBaseY, kListBaseX);
  UpdatePerTxt(float(s->collectedCount));
  engine::log::Trace("L418 Quest.Show");
}

std::string PerText(int okCount, int total, std::string_view dailyMission, bool isEn) {
  // An empty catalogue gives 0.00 instead of a division by zero; 37 of 120 gives 30.83. With isEn
  // set the wording is Chinese, otherwise Japanese.
  double per = total > 0 ? double(okCount) / double(total) * 100.0 : 0.0;
  std::string t = std::string(isEn ? "任务完成率 " : "コンプ率") + "\n " + std::to_string(okCount) + "/" +
                  std::to_string(total) + "（" + fmt::format("{:.2f}", per) + "%）";
  if (!dailyMission.empty())
    t += "<size=10>\n\n</size><size=30>" + std::string(isEn ? "日常任务\n" : "デイリーミッション\n") +
         std::string(dailyMission) + "</size>";
  t += std::string("<size=25>") +
       (isEn ? "\n点击未完成的任务\n可跳过或\n查看提示"
             : "\n未達成クエスト\nタップで、スキップや\nヒント見れます") +
       "</size>";
  return t;
}

void UpdatePerTxt(float okCount) {
  std::string t = PerText(int(okCount), GetQuestCount(), Com::LoadLocal("dailyMissionStr", ""), Com::_isEn);
  if (Main::_isGame) return Com::SetTxt("TextQuestPer", t);
  // The home screen shows its quest panel only after the list is built: look inside the hidden panel.
  if (auto m = Com::FindChild(EditManager::_Quest, "TextQuestPer"))
    if (auto label = m->GetInChildren<engine::ui::Text>(true)) label->set_text(t);
}

void showQuestRewardTxt() {
  int n = GetQuestRewardCount();
  if (n <= 0) return;
  // Collect turns the button white again when no reward is left.
  SetQuestBtnColor(kQuestYellow);
  Com::AddAnimeTxt("<size=20><color=#FFFFFF>" + Say("クエスト報酬を", "你可以得到任务奖励 ") +
                       "\n<color=#FFFF00>" + std::to_string(n) + "</color>" + Say("個受け取れます!", "!") +
                       "</color></size>",
                   0.16f, 4, 0, true, false, 0, 1);
}

// Returns the text of the next quest that is neither clear nor postponed, resuming where the last
// call stopped. If 0 and 1 are clear, 2 is postponed and 3 is open, it returns 3 and stays there
// until that one is cleared or postponed.
std::optional<std::string> GetNextQuest() {
  if (!_questArray) UpdateQuestData();
  const auto& rows = *_questArray;
  for (int i = _last_i_GetNextQuest; i < int(rows.size()); ++i) {
    const QuestData& q = rows[size_t(i)];
    if (q.IsClear()) continue;
    if (IsSkip(q)) {
      _last_i_GetNextQuest_skip = i;
      continue;
    }
    _last_i_GetNextQuest = i;
    return q._msg;
  }
  // Parks the index past the end, so further calls return nothing without a scan for as long as
  // the index stays there.
  _last_i_GetNextQuest = int(rows.size());
  return std::nullopt;
}

}  // namespace Quest
