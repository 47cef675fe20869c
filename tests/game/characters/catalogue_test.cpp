// The catalogue: names in the language of the run, rows shared across runs, and the shape of the
// tables that stored purchase flags and the shops rely on.
#include <set>

#include "game/characters/data.h"
#include "game/home/edit_manager.h"
#include "game/shell/stored_settings.h"
#include "tests/game/characters/chara_fixture.h"

namespace {

using chara_testing::CharaTest;

TEST_F(CharaTest, EveryKindOfRowTakesTheLanguageOfItsRun) {
  struct Case {
    bool en;
    const char *penguin, *panda, *blazerRed, *vazHair, *noItem, *leopard;
  };
  const Case cases[] = {
      {true, "School Penguin", "Panda", "Blazer:Red", "Normal(Blue hair)", "No item", "Leopard"},
      {false, "スクールペンギン", "パンダ", "ブレザー：赤", "ノーマル（青髪）", "アイテム無し", "ヒョウ"},
  };
  for (const auto& c : cases) {
    // The language must be set before UpdateData, because the names are chosen while the tables
    // are built; changing it afterwards would need another run.
    Com::_isEn = c.en;
    Data::UpdateData();
    EXPECT_EQ(Data::_editCharaDataArray[1]->_name, c.penguin);
    EXPECT_EQ(Data::_editCharaDataArray[37]->_name, c.panda);
    EXPECT_EQ(Data::_clothDataArray_man[1]->_name, c.blazerRed);
    EXPECT_EQ(Data::_hairDataArray_vaz[0]->_name, c.vazHair);
    EXPECT_EQ(Data::_itemDataArray[0]->_name, c.noItem);
    const auto animals = Com::GetAnimalNames();
    // The count is asserted first because a shorter list would make the index below run past its
    // end.
    ASSERT_EQ(animals.size(), 29u);
    EXPECT_EQ(animals[6], c.leopard);
    for (const auto& a : animals) EXPECT_FALSE(a.empty());
  }
}

TEST_F(CharaTest, ARunLeavesRowsHeldByAListAliveWithTheirButtons) {
  // Copies the list, not the rows: both lists share the same row objects until the next run. The
  // copy then keeps the old rows alive, as the home scene's list must be able to do.
  const ClothDataArray held = Data::_clothDataArray_vaz;
  auto button = engine::CreateObject("ClothBtn");
  held[0]->_btn = button;
  // With the run in SetUp this makes three, so a table that was appended to instead of rebuilt
  // would show in the size below.
  Data::UpdateData();
  Data::UpdateData();
  ASSERT_EQ(Data::_clothDataArray_vaz.size(), held.size());
  // The new row is another object with the same content. The button stays with the held row and is
  // not carried over, so a list on screen must keep using the rows it was built from.
  EXPECT_NE(Data::_clothDataArray_vaz[0].get(), held[0].get());
  EXPECT_EQ(Data::_clothDataArray_vaz[0]->_fbxPath, held[0]->_fbxPath);
  EXPECT_FALSE(Data::_clothDataArray_vaz[0]->_btn);
  EXPECT_EQ(held[0]->_btn, button);
  // The equipment slots are written again, never doubled.
  EXPECT_EQ(Data::_equipKeyMap.size(), 5u);
  EXPECT_EQ(Data::_equipKeyMap.at("Prefab/Wansyou"), "equipLeftArm");
  EXPECT_EQ(Data::_equipKeyMap.at("Prefab/AngelWing_Black"), "equipBack");
}

TEST_F(CharaTest, ClothingTablesHaveTheirRowsFreeRowsAndUniforms) {
  struct Case {
    const ClothDataArray* table;
    size_t rows;
    int uniforms;
    const char* folder;
  };
  // Each line gives the table, its row count, its school uniforms and the start that its model
  // paths share. A row added to the catalogue changes these numbers, and the row indexes used
  // elsewhere depend on the order.
  const Case cases[] = {{&Data::_clothDataArray_man, 52, 17, "Students/Zadaza/Models/m01_"},
                        {&Data::_clothDataArray_girl2, 59, 11, "Students/Roraru/Models/f01_"},
                        {&Data::_clothDataArray_girl3, 56, 11, "Students/Zezive/Models/f05_"},
                        {&Data::_clothDataArray_vaz, 60, 11, "Students/Vaz/Models/f02_"}};
  // Declared outside the loop so that it spans the four tables: a key used once for a man and once
  // for a girl is caught too, since buying one outfit would mark both.
  std::set<std::string> keys;
  int tinted = 0;
  for (const auto& c : cases) {
    ASSERT_EQ(c.table->size(), c.rows);
    int free = 0, uniforms = 0;
    for (const auto& row : *c.table) {
      EXPECT_EQ(row->_fbxPath.rfind(c.folder, 0), 0u) << row->_fbxPath;
      EXPECT_TRUE(keys.insert(row->_key).second) << "purchase flag shared: " << row->_key;
      // Must be an assertion, because the next line reads the optional. A present but empty name
      // is allowed here and means something else than no name, as the ClothData test below shows.
      ASSERT_TRUE(row->_colorMateName.has_value()) << row->_key;
      tinted += !row->_colorMateName->empty();
      free += row->_price <= 0;
      uniforms += row->_isSchoolUniform;
      EXPECT_EQ(row->_color.a, 1);
    }
    // Row 0 is one of the two free rows; the other may stand elsewhere in the table. A price of
    // zero or below counts as free.
    EXPECT_EQ(free, 2);
    EXPECT_EQ(uniforms, c.uniforms);
    EXPECT_EQ((*c.table)[0]->_price, 0);
  }
  // Counted over all 227 rows of the four tables (52 + 59 + 56 + 60): just two name a colour
  // material of their own, the others leave the name empty.
  EXPECT_EQ(tinted, 2);
  // Tints above 1 brighten the texture; they are kept as they are.
  EXPECT_EQ(Data::_clothDataArray_man[7]->_color, engine::Color(2.3f, 2.3f, 2.3f, 1));
  EXPECT_EQ(Data::_clothDataArray_vaz[26]->_color, engine::Color(1, 0, 0, 1));
  // A path ending in a slash is a folder, and the row index completes it: row 0 here asks for
  // Img/ClothRoraru/0. The first Vaz row names its picture directly and gets no number.
  EXPECT_EQ(Data::_clothDataArray_girl2[0]->_imgPath, "Img/ClothRoraru/");
  EXPECT_EQ(Data::_clothDataArray_vaz[0]->_imgPath, "Img/ClothVaz/ClothBlazorVaz_normal");
}

TEST_F(CharaTest, AnOutfitWithoutAColourMaterialStaysWhite) {
  const engine::Color red{1, 0.4f, 0.4f, 1};
  // Without a material name the red passed in is dropped for white. An empty name, in the last
  // check, counts as a name and keeps the red, so nullopt and an empty string must not be swapped
  // in the tables.
  EXPECT_EQ(ClothData("p", "n", "i", std::nullopt, red, 0, "k", false)._color, engine::Color(1, 1, 1, 1));
  EXPECT_FALSE(ClothData("p", "n", "i", std::nullopt, red, 0, "k", false)._colorMateName);
  EXPECT_EQ(ClothData("p", "n", "i", std::string(), red, 0, "k", false)._color, red);
}

TEST_F(CharaTest, RandomHairDrawsFromFortyColoursOfTheFourLists) {
  // The forty are 10 + 9 + 9 + 12. Vaz fills 0 to 9, Roraru 10 to 18, Zezive 19 to 27 and Zadaza
  // 28 to 39, so the first three lists, of twelve rows each, give only part of their colours. The
  // checks below pin where each part begins.
  ASSERT_EQ(Data::_hairColors.size(), 40u);
  EXPECT_EQ(Data::_hairColors[0], Data::_hairDataArray_vaz[0]->_color);
  EXPECT_EQ(Data::_hairColors[9], Data::_hairDataArray_vaz[9]->_color);
  EXPECT_EQ(Data::_hairColors[10], Data::_hairDataArray_roraru[0]->_color);
  EXPECT_EQ(Data::_hairColors[19], Data::_hairDataArray_zezive[0]->_color);
  EXPECT_EQ(Data::_hairColors[28], Data::_hairDataArray_zadaza[0]->_color);
  EXPECT_EQ(Data::_hairColors[39], Data::_hairDataArray_zadaza[11]->_color);
  for (const auto* list : {&Data::_hairDataArray_vaz, &Data::_hairDataArray_roraru,
                           &Data::_hairDataArray_zezive, &Data::_hairDataArray_zadaza}) {
    ASSERT_EQ(list->size(), 12u);
    EXPECT_EQ((*list)[0]->_price, 0);
    // The loop starts at 1 because the first colour of each list is free; the other eleven cost
    // the same.
    for (size_t i = 1; i < list->size(); ++i) EXPECT_EQ((*list)[i]->_price, 100);
  }
  // Far above 1 in each channel and not clamped, like the bright outfit tints.
  EXPECT_EQ(Data::_hairDataArray_zezive[10]->_color, engine::Color(100, 100, 100, 1));
}

TEST_F(CharaTest, OnlyTheFourStudentsHaveWardrobes) {
  // The argument is an index into _editCharaDataArray: 0, 2, 4 and 6 have tables, and the tested
  // rows between and beyond them give null. Callers must check the result before using it.
  EXPECT_EQ(Data::ClothTableOf(0), &Data::_clothDataArray_vaz);
  EXPECT_EQ(Data::ClothTableOf(2), &Data::_clothDataArray_man);
  EXPECT_EQ(Data::ClothTableOf(4), &Data::_clothDataArray_girl2);
  EXPECT_EQ(Data::ClothTableOf(6), &Data::_clothDataArray_girl3);
  EXPECT_EQ(Data::HairTableOf(2), &Data::_hairDataArray_zadaza);
  for (int i : {1, 3, 5, 31, 37}) {
    EXPECT_EQ(Data::ClothTableOf(i), nullptr);
    EXPECT_EQ(Data::HairTableOf(i), nullptr);
  }
  // The home scene's wardrobe follows the catalogue's run, and is none for the others.
  EditManager::UpdateClothData(4);
  ASSERT_TRUE(EditManager::_nowClothDataArray);
  EXPECT_EQ(EditManager::_nowClothDataArray->front()->_key, "f01_cloth_blazer");
  // Called after index 4 so that a wardrobe is already set: moving to a character without one has
  // to clear it, not leave the previous student's clothes in place.
  EditManager::UpdateClothData(5);
  EXPECT_FALSE(EditManager::_nowClothDataArray);
  // Asserted before rows are read by number; the highest valid index is 37.
  ASSERT_EQ(Data::_editCharaDataArray.size(), 38u);
  EXPECT_EQ(Data::_editCharaDataArray[0]->_prefabPath, "Students/Vaz/Models/f02_blazer_000_l");
  EXPECT_EQ(Data::_editCharaDataArray[31]->_animePath, "Students/Zadaza/Animations/m01@walk_00");
  // Item row 0 takes the item off: it names no template, no image and no slot.
  const auto& none = *Data::_itemDataArray[0];
  EXPECT_FALSE(none._prefabPath || none._imgPath || none._equipKey);
  EXPECT_EQ(none._key, "");
}

}  // namespace
