/*
 * Holds the list of stored settings and answers whether a key is on it. kKeys has a row for each
 * fixed key, and kPatterns covers keys made of a fixed part and a varying one. IsKnownKey asks
 * FindStoredKey first and then tries the patterns, and CheckKey uses its answer to log an unlisted
 * key once. Only the key text takes part in these checks: nothing here compares the type, default
 * or writer columns with what the store holds. The one state that changes is the set of keys
 * already reported.
 */
#include "game/shell/key_table.h"

#include <array>
#include <set>
#include <string>

#include "engine/core/log.h"

namespace Com {
namespace {

using T = engine::StoreType;

// key, type, what a reader gets when absent, writers. Counters grow by AddLocal ("add").
constexpr std::array kKeys = {
    StoredKey{"AddCharaCount", T::Int, "", "world (add)"},
    StoredKey{"AndroidStore", T::Int, "", "online (add)"},
    StoredKey{"AppleStore", T::Int, "", "online (add)"},
    StoredKey{"avatarClothColor_a", T::Float, "", "avatar"},
    StoredKey{"avatarClothColor_b", T::Float, "1", "avatar"},
    StoredKey{"avatarClothColor_g", T::Float, "1", "avatar"},
    StoredKey{"avatarClothColor_r", T::Float, "1", "avatar"},
    StoredKey{"bbsGemDay", T::String, "\"\"", "world"},
    StoredKey{"beastMasterLv", T::Int, "1 or 0 by reader", "npc (add)"},
    StoredKey{"BecomeLarger", T::Int, "0", "none"},
    StoredKey{"BecomeSmaller", T::Int, "0", "none"},
    StoredKey{"bootCount", T::Int, "0", "first boot (+1 once per process)"},
    StoredKey{"charaName", T::String, "\"\"", "first boot, home"},
    StoredKey{"clothFbxPath", T::String, "\"\"", "avatar"},
    StoredKey{"coin", T::Int, "0", "first boot (500), reward, world, npc, quests, home, online, hud (add)"},
    StoredKey{"coinRank", T::Int, "", "online"},
    StoredKey{"gemRank", T::Int, "", "online"},
    StoredKey{"consumeCoinRank", T::Int, "", "online"},
    StoredKey{"conbiniGemDay", T::String, "\"\"", "world"},
    StoredKey{"consumeCoin", T::Int, "0", "stored settings (every negative add to coin)"},
    StoredKey{"dailyMissionGoal", T::String, "\"\"", "world"},
    StoredKey{"dailyMissionStr", T::String, "\"\"", "scene start (\"\"), world"},
    StoredKey{"endBerserkDialog", T::String, "presence", "hud (\"1\")"},
    StoredKey{"endJumpInfoDialog", T::String, "presence", "hud (\"1\")"},
    StoredKey{"EndInitHairColorSetting", T::Bool, "presence", "characters; deleted by home"},
    StoredKey{"endQuestCount", T::Int, "0", "quests"},
    StoredKey{"equipBack", T::String, "\"\"", "equipment"},
    StoredKey{"equipLeftArm", T::String, "\"\"", "equipment"},
    StoredKey{"equipItem", T::String, "", "only deleted, by equipment"},
    StoredKey{"firstBootDate", T::String, "\"\"", "first boot"},
    StoredKey{"Friendly", T::Int, "0", "none"},
    StoredKey{"questEnd", T::Int, "0", "none"},
    StoredKey{"Savanna", T::Int, "0", "none"},
    StoredKey{"gameCameraNear", T::Float, "0", "home"},
    StoredKey{"gameOverCount", T::Int, "0", "world (add)"},
    StoredKey{"gamePlayCount", T::Int, "0", "world (add 1), hud (add 100)"},
    StoredKey{"gem", T::Int, "0", "first boot (0), reward, world, npc, quests, online (add)"},
    StoredKey{"getTakara", T::Int, "0", "world (add)"},
    StoredKey{"getURLAndroidRateDialogTime", T::String, "", "online (Unix seconds as text)"},
    StoredKey{"hairColor_a", T::Float, "1", "characters"},
    StoredKey{"hairColor_b", T::Float, "1", "characters"},
    StoredKey{"hairColor_g", T::Float, "1", "characters"},
    StoredKey{"hairColor_r", T::Float, "1", "characters"},
    StoredKey{"hideAkiba", T::Bool, "false", "world"},
    StoredKey{"inGameDate", T::Int, "0", "first boot (0), world (add)"},
    StoredKey{"isAngelWing_White_col", T::Bool, "false", "home"},
    StoredKey{"isWansyou_col", T::Bool, "false", "home"},
    StoredKey{"isEndAndroidRequestStoreReview", T::Bool, "false", "online"},
    StoredKey{"isEndPreGameCMInfo", T::Bool, "false", "home"},
    StoredKey{"isEndYouTubeDialog", T::Int, "presence", "online (1)"},
    StoredKey{"isGekimuzu", T::Bool, "false", "home"},
    StoredKey{"isNotFirstBtnDead", T::Bool, "false", "hud"},
    StoredKey{"isNoticeOff", T::Bool, "false", "hud (toggle)"},
    StoredKey{"isNotificationOff", T::Bool, "false", "first boot (false), hud"},
    StoredKey{"isSaveServerTime", T::Bool, "presence", "online (true)"},
    StoredKey{"isSetATM", T::Bool, "false", "world"},
    StoredKey{"isShowHintAddChara", T::Bool, "false", "home (true)"},
    StoredKey{"isShowHintCampus", T::Bool, "false", "home (true)"},
    StoredKey{"isShowHintQuest", T::Bool, "false", "home (true)"},
    StoredKey{"isShowHintReward", T::Bool, "false", "home (true)"},
    StoredKey{"isShowHintWarp", T::Bool, "false", "home (true)"},
    StoredKey{"isShowHintYandere", T::Bool, "false", "home (true)"},
    StoredKey{"isShowIosRequestStoreReview", T::Bool, "false", "online"},
    StoredKey{"isShowQuestSkipInfo2", T::Int, "presence", "quests (1)"},
    StoredKey{"isSuccessIosRequestStoreReview", T::Bool, "false", "none"},
    StoredKey{"lang", T::String, "\"jp\" (online: \"\")", "first boot, hud"},
    StoredKey{"lastDailyPresent", T::String, "\"\"", "world"},
    StoredKey{"lastLogoutSec", T::Long, "0; presence", "first boot, online"},
    StoredKey{"lastRewardDailyMission", T::String, "\"\"", "world"},
    StoredKey{"lastShareRewardDate", T::String, "\"\"", "hud"},
    // Mail links are counted under one key, so that no address or name becomes a key.
    StoredKey{"mailto", T::Int, "", "online (add)"},
    StoredKey{"nowCharaIndex", T::Int, "0", "home"},
    StoredKey{"nowUserType", T::String, "\"girl\"", "home"},
    StoredKey{"quality", T::Int, "3 render; 2 camera and settings; 0 label", "first boot (1..3), hud"},
    StoredKey{"quest_touchAnimalCount", T::Int, "0", "player contacts (add)"},
    StoredKey{"retire", T::Int, "0", "hud (add)"},
    StoredKey{"retry", T::Int, "0", "world (add)"},
    StoredKey{"rewardCoin", T::Int, "0", "online (while a video plays); deleted by splash, scene start"},
    StoredKey{"rewardGem", T::Int, "0", "online (while a video plays); deleted by splash, scene start"},
    StoredKey{"rewardVideo", T::Int, "0", "online (add)"},
    StoredKey{"saveBeastMasterHp", T::Int, "presence and above 0", "temporary save"},
    StoredKey{"saveHp", T::Int, "presence and above 0", "temporary save"},
    StoredKey{"saveMaxHp", T::Int, "presence and above 0", "temporary save"},
    StoredKey{"saveOchimusyaHp", T::Int, "presence and above 0", "temporary save"},
    StoredKey{"saveTapioka", T::Int, "presence and above 0", "temporary save"},
    StoredKey{"saveYandereHp", T::Int, "presence and above 0", "temporary save"},
    StoredKey{"saveBeastMasterPos", T::Vector, "presence", "temporary save"},
    StoredKey{"saveOchimusyaPos", T::Vector, "presence", "temporary save"},
    StoredKey{"savePos", T::Vector, "presence", "temporary save"},
    StoredKey{"saveRot", T::Vector, "presence", "temporary save"},
    StoredKey{"saveYanderePos", T::Vector, "presence", "temporary save"},
    StoredKey{"saveFusionName", T::String, "presence", "temporary save"},
    StoredKey{"saveRewardCoin", T::Int, "", "temporary save"},
    StoredKey{"saveRewardGem", T::Int, "", "temporary save"},
    StoredKey{"showAndroidRateDialogTime", T::String, "presence", "online"},
    StoredKey{"showAnimalHuman", T::String, "\"\"", "home (\"NoChara\", \"Animal\", \"Human\", \"全部\")"},
    StoredKey{"StartATMTime", T::Long, "0", "world"},
    StoredKey{"startModel", T::String, "\"\"", "home"},
    StoredKey{"tmpDailyMissionMsg", T::String, "", "world"},
    StoredKey{"totalPlayTime", T::Int, "0", "first boot (1), play-time counter"},
    StoredKey{"toukouCount", T::Int, "0", "world (add)"},
    StoredKey{"uid", T::String, "\"\"", "first boot"},
    StoredKey{"visitRoomCount", T::Int, "0", "world (add)"},
    // Written as the integer 1 at the first start and read as a float by the sound; the store
    // converts, so it never reads as the mute marker 0.
    StoredKey{"Volume", T::Int, "1 (sound, float); 0 (online)", "first boot (int 1), sound (float)"},
    StoredKey{"VolumeBGM", T::Float, "0.65 (1 at a music start)", "sound, hud"},
    StoredKey{"VolumeSE", T::Float, "1", "sound, hud"},
    StoredKey{"WalkMotionPath", T::String, "\"\"", "home"},
    StoredKey{"warpCount", T::Int, "", "hud (add)"},
    StoredKey{"winCount", T::Int, "0", "npc (add)"},
    StoredKey{"zyankenCount", T::Int, "", "world (add)"},
    StoredKey{"zyankenWinCount", T::Int, "", "world (add)"},
};

// Each row is a prefix, a suffix or both around a varying part. "warpBtn" with anything after it
// is known, and so is anything before "_AppearCount". Rows may overlap with each other and with
// kKeys: "quest_touchAnimalCount" fits the first row and also has a row of its own above. One
// match is enough, so the overlap changes no answer. A short fixed part such as "_r" takes in
// every longer key with that ending, and CheckKey stays silent about those.
constexpr std::array kPatterns = {
    StoredKeyPattern{"quest_", "Count", T::Int, "quests (add), player contacts"},
    StoredKeyPattern{"isQuestRewardEnd_", "", T::Int, "quests"},
    StoredKeyPattern{"skipQuest_", "", T::String, "quests (\"1\")"},
    StoredKeyPattern{"purchasedChara", "", T::Bool, "home"},
    StoredKeyPattern{"purchasedCloth", "", T::Bool, "home"},
    StoredKeyPattern{"purchasedHair", "", T::Bool, "home"},
    StoredKeyPattern{"purchasedItem_", "", T::Bool, "home"},
    StoredKeyPattern{"", "_AppearCount", T::Int, "npc (add)"},
    // Object name + "_" + material name + a colour channel.
    StoredKeyPattern{"", "_r", T::Float, "home"},
    StoredKeyPattern{"", "_g", T::Float, "home"},
    StoredKeyPattern{"", "_b", T::Float, "home"},
    StoredKeyPattern{"warpBtn", "", T::String, "hud (\"1\")"},
    // Opened addresses are counted under the address itself.
    StoredKeyPattern{"http", "", T::Int, "online (add)"},
};

// The varying part must have at least one character, which the strict > ensures. "quest_Count" has
// 11 characters, the same as 6 + 5, and fails; "quest_xCount" has 12 and passes. The length test
// also keeps the prefix and the suffix from sharing characters in a short key. An empty prefix or
// suffix fits any key, so such a row rests on its other part alone.
bool Matches(const StoredKeyPattern& p, std::string_view key) {
  return key.size() > p.prefix.size() + p.suffix.size() && key.starts_with(p.prefix) &&
         key.ends_with(p.suffix);
}

}  // namespace

// The span points straight into the constant table, which lives as long as the program, so a
// caller may keep it without a copy.
std::span<const StoredKey> KeyTable() { return kKeys; }
// A caller that wants to list what is allowed needs this as well as KeyTable, since key families
// appear only as patterns.
std::span<const StoredKeyPattern> KeyPatterns() { return kPatterns; }

// Finds exact keys only. "warpBtn3" is known to IsKnownKey through a pattern but gives nullopt
// here, so an empty result does not mean that the key is unknown.
std::optional<StoredKey> FindStoredKey(std::string_view key) {
  // A linear search from the top: the rows need no sorting, and if a key were entered twice the
  // first row would be returned.
  for (const auto& row : kKeys)
    if (row.key == key) return row;
  return std::nullopt;
}

// "coin" is settled by the table, "warpBtn3" has no row but fits the prefix "warpBtn", and "coins"
// fits neither and gives false. A new setting needs a row or a pattern before this accepts it.
bool IsKnownKey(std::string_view key) {
  if (FindStoredKey(key)) return true;
  for (const auto& p : kPatterns)
    if (Matches(p, key)) return true;
  return false;
}

// Only reports: it returns no result, so a caller learns nothing from it and goes on as before. An
// unlisted key is logged the first time and passed over after that, so a setting used often does
// not fill the log.
void CheckKey(std::string_view key) {
  // Lasts from call to call until the process ends, so the next start reports the same keys again.
  // std::less<> lets contains take a string_view without building a std::string. The set has no
  // lock of its own, so calls must come from one thread at a time.
  static std::set<std::string, std::less<>> said;
  // Known keys return before anything is stored, so the set grows only by distinct unlisted ones.
  if (IsKnownKey(key) || said.contains(key)) return;
  // Kept as a std::string copy, because the characters behind the view may be gone after the call.
  said.emplace(key);
  engine::log::Warn("stored setting \"{}\" is not in the key table", key);
}

}  // namespace Com
