/*
 * Serves a fixed table of 29 animal kinds by name or index, and translates a kind's name into its
 * model and quest spellings and a model key back into a kind. Lookups hand out pointers or
 * references into the constant table, so no row is copied and they stay valid until the program
 * ends. The key functions work on the text alone and never consult the table, so they also accept
 * names without a row.
 */
#include "game/npc/animal_kinds.h"

#include <array>

namespace AnimalKinds {

namespace {

// Keeps the attack column narrow. It is a marker, not a damage figure: code that reads atk must
// compare it with kNoAttack before using the number.
constexpr int N = kNoAttack;
// clang-format off
const std::array<Kind, 29> kKinds = {{
    // name             mass  fierce flag                 Japanese            alternative       hp   atk  force      walk  run
    {"panda",           7,  true,  &Chara::_isPanda,    "パンダ",           "Panda",          10,  5,   10, 100,  0.8f, 2.5f},
    {"bear",            7,  true,  &Chara::_isBear,     "くま",             "Bear",           10,  5,   10, 100,  1.0f, 3.5f},
    {"box_turtle",      5,  false, &Chara::_isTurtle,   "カメ",             "Turtle",         10,  N,   10, 50,   0.25f, 0.5f},
    {"camel",           10, false, &Chara::_isCamel,    "らくだ",           "Camel",          6,   2,   10, 50,   1.2f, 3.0f},
    {"cape_buffalo",    6,  true,  &Chara::_isBuffalo,  "バッファロー",     "Buffalo",        8,   4,   10, 100,  1.2f, 3.5f},
    {"cattle",          6,  false, &Chara::_isCattle,   "うし",             "Cattle",         5,   2,   10, 50,   1.0f, 2.5f},
    {"chick",           1,  false, &Chara::_isChick,    "ひよこ",           "Chick",          10,  N,   10, 50,   0.5f, 1.0f},
    {"chicken",         2,  false, &Chara::_isChicken,  "にわとり",         "Chicken",        2,   N,   100, 200, 0.8f, 2.0f},
    {"comodo_dragon",   6,  true,  &Chara::_isOotokage, "コモドオオトカゲ", "Comodo Dragon",  12,  2,   10, 50,   0.6f, 2.0f},
    {"crocodile",       7,  true,  &Chara::_isWani,     "わに",             "Crocodile",      10,  5,   10, 50,   0.5f, 2.0f},
    {"deer_male",       5,  false, &Chara::_isDeer,     "シカ",             "Deer",           4,   2,   30, 150,  1.3f, 4.0f},
    {"goat",            5,  false, &Chara::_isGoat,     "ヤギ",             "Goat",           2,   2,   10, 80,   1.0f, 3.0f},
    {"horse",           3,  false, &Chara::_isHorse,    "うま",             "Horse",          5,   2,   50, 200,  1.6f, 4.5f},
    {"indian_elephant", 10, true,  &Chara::_isElephant, "ゾウ",             "Elephant",       25,  100, 10, 60,   1.1f, 2.5f},
    {"leopard",         4,  true,  &Chara::_isLeopard,  "ヒョウ",           "Leopard",        10,  5,   50, 300,  1.4f, 4.5f},
    {"penguin",         3,  false, &Chara::_isPenguin,  "ペンギン",         "Penguin",        2,   N,   50, 200,  0.4f, 0.9f},
    {"pig",             8,  false, &Chara::_isPig,      "ブタ",             "Pig",            3,   N,   10, 60,   0.8f, 2.2f},
    {"rabbit",          3,  false, &Chara::_isRabbit,   "うさぎ",           "Rabbit",         1,   N,   50, 200,  1.0f, 3.0f},
    {"rhinoceros",      8,  true,  &Chara::_isRhino,    "サイ",             "Rhino",          16,  7,   10, 70,   1.0f, 3.5f},
    {"sheep",           6,  false, &Chara::_isSheep,    "ひつじ",           "Sheep",          4,   N,   10, 70,   0.9f, 2.5f},
    {"swan_goose",      3,  false, &Chara::_isAhiru,    "あひる",           "Swan goose",     3,   N,   10, 70,   0.6f, 1.5f},
    {"tiger",           5,  true,  &Chara::_isTiger,    "トラ",             "Tiger",          8,   8,   50, 250,  1.3f, 4.5f},
    {"tucano_bird",     2,  false, &Chara::_isTucano,   "オオハシ",         "Tucano bird",    1,   N,   100, 250, 0.8f, 2.0f},
    {"wild_boar",       4,  false, &Chara::_isInosisi,  "いのしし",         "Wild boar",      5,   2,   30, 200,  1.2f, 4.0f},
    {"wolf",            4,  true,  &Chara::_isWolf,     "オオカミ",         "Wolf",           4,   3,   30, 200,  1.4f, 4.5f},
    {"zebra",           4,  false, &Chara::_isZebra,    "しまうま",         "Zebura",         7,   2,   30, 200,  1.5f, 4.5f},
    {"hipo",            10, true,  &Chara::_isHipo,     "カバ",             "Hippo",          15,  10,  10, 100,  0.9f, 3.0f},
    {"racoon",          1,  true,  &Chara::_isRacoon,   "アライグマ",       "Racoon",         3,   2,   30, 300,  0.9f, 2.5f},
    {"giraffe",         7,  false, &Chara::_isGiraffe,  "キリン",           "Giraffe",        10,  2,   10, 100,  1.3f, 3.5f},
}};
// clang-format on

std::string Replace(std::string s, std::string_view from, std::string_view to) {
  // Changes the first occurrence only and returns the text as it came when there is none, so calls
  // can be nested without a test.
  size_t at = s.find(from);
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

}  // namespace

// Compares whole names, case included: "deer_male" finds its row, "deer" does not. A model key
// must go through KindOfModelKey first.
const Kind* Find(std::string_view kind) {
  for (const Kind& k : kKinds)
    if (k.name == kind) return &k;
  return nullptr;
}

int Count() { return static_cast<int>(kKinds.size()); }
// Accepts 0 to Count() - 1, here 28. The cast turns a negative index into a huge unsigned number,
// so at() throws std::out_of_range for it just as for one past the end.
const Kind& At(int i) { return kKinds.at(static_cast<size_t>(i)); }

std::string ModelKey(std::string_view kind) {
  // Joins "wild_" to whatever follows: a kind "wild_x" would become "wildx" here but stay
  // unchanged in QuestKey.
  return Replace(Replace(std::string(kind), "_male", ""), "wild_", "wild");
}

std::string QuestKey(std::string_view kind) {
  // Matches the full "wild_boar" only. For the present rows the result equals ModelKey's.
  return Replace(Replace(std::string(kind), "_male", ""), "wild_boar", "wildboar");
}

// Undoes ModelKey for the two table names it alters and passes other text through unchecked. A new
// kind with "_male" or "wild_" in its name needs its own line here, or its model key will not lead
// back to its row.
std::string KindOfModelKey(std::string_view modelKey) {
  if (modelKey == "deer") return "deer_male";
  if (modelKey == "wildboar") return "wild_boar";
  return std::string(modelKey);
}

}  // namespace AnimalKinds
