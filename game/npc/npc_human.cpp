/*
 * Makes human characters, with their names, body shape and clips. InitStatic shuffles the given
 * names, and GetRandomHumanName then deals them out in order with a running index for each sex.
 * Add loads a model, at times swapping in a costume, while Set takes over one that already exists.
 * Both store it in _m and call InitCommon, which runs InitData, adds the capsule and the clips and
 * starts the behaviour with Move. InitCommon works on _m and not on its object parameter, so _m
 * must be set first.
 */
#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/npc/human_names.h"
#include "game/characters/text_match.h"
#include "game/npc/npc.h"
#include "game/npc/roster.h"
#include "game/npc/walking.h"
#include "game/shell/com.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/shell/string_tables.h"

namespace {

constexpr int kJeffOdds = 200;  // one boy in this many is Jeff
constexpr int kNoClassFloor = 6;
constexpr float kCostumeChance = 0.3f, kFrogManChance = 1.0f / 39;
// Both days are exclusive: costumes start on day 3 and the frogman on day 10.
constexpr int kCostumeDay = 2, kFrogManDay = 9;
constexpr float kBodyRadius = 0.3f, kBodyHeight = 1.64f, kBodyCentreY = 0.81f;
constexpr float kHumanMass = 2, kHumanDrag = 0.01f;

using chara_text::Has;

// The given-name tables, shuffled at every game start; rows keep their two columns together.
std::vector<std::vector<std::string>>& Shuffled(bool isMale) {
  static std::vector<std::vector<std::string>> male, female;
  auto& table = isMale ? male : female;
  // Filled on first use only. The caller gets the table itself, so a shuffle lasts, and a later
  // one mixes the order already there.
  if (table.empty()) {
    for (const auto& row : isMale ? HumanNames::Male() : HumanNames::Female())
      table.push_back({row.jp, row.en});
  }
  return table;
}

}  // namespace

// Add puts "PrefabHuman/" in front of these names. The frogman is not among them, as he has a roll
// of his own.
const std::vector<std::string>& NPCHuman::NewHumanFileNames() {
  static const std::vector<std::string> names = {"man-astronaut_Rig",
                                                 "man-basketball-player_Rig",
                                                 "man-business_Rig",
                                                 "man-casual_Rig",
                                                 "man-chef_Rig",
                                                 "man-clown_Rig",
                                                 "man-construction-worker_Rig",
                                                 "man-doctor_Rig",
                                                 "man-fire_Rig",
                                                 "man-police_Rig",
                                                 "man-skate_Rig",
                                                 "man-soldier_Rig",
                                                 "woman-astronaut_Rig",
                                                 "woman-business_Rig",
                                                 "woman-casual_Rig",
                                                 "woman-doctor_Rig",
                                                 "woman-police_Rig"};
  return names;
}

void NPCHuman::InitStatic() {
  Com::ShufflStringArray2(Shuffled(true));
  Com::ShufflStringArray2(Shuffled(false));
}

std::string NPCHuman::GetRandomHumanName(bool isMale, int floor, int room) {
  auto& table = Shuffled(isMale);
  int& index = isMale ? _nameIndex_m : _nameIndex_f;
  // The index wraps at the end of the table: with 27 girls' names, index 27 takes row 0 again.
  const auto& row = table[static_cast<size_t>(index) % table.size()];
  std::string given = Com::_isEn ? row[1] : row[0];
  index++;
  std::string prefix = std::to_string(floor) + "-" + std::to_string(room) + " ";
  // Jeff gets neither room prefix nor family name, and the given name he displaces is used up all
  // the same.
  if (isMale && engine::random::Int(0, kJeffOdds) == kJeffOdds - 1) return Com::_isEn ? "Jeff" : "じぇふ";
  const auto& family = HumanNames::Family();
  const auto& f = family[static_cast<size_t>(engine::random::Int(0, static_cast<int>(family.size())))];
  // Floor 2, room 3 puts "2-3 " in front of the name; from floor 6 up there is no prefix. The
  // family name comes first in both languages.
  return (floor < kNoClassFloor ? prefix : std::string()) + (Com::_isEn ? f.en : f.jp) + given;
}

std::string NPCHuman::GetRandomHumanPrefab() {
  const auto& list = Com::_fbxNameArray_schoolUniform;
  // An empty list gives an empty path, as there would be nothing to index.
  if (list.empty()) return {};
  return list[static_cast<size_t>(engine::random::Int(0, static_cast<int>(list.size())))];
}

