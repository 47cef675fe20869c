/*
 * Builds the shop and character catalogue in memory from the constant tables of the catalogue
 * namespace. UpdateData drives everything: it runs the builders, which pick each row's text in the
 * current language, put folder and file together into paths, and store the finished rows in the
 * globals of namespace Data. Names are fixed at that moment, so a change of language reaches the
 * rows only when UpdateData runs again. ClothTableOf and HairTableOf then lead from a character
 * index to that student's list.
 */
#include "game/characters/data.h"

#include <string_view>

#include "game/characters/catalogue_tables.h"
#include "game/shell/com.h"
#include "game/shell/lang.h"

CharaData::CharaData(std::string name, std::string iconPath, std::string prefabPath, std::string animePath,
                     std::string type, float cameraNear, int price, std::string key, bool isHuman)
    : _name(std::move(name)),
      _iconPath(std::move(iconPath)),
      _prefabPath(std::move(prefabPath)),
      _animePath(std::move(animePath)),
      _type(std::move(type)),
      _cameraNear(cameraNear),
      _price(price),
      _key(std::move(key)),
      _isHuman(isHuman) {}

ClothData::ClothData(std::string fbxPath, std::string name, std::string imgPath,
                     std::optional<std::string> colorMateName, engine::Color color, int price,
                     std::string key, bool isSchoolUniform)
    : _fbxPath(std::move(fbxPath)),
      _name(std::move(name)),
      _imgPath(std::move(imgPath)),
      _price(price),
      _key(std::move(key)),
      _isSchoolUniform(isSchoolUniform) {
  // The colour counts only together with a material name; without one _color keeps its default. An
  // empty string is still a name, so the rows from BuildClothes, which pass "" at the least, do
  // keep their tint.
  if (colorMateName) {
    _colorMateName = std::move(colorMateName);
    _color = color;
  }
}

HairData::HairData(engine::Color color, std::string name, int price, std::string key)
    : _color(color), _name(std::move(name)), _price(price), _key(std::move(key)) {}

ItemData::ItemData(std::optional<std::string> prefabPath, std::optional<std::string> imgPath,
                   std::string name, int price, std::string key, std::optional<std::string> equipKey,
                   bool isColorSetting)
    : _prefabPath(std::move(prefabPath)),
      _imgPath(std::move(imgPath)),
      _name(std::move(name)),
      _price(price),
      _key(std::move(key)),
      _equipKey(std::move(equipKey)),
      _isColorSetting(isColorSetting) {}

