// The character and wardrobe catalogue: everything the player can become, wear or buy in the home
// scene. Every run of UpdateData builds all rows anew in the current language. Rows are shared: a
// shop list or dialog that still holds rows of an earlier run keeps them alive, with their buttons.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"

// One playable character.
struct CharaData {
  CharaData(std::string name, std::string iconPath, std::string prefabPath, std::string animePath,
            std::string type, float cameraNear, int price, std::string key, bool isHuman);

  std::string _name;        // in the language current when the row was built
  std::string _iconPath;    // shop button icon
  std::string _prefabPath;  // model template; stored under "startModel" when chosen
  std::string _animePath;   // walking clip of the home scene; stored under "WalkMotionPath"
  std::string _type;        // "girl", "boy" or the character's own word
  float _cameraNear = 0.7f;
  int _price = 0;    // 0 or less: owned from the start
  std::string _key;  // purchase flag "purchasedChara" + _key
  engine::Ref<engine::Object> _btn, _iconLock;
  bool _isHuman = false;
};

// One outfit: a whole student model and the tint of its colour material.
struct ClothData {
  // A row built without a colour-material name stays white whatever colour is passed.
  ClothData(std::string fbxPath, std::string name, std::string imgPath,
            std::optional<std::string> colorMateName, engine::Color color, int price, std::string key,
            bool isSchoolUniform);

  std::string _fbxPath;
  std::string _name;
  // Absent: the outfit is not tinted. Its text is never read, only whether there is one.
  std::optional<std::string> _colorMateName;
  engine::Color _color{1, 1, 1, 1};
  std::string _imgPath;  // an image, or a folder ending in "/" that the shop completes with the row number
  int _price = 0;
  std::string _key;  // purchase flag "purchasedCloth" + _key
  engine::Ref<engine::Object> _btn, _iconLock;
  bool _isSchoolUniform = false;
};

// One hair colour.
struct HairData {
  HairData(engine::Color color, std::string name, int price, std::string key);

  engine::Color _color;  // may be 0 and may exceed 1
  std::string _name;
  int _price = 0;
  std::string _key;  // a colour word; purchase flag "purchasedHair" + _key, shared by all students
  engine::Ref<engine::Object> _btn, _iconLock;
};

// One wearable item (or the row that takes the item off).
struct ItemData {
  ItemData(std::optional<std::string> prefabPath, std::optional<std::string> imgPath, std::string name,
           int price, std::string key, std::optional<std::string> equipKey, bool isColorSetting);

  std::optional<std::string> _prefabPath;  // absent for the row without an item
  std::optional<std::string> _imgPath;
  std::string _name;
  int _price = 0;
  std::string _key;                      // purchase flag "purchasedItem_" + _key
  std::optional<std::string> _equipKey;  // "equipBack" or "equipLeftArm"
  engine::Ref<engine::Object> _btn, _iconLock;
  bool _isColorSetting = false;  // sells the colour customisation of the item
};

using CharaDataArray = std::vector<std::shared_ptr<CharaData>>;
using ClothDataArray = std::vector<std::shared_ptr<ClothData>>;
using HairDataArray = std::vector<std::shared_ptr<HairData>>;
using ItemDataArray = std::vector<std::shared_ptr<ItemData>>;

namespace Data {

// File names of the animal models; tells animal models from human ones.
extern const std::vector<std::string> _animalPrefabNames;

inline HairDataArray _hairDataArray_vaz, _hairDataArray_roraru, _hairDataArray_zezive, _hairDataArray_zadaza;
// The hair list the hair shop shows; a run leaves it on the rows it was given.
inline HairDataArray _hairDataArray;
inline ItemDataArray _itemDataArray;

// The students' model and animation folders.
inline std::string _VazPrefabP = "Students/Vaz/Models/";
inline std::string _ZadazaPrefabP = "Students/Zadaza/Models/";
inline std::string _RoraruPrefabP = "Students/Roraru/Models/";
inline std::string _ZezivePrefabP = "Students/Zezive/Models/";
inline std::string _VazAnimeP = "Students/Vaz/Animations/";
inline std::string _ZadazaAnimeP = "Students/Zadaza/Animations/";
inline std::string _RoraruAnimeP = "Students/Roraru/Animations/";
inline std::string _ZeziveAnimeP = "Students/Zezive/Animations/";

// Clothing of Zadaza, Roraru, Zezive and Vaz.
inline ClothDataArray _clothDataArray_man, _clothDataArray_girl2, _clothDataArray_girl3, _clothDataArray_vaz;
// Prefix of the animal character names in the current language.
inline std::string _preNameSchool = "スクール";
inline CharaDataArray _editCharaDataArray;
// Item template path to the stored-settings key of its equipment slot.
inline std::map<std::string, std::string> _equipKeyMap;
// Colours for the random hair of non-player students.
inline std::vector<engine::Color> _hairColors;

// Character indices of the four students, the only characters with clothing and hair lists.
constexpr int kVazIndex = 0, kZadazaIndex = 2, kRoraruIndex = 4, kZeziveIndex = 6;

// Rebuilds every catalogue row in the current language.
void UpdateData();

// The clothing table of a character index; null for characters without clothes.
const ClothDataArray* ClothTableOf(int charaIndex);
// The hair list of a character index; null for characters without hair colours.
const HairDataArray* HairTableOf(int charaIndex);

}  // namespace Data

namespace Com {

// The 29 animal display names in the current language.
std::vector<std::string> GetAnimalNames();

}  // namespace Com
