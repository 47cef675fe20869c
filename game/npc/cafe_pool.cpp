// The maid café's staff and guests, created at once, and the pool's swimmers, planned as records.
#include "game/npc/cafe_pool.h"

#include "engine/core/random.h"
#include "game/characters/data.h"
#include "game/npc/animal_manager.h"
#include "game/npc/chara_pop_data.h"
#include "game/npc/npc.h"
#include "game/npc/npc_manager.h"
#include "game/npc/roster.h"
#include "game/shell/com.h"

namespace AnimalManager {

namespace {

constexpr int kPoolLayer = 30;  // drawn only near the camera
// Shared height of the swimmers placed through the three boxes. Rows with a position of their own,
// such as the hippo in the water at y -0.917128, bring their own height and don't read this.
constexpr float kPoolY = -0.9071279f;
// All zeros tells the CharaPopData constructor that no hair colour was given, so it takes the
// default of the model's family: an "f05_" model gets (1.388, 0.910, 0.141).
const engine::Color kFamilyHair(0, 0, 0, 0);

// 'M' has no case of its own and takes the default branch, as would any other letter. Animals (0)
// and 'P' rows carry a complete model value, so InitPool has to test for them before it calls
// this.
const std::string& Folder(char who) {
  switch (who) {
    case 'V':
      return Data::_VazPrefabP;
    case 'Z':
      return Data::_ZezivePrefabP;
    case 'R':
      return Data::_RoraruPrefabP;
    default:
      return Data::_ZadazaPrefabP;
  }
}

// The model is a file name that is appended to the folder chosen by who. Hair and cloth values are
// multipliers that may exceed 1, such as 6 for the blue part of the first waitress's hair.
struct Staff {
  char who;
  const char* model;
  engine::Vec3 pos;
  const char *name, *jp, *en, *lineJp, *lineEn;
  engine::Color hair;
  engine::Vec3 cloth;
  bool autoRotate;
};
const Staff kStaff[] = {
    {'V',
     "f02_apron_00_l",
     {-89.03014f, -1.218108f, 17.60709f},
     "MaidCaffeMaster",
     "メイドカフェ店長",
     "MeidCaffeMaster",
     "このメイドカフェは中世のお城を再利用してるの",
     "我们的女仆咖啡馆重现了一座中世纪的城堡!",
     {2, 0, 0, 1},
     {1, 0, 0},
     false},
    {'Z',
     "f05_apron_00_l",
     {-86.81973f, -1.218064f, 14.74872f},
     "MaidCaffeWaitressRed",
     "ロコミ",
     "Rokomi",
     "ロコミでーす！萌え萌えキューン！♡♡♡",
     "我是罗科米！莫莫·库尤恩!♡♡♡",
     {0, 1, 6, 1},
     {0.6f, 0.6f, 1.2f},
     true},
    {'Z',
     "f05_apron_00_l",
     {-93.24656f, -1.218064f, 20.74172f},
     "MaidCaffeWaitressBlue",
     "ロココ",
     "Rokomi",
     "おかえりなさいませご主人様♡",
     "欢迎来到女仆咖啡馆!",
     {1, 0.5f, 0.5f, 1},
     {1, 0.4f, 0.4f},
     true},
};

struct Guest {
  const char* kind;
  const char *firstJp, *firstEn;
  engine::Vec3 pos;
  const char *name, *lineJp, *lineEn;
};
const Guest kGuests[] = {
    {"rabbit",
     "メイド好きうさぎ",
     "女仆爱兔子",
     {-87.39211f, -0.4948101f, 15.91427f},
     "MaidCoffeRabbit",
     "今日は推しのロコミちゃん来てるんだ。。",
     "今天我最喜欢的罗科米在店里。。"},
    {"penguin",
     "メイド好きペンギン",
     "女仆爱企鹅",
     {-93.58582f, -0.4948099f, 17.2583f},
     "MaidCoffePenguin",
     "メイドはガン見してはいけない。紳士はチラ見。…チラッチラッ",
     "御宅族有时也参加脱口秀"},
};

// The numbers are the percentage of runs in which the swimmer plays its motion; SwimMotion turns
// them into draws.
enum class Swim { None, M60, M25 };
enum class Only { Always, HumanMode, NotHumanMode };
// The who field decides how model is read: a student family gets its folder put in front, while
// 'P' and 0 use the text as it stands. When box is not 0, pos is ignored.
struct PoolRow {
  const char* name;
  char who;           // student family, or 0 for an animal
  const char* model;  // a model file, or the animal's kind
  const char *jp, *en;
  int box;  // 1 to 3, or 0 for the position given
  engine::Vec3 pos;
  const char *lineJp, *lineEn;
  Swim swim;
  Only only;
};
constexpr engine::Vec3 kBoxed(0);
// The male swimmer and the poolside hippo share one position and have opposite modes, so exactly
// one of them is recorded in a run. Of the 18 rows, 16 are recorded when only humans are wanted
// and 17 otherwise. InitPool recognises two rows by their Japanese name, so changing that text
// there also changes their hair or behaviour.
const PoolRow kPool[] = {
    {"man-frogman_rig",
     'P',
     "PrefabHuman/man-frogman_rig",
     "フロッグマン",
     "FrogMan",
     0,
     {32, 1.02f, 102},
     "ゲコゲコ！見つかっちゃった",
     "呱呱! 用嘶哑的声音!",
     Swim::None,
     Only::Always},
    {"poolSideStudent",
     'Z',
     "f05_swimwear_00_l",
     "プールサイドちゃん",
     "PoolSideGirl",
     0,
     {31.61892f, 1.020264f, 130.4451f},
     "プールサイド大好き！",
     "我喜欢泳池边!",
     Swim::None,
     Only::Always},
    {"poolSideStudent", 'Z', "f05_swimwear_10_l", "プール大好きちゃん", "PoolLoveGirl", 1, kBoxed,
     "プール大好き！", "我喜欢游泳池!", Swim::M60, Only::Always},
    {"poolSideStudent", 'V', "f02_swimwear_10_l", "クロールちゃん", "CrawlStrokeGirl", 2, kBoxed,
     "クロール大好き！", "我爱自由泳!", Swim::M60, Only::Always},
    {"poolSideStudent", 'V', "f02_swimwear_20_l", "プール掃除ちゃん", "PoolClaner", 2, kBoxed,
     "プール掃除したい！", "我想打扫游泳池!", Swim::M60, Only::Always},
    {"poolSideStudent", 'V', "f02_swimwear_30_l", "水泳部ちゃん", "SwimmingGirl", 1, kBoxed,
     "今度の大会出れるかな。。", "我想知道我是否能在这场比赛中获胜", Swim::M60, Only::Always},
    {"poolSideStudent", 'R', "f01_swimwear_00_l", "カバ好きちゃん", "HippoLover", 3, kBoxed, "カバ大好き！",
     "我喜欢河马", Swim::M25, Only::Always},
    {"poolSideStudent", 'R', "f01_swimwear_10_l", "インターハイちゃん", "游泳强者", 2, kBoxed,
     "今度のインターハイに向けて練習中", "我们正在练习下一个", Swim::M60, Only::Always},
    {"poolSideStudent", 'R', "f01_swimwear_20_l", "水泳エンジョイちゃん", "享受游泳", 1, kBoxed,
     "水泳たのし～", "我爱游泳～!", Swim::M25, Only::Always},
    {"poolSideStudent", 'R', "f01_swimwear_30_l", "秘密兵器ちゃん", "秘密游泳", 3, kBoxed,
     "水泳部の秘密兵器です", "我是游泳俱乐部的秘密武器", Swim::M60, Only::Always},
    {"poolSideStudent", 'M', "m01_swimwear_00_l", "水泳部部長", "游泳教练", 1, kBoxed,
     "近いうちに泳ぎ方教えるよ", "我很快就会教你游泳", Swim::M60, Only::Always},
    {"poolWani", 0, "crocodile", "平泳ぎが得意です", "我擅长蛙泳", 2, kBoxed, "塩素臭い！", "", Swim::None,
     Only::NotHumanMode},
    {"poolPenguin", 0, "penguin", "プールペンギン1", "PoolPenguin1", 1, kBoxed, "塩素くさい！", "氯的气味!",
     Swim::None, Only::Always},
    {"poolPenguin", 0, "penguin", "プールペンギン2", "PoolPenguin2", 3, kBoxed, "泳ぐのが好きペン",
     "我爱游泳", Swim::None, Only::Always},
    {"poolSideStudent",
     'M',
     "m01_swimwear_00_l",
     "男子水泳部員",
     "男子游泳运动员",
     0,
     {-22.71151f, 1.00982f, 117.2169f},
     "水泳部だけどカナヅチ。。",
     "我是一个游泳俱乐部成员，但我不会游泳，哈哈",
     Swim::None,
     Only::HumanMode},
    {"hipo_poolSide",
     0,
     "hipo",
     "プールサイドカバ",
     "PoolSideHippo",
     0,
     {-22.71151f, 1.00982f, 117.2169f},
     "ひなたぼっこ良き。。",
     "晒太阳真舒服",
     Swim::None,
     Only::NotHumanMode},
    {"hipo_poolIn",
     0,
     "hipo",
     "プールカバ",
     "PoolInHippo",
     0,
     {7.473927f, -0.917128f, 117.2614f},
     "バタフライむずい",
     "蝶泳很困难",
     Swim::None,
     Only::Always},
    {"poolSideStudent",
     'R',
     "f01_swimwear_10_l",
     "プールエントランスちゃん",
     "PoolSntranceGirl",
     0,
     {-18, 1.019826f, 102},
     "ここはプールだよ",
     "这是游泳池",
     Swim::None,
     Only::Always},
};

// Box 2 spans the full area and contains the other two: box 1 is its part with x below 0 and z up
// to 120, box 3 the strip with x above 0 and z from 120 to 123. Any number other than 1 or 2 gives
// box 3, so the caller must deal with 0 first.
engine::Vec3 PoolPoint(int box) {
  switch (box) {
    case 1:
      return getRadPos(-15.1439f, 0, kPoolY, 109.2826f, 120);
    case 2:
      return getRadPos(-15.1439f, 22, kPoolY, 109.2826f, 123);
    default:
      return getRadPos(0, 22, kPoolY, 120, 123);
  }
}

// An empty result means that no motion is recorded. With even draws from 0 to 1, M60 succeeds on
// 0.4 and above, which is 60 %. M25 needs two successes in a row, 0.5 * 0.5 = 25 %, and makes its
// second draw only after the first succeeds.
std::string SwimMotion(Swim s) {
  if (s == Swim::M60) return engine::random::Value() >= 0.4f ? "standSwim" : "";
  if (s == Swim::M25) {
    if (engine::random::Value() < 0.5f) return "";
    return engine::random::Value() >= 0.5f ? "standSwim" : "";
  }
  return "";
}

}  // namespace

// Each character is created directly, without a record, and one that can't be created is skipped
// so that the rest still appear.
void InitCaffe() {
  for (const Staff& s : kStaff) {
    auto npc = NPCManager::AddHuman(Folder(s.who) + s.model, false, s.pos, s.name, true, true, "");
    if (!npc || !npc->_m) continue;
    npc->_hairColor = Chara::SetHairColor(npc->_m, false, s.hair, "Human");
    npc->SetClothColor(npc->_m, s.cloth.x, s.cloth.y, s.cloth.z);
    // Both names are set because a later CharaPopData made from this character prefers the bare
    // name and falls back to the other only when the bare one is empty.
    npc->_charaName = npc->_bareCharaName = Com::_isEn ? s.en : s.jp;
    npc->ResetSerifu(s.lineJp, s.lineEn);
    npc->_isKoteiChara = true;
    npc->_isAutoRotate = s.autoRotate;
    // Only the café master doesn't turn by herself, so she needs a fixed facing.
    if (!s.autoRotate) npc->_m->set_local_euler(engine::Vec3(0, -122, 0));
  }
  for (const Guest& g : kGuests) {
    auto npc = NPCAnimal::Add(g.kind, Com::_isEn ? g.firstEn : g.firstJp, g.pos, engine::Vec3(0, 100, 0));
    if (!npc || !npc->_m) continue;
    // The text handed to Add is replaced as the model's name here, which keeps the object name the
    // same in both languages.
    npc->_m->set_name(g.name);
    npc->ResetSerifu(g.lineJp, g.lineEn);
    npc->_isAutoRotate = npc->_isKoteiChara = true;
  }
}

// Nothing is created here: each row becomes a record in the shared list, and CharaPopData::Repop
// later makes the character from it. The argument is ignored, and without a game manager the
// human-only mode counts as off.
void InitPool(bool) {
  bool onlyHuman = GameManager::_this && GameManager::_this->_isOnlyHuman;
  for (const PoolRow& r : kPool) {
    if (r.only == Only::HumanMode && !onlyHuman) continue;
    if (r.only == Only::NotHumanMode && onlyHuman) continue;
    bool animal = r.who == 0;
    std::string model = animal || r.who == 'P' ? std::string(r.model) : Folder(r.who) + r.model;
    engine::Vec3 pos = r.box ? PoolPoint(r.box) : r.pos;
    std::string motion = SwimMotion(r.swim);
    engine::Color hair = kFamilyHair;
    // The test uses the Japanese name even when the other language is shown, so the special hair
    // doesn't depend on the language setting. Going through string_view compares the characters
    // and not the pointers.
    if (std::string_view(r.jp) == "男子水泳部員") hair = engine::Color(0.5f, 0.5f, 3, 1);
    bool entrance = std::string_view(r.jp) == "プールエントランスちゃん";
    if (entrance) hair = engine::Color(0, 2, 3, 1);
    // The empty first argument selects the constructor's path for given values. Each swimmer gets
    // 5 HP, and the scale of -1 leaves the size to the model.
    CharaPopData d({}, r.name, model, Com::_isEn ? r.en : r.jp, pos, Com::_isEn ? r.lineEn : r.lineJp, animal,
                   motion, kPoolLayer, 5, hair, false, -1);
    if (model == "PrefabHuman/man-frogman_rig") d._isFreezUntilTouch = d._isAutoRotate = true;
    // Repop turns a character only when its recorded angle is not zero, so this -80 survives until
    // the girl is created.
    if (entrance) {
      d._isFreezUntilTouch = d._isAutoRotate = true;
      d._angle = engine::Vec3(0, -80, 0);
    }
    GameManager::CharaPopDataList().push_back(std::move(d));
  }
}

}  // namespace AnimalManager
