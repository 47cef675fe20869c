// The catalogue as data, one row a line, in both languages. data.cpp turns them into rows of the
// current language.
#pragma once

#include <span>

namespace catalogue {

struct Tint {
  float r = 1, g = 1, b = 1;
};

// Which student folder a path starts from.
enum class Folder {
  None,
  VazModels,
  ZadazaModels,
  RoraruModels,
  ZeziveModels,
  VazAnime,
  ZadazaAnime,
  RoraruAnime,
  ZeziveAnime
};

struct CharaRow {
  const char* key;
  const char* jp;
  const char* en;
  bool prefixed;  // the name follows the school prefix ("School Penguin")
  const char* icon;
  Folder modelFolder;
  const char* model;
  Folder animeFolder;
  const char* anime;
  const char* type;
  float cameraNear;
  int price;
  bool human;
};

struct ClothRow {
  const char* file;  // model file name in the student's model folder
  const char* key;
  const char* en;
  const char* jp;
  int price;
  Tint tint;
  bool schoolUniform;
  const char* image;      // Vaz's rows name their own image; the others use the table's folder
  const char* colorMate;  // the colour-material name every row passes ("" in all but two)
};

struct HairRow {
  const char* key;
  const char* en;
  const char* jp;
  Tint color;
};

struct ItemRow {
  const char* prefab;  // null: the row without an item
  const char* image;
  const char* en;
  const char* jp;
  int price;
  const char* key;
  const char* equipKey;  // null: no slot
  bool colorSetting;
};

struct AnimalName {
  const char* jp;
  const char* en;
};

std::span<const CharaRow> Characters();
std::span<const ClothRow> ZadazaClothes();
std::span<const ClothRow> RoraruClothes();
std::span<const ClothRow> ZeziveClothes();
std::span<const ClothRow> VazClothes();
std::span<const HairRow> VazHair();
std::span<const HairRow> RoraruHair();
std::span<const HairRow> ZeziveHair();
std::span<const HairRow> ZadazaHair();
std::span<const ItemRow> Items();
std::span<const AnimalName> AnimalNames();

}  // namespace catalogue