namespace {

// A student's blows take turns (Chara::Attack): each one needs its clip, or the blow shows no motion.
void AddFightingClips(engine::Animator& anime) {
  auto gm = GameManager::_this;
  if (!gm) return;
  const std::pair<engine::Ref<engine::Clip>, const char*> clips[] = {{gm->_anime_punch, "punch"},
                                                                     {gm->_anime_punch2, "punch2"},
                                                                     {gm->_anime_kick2, "kick2"},
                                                                     {gm->_anime_syouryuu, "syouryuu"},
                                                                     {gm->_anime_hadou, "hadou"}};
  // A clip that is not loaded is skipped, and its state is not added.
  for (const auto& [clip, state] : clips)
    if (clip) anime.AddClip(clip, state);
}

}  // namespace

void NPCHuman::InitCommon(engine::Ref<engine::Object>, std::string_view p, bool isRandom) {
  // The text "woman-" contains "man-", so "woman-police_Rig" would pass for a man without the
  // second test.
  _isMale = Has(p, "m01_") || (Has(p, "man-") && !Has(p, "woman-"));
  // InitData reads these flags, so they have to be set before it is called.
  _isHuman = true;
  _isAnimal = false;
  _npcCount++;
  _prefabName = std::string(p);
  SetHumanType(p);
  InitData(_m, object() ? object()->name() : std::string(), "Human", _npcCount, p, isRandom);
  auto capsule = _m->Add<engine::CapsuleCollider>();
  capsule->set_radius(kBodyRadius);
  capsule->set_height(kBodyHeight);
  // With half the height at 0.82, the capsule runs from -0.01 to 1.63, which puts its lower end
  // almost at the model's origin.
  capsule->set_center(engine::Vec3(0, kBodyCentreY, 0));
  _collider = _CapsuleCollider = capsule;
  // The body and the mover below exist only once InitData has run.
  if (auto body = _m->Get<engine::Rigidbody>()) {
    body->set_mass(kHumanMass);
    body->set_drag(kHumanDrag);
  }
  if (auto mover = _m->Get<Walking::GroundMover>()) mover->gait = Walking::HumanGait();
  if (_anime) {
    // States are numbered from 1, so the clip at index 0 becomes "Anime1".
    for (size_t i = 0; i < Com::_animationClipArray.size(); i++)
      _anime->AddClip(Com::_animationClipArray[i], "Anime" + std::to_string(i + 1));
    AddFightingClips(*_anime);
  }
  Move();
}

engine::Ref<engine::Object> NPCHuman::Add(std::string p, bool, int floor, int room, bool, bool isRandom) {
  if (GameManager::_this && GameManager::_this->_isNoChara) return {};
  if (isRandom && GameManager::OkRandomHumanType()) {
    int day = Com::LoadLocalInt("inGameDate", 0);
    const auto& costumes = NewHumanFileNames();
    // From day 3 a random character has a 30% chance of a costume, which replaces the path passed
    // in.
    if (day > kCostumeDay && engine::random::Value() < kCostumeChance)
      p = "PrefabHuman/" +
          costumes[static_cast<size_t>(engine::random::Int(0, static_cast<int>(costumes.size())))];
    // Rolled after the costume and so able to override it, at odds of 1 in 39.
    if (day > kFrogManDay && engine::random::Value() < kFrogManChance) p = "PrefabHuman/man-frogman_rig";
  }
  std::string name =
      "RoomNPC_F" + std::to_string(floor) + "R" + std::to_string(room) + "_" + std::to_string(_no) + "_" + p;
  _m = Com::AddChild(p, {}, name);
  if (!_m) return {};
  // Scatters the characters over x from -10 to -2 and z from 3.5 to 7.7, at a fixed height.
  _m->set_position(
      engine::Vec3(engine::random::Float(-4, 4) - 6, -1.248f, engine::random::Float(-2.5f, 1.7f) + 6));
  InitCommon(_m, p, isRandom);
  // A name set earlier is kept and uses up none from the tables.
  if (_charaName.empty()) _charaName = GetRandomHumanName(_isMale, floor, room);
  Play("walk", 0.3f);
  return _m;
}

void NPCHuman::Set(engine::Ref<engine::Object> m, std::string_view defaultPath, bool isFreezUntilTouch) {
  _isKoteiChara = true;
  _m = m;
  // Passing true for isRandom allows a random hair colour; the model itself is not exchanged.
  InitCommon(m, defaultPath, true);
  if (isFreezUntilTouch) _isFreezUntilTouch = true;
}
