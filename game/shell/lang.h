// The texts shared by several screens in both languages (place names, motion-button labels, quality
// labels), and the relabelling of the running scene after the language changed. Texts of one screen
// are chosen where they are shown, by Com::_isEn.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace Lang {

// Motion buttons: key, alternative label, Japanese label. The keys are identifiers, not texts.
inline constexpr int kMotionKey = 0, kMotionEn = 1, kMotionJp = 2;
extern const std::array<std::array<std::string_view, 3>, 21> _motionBtnNames;
// Quality confirmation texts, low to high: alternative, Japanese.
extern const std::array<std::array<std::string_view, 2>, 3> _qualityArray;

// Place names, in the current language once UpdateRoomNames has run (Japanese before).
inline std::string _WAREHOUSE = "倉庫";
inline std::string _TEACHERS_ROOM = "職員室";
inline std::string _HEAD_TEACHER_ROOM = "校長室";
inline std::string _HIGH_SCHOOL_ROOF_TOP = "高校屋上";
inline std::string _AKIHABARA = "アキバ";
inline std::string _HIGH_SCHOOL_ENTRANCE = "高校入口";
inline std::string _MY_HOME = "自宅前";
inline std::string _MY_ROOM = "自室";
inline std::string _UNIVERCITY_MAIN_GATE = "大学正門";
inline std::string _UNIVERCITY_ENTRANCE = "大学入口";
inline std::string _GROUND = "グラウンド";
inline std::string _GYM = "体育館";
inline std::string _CAFETERIA = "学食";
inline std::string _KITCHEN = "厨房";
inline std::string _PC_ROOM = "パソコン室";
inline std::string _SCIENCE_ROOM = "理科室";
inline std::string _CRAFT_ROOM = "図工室";
inline std::string _SOCIAL_ROOM = "社会科室";
inline std::string _MENS_CHANGING_ROOM = "男子更衣室";
inline std::string _WOMENS_CHANGING_ROOM = "女子更衣室";
inline std::string _GYM_WAREHOUSE = "体育倉庫";
inline std::string _THEATER_ROOM = "演劇室";
inline std::string _1ST_LECTURE_ROOM = "第1講義室";
inline std::string _2ND_LECTURE_ROOM = "第2講義室";
inline std::string _DIRECTORS_ROOM = "理事長室";
inline std::string _STUDENT_COUNCIL_ROOM = "生徒会室";
inline std::string _STUDENT_DIVISION = "学生課";
inline std::string _MENS_TOILET = "男子トイレ";
inline std::string _WOMENS_TOILET = "女子トイレ";
inline std::string _UNIVERSITY_ROOF_TOP = "大学屋上";
inline std::string _SECRET_ROOM = "謎の小部屋";
inline std::string _PLACE_POOL = "プール";
inline std::string _PLACE_DOJO = "道場";
inline std::string _MAID_CAFE = "メイドカフェ";
inline std::string _CONBINI = "コンビニ";
inline std::string _GAS_STATION = "ガソリンスタンド";
inline std::string _TAPIOCA_STORE = "タピオカ屋";
// Vehicles, which the warp panel lists as destinations.
inline std::string _PATO_CAR = "パトカー";
inline std::string _SCHOOL_BUS = "スクールバス";
inline std::string _HERI = "ヘリ";
inline std::string _AMBULANCE = "救急車";
inline std::string _AI_CAR = "AIカー";
inline std::string _SCOOTER = "スクーター";
inline std::string _TANK = "戦車";

// The device's system language is Japanese.
bool IsJpDevice();
// Lets every text without a language of its own follow Com::_isEn: the Chinese texts take a face
// with the simplified forms instead of the Japanese one, whose missing letters fell back to another
// face one by one and left a line of mixed heights.
void UseTextLanguage();
// Sets the place names and Com::_COIN to the current language.
void UpdateRoomNames();
// The settings panel's quality and notification labels, from the store.
void UpdateQuality();
void UpdateNotice();
// The texts themselves, for the labels above.
std::string QualityText(int quality, bool isEn);
// A text of one screen in the current language: the Japanese one, or the alternative.
std::string Say(std::string_view jp, std::string_view en);
std::string NoticeText(bool isNoticeOff);
// Rebuilds the language tables and relabels the settings panel and the game or home screen.
// Callers set Com::_isEn first.
void UpdateLang();

}  // namespace Lang
