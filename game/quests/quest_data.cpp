/*
 * Builds the quest catalogue and tells, for a single quest, whether it is cleared and whether its
 * reward has been taken. The rows come from fixed tables: hand-written single quests, families
 * made by joining a prefix to each animal or model key, and count milestones. CatalogueRows joins
 * them once, in a fixed order and in both languages; Quest::UpdateQuestData then turns each row
 * into a QuestData in the current language. The label ties it together: the keys for the clear
 * count and for the collected reward are derived from it, so renaming a label or a table key cuts
 * a player off from the progress stored under the old one.
 */
#include "game/quests/quest_data.h"

#include <array>
#include <map>
#include <span>
#include <string>
#include <utility>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "game/shell/stored_settings.h"

namespace {

// IsClear recognises a school-day quest by this text, and AddMilestoneRows writes the same text as
// a literal when it makes the labels. The two must stay equal, or those rows would fall back to
// the ordinary recorded-count rule.
constexpr std::string_view kToukouPrefix = "toukouCount_";

// The shared hints, Japanese then the alternative language, by hint number.
struct HintPair {
  // Used for the hints shown beside the Japanese quest texts.
  const char* jp;
  // The text that goes with Com::_isEn. Despite the field's name the strings here are Chinese, as
  // are most of the en texts in the tables below.
  const char* en;
};
// The position in this array is the hint number that rows carry, so entries must not be reordered
// or removed from the middle. Slot 0 only keeps the numbering starting at 1: the constructor never
// reads it, because 0 means that the row has no shared hint.
constexpr std::array<HintPair, 7> kSharedHints = {{
    {"", ""},
    {"ワープから行けます", "你可以从worp中找到"},
    {"アバター変更画面でキャラチェンジしてプレイでいけます", "你可以通过改变头像页面上的角色来玩游戏"},
    {"宝箱は歩いていると出現します", "行走时，宝箱会爆裂"},
    {"ゲーム画面でアバター選択からリスタートを繰り返せば稼げますが、普通に日々適度に楽しむのが良いかと思いま"
     "す。。",
     "你可以通过重复游戏屏幕上的头像选择来获得收益，但我认为每天适度地享受它是有好处的."},
    {"見つからなければ、メニューボタンの追加で出現できます",
     "如果你找不到它，你可以使用菜单的添加按钮来添加"},
    {"見つからなければ、メニューボタンの追加で出現できます。どうしても倒せない場合はタピオカを連射しましょう"
     "。",
     "如果你找不到它，你可以通过菜单添加按钮来添加。如果你打不倒它，就使用木薯粉吧."},
}};

}  // namespace

// Takes one catalogue row with its text already chosen for the language. The hint texts arrive
// alternative language first, the reverse of the tables' order, and both have the same type, so
// swapped arguments would compile without a warning. The body reads _label and not the parameter
// label, which has been moved from by then.
QuestData::QuestData(std::string msg, std::string label, int rewardCoin, int id,
                     std::optional<std::string> hint_en, std::optional<std::string> hint_jp, int hintID)
    : _rewardCoin(rewardCoin), _msg(std::move(msg)), _label(std::move(label)) {
  // Keyed by label and not by id or position, so a collected reward stays collected when the
  // catalogue is rebuilt or rows are moved.
  _questRewardSaveKey = "isQuestRewardEnd_" + _label;
  // An id of 0 asks for the next running number. With _totalIdCount at 9, the row gets id 10 and
  // the total becomes 10.
  _id = id == 0 ? _totalIdCount + 1 : id;
  // Counts rows with a given id too, so a later automatic id depends on how many rows were
  // constructed before it, not on the highest id in use.
  ++_totalIdCount;
  // A snapshot of the store at construction; this class's IsClear reads the store afresh on each
  // call. It needs _label, which the initialiser list has already set.
  _state = IsClear() ? 1 : 0;
  // A label starting with "touch_" gets the add-by-menu hint whatever number it came with:
  // touch_giraffe, whose row carries kNone, ends up with it as well. Labels such as touchWhale,
  // without the underscore, are left alone.
  if (hintID == 5 || _label.starts_with("touch_")) hintID = Quest::kHintAddByMenu;
  // A valid shared number wins over texts passed in. With seven entries the accepted numbers are 1
  // to 6; the lower bound also keeps a negative value from being used as an index.
  if (hintID >= 1 && hintID < int(kSharedHints.size())) {
    _hint_jp = kSharedHints[hintID].jp;
    _hint_en = kSharedHints[hintID].en;
  } else {
    // No shared hint: the row's own texts are taken as they are, and they may be absent.
    _hint_jp = std::move(hint_jp);
    _hint_en = std::move(hint_en);
  }
}

// Three rules, tried in this order: school-day labels compare a running count, two labels are
// cleared from the start, and the rest need at least one recording. Quest::IsClear, which takes a
// bare label, applies only the last rule, so the two can disagree on a school-day quest.
bool QuestData::IsClear() const {
  if (_label.find(kToukouPrefix) != std::string::npos) {
    std::string rest = _label;
    // Leaves only the number: "toukouCount_100" becomes "100", so need is 100. The prefix was just
    // found, so erase gets a valid position.
    rest.erase(rest.find(kToukouPrefix), kToukouPrefix.size());
    int need = 0;
    try {
      // stoi throws when the text does not start with a number or the number does not fit an int.
      // As the constructor calls this method, an uncaught exception would abort the building of
      // the whole catalogue; instead the row is logged and counts as not cleared.
      need = std::stoi(rest);
    } catch (const std::exception&) {
      engine::log::Warn("quest {}: no school-day count in the label", _label);
      return false;
    }
    // The days are one shared counter, so a single value can clear several rows: at 120 the rows
    // for 3, 10 and 100 days are cleared and the one for 500 is not. Nothing has to be recorded
    // under the row's own label.
    return Com::LoadLocalInt("toukouCount", 0) >= need;
  }
  // Cleared without anything in the store. Of the two, only firstPlay has a row in the tables
  // below.
  if (_label == "getAllNowQuestReward" || _label == "firstPlay") return true;
  // This key must be spelled exactly as Quest::getQuestSaveKey spells it, since SaveQuestData
  // writes through that function. For the label warp both give "quest_warpCount".
  return Com::LoadLocalInt("quest_" + _label + "Count", 0) > 0;
}

