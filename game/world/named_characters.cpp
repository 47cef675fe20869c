// The campus's named characters: animals that wait as records until the player comes near, the two
// bosses and the Halloween bear that stand in the scene, and the locker that lets chickens out.
#include <string>

#include "engine/core/time.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/avatar.h"
#include "game/npc/chara_pop_data.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/hit_test.h"
#include "game/shell/sound.h"
#include "game/shell/timers.h"
#include "game/world/game_manager.h"

namespace GameManager {

namespace {

// The tints of the named animals: colours multiply the model's own, so white brightens.
struct NamedMaterial {
  // LoadMaterial matches this text exactly and also copies the requested name into the material it
  // returns.
  const char* name;
  // Channels above 1 lift the model's colour and those below 1 dampen it: MaterialPink multiplies
  // red by 1.8 and green by 0.75.
  engine::Color color;
};
constexpr NamedMaterial kMaterials[] = {
    {"MaterialPink", {1.8f, 0.75f, 1.25f, 1}},
    {"MaterialBlue", {0.6f, 0.95f, 2.0f, 1}},
    {"MaterialWhite", {2.2f, 2.2f, 2.2f, 1}},
};

// Builds a toon material under the given name and takes its colour from the table. A name without
// a row keeps the colour a new Material starts with, so a misspelt name gives a missing tint and
// no error.
engine::render::Material LoadMaterial(std::string_view name) {
  engine::render::Material m;
  m.name = std::string(name);
  m.shader = engine::render::shader::kToon;
  for (const NamedMaterial& row : kMaterials)
    if (name == row.name) m.color = row.color;
  return m;
}

// The language is read at the moment of the call, so a record or name built with it keeps its
// wording even if Com::_isEn changes later.
std::string Pick(const char* jp, const char* en) { return Com::_isEn ? en : jp; }

// A named animal's record: frozen until touched, counted under its name at every touch.
struct NamedAnimal {
  const char* name;  // object name, touch key and quest label
  const char* kind;
  const char *jp, *en, *lineJp, *lineEn;
  engine::Vec3 pos;
  int hp;
  float scale;
  const char* material;  // null: the kind's own
  // Copied to _isMouzyuu once the record is built. Of the five rows, only kKoucyouPenguin sets it,
  // and that row also has 100 hit points instead of 30.
  bool mouzyuu;
};

constexpr NamedAnimal kPinkPenguin = {"pinkPenguin",
                                      "penguin",
                                      "ピンクペンギン",
                                      "PinkPenguin",
                                      "ピンクペンギンです",
                                      "我是粉红企鹅!",
                                      {-76.74433f, 2.763969f, 121.3407f},
                                      30,
                                      1,
                                      "MaterialPink",
                                      false};
constexpr NamedAnimal kBluePenguin = {"bluePenguin",
                                      "penguin",
                                      "ブルーペンギン",
                                      "BluePenguin",
                                      "ブルーペンギンです",
                                      "我是蓝企鹅!",
                                      {-77.1818f, -0.7672548f, 125.7768f},
                                      30,
                                      1,
                                      "MaterialBlue",
                                      false};
constexpr NamedAnimal kKoucyouPenguin = {"koucyouPenguin",
                                         "penguin",
                                         "校長ペンギン",
                                         "班主任企鹅",
                                         "HAHAHA! 私が校長です。",
                                         "哈哈哈! 我是班主任!",
                                         {-3.974194f, 5, 80.22414f},
                                         100,
                                         1,
                                         "MaterialWhite",
                                         true};
constexpr NamedAnimal kHiyokoZyanbo = {"HiyokoZyanbo",
                                       "chick",
                                       "ジャンボひよこ",
                                       "JumboChick",
                                       "私はジャンボひよこ！",
                                       "我是大雏鸡!",
                                       {-117.4539f, -1.287197f, 68.38731f},
                                       30,
                                       10,
                                       nullptr,
                                       false};
constexpr NamedAnimal kWhiteRhino = {"white_rhinoceros",
                                     "rhinoceros",
                                     "白いサイ",
                                     "whiteRhinoceros",
                                     "私は白いサイ！",
                                     "我是白犀牛!",
                                     {-14.1543f, 4.01811f, 27.04086f},
                                     30,
                                     2,
                                     "MaterialWhite",
                                     false};

// Builds what the named animals and the colour turtles have in common. The tint is left to the
// caller, which sets _mate or _bodyColor on the returned record before it goes into the list.
CharaPopData FrozenRecord(const std::string& name, const std::string& kind, const std::string& charaName,
                          engine::Vec3 pos, const std::string& line, int hp, float scale) {
  CharaPopData d({}, name, kind, charaName, pos, line, true, "", -1, hp, engine::Color(0, 0, 0, 0), false,
                 scale);
  d._isFreezUntilTouch = true;
  return d;
}

// The callback keeps its own copy of the label, because the reference may point to a temporary
// string made from a table's char pointer, which is gone once this call returns. The label serves
// both as touch key and as quest name, so renaming a row also renames the quest entry its touches
// are saved under.
void CountTouches(const std::string& label) {
  Player::AddHitCheck(label, [label] { Quest::SaveQuestData(label, 0); });
}

// Tint and _isMouzyuu are written before the record is moved into the list, since d must not be
// used after the move. Each call appends, so running an Init function twice would list its animal
// twice.
void AddNamedAnimal(const NamedAnimal& a) {
  CharaPopData d =
      FrozenRecord(a.name, a.kind, Pick(a.jp, a.en), a.pos, Pick(a.lineJp, a.lineEn), a.hp, a.scale);
  // A null material must not reach LoadMaterial, whose string_view cannot be built from a null
  // pointer. The kHiyokoZyanbo row relies on this check.
  if (a.material) d._mate = LoadMaterial(a.material);
  d._isMouzyuu = a.mouzyuu;
  CountTouches(a.name);
  CharaPopDataList().push_back(std::move(d));
}

struct ColorTurtle {
  // Completes the object name, which is also the touch and quest label: red gives box_turtle_red.
  const char* word;
  engine::Color color;
  const char *jp, *en;
  engine::Vec3 pos;
};
constexpr ColorTurtle kColorTurtles[] = {
    {"red", {2, 0, 0, 1}, "赤亀", "Red turtle", {0.443419f, -1.242673f, 23.62371f}},
    {"blue", {0, 1, 2, 1}, "青亀", "Blue turtle", {0.264451f, -1.242673f, 67.91975f}},
    {"green", {0, 2, 0, 1}, "緑亀", "Green turtle", {0.2096965f, -1.242673f, -7.577387f}},
};
constexpr int kTurtleHp = 30;

// The scene's bosses and the bear: kind set-up first, then the row's own values.
struct SceneRow {
  int hp, atk;
  const char *jp, *en, *lineJp, *lineEn;
};
constexpr SceneRow kYandere = {666,
                               9,
                               "ヤンデレちゃん",
                               "YANDERE girl",
                               "好き好き好き好き好き好き好き好き好き好き",
                               "LoveLoveLoveLoveLoveLoveLoveLoveLoveLove"};
constexpr SceneRow kOchimusya = {
    50, 9, "落ち武者ちゃん", "堕落的战士的女孩", "我は落ち武者…。いざ参る！", "我是堕落的战士女孩.."};
constexpr SceneRow kHalloweenBear = {
    55, 25, "ハロウィンぐま", "Halloween bear", "トリック・オア・トリート！", "不给糖就捣蛋!"};
const engine::Color kYandereGlow(5, 0, 5, 1);

// Lays a row's values over a character that Set has already prepared, so it has to run after Set.
// Hit points start full, and the bar's text, where there is one, is written here to match:
// kYandere gives 666/666. The forced lines and their flag are in place before ResetSerifu runs.
void WriteRow(NPC& npc, const SceneRow& row, bool withName) {
  npc._maxHp = npc._hp = row.hp;
  npc._atk = row.atk;
  // The bear passes false because its name was already handed to Set.
  if (withName) npc._charaName = npc._bareCharaName = Pick(row.jp, row.en);
  npc._forceSerifu_jp = row.lineJp;
  npc._forceSerifu_en = row.lineEn;
  npc._hasForceSerifu = true;
  if (npc._slider_txt) npc._slider_txt->set_text(std::to_string(npc._hp) + "/" + std::to_string(npc._maxHp));
  npc.ResetSerifu();
}

constexpr float kLockerReach = 1;    // the player stands at the locker
constexpr int kLockerChickens = 10;  // per game scene
constexpr float kLockerRestSec = 3;  // of game time between two chickens
constexpr float kLockerCheckSec = 1;

}  // namespace

// Unlike the named animals, the turtles are coloured through _bodyColor and get no material. The
// shown name is reused inside the spoken line, so both change together.
void Component::InitColorTurtle() {
  for (const ColorTurtle& t : kColorTurtles) {
    std::string name = std::string("box_turtle_") + t.word;
    std::string charaName = Pick(t.jp, t.en);
    CharaPopData d = FrozenRecord(name, "box_turtle", charaName, t.pos,
                                  (Com::_isEn ? "I'm " : "私は") + charaName, kTurtleHp, 1);
    d._bodyColor = t.color;
    CountTouches(name);
    CharaPopDataList().push_back(std::move(d));
  }
}

void Component::Init_pinkPenguin() { AddNamedAnimal(kPinkPenguin); }
void Component::Init_bluePenguin() { AddNamedAnimal(kBluePenguin); }
void Component::Init_koucyouPenguin() { AddNamedAnimal(kKoucyouPenguin); }
void Component::Init_HiyokoZyanbo() { AddNamedAnimal(kHiyokoZyanbo); }
void Component::Init_white_rhinoceros() { AddNamedAnimal(kWhiteRhino); }

// Checks the player's distance once per interval and lets a chicken out when the player is close,
// enough time has passed and the limit is not reached. If the hit object or its parent is absent,
// no interval is started.
void Component::InitEternalRocker() {
  auto hit = engine::Find("LockerEternalHit");
  engine::Ref<engine::Object> locker = hit ? hit->parent() : engine::Ref<engine::Object>();
  if (!locker) return;
  struct State {
    int count = 0;
    float lastSec = 0;
  };
  // Shared ownership keeps the count and time alive between ticks, after this function has
  // returned.
  auto s = std::make_shared<State>();
  // Starting from the present moment makes the first chicken wait too: a difference of 3 seconds
  // is still refused, and only a longer one passes.
  s->lastSec = static_cast<float>(engine::time::Game());
  Com::SetInterval(
      [locker, s] {
        if (!locker || !Player::_t) return;
        engine::Vec3 at = locker->local_position();
        if (glm::distance(at, Player::_t->local_position()) >= kLockerReach || s->count >= kLockerChickens)
          return;
        float now = static_cast<float>(engine::time::Game());
        if (now - s->lastSec <= kLockerRestSec) return;
        // Count and time are taken before the chicken is made, so an attempt that yields nothing
        // still uses one of the ten and starts a new rest.
        s->count++;
        s->lastSec = now;
        auto script = ScriptObject();
        if (!script) return;
        auto chicken = script->Add<NPCAnimal>();
        auto m = chicken->Add("chicken", false, 0, 0, "");
        // With characters switched off nothing is made, and no empty component stays behind.
        if (!m) return engine::Destroy(engine::Ref<engine::Component>(chicken));
        m->set_position(at);
        m->Rotate(engine::Vec3(0, 180, 0));
      },
      kLockerCheckSec, true);
}

// Recolours the scene object, turns it into an NPCHuman and leaves it waiting for a touch. Without
// the object nothing is registered, not even the touch.
void Component::Init_Human_yandere() {
  auto m = engine::Find("Human_yandere");
  if (!m) return;
  if (auto smr = m->GetInChildren<engine::render::SkinnedMeshRenderer>(true)) {
    // The loop below overwrites the tint of this new material too, so what remains of it is the
    // toon shader and the name. The check protects front(), which is undefined on an empty list.
    if (!smr->materials.empty()) smr->materials.front() = LoadMaterial("MaterialWhite");
    for (auto& mat : smr->materials) mat.color = kYandereGlow;
  }
  auto npc = m->Add<NPCHuman>();
  _yandereNPC = npc;
  npc->Set(m, "f02_schoolwear_010_l", true);
  npc->_isMouzyuu = npc->_isYandere = npc->_isBoss = true;
  WriteRow(*npc, kYandere, true);
  Com::SetShader(m);
  // Held by the callback through a shared pointer, so the value set at the first touch is still
  // there at the next one.
  auto found = std::make_shared<bool>(false);
  HitTest::Add("Human_yandere", [npc, found] {
    // Saved at each touch, before the check below, so the quest entry does not depend on the chase
    // or on the character still existing.
    Quest::SaveQuestData("Human_yandere_find", 0);
    if (*found || !npc) return;
    // Only the first meeting starts the chase; a later touch must not reset her.
    *found = true;
    Sound::SndBGM("BGM_boss");
    npc->_isActive = npc->_isAttackMode = true;
    npc->_nextActionSec = 0;
    _isYandereMode = true;
  });
}

// Set up much like Init_Human_yandere, but with no first-meeting guard: a touch merely sets
// _isActive to true, and repeating that changes nothing.
void Component::Init_OchimusyaGirl() {
  auto m = engine::Find("OchimusyaGirl");
  if (!m) return;
  auto npc = m->Add<NPCHuman>();
  _ochimusyaNPC = npc;
  HitTest::Add("OchimusyaGirl", [npc] {
    Quest::SaveQuestData("findOchimusyaGirl", 0);
    if (npc) npc->_isActive = true;
  });
  npc->Set(m, "f02_schoolwear_000_l", true);
  npc->_isMouzyuu = npc->_isOchimusya = npc->_isBoss = true;
  WriteRow(*npc, kOchimusya, true);
}

void Component::Init_HalloweenBear() {
  // Registered before the object is looked up, so this touch entry exists even in a scene without
  // the bear.
  HitTest::Add("HalloweenBear", [] { Quest::SaveQuestData("findHalloweenBear", 0); });
  auto m = engine::Find("HalloweenBear");
  if (!m) return;
  auto npc = m->Add<NPCAnimal>();
  npc->Set(m, "bear", true, Pick(kHalloweenBear.jp, kHalloweenBear.en));
  WriteRow(*npc, kHalloweenBear, false);
}

}  // namespace GameManager
