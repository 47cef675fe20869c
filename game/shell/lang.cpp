/*
 * Switches what the player reads between Japanese and the alternative language, with Com::_isEn as
 * the one flag that decides. UpdateLang drives a full switch: it sets the font language, rebuilds
 * the quest, character and place-name tables, then rewrites the settings panel and the labels of
 * whichever scene Main::_isGame names. Labels come in two kinds: single text objects rewritten
 * through Say, and pairs of ready-made objects of which one is shown. Nothing here sets or stores
 * the flag, so it has to hold the new value before UpdateLang is called.
 */
#include "game/shell/lang.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/object.h"
#include "engine/platform/device.h"
#include "engine/ui/text.h"
#include "engine/ui/text_render.h"
#include "game/characters/data.h"
#include "game/home/edit_manager.h"
#include "game/hud/btn.h"
#include "game/npc/npc_manager.h"
#include "game/online/app_info.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "game/shell/scene_objects.h"
#include "game/shell/stored_settings.h"
#include "game/world/game_manager.h"

namespace Lang {

// Column order is key, alternative, Japanese, so the alternative comes before the Japanese, the
// reverse of Say and kPlaceNames. RelabelMotions looks buttons up by the first column, so changing
// a key there detaches its button while changing a label does not.
const std::array<std::array<std::string_view, 3>, 21> _motionBtnNames = {{
    {"Default", "站", "<size=14>立つ</size>"},
    {"问候", "问候", "あいさつ"},
    {"跟随", "跟随", "<size=15>ついてきて</size>"},
    {"进食", "进食", "食べる"},
    {"饮用", "饮用", "飲む"},
    {"僵尸", "僵尸", "ゾンビ"},
    {"拥抱", "拥抱", "ハグ"},
    {"亲吻", "亲吻", "キス"},
    {"坐下", "坐下", "すわる"},
    {"跪坐", "跪坐", "正座"},
    {"爬行", "爬行", "ハイハイ"},
    {"Sleep", "Sleep", "寝る"},
    {"游泳", "游泳", "泳ぐ"},
    {"Drunk", "混乱", "カオス"},
    {"木乃伊", "木乃伊", "マミー"},
    {"跳舞", "跳舞", "ダンス"},
    {"倒立", "<size=13>倒立</size>", "逆立ち"},
    {"害怕", "害怕", "<size=14>きもだめし</size>"},
    {"飞机", "飞机", "ひこうき"},
    {"握手", "<size=13>握手</size>", "あくしゅ"},
    {"bansyo", "书写", "板書"},
}};

// Row 0 is low, whereas QualityText counts low as 1.
const std::array<std::array<std::string_view, 2>, 3> _qualityArray = {{
    {"低(高速)", "低(高速)"},
    {"中(正常速度)", "中(普通)"},
    {"高(低速)", "高(低速)"},
}};

namespace {

// Ties a name variable from lang.h to its two texts, so that UpdateRoomNames can rewrite them all
// in one loop.
struct PlaceName {
  std::string* field;
  std::string_view jp;
  std::string_view en;
};

const PlaceName kPlaceNames[] = {
    {&_WAREHOUSE, "倉庫", "仓库"},
    {&_TEACHERS_ROOM, "職員室", "TeachersRoom"},
    {&_HEAD_TEACHER_ROOM, "校長室", "校长室"},
    {&_HIGH_SCHOOL_ROOF_TOP, "高校屋上", "高中屋顶"},
    {&_AKIHABARA, "アキバ", "秋叶原"},
    {&_HIGH_SCHOOL_ENTRANCE, "高校入口", "高中入口"},
    {&_MY_HOME, "自宅前", "MyHome"},
    {&_MY_ROOM, "自室", "我的房间"},
    {&_UNIVERCITY_MAIN_GATE, "大学正門", "大学大门"},
    {&_UNIVERCITY_ENTRANCE, "大学入口", "大学入口"},
    {&_GROUND, "グラウンド", "操场"},
    {&_GYM, "体育館", "健身房"},
    {&_CAFETERIA, "学食", "自助餐厅"},
    {&_KITCHEN, "厨房", "厨房"},
    {&_PC_ROOM, "パソコン室", "电脑室"},
    {&_SCIENCE_ROOM, "理科室", "科学室"},
    {&_CRAFT_ROOM, "図工室", "工艺室"},
    {&_SOCIAL_ROOM, "社会科室", "社交室"},
    {&_MENS_CHANGING_ROOM, "男子更衣室", "男更衣室"},
    {&_WOMENS_CHANGING_ROOM, "女子更衣室", "女更衣室"},
    {&_GYM_WAREHOUSE, "体育倉庫", "健身房仓库"},
    {&_THEATER_ROOM, "演劇室", "剧院房间"},
    {&_1ST_LECTURE_ROOM, "第1講義室", "1号教室"},
    {&_2ND_LECTURE_ROOM, "第2講義室", "2号教室"},
    {&_DIRECTORS_ROOM, "理事長室", "董事会议室"},
    {&_STUDENT_COUNCIL_ROOM, "生徒会室", "学生会"},
    {&_STUDENT_DIVISION, "学生課", "学生部门"},
    {&_MENS_TOILET, "男子トイレ", "男休息室"},
    {&_WOMENS_TOILET, "女子トイレ", "女休息室"},
    {&_UNIVERSITY_ROOF_TOP, "大学屋上", "大学屋顶"},
    {&_SECRET_ROOM, "謎の小部屋", "MecretRoom"},
    {&_PLACE_POOL, "プール", "游泳池"},
    {&_PLACE_DOJO, "道場", "柔道馆"},
    {&_MAID_CAFE, "メイドカフェ", "女仆咖啡馆"},
    {&_CONBINI, "コンビニ", "便利店"},
    {&_GAS_STATION, "ガソリンスタンド", "加油站"},
    {&_TAPIOCA_STORE, "タピオカ屋", "木薯粉店"},
    {&_PATO_CAR, "パトカー", "PoliceCar"},
    {&_SCHOOL_BUS, "スクールバス", "SchoolBus"},
    {&_HERI, "ヘリ", "Helicopter"},
    {&_AMBULANCE, "救急車", "Ambulance"},
    {&_AI_CAR, "AIカー", "AICar"},
    {&_SCOOTER, "スクーター", "Scooter"},
    {&_TANK, "戦車", "Tank"},
};
// A place name added to lang.h needs a row above and a higher count here. Without a row it would
// keep its Japanese initial value in both languages.
static_assert(std::size(kPlaceNames) == 44);

// Only the last two hex digits of a colour, the blue part, placed after a fixed FFFF: FFFF00 is
// yellow and FFFFFF is white.
constexpr std::string_view kYellow = "00", kWhite = "FF";
constexpr std::string_view kOptionMark = "<size=22>〇</size> ";

// Label pairs: the "_jp" object shows in Japanese, the "_en" one otherwise.
void SwitchPair(engine::Ref<engine::Object> under, std::string_view path) {
  // A missing root or label is skipped. Both halves are set on each call, so the pair can be
  // switched back and forth; "BtnRate/BtnRateText" stands for BtnRateText_jp and BtnRateText_en
  // under BtnRate.
  if (!under) return;
  if (auto jp = under->Find(std::string(path) + "_jp")) jp->SetActive(!Com::_isEn);
  if (auto en = under->Find(std::string(path) + "_en")) en->SetActive(Com::_isEn);
}

void SetUnder(engine::Ref<engine::Object> under, std::string_view path, std::string_view txt) {
  if (under) Com::SetTxt(path, txt, under);
}

void RelabelMotions() {
  // The map is absent outside the game: Main::Component::LoadEdit resets it on the way home.
  if (!Btn::_motionBtnTexts) return;
  for (const auto& row : _motionBtnNames) {
    auto it = Btn::_motionBtnTexts->find(std::string(row[kMotionKey]));
    // Rows without a button, or whose text object is gone, are passed over.
    if (it != Btn::_motionBtnTexts->end() && it->second)
      it->second->set_text(std::string(Com::_isEn ? row[kMotionEn] : row[kMotionJp]));
  }
}

void RelabelGameScene() {
  RelabelMotions();
  NPCManager::ResetAllSerifu();
  // The opening panel is destroyed once its OK button is pressed, so its texts are looked up
  // before they are written.
  if (engine::Find("BtnOpOkTxt")) Com::SetTxt("BtnOpOkTxt", "好的!");
  if (engine::Find("OpBannerText")) {
    int d = Com::LoadLocalInt("inGameDate", 0);
    Com::SetTxt("OpBannerText",
                Com::_isEn ? fmt::format("<size=20>第{} 天</size>", d) : fmt::format("登校 {}日目", d));
    // The hint is written from day 2 on. On day 1 the info text is left as it is, since the panel
    // then shows the pictures of the controls instead.
    if (d > 1)
      Com::SetTxt("OpBannerInfoText",
                  std::string("\n") + Say("<size=24>※歩くと時々宝箱が出現します\nやることわからない時は"
                                          "成績みたり、クエストをクリアしよう！</size>",
                                          "行走时有时会出现宝箱\n如果你不知道该做什么，查看记录或完成任务!"));
  }
  SetUnder(GameManager::_Warp, "WarpTitle", Say("ワープ", "区域移动"));
  auto gameBtn = GameManager::_GameBtn;
  for (auto pair :
       {"BtnAction/BtnActionText", "BtnGattai/Img_RELEASE/BtnFusionText_RELEASE",
        "BtnGattai/Img_UNITE/BtnFusionText_FUSION", "BtnAttack/BtnAttackText", "BtnJump/BtnJumpText"})
    SwitchPair(gameBtn, pair);
  SetUnder(gameBtn, "BtnThrow/BtnThrowTxt", Say("投げる", "投掷"));
  SetUnder(gameBtn, "BtnFormation/BtnFormationTxt", Say("ならび方", "队形"));
  SetUnder(gameBtn, "BtnVirus/BtnVirusTxt", Say("<size=18>バーサク</size>", "<size=16>狂暴</size>"));
  for (auto pair : {"BtnYouTube/BtnYouTubeText", "BtnShare/BtnShareText"})
    SwitchPair(GameManager::_GameOver, pair);
}

void RelabelHomeScene() {
  Com::UpdateVerTxt();
  EditManager::UpdateClothData(EditManager::_nowCharaIndex);
  auto btns = EditManager::_Btns;
  SwitchPair(btns, "BtnRate/BtnRateText");
  SetUnder(Com::_Setting, "BtnNameSetting/BtnNameSettingText", Say("名前の変更", "NameSetting"));
  for (auto pair : {"BtnShop/BtnShopText", "BtnMode/BtnModeText", "BtnReward/BtnRewardText"})
    SwitchPair(btns, pair);
  for (auto pair : {"BtnQuest/BtnQuestText", "BtnSetting/BtnSettingText", "BtnTwitter/BtnTwitterText",
                    "BtnYouTube/BtnYouTubeText", "BtnLineAt/BtnLineAtText"})
    SwitchPair(btns, pair);
  for (auto pair : {"BtnCharactor/BtnCharactorText", "BtnEditCloth/BtnEditClothText",
                    "BtnEditHair/BtnEditHairText", "BtnEditItem/BtnEditItemText", "BtnRanking/BtnRankingText",
                    "BtnSeiseki/BtnSeisekiText", "BtnCamera/BtnCameraText"})
    SwitchPair(EditManager::_Header, pair);
  SetUnder(btns, "TxtDevFollow", Say("<size=15>ゲームの最新情報</size>", "<size=14>最新信息</size>"));
  // The panel is switched on while its titles are set by name and ends hidden whatever its state
  // was, unlike the settings panel in UpdateLang, which gets its former state back.
  if (auto panel = EditManager::_NameSetting) {
    panel->SetActive(true);
    Com::SetTxt("NameSettingTitle", Say("名前", "Name"));
    Com::SetTxt("NameSettingTitle2", Say("あとで変更できます", "设置里可修改"));
    panel->SetActive(false);
  }
  EditManager::UpdateEditHeaderTxt(false);
}

}  // namespace

// Asks the device, not Com::_isEn, so the answer does not change when the player picks another
// language.
bool IsJpDevice() { return engine::platform::DeviceLanguage() == "ja"; }

// Despite the flag's name the alternative language is set as Chinese: true gives "zh-cn", false
// gives "ja".
void UseTextLanguage() { engine::ui::SetLanguage(Com::_isEn ? "zh-cn" : "ja"); }

void UpdateRoomNames() {
  // Writes through the pointers into the variables of lang.h, so a copy taken earlier keeps the
  // old language until it is read again.
  for (const auto& p : kPlaceNames) *p.field = Say(p.jp, p.en);
  Com::_COIN = Say("コイン", "coin");
}

// The choice is made at the call and returned as a new string, which does not follow a later
// change of the flag. Labels already on screen therefore have to be set again.
std::string Say(std::string_view jp, std::string_view en) { return std::string(Com::_isEn ? en : jp); }

std::string QualityText(int quality, bool isEn) {
  // Yellow for the chosen level, white for the others: with quality 2, middle gets FFFF00 while
  // low and high get FFFFFF. A value outside 1 to 3 leaves all three white.
  auto mark = [&](int k) { return quality == k ? kYellow : kWhite; };
  return fmt::format("{}{} <color=#FFFF{}>{}</color> / <color=#FFFF{}>{}</color> / <color=#FFFF{}>{}</color>",
                     kOptionMark, isEn ? "Quality" : "画質", mark(1), isEn ? "Low" : "低(高速)", mark(2),
                     isEn ? "Middle" : "中", mark(3), isEn ? "High" : "高(低速)");
}

// The flag is inverted: false means notifications are on, so the first word is yellow and the
// second white. The colours here are full six-digit values, unlike kYellow and kWhite, and the
// text is the same in both languages.
std::string NoticeText(bool isNoticeOff) {
  constexpr std::string_view kOn = "FFFF00", kOff = "FFFFFF";
  return fmt::format("通知　<color=#{}>开</color>/<color=#{}>关</color>", isNoticeOff ? kOff : kOn,
                     isNoticeOff ? kOn : kOff);
}

// Reads the store, so a new quality must be saved before this is called; UpdateNotice needs the
// same for its flag.
void UpdateQuality() {
  Com::SetTxt("BtnQualityText", QualityText(Com::Storage().GetInt("quality"), Com::_isEn));
}

void UpdateNotice() { Com::SetTxt("BtnNoticeText", NoticeText(Com::Storage().GetBool("isNoticeOff"))); }

void UpdateLang() {
  UseTextLanguage();
  Quest::UpdateQuestData();
  Data::UpdateData();
  UpdateRoomNames();
  auto setting = Com::_Setting;
  // Remembered because the panel is switched on while its labels are rewritten; the last step puts
  // it back, so a language change neither opens nor closes it.
  bool settingWasActive = setting && setting->active_self();
  if (setting) setting->SetActive(true);
  SetUnder(setting, "VersionTxt",
           Say("Zelmorixシミュレーター", "Zelmorix模拟器") + " Ver" + Com::GetAppVersion());
  Com::SetTxt("BtnHelpText", Say("あそび方", "帮助"));
  UpdateNotice();
  Com::SetTxt("BtnReportText", Say("バグ報告", "BugReport"));
  Com::SetTxt("BtnRateText", Say("アプリを評価\n ★★★★★", " 评价\n★★★★★"));
  UpdateQuality();
  // The language in use is the yellow one: with Com::_isEn set, the Japanese option gets FFFFFF
  // and the Chinese one FFFF00.
  Com::SetTxt("BtnLangText",
              std::string(kOptionMark) +
                  (Com::_isEn ? fmt::format("语言 <color=#FFFF{}>日文</color>/<color=#FFFF{}>中文</color>",
                                            kWhite, kYellow)
                              : fmt::format("言語 <color=#FFFF{}>日本語</color>/<color=#FFFF{}>中文</color>",
                                            kYellow, kWhite)));
  Com::SetTxt("BtnStaffRollText", Say("<size=22>〇</size> スタッフロール", "<size=22>〇</size> Dranveq汉化"));
  // Main's scene start sets this from the presence of the game root, so only the labels of the
  // running scene are touched.
  if (Main::_isGame)
    RelabelGameScene();
  else
    RelabelHomeScene();
  Data::_preNameSchool = Say("スクール", "School ");
  if (setting) setting->SetActive(settingWasActive);
}

}  // namespace Lang
