/*
 * Dresses an avatar model with one back piece and one left-arm piece and remembers which objects
 * hang on it. Equip finds the slot of an item template, destroys that slot's earlier piece, stores
 * the choice if asked, then attaches the copy itself or leaves an armband to EquipWansyou. Both
 * get a bone path and a local pose from the placement functions and pass through Place and Record,
 * so _nowEquipPartMap holds the current piece per slot. EquipAll replays the stored slots through
 * Equip, and EquipRemove empties both the map and the store. Data::_equipKeyMap must be filled
 * beforehand, or Equip refuses the item.
 */
#include "game/characters/equipment.h"

#include <array>

#include "engine/core/log.h"
#include "engine/render/skin_pin.h"
#include "game/characters/avatar.h"
#include "game/characters/data.h"
#include "game/characters/text_match.h"
#include "game/home/slider_manager.h"
#include "game/player/player.h"
#include "game/quests/quest.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"

namespace Com {

namespace {

using chara_text::Has;
using chara_text::HasNoCase;
using Flag = bool Chara::*;

// Used as stored-settings key, as key of _nowEquipPartMap and as name of the attached object. It
// must equal the slot key the catalogue gives, or EquipRemove would not find the piece, and a
// changed text would lose choices already stored.
constexpr const char* kBackKey = "equipBack";
constexpr const char* kLeftArmKey = "equipLeftArm";
// EquipWansyou copies this template whatever path Equip was given; Equip recognises an armband by
// the part "Wansyou" alone.
constexpr const char* kArmbandPath = "Prefab/Wansyou";

// One rule for the back item: which wearers it covers, and where the item sits on them. Position,
// euler and scale are local to the bone, so they fit that one rig and cannot be carried over to a
// row with another bone.
struct BackRow {
  // Pointers to bool members of Chara, so the table can say which flag to test without a function
  // per animal.
  std::array<Flag, 2> flags;         // null: none
  std::array<const char*, 2> names;  // parts of the wearer's model name; null: none
  const char* bone;                  // a bone path, or the animal's name in its rig's bone names
  bool animalRig;
  engine::Vec3 position, euler;
  float scale;
};

// The first row that matches wins ("chicken" before "chick"); the students' row takes the rest.
// clang-format off
const BackRow kBackRows[] = {
    {{&Chara::_isFrogMan, nullptr}, {"man-frogman_rig", nullptr}, "Hips/Spine/Spine1/Spine2/", false, {-0.062f, 0.203f, -0.039f}, {6.211f, 42.52f, -2.199f}, 0.4f},
    {{&Chara::_isHumalLowPoly, nullptr}, {"_Rig", nullptr}, "Main/DeformationSystem/Root_M/Spine1_M", false, {-0.304f, -0.053f, 0.062f}, {-41.359f, 173.056f, -92.827f}, 0.4f},
    {{&Chara::_isPenguin, nullptr}, {"penguin", nullptr}, "AlienPelvis/AlienSpine1/AlienSpine2", false, {-0.115f, -0.042f, 0.033f}, {-138.641f, -6.94397f, 87.173f}, 0.15f},
    {{&Chara::_isBear, nullptr}, {"bear", nullptr}, "Bear", true, {-0.65f, -0.056f, -0.37f}, {-44.478f, -59.885f, 78.6f}, 0.4f},
    {{&Chara::_isDeer, nullptr}, {"deer", nullptr}, "Deer", true, {-0.4f, -0.086f, -0.24f}, {-44.51f, -59.885f, 78.60001f}, 0.4f},
    {{&Chara::_isGoat, nullptr}, {"goat", nullptr}, "Goat", true, {-0.28f, -0.086f, -0.1f}, {-44.51f, -59.885f, 78.60001f}, 0.4f},
    {{&Chara::_isPig, nullptr}, {"pig", nullptr}, "Root_M/Spine1_M/Spine2_M/Spine3_M", false, {-0.28f, -0.08f, 0.06f}, {196.435f, 44.98f, 8.359985f}, 0.4f},
    {{&Chara::_isSheep, nullptr}, {"sheep", nullptr}, "Goat", true, {-0.28f, -0.086f, -0.1f}, {-44.51f, -59.885f, 78.60001f}, 0.4f},
    {{&Chara::_isHorse, &Chara::_isZebra}, {"zebra", "horse"}, "Root_M/RootPart1_M/RootPart2_M/Spine1_M/Spine1Part1_M", false, {-0.3f, -0.14f, 0.03f}, {-30.652f, -143.736f, 209.992f}, 0.5f},
    {{&Chara::_isLeopard, nullptr}, {"leopard", nullptr}, "Root_M/RootPart1_M/Spine1_M/Spine1Part1_M", false, {-0.11f, -0.1f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, 0.4f},
    {{&Chara::_isCattle, &Chara::_isBuffalo}, {"cattle", "cape_buffalo"}, "Cow", true, {-0.53f, -0.086f, -0.16f}, {-44.51f, -59.885f, 78.60001f}, 0.489f},
    {{&Chara::_isChicken, nullptr}, {"chicken", nullptr}, "Chicken_MAINSHJnt/Chicken_ROOTSHJnt/Chicken_Chest_01_01SHJnt/Chicken_Chest_01_02SHJnt/Chicken_Chest_01_03SHJnt", false, {0.069f, 0.105f, -0.051f}, {-225.858f, 174.274f, -107.618f}, 0.323f},
    {{&Chara::_isInosisi, nullptr}, {"wild_boar", "wildboar"}, "WildBoar", true, {-0.28f, -0.086f, -0.1f}, {-44.51f, -59.885f, 78.60001f}, 0.4f},
    {{&Chara::_isTiger, nullptr}, {"tiger", nullptr}, "Root_M/RootPart1_M/Spine1_M/Spine1Part1_M", false, {-0.11f, -0.1f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, 0.4f},
    {{&Chara::_isWani, nullptr}, {"crocodile", nullptr}, "Crocodile", true, {-0.28f, -0.086f, -0.1f}, {-44.51f, -59.885f, 78.60001f}, 0.4f},
    {{&Chara::_isRabbit, nullptr}, {"rabbit", nullptr}, "WildRabbit", true, {-0.09f, -0.06f, -0.056f}, {-44.51f, -59.885f, 78.60001f}, 0.364f},
    {{&Chara::_isWolf, nullptr}, {"wolf", nullptr}, "Wolf", true, {-0.28f, -0.086f, -0.1f}, {-44.51f, -59.885f, 78.60001f}, 0.4f},
    {{nullptr, nullptr}, {"swan_goose", "swangoose"}, "Bone001/Bone002/Bone003/Bone004", false, {0.108f, -0.082f, -0.044f}, {-163.877f, -132.3f, 1.527985f}, 0.23714f},
    {{&Chara::_isTurtle, nullptr}, {"box_turtle", nullptr}, "English DragonPelvis/English DragonSpine55454/English DragonRibcage232143/English DragonSpine18998", false, {0.03f, 0, 0.02f}, {-165.115f, 46.27399f, 6.835999f}, 0.14f},
    {{&Chara::_isChick, nullptr}, {"chick", nullptr}, "AllosaurPelvis/AllosaurSpine1/AllosaurSpine2/AllosaurSpine3", false, {-0.026f, -0.007f, 0.025f}, {-165.115f, 46.27399f, 6.835999f}, 0.152f},
    {{&Chara::_isOotokage, nullptr}, {"comodo_dragon", nullptr}, "LizardPelvis/LizardSpine13256/LizardSpine276764/LizardSpine345453", false, {-0.19f, -0.053f, 0.014f}, {-165.115f, 46.27399f, 6.835999f}, 0.172f},
    {{&Chara::_isTucano, nullptr}, {"tucano_bird", nullptr}, "English DragonPelvis/English DragonSpine1232/English DragonSpine24544/English DragonRibcage4343", false, {0.036f, -0.02f, 0.028f}, {-153.9f, 38.7f, 18.69699f}, 0.13f},
    {{&Chara::_isCamel, nullptr}, {"camel", nullptr}, "HorsePelvis/HorseSpine1/HorseSpine2/HorseSpine3", false, {-0.11f, -0.1f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, 0.3f},
    {{&Chara::_isRhino, nullptr}, {"rhino", nullptr}, "Root_M/Spine1_M/Chest_M", false, {-0.11f, -0.29f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, 0.4f},
    {{&Chara::_isElephant, nullptr}, {"elephant", nullptr}, "Root_M/RootPart1_M/Spine1_M/Spine1Part1_M", false, {-0.6f, -0.55f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, 0.482f},
    {{&Chara::_isHipo, nullptr}, {"hipo", nullptr}, "Root/Pelvis/Spine.1/Spine.2/Spine.3", false, {0.07f, 0.32f, -0.04f}, {-139.2f, 68.88f, 109.9f}, 0.4f},
    {{&Chara::_isRacoon, nullptr}, {"racoon", nullptr}, "CG/Pelvis/Spine/Spine1/Spine2", false, {-0.11f, -0.1f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, 0.28f},
    {{&Chara::_isPanda, nullptr}, {"panda", nullptr}, "CG/Pelvis/Spine/Spine1/Spine2", false, {-0.3f, -0.1f, 0.06f}, {-165.115f, 46.27399f, 6.835999f}, 0.5f},
};
// clang-format on
const BackRow kStudentBack = {{nullptr, nullptr},
                              {nullptr, nullptr},
                              "PelvisRoot/Hips/Spine/Spine1/Spine2/",
                              false,
                              {-0.062f, 0.203f, -0.039f},
                              {6.211f, 42.52f, -2.199f},
                              0.4f};

// One hit among the flags or names is enough. A row with neither can match nobody, which is why
// the students' row stands outside the table as the fallback.
bool Matches(const BackRow& row, const Chara* chara, std::string_view modelName) {
  // Without a wearer, as in the home scene, the flags are skipped and the model name decides
  // alone.
  for (Flag f : row.flags)
    if (f && chara && chara->*f) return true;
  // The names are tried even when a wearer is given, so an earlier row can win by name over a
  // later row whose flag is set. Keep that in mind when reordering the table.
  for (const char* n : row.names)
    if (n && HasNoCase(modelName, n)) return true;
  return false;
}

// Either name contains the other (empty names never match): "Deer_male(Clone)" is the deer.
bool IsAnimalModel(std::string_view modelName) {
  // An empty text is part of every text, so without this an unnamed model could pass for an animal
  // in the reversed test below.
  if (modelName.empty()) return false;
  for (const auto& animal : Data::_animalPrefabNames)
    if (HasNoCase(modelName, animal) || HasNoCase(animal, modelName)) return true;
  return false;
}

// The game scene knows its avatar by the player's prefab file name, the home scene by the name of
// the model object. With neither present the name is empty, and placement then depends on the
// wearer's flags or ends at the students' values.
std::string WearerModelName() {
  if (Main::_isGame) return Player::_this ? Player::_this->_prefabFileName : std::string();
  return _chara ? _chara->name() : std::string();
}

// Hangs the copy on its bone, or leaves it at the top level when the model has no such bone.
void Place(engine::Ref<engine::Object> item, engine::Ref<engine::Object> model, const EquipPlacement& p) {
  // No model and no such bone end alike: the item gets no parent, and the pose below counts from
  // the top level.
  auto bone = model ? model->Find(p.bonePath) : engine::Ref<engine::Object>();
  if (bone)
    item->SetParent(bone, false);
  else
    engine::log::Warn("equipment bone \"{}\" is missing; the item stands free", p.bonePath);
  // Set after the parenting, because these numbers are meant relative to the bone.
  item->set_local_position(p.position);
  item->set_local_euler(p.euler);
  item->set_local_scale(p.scale);
  // The chains are empty nodes that the clips never move: the piece goes onto the bone that moves
  // the skin under it, so it follows the walking body.
  if (bone) engine::render::PinToSkin(item, model);
}

// Overwrites the slot's entry without destroying the object it held; Equip has done that before it
// gets here.
void Record(std::string_view slotKey, engine::Ref<engine::Object> item) {
  if (_this) _this->_nowEquipPartMap[std::string(slotKey)] = item;
}

// Passes isSave as false, since the path has just come from the store. A slot that was never
// stored is skipped.
void AttachStored(std::string_view slotKey, engine::Ref<engine::Object> model, engine::Ref<Chara> wearer) {
  if (Storage().Has(slotKey)) Equip(LoadLocal(slotKey), model, false, wearer);
}

}  // namespace

// "Bear" gives
// "Bear_MAINSHJnt/Bear_ROOTSHJnt/Bear_Spine_01SHJnt/Bear_Spine_02SHJnt/Bear_Spine_03SHJnt". The
// type is the rig's own word, not the model's: sheep pass "Goat" and cattle "Cow". The chicken's
// path is written out in the table because it runs through chest nodes instead of spine nodes.
std::string GetBoneStrAnimalKata(std::string_view type) {
  const std::string t(type);
  return t + "_MAINSHJnt/" + t + "_ROOTSHJnt/" + t + "_Spine_01SHJnt/" + t + "_Spine_02SHJnt/" + t +
         "_Spine_03SHJnt";
}

// Walks the table from the top and stops at the first match. With no wearer and the name
// "cape_buffalo(Clone)" the cattle row is hit, so the bone path is built from "Cow" and the scale
// is 0.489 on all three axes.
EquipPlacement BackPlacement(const Chara* chara, std::string_view modelName) {
  const BackRow* row = &kStudentBack;
  for (const auto& r : kBackRows) {
    if (Matches(r, chara, modelName)) {
      row = &r;
      break;
    }
  }
  return {row->animalRig ? GetBoneStrAnimalKata(row->bone) : row->bone, row->position, row->euler,
          engine::Vec3(row->scale)};
}

// The tests run from the special to the general: frog, astronaut, other low-poly humans, then the
// students' arm for whoever is left. Animals would end there too, so Equip turns them away before
// this is asked.
EquipPlacement ArmbandPlacement(const Chara* chara, std::string_view modelName) {
  // The frog must come first: its name "man-frogman_rig" also contains "_Rig" when case is
  // ignored, and it would otherwise get the low-poly arm path.
  const bool frog = (chara && chara->_isFrogMan) || HasNoCase(modelName, "man-frogman_rig");
  if (frog)
    return {"Hips/Spine/Spine1/Spine2/LeftShoulder/LeftArm",
            {0.005f, 0.131f, -0.017f},
            {-180.48f, -471.03f, 359.218f},
            {1.83f, 1.83f, 1.950322f}};
  const bool lowPoly = (chara && chara->_isHumalLowPoly) || HasNoCase(modelName, "_Rig");
  constexpr const char* kLowPolyArm = "Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Scapula_L/Shoulder_L";
  // The astronaut hangs on the same arm bone as the other low-poly humans but needs a wider band,
  // 2.22 instead of 1.83, and its own offset. It is told apart by name alone.
  if (lowPoly && HasNoCase(modelName, "man-astronaut_Rig"))
    return {kLowPolyArm,
            {0.07646388f, 0.001474055f, 0.01385698f},
            {-118.243f, -9.140015f, 102.491f},
            {2.224182f, 2.224182f, 2.370421f}};
  if (lowPoly)
    return {
        kLowPolyArm, {0.073f, -0.003f, 0.006f}, {-117.382f, -354.519f, -273.623f}, {1.83f, 1.83f, 1.950322f}};
  return {"PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/LeftShoulder/LeftArm",
          {-0.1f, -0.017f, -0.017f},
          {-127.46f, -3.799988f, -90},
          engine::Vec3(1.64f)};
}

engine::Ref<engine::Object> Equip(std::string_view templatePath, engine::Ref<engine::Object> my_t,
                                  bool isSave, engine::Ref<Chara> chara) {
  engine::log::Trace("L4616 Equip");
  // Without the Com object there is no map to record the piece in, so nothing is made.
  if (templatePath.empty() || !_this) return {};
  const bool isArmband = Has(templatePath, "Wansyou");
  const std::string modelName = WearerModelName();
  // Looked up before anything is destroyed, so an unknown path leaves the current piece on the
  // model.
  const auto slot = Data::_equipKeyMap.find(std::string(templatePath));
  if (slot == Data::_equipKeyMap.end()) {
    engine::log::Warn("\"{}\" is no item of the catalogue; nothing is worn", templatePath);
    return {};
  }
  const std::string& slotKey = slot->second;
  // One piece per slot: the old one goes first, even when the same item is put on again. The other
  // slot is not touched.
  if (auto it = _this->_nowEquipPartMap.find(slotKey); it != _this->_nowEquipPartMap.end())
    engine::Destroy(it->second);
  // Stored before the attaching, because the quest check below reads the slot back from the store.
  if (isSave) SaveLocal(slotKey, templatePath);

  if (isArmband) {
    // The frog is not human but may wear the armband. Without a wearer this stays false and the
    // model name decides.
    const bool notHuman = chara && !chara->_isHuman && !chara->_isFrogMan;
    if (notHuman || IsAnimalModel(modelName)) {
      engine::log::Trace("L4643 人とじゃないので腕章なし");
      // Takes back the choice stored a moment ago. In a replay from EquipAll the stored armband is
      // kept, so it returns with the next model that can wear it.
      if (isSave) Storage().Delete(slotKey);
      return {};
    }
    return EquipWansyou(my_t, slotKey, chara);
  }

  if (Main::_isGame) {
    // Read from the store, so a replay by EquipAll in the game scene reports to the quests as well
    // as a fresh choice does.
    const std::string worn = LoadLocal(slotKey);
    if (worn == "Prefab/AngelWing_White") Quest::SaveQuestData("GotoSchoolWhiteAngelWing", 0);
    if (worn == "Prefab/AngelWing_Black") Quest::SaveQuestData("GotoSchoolFallenAngelWing", 0);
  }
  auto item = AddChild(templatePath);
  if (!item) return {};
  item->set_name(kBackKey);
  Place(item, my_t, BackPlacement(chara ? chara.get() : nullptr, modelName));
  Record(slotKey, item);
  // Just the white wings have a stored colour switch; other back items keep the look of their
  // template.
  if (Has(templatePath, "AngelWing_White") && Storage().GetBool("isAngelWing_White_col"))
    SliderManager::LoadColor(item);
  return item;
}

// Judges the model by the name of the object it is given, not by WearerModelName. It neither turns
// animals away nor removes an earlier armband: Equip does both before calling, and another caller
// has to as well.
engine::Ref<engine::Object> EquipWansyou(engine::Ref<engine::Object> fbx_t, std::string_view saveKey,
                                         engine::Ref<Chara> chara) {
  engine::log::Trace("L4850 EquipWansyou 腕章装備");
  const std::string modelName = fbx_t ? fbx_t->name() : std::string();
  auto item = AddChild(kArmbandPath);
  if (!item) return {};
  item->set_name(kLeftArmKey);
  Place(item, fbx_t, ArmbandPlacement(chara ? chara.get() : nullptr, modelName));
  Record(saveKey, item);
  if (Main::_isGame) Quest::SaveQuestData("GoToSchoolWansyou", 0);
  if (Storage().GetBool("isWansyou_col")) SliderManager::LoadColor(item);
  return item;
}

void EquipAll() {
  engine::log::Trace("L4586 EquipAll");
  if (!_this) return;
  // The entries are dropped without destroying their objects, so Equip finds nothing to take off.
  // Call this for a model that wears nothing yet; a second call on the same model would hang new
  // copies beside the first.
  _this->_nowEquipPartMap.clear();
  engine::Ref<engine::Object> model = Main::_isGame ? Player::_fbx : _chara;
  // The home scene has no wearer, so there the placement rests on the model's name.
  engine::Ref<Chara> wearer = Main::_isGame ? engine::Ref<Chara>(Player::_this) : engine::Ref<Chara>();
  AttachStored(kBackKey, model, wearer);
  AttachStored(kLeftArmKey, model, wearer);
}

void EquipRemove() {
  if (_this) {
    for (const char* key : {kBackKey, kLeftArmKey})
      if (auto it = _this->_nowEquipPartMap.find(key); it != _this->_nowEquipPartMap.end())
        engine::Destroy(it->second);
    _this->_nowEquipPartMap.clear();
  }
  // Done even without the Com object, so a later EquipAll has nothing to bring back.
  auto& store = Storage();
  for (const char* key : {kBackKey, kLeftArmKey, "equipItem"}) store.Delete(key);
}

}  // namespace Com