namespace Data {

const std::vector<std::string> _animalPrefabNames = {
    "bear",          "box_turtle", "camel",     "cape_buffalo", "cattle", "chick",           "chicken",
    "comodo_dragon", "crocodile",  "deer_male", "goat",         "horse",  "indian_elephant", "leopard",
    "penguin",       "pig",        "rabbit",    "rhinoceros",   "sheep",  "swan_goose",      "tiger",
    "tucano_bird",   "wild_boar",  "wolf",      "zebra",        "hipo",   "racoon",          "giraffe",
    "panda"};

namespace {

// How many rows at the end of each student's hair list stay out of the random hair of non-player
// students: Vaz's white and black, Roraru's and Zezive's gray, white and black.
constexpr int kVazHairLeftOut = 2, kRoraruHairLeftOut = 3, kZeziveHairLeftOut = 3, kZadazaHairLeftOut = 0;

// The shop image that stands for an outfit without its own.
constexpr const char* kImageFolderZadaza = "Img/ClothZadaza/";
constexpr const char* kImageFolderRoraru = "Img/ClothRoraru/";
constexpr const char* kImageFolderZezive = "Img/ClothZezive/";

using Lang::Say;

// Returns a reference, so the empty path for Folder::None has to be a static that outlives the
// call. With None the row's own text stands as the whole path.
const std::string& FolderPath(catalogue::Folder f) {
  static const std::string kNone;
  switch (f) {
    case catalogue::Folder::VazModels:
      return _VazPrefabP;
    case catalogue::Folder::ZadazaModels:
      return _ZadazaPrefabP;
    case catalogue::Folder::RoraruModels:
      return _RoraruPrefabP;
    case catalogue::Folder::ZeziveModels:
      return _ZezivePrefabP;
    case catalogue::Folder::VazAnime:
      return _VazAnimeP;
    case catalogue::Folder::ZadazaAnime:
      return _ZadazaAnimeP;
    case catalogue::Folder::RoraruAnime:
      return _RoraruAnimeP;
    case catalogue::Folder::ZeziveAnime:
      return _ZeziveAnimeP;
    case catalogue::Folder::None:
      break;
  }
  return kNone;
}

// The tables carry no alpha; every colour built from them is opaque.
engine::Color ColorOf(catalogue::Tint t) { return {t.r, t.g, t.b, 1}; }

// Keeps null apart from an empty text. The check must come first, since constructing a std::string
// from a null pointer is undefined.
std::optional<std::string> Maybe(const char* s) {
  if (!s) return std::nullopt;
  return std::string(s);
}

ItemDataArray BuildItems() {
  ItemDataArray rows;
  for (const auto& r : catalogue::Items())
    rows.push_back(std::make_shared<ItemData>(Maybe(r.prefab), Maybe(r.image), Say(r.jp, r.en), r.price,
                                              r.key, Maybe(r.equipKey), r.colorSetting));
  return rows;
}

void FillEquipKeyMap(const ItemDataArray& items) {
  // Rows without a prefab or without a slot get no entry. The map isn't cleared between runs: its
  // keys are prefab paths, which don't depend on the language, so a rebuild writes the same
  // entries again.
  for (const auto& item : items)
    if (item->_prefabPath && item->_equipKey) _equipKeyMap[*item->_prefabPath] = *item->_equipKey;
}

// Prices come from the position, not from the table: row 0 is free and each later one costs 100.
// Moving another colour to the top of a table therefore makes that one free.
HairDataArray BuildHair(std::span<const catalogue::HairRow> table) {
  constexpr int kFreeRow = 0, kHairPrice = 100;
  HairDataArray rows;
  for (size_t i = 0; i < table.size(); ++i) {
    const auto& r = table[i];
    rows.push_back(std::make_shared<HairData>(ColorOf(r.color), Say(r.jp, r.en),
                                              int(i) == kFreeRow ? 0 : kHairPrice, r.key));
  }
  return rows;
}

void AddHairColors(const HairDataArray& rows, int leftOut) {
  // The size is cast to int before the subtraction, so a list shorter than leftOut gives a
  // negative bound and adds nothing; unsigned arithmetic would wrap round. With 10 rows and
  // leftOut 3, rows 0 to 6 are added.
  for (int i = 0; i < int(rows.size()) - leftOut; ++i) _hairColors.push_back(rows[i]->_color);
}

// A given imageFolder becomes the image path of every row in the table; null lets each row use its
// own image.
ClothDataArray BuildClothes(std::span<const catalogue::ClothRow> table, const std::string& modelFolder,
                            const char* imageFolder) {
  ClothDataArray rows;
  rows.reserve(table.size());
  for (const auto& r : table)
    rows.push_back(std::make_shared<ClothData>(modelFolder + r.file, Say(r.jp, r.en),
                                               imageFolder ? imageFolder : r.image, std::string(r.colorMate),
                                               ColorOf(r.tint), r.price, r.key, r.schoolUniform));
  return rows;
}

CharaDataArray BuildCharacters() {
  CharaDataArray rows;
  for (const auto& r : catalogue::Characters()) {
    std::string name = Say(r.jp, r.en);
    // The prefix brings its own spacing: "School " + "Penguin" gives "School Penguin", while the
    // Japanese one joins without a space.
    if (r.prefixed) name = _preNameSchool + name;
    rows.push_back(std::make_shared<CharaData>(name, r.icon, FolderPath(r.modelFolder) + r.model,
                                               FolderPath(r.animeFolder) + r.anime, r.type, r.cameraNear,
                                               r.price, r.key, r.human));
  }
  return rows;
}

}  // namespace

void UpdateData() {
  // Must be set before BuildCharacters, which puts it in front of the prefixed names.
  _preNameSchool = Say("スクール", "School ");

  _itemDataArray = BuildItems();
  FillEquipKeyMap(_itemDataArray);

  // AddHairColors only appends, so without this reset a second run would hold each colour twice.
  _hairColors = {};
  _hairDataArray_vaz = BuildHair(catalogue::VazHair());
  _hairDataArray_roraru = BuildHair(catalogue::RoraruHair());
  _hairDataArray_zezive = BuildHair(catalogue::ZeziveHair());
  _hairDataArray_zadaza = BuildHair(catalogue::ZadazaHair());
  AddHairColors(_hairDataArray_vaz, kVazHairLeftOut);
  AddHairColors(_hairDataArray_roraru, kRoraruHairLeftOut);
  AddHairColors(_hairDataArray_zezive, kZeziveHairLeftOut);
  AddHairColors(_hairDataArray_zadaza, kZadazaHairLeftOut);

  _clothDataArray_man = BuildClothes(catalogue::ZadazaClothes(), _ZadazaPrefabP, kImageFolderZadaza);
  _clothDataArray_girl2 = BuildClothes(catalogue::RoraruClothes(), _RoraruPrefabP, kImageFolderRoraru);
  _clothDataArray_girl3 = BuildClothes(catalogue::ZeziveClothes(), _ZezivePrefabP, kImageFolderZezive);
  _clothDataArray_vaz = BuildClothes(catalogue::VazClothes(), _VazPrefabP, nullptr);

  _editCharaDataArray = BuildCharacters();
}

// The pointer leads to the global list itself, so it stays valid across UpdateData, though the
// rows behind it are replaced. Null means the index has no outfit list; check for it before
// passing the result to ChangeAvatar, where null stands for Vaz's table.
const ClothDataArray* ClothTableOf(int charaIndex) {
  switch (charaIndex) {
    case kVazIndex:
      return &_clothDataArray_vaz;
    case kZadazaIndex:
      return &_clothDataArray_man;
    case kRoraruIndex:
      return &_clothDataArray_girl2;
    case kZeziveIndex:
      return &_clothDataArray_girl3;
    default:
      return nullptr;
  }
}

const HairDataArray* HairTableOf(int charaIndex) {
  switch (charaIndex) {
    case kVazIndex:
      return &_hairDataArray_vaz;
    case kZadazaIndex:
      return &_hairDataArray_zadaza;
    case kRoraruIndex:
      return &_hairDataArray_roraru;
    case kZeziveIndex:
      return &_hairDataArray_zezive;
    default:
      return nullptr;
  }
}

}  // namespace Data

namespace Com {

// Builds a new list on each call, so these names follow the language at once, without UpdateData.
std::vector<std::string> GetAnimalNames() {
  std::vector<std::string> names;
  for (const auto& n : catalogue::AnimalNames()) names.push_back(_isEn ? n.en : n.jp);
  return names;
}

}  // namespace Com