// Only the exact value 1 means collected. Quest::GetQuestRewardCount counts a row as waiting while
// it is cleared and this is false.
bool QuestData::IsEndReward() const { return Com::LoadLocalInt(_questRewardSaveKey, 0) == 1; }

// Stores count as given and does not add it to the old value: 1 marks the reward as collected, and
// another value leaves IsEndReward false.
void QuestData::SaveEndReward(int count) const { Com::SaveLocalInt(_questRewardSaveKey, count); }

namespace Quest {
namespace {

// Hint markers of the single rows besides the shared numbers.
constexpr int kNone = 0, kOwn = -1, kEmpty = -2;

// One hand-written quest. A hint above 0 is a shared hint number; the markers beside it are 0 or
// negative so that they can never be mistaken for one, and AddSingles resolves them before the row
// leaves this code.
struct SingleRow {
  const char* label;
  int coins;
  int hint;
  const char* jp;
  const char* en;
};

// The quests that belong to no family: positions 0 to 172 ...
constexpr SingleRow kFirstSingles[] = {
    {"firstPlay", 100, kNone, "初プレイありがとう！", "谢谢你的下载!"},
    {"gotoHighSchool", 10, kNone, "校舎に入る", "去高中"},
    {"gotoClassRoom", 10, 1, "教室に入る", "去教室"},
    {"attackDesk", 10, kNone, "机を蹴り飛ばす", "对桌子攻击"},
    {"ride", 10, kNone, "合体する", "融合!"},
    {"endRide", 10, kNone, "合体終了する", "释放!"},
    {"doubleFusion", 10, kNone, "複数合体する", "多次融合"},
    {"greet", 10, kOwn, "挨拶する", "问候(你好)"},
    {"sit", 10, kOwn, "座る", "坐下"},
    {"followMe", 10, kOwn, "「ついてきて」する", "打电话跟我来"},
    {"warp", 10, kNone, "ワープする", "区域移动"},
    {"doDash", 10, kNone, "ダッシュする", "猛冲"},
    {"doFly", 10, kNone, "飛ぶ", "飞"},
    {"openQuest", 10, kNone, "クエストを開く", "打开任务"},
    {"goto1_1", 10, 1, "1-1に行く", "去 1-1"},
    {"goto1_2", 10, 1, "1-2に行く", "去 1-2"},
    {"goto1_3", 10, 1, "1-3に行く", "去 1-3"},
    {"goto1_4", 10, 1, "1-4に行く", "去 1-4"},
    {"goto1_5", 10, 1, "1-5に行く", "去 1-5"},
    {"gotoSouko", 10, 1, "倉庫に行く", "去仓库"},
    {"2F", 10, kNone, "2Fに行く", "去 2F"},
    {"goto2_1", 10, 1, "2-1に行く", "去 2-1"},
    {"goto2_2", 10, 1, "2-2に行く", "去 2-2"},
    {"goto2_3", 10, 1, "2-3に行く", "去 2-3"},
    {"goto2_4", 10, 1, "2-4に行く", "去 2-4"},
    {"goto2_5", 10, 1, "2-5に行く", "去 2-5"},
    {"gotoSyokouinRoom", 10, 1, "職員室に行く", "去员工休息室"},
    {"3F", 10, kNone, "3Fに行く", "去 3F"},
    {"goto3_1", 10, 1, "3-1に行く", "去 3-1"},
    {"goto3_2", 10, 1, "3-2に行く", "去 3-2"},
    {"goto3_3", 10, 1, "3-3に行く", "去 3-3"},
    {"goto3_4", 10, 1, "3-4に行く", "去 3-4"},
    {"goto3_5", 10, 1, "3-5に行く", "去 3-5"},
    {"gotoKoucyouRoom", 77, 1, "校長室に行く", "去校长办公室"},
    {"touchSchoolBus", 20, 1, "スクールバスを発見", "找一辆校车"},
    {"rideSchoolBus", 50, 1, "スクールバスと合体", "与校车融合"},
    {"touchPatoCar", 20, 1, "パトカーを発見", "找一辆警车"},
    {"ridePatoCar", 50, 1, "パトカーと合体", "与警车融合"},
    {"touchHelicopter", 20, 1, "ヘリコプターを発見", "找到直升机"},
    {"rideHelicopter", 50, 1, "ヘリコプターと合体", "与直升机融合"},
    {"myHome", 30, kNone, "自宅に行く", "到我家去"},
    {"myRoom", 70, kNone, "自室に行く", "到我的房间去"},
    {"addChara", 100, kOwn, "キャラを増やす", "添加角色"},
    {"DrinkOrangeJuice", 15, kOwn, "オレンジジュースを飲む", "喝橙汁"},
    {"FindPostBox", 30, kOwn, "郵便ポストを発見する", "找到一个邮箱"},
    {"FindConbini", 30, 1, "コンビニを発見する", "找一家便利商店"},
    {"getMyHomePresent", 30, kNone, "自宅に届くデイリープレゼントを受け取る", "为你的家接收每日的礼物"},
    {"BecomeLarger", 30, kOwn, "大きくなる", "变得更大"},
    {"BecomeSmaller", 30, kOwn, "小さくなる", "变得更小"},
    {"playPiano", 30, kOwn, "ピアノを弾く", "弹钢琴"},
    {"playDrum", 30, kOwn, "ドラムをたたく", "打鼓"},
    {"gotoDojo", 30, 1, "道場に行く", "去柔道馆"},
    {"doCrawlWalk", 30, kOwn, "ハイハイ歩きする", "匍匐行进"},
    {"MotionSwim", 30, kOwn, "泳ぐモーション", "做游泳动作"},
    {"MotionEat", 30, kOwn, "食べるモーション", "做吃的动作"},
    {"MotionDrink", 30, kOwn, "飲むモーション", "做喝的动作"},
    {"formationSide", 30, kNone, "合体して並ぶ：よこ", "队形:侧面"},
    {"formationVertical", 30, kNone, "合体して並ぶ：たて", "队形:垂直"},
    {"formationBack", 30, kNone, "合体して並ぶ：うしろ", "队形:背面"},
    {"findLadder", 30, kOwn, "はしごを見つける", "找到梯子"},
    {"addDesk", 30, kOwn, "机を増やす", "添加桌子"},
    {"addChair", 30, kOwn, "椅子を増やす", "添加椅子"},
    {"addHasigo", 30, kOwn, "はしごを増やす", "添加梯子"},
    {"extendHasigo", 30, kNone, "はしごを伸ばす", "展开梯子"},
    {"gotoColleageGate", 50, 1, "大学正門に行く", "去大学的主入口"},
    {"gotoColleage", 50, 1, "大学に行く", "去大学"},
    {"gotoGakusyoku", 50, 1, "学食に行く", "去学校食堂"},
    {"gotoCyuubou", 50, 1, "厨房に行く", "去厨房"},
    {"gotoPcRoom", 50, 1, "パソコン室に行く", "去电脑室"},
    {"gotoRikaRoom", 50, 1, "理科室に行く", "去科学室"},
    {"gotoZukouRoom", 50, 1, "図工室に行く", "去工艺室"},
    {"gotoSyakaikaRoom", 50, 1, "社会科室に行く", "去社会研究室"},
    {"gotoBoyKouisitu", 50, 1, "男子更衣室に行く", "去男更衣室"},
    {"gotoGirlKouisitu", 50, 1, "女子更衣室に行く", "去女更衣室"},
    {"gotoTaiikuSouko", 50, 1, "体育倉庫に行く", "去体育仓库"},
    {"gotoGym", 50, 1, "体育館に行く", "去健身房"},
    {"gotoGround", 50, 1, "グラウンドに行く", "去操场"},
    {"gotoRoofTopHighSchool", 255, 1, "高校の屋上に行く", "去高中的屋顶上"},
    {"touchAmbulance", 50, 1, "救急車を発見", "找到一辆救护车"},
    {"rideAmbulance", 50, kNone, "救急車に乗る", "驾驶一辆救护车"},
    {"gotoEngeki", 100, 1, "演劇室に行く", "去剧院的房间"},
    {"gotoKougisitu1", 50, 1, "第1講義室に行く", "去1号教室"},
    {"gotoKougisitu2", 50, 1, "第2講義室に行く", "去2号教室"},
    {"gotoRizicyouRoom", 50, 1, "理事長室に行く", "到主任办公室去"},
    {"gotoSeitokaiRoom", 255, 1, "生徒会室に行く", "去学生会的房间"},
    {"gotoGakuseika", 50, 1, "学生課に行く", "去学生处"},
    {"gotoBoyToilet", 50, 1, "男子トイレに行く", "去男洗手间"},
    {"gotoGirlToilet", 111, 1, "女子トイレに行く", "去女洗手间"},
    {"gotoColleageRoofTop", 255, 1, "大学屋上に行く", "去大学楼顶"},
    {"fusionToiletMyHome", 55, kNone, "家のトイレと合体", "融合我家卫生间"},
    {"findBigRabbit", 77, kOwn, "デカいウサギを発見", "找到大兔子"},
    {"box_turtle_red", 50, kOwn, "赤亀を見つける", "找一只红海龟"},
    {"box_turtle_blue", 50, kOwn, "青亀を見つける", "找一只蓝海龟"},
    {"box_turtle_green", 50, kOwn, "緑亀を見つける", "找一只绿海龟"},
    {"white_rhinoceros", 255, kOwn, "白いサイを見つける", "寻找白犀牛"},
    {"findGlobeBall", 255, kNone, "地球儀を見つける", "找到世界地球仪"},
    {"gotoBathTab", 255, kOwn, "お風呂に入る", "洗个澡"},
    {"HiyokoZyanbo", 255, kOwn, "ジャンボひよこをみつける", "找一只巨大的鸡"},
    {"findBBS", 30, kOwn, "掲示板を見る", "查看论坛"},
    {"find_Jumbo_turtle", 55, kOwn, "巨大なカメを見つける", "找到巨型海龟"},
    {"findPool", 30, 1, "プールに入る", "进入游泳池"},
    {"gotoMaidCafe", 30, 1, "メイド喫茶に行く", "去女仆咖啡馆"},
    {"eatGakusyoku", 20, kOwn, "学食で食べる", "在学校食堂吃饭"},
    {"pressZombieBtn", 20, kNone, "ゾンビ化ボタンを押す", "按 僵尸 按钮"},
    {"SchoolBag_M_big", 50, kOwn, "デカい学生カバンを見つける", "找一个大的学生书包"},
    {"findBigChair", 50, kOwn, "デカいイスを見つける", "找一把大椅子"},
    {"find_SuccerBall_big", 50, kOwn, "巨大なサッカーボールを見つける", "找一个大足球 (高中 1F)"},
    {"find_BasketBall_big", 50, kOwn, "巨大なバスケットボールを見つける", "找一个大篮球 (健身房)"},
    {"fusionCardboardBox", 25, kOwn, "ダンボールでステルスごっこ", "用纸板伪装"},
    {"findAICar", 30, 1, "ＡＩが運転する車を発見する", "找到智能汽车"},
    {"depositCoinATM", 30, kOwn, "ATMにコインを預ける", "在自动取款机上存金币"},
    {"buyTapiocaDrink", 30, 1, "タピオカドリンクを購入", "购买木薯喝"},
    {"findZyankenBox", 30, kOwn, "じゃんけんボックスを発見", "找到剪刀盒"},
    {"touchWhale", 50, kOwn, "クジラと触れ合う", "整个按住"},
    {"find_frogMan", 39, kOwn, "フロッグマンを見つける", "找到青蛙人"},
    {"koucyouPenguin", 255, kOwn, "校長の正体を知る", "找一个班主任"},
    {"pinkPenguin", 255, kOwn, "ピンクのペンギンを見つける", "找一只粉红色的企鹅"},
    {"bluePenguin", 255, kOwn, "青いペンギンを見つける", "找一只蓝色的企鹅"},
    {"findScooter", 20, 1, "原付を見つける", "找到一个摩托车"},
    {"rentalTank", 39, 1, "戦車に乗る", "骑一辆坦克"},
    {"dance_3humans", 39, kNone, "3人以上で合体してダンス", "3人以上融合舞蹈"},
    {"sitdown_3humans", 39, kNone, "3人以上で合体して座る", "3人以上融合坐下"},
    {"zombie_3humans", 39, kNone, "3人以上で合体してゾンビ", "3人以上融合僵尸"},
    {"handstand_3humans", 39, kNone, "3人以上で合体して逆立ち", "3人以上融合倒立"},
    {"fusion_5rabbits", 39, kNone, "ウサギ５匹と合体", "融合5只兔子"},
    {"fusion_5deers", 39, kNone, "シカ５匹と合体", "融合5只鹿"},
    {"fusion_5chickens", 39, kNone, "ニワトリ５匹と合体", "融合5只鸡"},
    {"fusion_5penguins", 39, kNone, "ペンギン５匹と合体", "融合5只企鹅"},
    {"fusion_patocar_heri", 39, kNone, "パトカーとヘリで合体", "融合警车和直升机"},
    {"fusion_bus_heri", 39, kNone, "バスとヘリで合体", "融合巴士及直升机"},
    {"fusion_tank_heri", 39, kNone, "戦車とヘリで合体", "融合坦克和直升机"},
    {"playGekimuzu", 39, kNone, "激ムズモードでプレイ", "玩超级困难模式"},
    {"Katana_LODC_Koucyou", 255, kOwn, "刀を見つける", "找到一个武士刀"},
    {"findHalloweenBear", 199, kOwn, "ハロウィングマを見つける", "找到万圣节熊"},
    {"jumpOffRoofTopScooter", 199, kOwn, "原付で屋上から飛び降りる", "骑摩托车从高中屋顶跳下去"},
    {"attackToHeadTeacherScooter", 199, kOwn, "原付で校長に特攻", "骑摩托车袭击班主任"},
    {"densetu_sword", 777, kOwn, "伝説の剣を見つける", "找到传说中的宝剑"},
    {"magicCircleCenter", 50, kOwn, "魔法陣の中心に立つ", "站在魔法圈的中心"},
    {"touchAkibaGate", 39, kOwn, "アキバのゲートにタッチ", "触摸秋叶原之门"},
    {"touchManseibasiRankan", 39, kOwn, "万世橋のモニュメントにタッチ", "触摸曼瑟桥的纪念碑"},
    {"findWaterServer", 39, kOwn, "ウォーターサーバーを発見", "找到水服务"},
    {"Berserk_helicopter", 39, kNone, "ヘリでバーサク大回転", "狂暴直升机超级旋转"},
    {"Berserk_bus", 39, kNone, "バスでバーサク大回転", "疯狂巴士超级旋转"},
    {"Berserk_police_car", 39, kNone, "パトカーでバーサク大回転", "疯狂警车超级旋转"},
    {"Berserk_tank", 39, kNone, "戦車でバーサク大回転", "狂暴坦克超级旋转"},
    {"FindIceCube", 39, kOwn, "アイスキューブを見つける", "查找冰块"},
    {"findOchimusyaGirl", 777, kOwn, "落ち武者ちゃんを見つける", "寻找堕落的女战士"},
    {"OchimusyaGirl_defeat", 1999, kOwn, "落ち武者ちゃんを倒す", "击败堕落的女战士"},
    {"defeatBeastMaster", 255, kOwn, "ビーストマスターを倒す", "战胜野兽的主人"},
    {"defeatBeastMasterLv2", 255, kOwn, "ビーストマスターLv2を倒す", "战胜野兽的主人Lv2"},
    {"SchoolBag_M_purple", 666, kOwn, "ヤンデレルームに必要な紫のカバンを見つける",
     "在病娇房间找到你需要的紫色包"},
    {"gotoNazoRoom", 666, kOwn, "謎の小部屋に行く", "去那个神秘的小房间"},
    {"Human_yandere", 666, kOwn, "ヤンデレちゃんを見つける", "找到病娇"},
    {"Human_yandere_defeat", 6666, kOwn, "ヤンデレちゃんを倒す", "击败病娇"},
    {"FusionTableTennisTable", 39, kOwn, "卓球台と合体", "融合乒乓球台"},
    {"GotoSchoolWhiteAngelWing", 39, kOwn, "白い天使の翼を身につけて登校", "GotoSchoolWithWhiteAngelWing"},
    {"GotoSchoolFallenAngelWing", 39, kOwn, "堕天使の翼を身につけて登校", "GotoSchoolWithFallenAngelWing"},
    {"FindHugeFaceVaz", 39, kOwn, "顔デカ女子高生を探す", "Find BigFaceHighSchoolGirl"},
    {"FindLongPonyTailVaz", 39, kOwn, "ポニーテルの長い女子高生を探す", "Find LongPonytailHighSchoolGirl"},
    {"FindHugeArmsVaz", 39, kOwn, "激ムズクエスト：腕の大きな女子高生を探す",
     "VeryHardQuest:Find BigArmsHighSchoolGirl"},
    {"GoToSchoolWansyou", 39, kOwn, "腕章を装備して登校", "带着臂章去上学"},
    {"gattai_FireExtinguisher", 39, kOwn, "消火器と合体", "融合灭火器"},
    {"throw_fireExtinguisher_bear", 39, kEmpty, "クマに消火器を投げる", "向熊扔灭火器"},
    {"throw_fireExtinguisher_panda", 39, kEmpty, "パンダに消火器を投げる", "向熊猫扔灭火器"},
    {"throw_fireExtinguisher_tiger", 39, kEmpty, "トラに消火器を投げる", "向老虎扔灭火器"},
    {"throw_fireExtinguisher_comodo_dragon", 39, kEmpty, "コモドオオトカゲに消火器を投げる",
     "向科莫多龙扔灭火器"},
    {"throw_fireExtinguisher_buffalo", 39, kEmpty, "バッファローに消火器を投げる", "向布法罗扔灭火器"},
    {"Fusion5Desks", 39, kEmpty, "学校机５つと合体", "融合5个课桌"},
    {"Fusion5Chairs", 39, kEmpty, "学校イス５つと合体", "融合5个座椅"},
    {"Fusion3TearchersDesks", 39, kEmpty, "教卓３つと合体", "融合3个讲台"},
    {"Fusion5Tires", 39, kEmpty, "タイヤ５つと合体", "融合5个轮胎"},
    {"Fusion2Balls", 39, kEmpty, "ボール2個と合体", "融合2个球"},
    {"Fusion6Balls", 39, kEmpty, "ボール6個と合体", "融合6个球"},
};
// ... and 355 to 371.
constexpr SingleRow kLaterSingles[] = {
    {"ColorCustomize", 39, kEmpty, "カラーカスタマイズを行う", "颜色自定义"},
    {"FusionGymMat", 39, kEmpty, "体操マットと合体", "融合运动床垫"},
    {"FusionAnba", 39, kEmpty, "あん馬と合体", "融合鞍马"},
    {"Fusion_2_polices", 39, kEmpty, "警官２人と合体", "融合2个警察"},
    {"Fusion_2_astronauts", 39, kEmpty, "宇宙飛行士２人と合体", "融合 2 astronauts"},
    {"Fusion_2_clowns", 39, kEmpty, "ピエロ２人と合体", "融合2个小丑"},
    {"Fusion_2_professors", 39, kEmpty, "教授２人と合体", "融合2个教授"},
    {"Fusion_2_frogmans", 39, kEmpty, "フロッグマン２人と合体", "融合2个蛙人"},
    {"findAkibaGameCenter", 39, kNone, "アキバでゲーセンを探す", "找秋叶原的游戏中心"},
    {"findAkibaSoba", 39, kNone, "アキバでそば屋を探す", "去秋叶原的荞麦餐厅吧"},
    {"eatCake", 15, kOwn, "ケーキを食べる", "吃蛋糕"},
    {"eatDonuts", 15, kOwn, "ドーナツを食べる", "吃甜甜圈"},
    {"eatHambuger", 15, kOwn, "ハンバーガーを食べる", "吃汉堡包"},
    {"eatHamEgg", 15, kOwn, "ハムエッグを食べる", "吃火腿蛋"},
    {"eatIceCream", 15, kOwn, "アイスクリームを食べる", "吃冰淇淋"},
    {"eatMilk", 15, kOwn, "ミルクを飲む", "喝牛奶"},
    {"eatWaffle", 15, kOwn, "ワッフルを食べる", "吃华夫饼干"},
};

// A hint written for particular quests. Several labels can share one text, which is why the labels
// hang on the hint and not the hint on the row.
struct OwnHint {
  const char* jp;
  const char* en;
  // Must match the labels in the single rows letter for letter. A label listed here takes effect
  // only if its row is marked kOwn.
  std::vector<const char*> labels;
};
// A function-local static, because the label vectors need allocation and cannot be constexpr. The
// list is built on the first call and then stays put, so AddSingles may keep pointers into it.
const std::vector<OwnHint>& OwnHints() {
  static const std::vector<OwnHint> hints = {
      {"メニューボタンからモーション内のボタンを選択してください",
       "从“菜单”按钮中选择“动作”中的按钮",
       {"greet", "sit", "followMe", "doCrawlWalk", "MotionSwim", "MotionEat", "MotionDrink"}},
      {"メニューボタンの追加から増やせます",
       "你可以在菜单里找到添加按钮",
       {"addChara", "addDesk", "addChair", "addHasigo"}},
      {"高校の入口向かって左側の赤い自販機にあります",
       "在高中入口左边的红色自动贩卖机旁",
       {"DrinkOrangeJuice", "BecomeLarger", "BecomeSmaller"}},
      {"高校の入り口向かって右側にあります", "在高中入口的右边", {"FindPostBox", "findLadder"}},
      {"音楽室にワープしてください", "区域移动到音乐室", {"playPiano", "playDrum"}},
      {"自宅の裏庭にいます", "你可以在我家后院找到它", {"findBigRabbit"}},
      {"高校１階の階段近くの小部屋にいます",
       "它在高中一层楼梯旁边的一个小房间里",
       {"box_turtle_red", "box_turtle_blue", "box_turtle_green"}},
      {"高校入口の屋根の上にいます", "在高中入口的屋顶上", {"white_rhinoceros"}},
      {"自宅１階にお風呂があります", "我家的一楼有一个浴室", {"gotoBathTab"}},
      {"大学正門にいます", "它是在大学的大门", {"HiyokoZyanbo"}},
      {"高校入口にあります。", "它在高中的入口处.", {"findBBS"}},
      {"コンビニ屋上にいます", "它在便利商店的屋顶上", {"find_Jumbo_turtle"}},
      {"大学の学食入って左側の厨房との境目に食べ物があります",
       "进入学校食堂后，在食堂的左边有食物",
       {"eatGakusyoku"}},
      {"高校の1-4に行きましょう", "去高中1-4", {"SchoolBag_M_big"}},
      {"高校の1-5に行きましょう", "去高中1-5", {"findBigChair"}},
      {"高校の1-3に行きましょう", "去高中1-3", {"find_SuccerBall_big"}},
      {"大学の体育館に行きましょう", "去大学的健身房", {"find_BasketBall_big"}},
      {"ダンボールは高校入口から道場に行く途中にあります。大学屋上にもあります。",
       "硬纸板在从高中入口到道场的路上。它也在大学的屋顶上.",
       {"fusionCardboardBox"}},
      {"コンビニにワープしてください", "区域移动到便利店", {"depositCoinATM"}},
      {"高校入口の外、向かって右側にあります", "在高中入口外面，在你的右边", {"findZyankenBox"}},
      {"グラウンドにワープしてください", "区域移动到操场", {"touchWhale"}},
      {"プールサイドにいってみましょう", "你可以在泳池边找到", {"find_frogMan"}},
      {"校長室にワープして白いペンギンに触れてください",
       "区域移动到校长的房间，摸那只白企鹅",
       {"koucyouPenguin"}},
      {"女子トレイにワープしてください", "区域移动到女托盘上", {"pinkPenguin"}},
      {"男子更衣室にワープしてください", "区域移动到男更衣室去", {"bluePenguin"}},
      {"校長室にワープしてください", "区域移动校长办公室去", {"Katana_LODC_Koucyou"}},
      {"演劇室にワープしてください", "区域移动剧院去", {"findHalloweenBear"}},
      {"原付にワープして合体し、高校屋上にワープして飛び降りてください",
       "跃入滑板车和融合，跃入高中的屋顶和跳下来",
       {"jumpOffRoofTopScooter"}},
      {"原付にワープして合体、校長室にワープして白いペンギンに体当たり",
       "变形为滑行车和融合车，变形为校长的房间，撞到白企鹅",
       {"attackToHeadTeacherScooter"}},
      {"伝説の剣はヤンデレルームにあります", "传说中的剑在病娇房间", {"densetu_sword"}},
      {"高校の2-1にワープ", "跃迁到高中2-1", {"magicCircleCenter"}},
      {"アキバの入り口にある黄色いゲートです", "这是秋叶原门口的黄色大门", {"touchAkibaGate"}},
      {"アキバにある橋の端にあるモニュメントです",
       "它在秋叶原桥。纪念碑在桥的尽头",
       {"touchManseibasiRankan"}},
      {"大学の理事長室にワープしてください", "在大学里被传送到主任的房间", {"findWaterServer"}},
      {"秋葉原の橋の上にあります", "位于秋叶原的桥上", {"FindIceCube"}},
      {"高校屋上の一番上にいます", "你可以在高中的屋顶上找到", {"findOchimusyaGirl"}},
      {"難しければタピオカ連射か戦車連射してください。タピオカと戦車は重ね当ても出来ます",
       "如果有困难，请用火烤木薯或油罐。木薯粉和容器可以覆盖",
       {"OchimusyaGirl_defeat"}},
      {"道場にいます。難しければ机やタピオカを投げてください",
       "她在道场。如果你有困难，请扔桌子或木薯粉",
       {"defeatBeastMaster", "defeatBeastMasterLv2"}},
      {"大学屋上の一番端っこにあります", "它在大学屋顶的边缘", {"SchoolBag_M_purple"}},
      {"紫のカバンを見つけた後、大学２階の女子トイレにワープしてください。その隣の部屋です",
       "找到紫色的包后，区域移动二楼的女生厕所。旁边的房间",
       {"gotoNazoRoom"}},
      {"ヤンデレちゃんは大学2階の女子トイレ隣の紫の部屋にいます",
       "Yandere在大学二楼女生厕所旁边的紫色房间里",
       {"Human_yandere"}},
      {"ヤンデレちゃんの部屋にある伝説の剣を突き刺すとHPが半減します。さらにタピオカ連射でかなり楽になります"
       "。超強いので頑張って倒してくださいｗ",
       "当你在病娇的房间里刺进一把传奇之剑时，病娇的生命值减半。此外，木薯使它更容易被击败。效果显著，尽你所"
       "能吧",
       {"Human_yandere_defeat"}},
      {"体育館に行く", "去健身房", {"FusionTableTennisTable"}},
      {"アイテムショップを見る", "查看物品商店", {"GotoSchoolWhiteAngelWing", "GotoSchoolFallenAngelWing"}},
      {"橋の近く", "在桥的附近", {"FindHugeFaceVaz"}},
      {"黒いビル", "黑色的建筑", {"FindLongPonyTailVaz"}},
      {"入れない部屋, 黄", "不能进入的房间，黄色", {"FindHugeArmsVaz"}},
      {"アイテムショップで購入できます", "你可以去商店买东西", {"GoToSchoolWansyou"}},
      {"高校の廊下で発見できます", "你可以找到高中走廊", {"gattai_FireExtinguisher"}},
      {"学食入って左側の厨房近くにランダムで7種類の食べ物が出現します",
       "进入学校食堂后，厨房左侧会随机出现七种食物",
       {"eatCake", "eatDonuts", "eatHambuger", "eatHamEgg", "eatIceCream", "eatMilk", "eatWaffle"}},
  };
  return hints;
}

// One animal, from which a touch row and one row per entry of kAnimalFamilies are made.
struct Animal {
  // Becomes part of the quest labels, for example defeat_box_turtle, and so part of the store
  // keys. Its spelling must stay as it is, even where it looks odd.
  const char* key;
  const char* jp;
  const char* jp_touch;  // the touch rows spell some names in kana
  const char* en;
};
// The order here is the order of the rows within each family. Adding an animal adds five rows, one
// touch row and four family rows, but no play row: those have their own list, kPlayKeys.
constexpr Animal kAnimals[] = {
    {"bear", "クマ", "クマ", "熊"},
    {"box_turtle", "カメ", "カメ", "乌龟"},
    {"camel", "ラクダ", "ラクダ", "骆驼"},
    {"cape_buffalo", "バッファロー", "バッファロー", "布法罗"},
    {"cattle", "うし", "うし", "牛"},
    {"chick", "ヒヨコ", "ひよこ", "小鸡"},
    {"chicken", "にわとり", "にわとり", "鸡"},
    {"comodo_dragon", "コモドオオトカゲ", "コモドオオトカゲ", "科摩多龙"},
    {"crocodile", "ワニ", "わに", "鳄鱼"},
    {"deer", "シカ", "シカ", "鹿"},
    {"goat", "ヤギ", "ヤギ", "山羊"},
    {"horse", "ウマ", "うま", "马"},
    {"indian_elephant", "ゾウ", "ゾウ", "大象"},
    {"leopard", "ヒョウ", "ヒョウ", "豹"},
    {"penguin", "ペンギン", "ペンギン", "企鹅"},
    {"pig", "ブタ", "豚", "猪"},
    {"rabbit", "うさぎ", "うさぎ", "兔子"},
    {"rhinoceros", "サイ", "サイ", "犀牛"},
    {"sheep", "ヒツジ", "ひつじ", "羊"},
    {"swan_goose", "アヒル", "あひる", "鸿雁"},
    {"tiger", "トラ", "トラ", "老虎"},
    {"tucano_bird", "オオハシ", "オオハシ", "巨嘴鸟"},
    {"wildboar", "イノシシ", "いのしし", "野猪"},
    {"wolf", "オオカミ", "オオカミ", "狼"},
    {"zebra", "シマウマ", "しまうま", "斑马"},
    {"hipo", "カバ", "カバ", "河马"},
    {"racoon", "アライグマ", "アライグマ", "浣熊"},
    {"giraffe", "キリン", "キリン", "长颈鹿"},
    {"panda", "パンダ", "パンダ", "熊猫"},
};

// Compares the text of the keys, not the pointers, and returns an entry of the static table, or
// null when no key matches. AddPlayRows relies on the null to tell other models from animals.
const Animal* FindAnimal(std::string_view key) {
  for (const Animal& a : kAnimals)
    if (key == a.key) return &a;
  return nullptr;
}

// The two animals that cannot be fought or fused with through the menu carry no hint there.
bool IsMenuless(std::string_view key) { return key == "giraffe" || key == "panda"; }

// An animal family: label prefix, coins, hint, and the text around the name in both languages.
struct Family {
  // Includes the trailing underscore, since the animal's key is appended directly.
  const char* prefix;
  int coins;
  int hint;
  bool menuless_hint;  // giraffe and panda keep the hint too
  // Follows the animal's name, as Japanese puts the verb last; the name used is jp, not jp_touch.
  const char* jp_after;
  // Precedes the animal's name.
  const char* en_before;
};
// Only throw_toward_ keeps its hint for giraffe and panda: throw_toward_panda carries
// kHintAddByMenu, while gattai_panda, defeat_panda and tapioka_hit_panda carry none.
constexpr Family kAnimalFamilies[] = {
    {"gattai_", 55, kHintAddByMenu, false, "と合体", "融合"},
    {"defeat_", 77, kHintAddAndShoot, false, "を倒す", "击败"},
    {"throw_toward_", 55, kHintAddByMenu, true, "に向かって投げる", "扔向"},
    {"tapioka_hit_", 25, kHintAddByMenu, false, "にタピオカ当てる", "用木薯粉射杀"},
};

// The models of the play rows that are not animals, by key.
struct Model {
  // Has to equal the matching entry of kPlayKeys; a key found neither here nor among the animals
  // leaves its row without a name.
  const char* key;
  const char* jp;
  const char* en;
};
// These are complete quest texts, unlike the animals' bare names, to which AddPlayRows adds the
// wording.
constexpr Model kModels[] = {
    {"schoolBoy", "スクールボーイ(ザダザ)でプレイ", "玩男学生(Zadaza)"},
    {"schoolGirl2", "スクールガール２(ロラル)でプレイ", "玩女学生2(Roraru)"},
    {"schoolGirl3", "スクールガール３(ゼジヴ)でプレイ", "玩女学生3(Zezive)"},
    {"frogman", "フロッグマンでプレイ", "玩青蛙男人"},
    {"soldier", "兵隊でプレイ", "玩战士"},
    {"police", "警察でプレイ", "扮演警察"},
    {"doctor", "教授でプレイ", "扮演医生"},
    {"clown", "ピエロでプレイ", "扮演小丑"},
    {"astronaut", "宇宙飛行士でプレイ", "扮演宇航员"},
};
// The order of the play rows, animals and other models mixed. Of the animals only giraffe is left
// out, and wild_boar is spelled differently from its entry in kAnimals.
constexpr const char* kPlayKeys[] = {
    "schoolBoy", "schoolGirl2", "schoolGirl3", "penguin",      "rabbit", "pig",
    "chicken",   "chick",       "deer",        "goat",         "racoon", "tucano_bird",
    "bear",      "box_turtle",  "camel",       "cape_buffalo", "cattle", "comodo_dragon",
    "crocodile", "horse",       "leopard",     "rhinoceros",   "sheep",  "swan_goose",
    "tiger",     "wild_boar",   "wolf",        "zebra",        "hipo",   "indian_elephant",
    "frogman",   "soldier",     "police",      "doctor",       "clown",  "astronaut",
    "panda",
};

// Milestones: the count in the label and the coins.
struct Milestone {
  // Ends up in the label as plain digits. For school days it is also the threshold that IsClear
  // reads back.
  int n;
  int coins;
};
// These labels share the prefix "defeat_" with the animal family; defeat_10 and defeat_bear cannot
// clash, because no animal key is a number.
constexpr int kDefeatCounts[] = {10, 50, 100, 255};
// Unlike the school days, these rows clear by a recording: getTakara_10 needs "getTakara_10"
// itself to have been recorded, as IsClear compares no treasure count.
constexpr Milestone kTreasures[] = {
    {3, 39},    {10, 55},   {25, 66},   {50, 77},   {100, 100}, {200, 200},   {300, 300},   {400, 400},
    {500, 500}, {600, 600}, {700, 700}, {800, 800}, {900, 900}, {1000, 1000}, {5000, 1500}, {10000, 3939}};
// Each number is compared with the stored day count, so a new entry above or between these works
// without further code and is cleared at once for a player already past it.
constexpr Milestone kSchoolDays[] = {{3, 100},     {10, 255},    {100, 500},    {500, 555},
                                     {777, 777},   {1000, 1000}, {1500, 1500},  {2000, 2000},
                                     {5000, 5000}, {7777, 7777}, {10000, 10000}};
// Flat rewards for the groups whose tables hold no coins of their own.
constexpr int kDefeatCountCoins = 39, kWeekdayCoins = 39, kTouchCoins = 39, kPlayCoins = 39;

struct Weekday {
  // Appended to "gotoSchool" with its capital letter, giving for example gotoSchoolMonday.
  const char* key;
  const char* jp;
  const char* en;
};
constexpr Weekday kWeekdays[] = {
    {"Monday", "月曜日", "星期一"},   {"Tuesday", "火曜日", "星期二"}, {"Wednesday", "水曜日", "星期三"},
    {"Thursday", "木曜日", "星期四"}, {"Friday", "金曜日", "星期五"},  {"Saturday", "土曜日", "星期六"},
    {"Sunday", "日曜日", "星期日"},
};

// Appends the singles in table order, turning each hint marker into what QuestRow understands. It
// serves both single tables, so the hint lookup is built anew on each of the two calls.
void AddSingles(std::vector<QuestRow>& rows, std::span<const SingleRow> singles) {
  // Finds the hint by label. The keys and pointers refer to string literals and to the static list
  // of OwnHints, so they outlive the map. A label listed under two hints would get the later one.
  std::map<std::string_view, const OwnHint*> own;
  for (const OwnHint& h : OwnHints())
    for (const char* label : h.labels) own[label] = &h;
  for (const SingleRow& s : singles) {
    // Negative markers become 0 here, so the QuestData constructor finds no shared number and
    // takes the row's own texts.
    QuestRow r{s.label, s.coins, s.hint > 0 ? s.hint : 0, s.jp, s.en, std::nullopt, std::nullopt};
    if (s.hint == kOwn) {
      auto it = own.find(s.label);
      // The row is still added, only without a hint, so a forgotten entry in OwnHints costs one
      // text and does not shift the positions of the rows after it.
      if (it == own.end()) {
        engine::log::Error("quest {}: its own hint is missing", s.label);
      } else {
        r.hint_jp = it->second->jp;
        r.hint_en = it->second->en;
      }
    } else if (s.hint == kEmpty) {
      // Present but empty texts, whereas kNone leaves both hints absent.
      r.hint_jp = r.hint_en = std::string();
    }
    rows.push_back(std::move(r));
  }
}

// Makes one row per animal, with bear, deer, box_turtle and camel in front. The four lookups are
// not checked for null, so these keys must remain in kAnimals.
void AddTouchRows(std::vector<QuestRow>& rows) {
  // The touch rows put the deer second.
  std::vector<const Animal*> order = {FindAnimal("bear"), FindAnimal("deer"), FindAnimal("box_turtle"),
                                      FindAnimal("camel")};
  // Adds the other 25 animals in table order. The four already placed are skipped, as they would
  // otherwise appear twice; string_view makes the comparison one of text, where != on two const
  // char* would compare addresses.
  for (const Animal& a : kAnimals)
    if (std::string_view(a.key) != "bear" && std::string_view(a.key) != "deer" &&
        std::string_view(a.key) != "box_turtle" && std::string_view(a.key) != "camel")
      order.push_back(&a);
  // Uses the touch spelling of the name: touch_pig says 豚, while the family rows for the same
  // animal say ブタ.
  for (const Animal* a : order)
    rows.push_back({std::string("touch_") + a->key, kTouchCoins, IsMenuless(a->key) ? kNone : kHintAddByMenu,
                    std::string(a->jp_touch) + "と触れ合う", std::string("触摸") + a->en, std::nullopt,
                    std::nullopt});
}

// Appends the cross product of families and animals, 4 times 29, so 116 rows.
void AddAnimalFamilies(std::vector<QuestRow>& rows) {
  // Families are the outer loop, so the gattai_ rows of every animal come before the first defeat_
  // row.
  for (const Family& f : kAnimalFamilies)
    for (const Animal& a : kAnimals) {
      // For giraffe and panda the hint is dropped unless the family says otherwise; other animals
      // take the family's hint.
      int hint = IsMenuless(a.key) && !f.menuless_hint ? kNone : f.hint;
      // For gattai_ and bear this gives the label gattai_bear, 55 coins, and the texts クマと合体 and
      // 融合熊. One side of each + has to be a std::string, since two const char* cannot be added.
      rows.push_back({f.prefix + std::string(a.key), f.coins, hint, a.jp + std::string(f.jp_after),
                      f.en_before + std::string(a.en), std::nullopt, std::nullopt});
    }
}

// Makes one row per entry of kPlayKeys, each with the hint about changing character. The name is
// looked up among the animals first, then among the other models.
void AddPlayRows(std::vector<QuestRow>& rows) {
  for (std::string_view key : kPlayKeys) {
    // The label is built from the key as listed, before the spelling is adapted for the lookup, so
    // the quest is recorded as play_wild_boar although the fighting quest is defeat_wildboar.
    QuestRow r{"play_" + std::string(key), kPlayCoins, kHintOtherChara, "", "", std::nullopt, std::nullopt};
    // Without this translation wild_boar would match no animal and no model, and its row would
    // have no text.
    const Animal* a = FindAnimal(key == "wild_boar" ? "wildboar" : key);
    if (a) {
      r.jp = std::string(a->jp) + "でプレイ";
      r.en = std::string("玩") + a->en;
    } else {
      // Runs to the end without a break, which is harmless as the keys in kModels are unique.
      for (const Model& m : kModels)
        if (key == m.key) {
          r.jp = m.jp;
          r.en = m.en;
        }
    }
    // Checking jp is enough, because both branches above set jp and en together. The nameless row
    // is kept, so the positions of the later rows hold.
    if (r.jp.empty()) engine::log::Error("quest play_{}: no name", key);
    rows.push_back(std::move(r));
  }
}

// Appends the counted quests and the weekdays: 4 defeat, 16 treasure, 11 school-day and 7 weekday
// rows, 38 together.
void AddMilestoneRows(std::vector<QuestRow>& rows) {
  for (int n : kDefeatCounts)
    rows.push_back({fmt::format("defeat_{}", n), kDefeatCountCoins, kNone, fmt::format("{}匹倒す", n),
                    fmt::format("击败 x{}", n), std::nullopt, std::nullopt});
  for (const Milestone& m : kTreasures)
    rows.push_back({fmt::format("getTakara_{}", m.n), m.coins, kHintTreasure,
                    fmt::format("宝箱{}個ゲット", m.n), fmt::format("得到百宝箱 x{}", m.n), std::nullopt,
                    std::nullopt});
  // The label must keep plain digits, because IsClear parses it with stoi, which stops at the
  // first character that is not part of the number: "10,000" would be read as 10 and clear after
  // ten days.
  for (const Milestone& m : kSchoolDays) {
    // Only the displayed texts write ten thousand in a special way; the label stays
    // toukouCount_10000.
    bool tenThousand = m.n == 10000;
    rows.push_back({fmt::format("toukouCount_{}", m.n), m.coins, kHintRestart,
                    tenThousand ? "1万回登校" : fmt::format("{}回登校", m.n),
                    tenThousand ? "去校园 10,000 次" : fmt::format("去校园 {} 次", m.n), std::nullopt,
                    std::nullopt});
  }
  // Cleared by recording the label, like most quests; no date is looked at here.
  for (const Weekday& d : kWeekdays)
    rows.push_back({std::string("gotoSchool") + d.key, kWeekdayCoins, kNone, std::string(d.jp) + "に登校",
                    std::string(d.en) + "上学", std::nullopt, std::nullopt});
}

// The order of the calls is the order of the catalogue, and automatic ids follow it. Positions
// come out as 0-172 first singles, 173-201 touch, 202-317 animal families, 318-354 play, 355-371
// later singles and 372-409 milestones, 410 rows in all. A row inserted early moves everything
// behind it, including the ranges named at the single tables.
std::vector<QuestRow> BuildRows() {
  std::vector<QuestRow> rows;
  AddSingles(rows, kFirstSingles);
  AddTouchRows(rows);
  AddAnimalFamilies(rows);
  AddPlayRows(rows);
  AddSingles(rows, kLaterSingles);
  AddMilestoneRows(rows);
  return rows;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference. Rows
// carry both languages, so a language change needs only Quest::UpdateQuestData, which picks the
// texts again, and errors found while building are logged once.
const std::vector<QuestRow>& CatalogueRows() {
  static const std::vector<QuestRow> rows = BuildRows();
  return rows;
}

}  // namespace Quest
