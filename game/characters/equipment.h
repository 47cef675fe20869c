// Equipment: a back item (angel wings) and a left-arm item (the leader's armband) bought in the home
// scene. What is worn is stored per slot ("equipBack", "equipLeftArm") and attached again to every new
// avatar model, on a bone chosen per kind of model.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/characters/chara.h"

namespace Com {

// Attaches the item of templatePath to the model whose root is my_t; chara (the wearer in the game
// scene, none in the home scene) helps to choose the bone. isSave also stores it as worn. None when
// nothing was attached.
engine::Ref<engine::Object> Equip(std::string_view templatePath, engine::Ref<engine::Object> my_t,
                                  bool isSave, engine::Ref<Chara> chara = {});
engine::Ref<engine::Object> EquipWansyou(engine::Ref<engine::Object> fbx_t, std::string_view saveKey,
                                         engine::Ref<Chara> chara = {});
// Attaches again everything the store says is worn, to the current avatar model.
void EquipAll();
// Takes everything off and forgets it.
void EquipRemove();
// The shoulder bone of the animal rigs that name their bones after the animal.
std::string GetBoneStrAnimalKata(std::string_view type);

// Where an item sits on its bone.
struct EquipPlacement {
  std::string bonePath;
  engine::Vec3 position{0};
  engine::Vec3 euler{0};
  engine::Vec3 scale{1};
};
// The back item's placement for a wearer (by its flags when given, else by its model name).
EquipPlacement BackPlacement(const Chara* chara, std::string_view modelName);
// The armband's placement for a wearer whose model object is named modelName.
EquipPlacement ArmbandPlacement(const Chara* chara, std::string_view modelName);

}  // namespace Com
