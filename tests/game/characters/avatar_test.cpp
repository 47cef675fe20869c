// The avatar comes back after a restart as it was dressed: outfit, outfit colour, hair colour and
// the worn item; a stored outfit that names nothing gives the default avatar.
#include "engine/store/store.h"
#include "game/characters/avatar.h"
#include "game/shell/templates.h"
#include "game/characters/chara.h"
#include "game/characters/equipment.h"
#include "game/shell/stored_settings.h"
#include "tests/game/characters/chara_fixture.h"

namespace {

using namespace chara_testing;

constexpr const char* kDefault = "Students/Vaz/Models/f02_blazer_000_l";

class AvatarTest : public CharaTest {
 protected:
  // A new process: the store read again from its file, no objects, a new scene's Com.
  void Restart() {
    // Objects are destroyed and flushed first, while the store is still open. The store is then
    // closed and read again from the same save.db, so the outfit found afterwards comes from the
    // file and not from live objects.
    engine::DestroyAllObjects();
    engine::FlushDestroyed();
    engine::store::Close();
    engine::store::Open(dir_.path / "save.db");
    // These statics outlive the destroyed objects, so they are replaced by hand. The new component
    // starts with its own flags, which is why _isHuman has to be set again.
    Com::_chara = nullptr;
    Com::_this = engine::CreateObject("Main")->Add<Com::Component>();
    Com::_this->_isHuman = true;
    Data::UpdateData();
  }
  // Gives the row index that ChangeAvatar takes, or -1 for an unknown key. Keys are unique within
  // the table, so the first match is the one meant.
  static int RowOf(const std::string& key) {
    for (size_t i = 0; i < Data::_clothDataArray_vaz.size(); ++i)
      if (Data::_clothDataArray_vaz[i]->_key == key) return int(i);
    return -1;
  }
};

TEST_F(AvatarTest, TheDressedAvatarComesBackAfterARestart) {
  Com::_chara = Com::loadAvatarCloth(kDefault, {});
  const int red = RowOf("f02_cloth_leotard_red");
  ASSERT_GE(red, 0);
  Com::ChangeAvatar(red, false, nullptr);
  const engine::Color hair{0.2f, 0.9f, 0.3f, 1};
  Chara::SaveHairColor(hair);
  Com::Equip("Prefab/AngelWing_White", Com::_chara, true);

  Restart();
  auto home = engine::CreateObject("EditRoot");
  // The default is passed again on purpose: the name checked below must be the leotard's, so the
  // stored outfit has to win over the fallback.
  Com::_chara = Com::loadAvatarCloth(kDefault, home);
  ASSERT_TRUE(Com::_chara);
  EXPECT_NE(Com::_chara->name().find("f02_leotard_00_l"), std::string::npos);
  EXPECT_TRUE(Com::_this->_isVaz);
  EXPECT_EQ(MaterialOf(Com::_chara, "f02_leotard_00_l_c")->color, engine::Color(1, 0.4f, 0.4f, 1));
  EXPECT_EQ(MaterialOf(Com::_chara, "f02_hair_00")->color, hair);
  Com::EquipAll();
  // Indexing the map with [] gives an empty reference when the slot was not filled, so the
  // assertion below fails cleanly instead of at() throwing.
  auto wing = Com::_this->_nowEquipPartMap["equipBack"];
  ASSERT_TRUE(wing);
  EXPECT_EQ(wing->parent()->name(), "Spine2");
}

TEST_F(AvatarTest, AStoredOutfitThatNamesNothingGivesTheDefault) {
  struct Case {
    const char* stored;  // null: nothing stored
    std::optional<std::string_view> force;
  };
  // The last case differs from the others: its stored outfit does exist, but an empty forced path
  // is passed over it, and the result must still be the blazer.
  const Case cases[] = {{nullptr, std::nullopt},
                        {"", std::nullopt},
                        {"Students/Vaz/Models/f02_gone_99_l", std::nullopt},
                        {"Students/Vaz/Models/f02_leotard_00_l", std::string_view("")}};
  for (const auto& c : cases) {
    // The cases share one store, so the outfit saved by the previous case must go first; otherwise
    // the null case would not start with nothing stored.
    Com::DeleteClothSave();
    if (c.stored) Com::saveAvatarCloth(c.stored, {1, 1, 1, 1});
    auto m = Com::loadAvatarCloth(kDefault, {}, c.force);
    ASSERT_TRUE(m) << (c.stored ? c.stored : "(none)");
    EXPECT_NE(m->name().find("f02_blazer_000_l"), std::string::npos) << (c.stored ? c.stored : "(none)");
  }
}

TEST_F(AvatarTest, TheStoredOutfitAlphaIsIgnoredAndAnimalsClearTheStudentFlags) {
  Com::SaveAvatarClothColor({0.5f, 0.6f, 0.7f, 0.3f});
  EXPECT_EQ(Com::LoadAvatarClothColor(), engine::Color(0.5f, 0.6f, 0.7f, 1));
  Com::loadAvatarCloth(kDefault, {}, std::string_view("Animal/Prefabs/panda"));
  EXPECT_FALSE(Com::_this->_isVaz || Com::_this->_isRoraru || Com::_this->_isVadude || Com::_this->_isZadaza);
}

TEST_F(AvatarTest, ASwapKeepsThePlaceOfTheHomeAvatar) {
  Com::_screen_rate_diff = 1.5f;
  Com::_chara = Com::loadAvatarCloth(kDefault, {});
  Com::InitHuman(Com::_chara, {}, "walk");
  EXPECT_EQ(Com::_chara->local_position(), engine::Vec3(-6, -4.5f, 0));
  // ChangeAvatar puts a new model into Com::_chara, so the checks below read the replacement: it
  // must stand at the place InitHuman gave the old one.
  Com::ChangeAvatar(RowOf("f02_cloth_leotard_white"), false, nullptr);
  EXPECT_EQ(Com::_chara->local_position(), engine::Vec3(-6, -4.5f, 0));
  EXPECT_EQ(Com::_chara->local_scale(), engine::Vec3(4));
  EXPECT_FALSE(Com::_chara->Get<engine::Animator>());
  // The rate is static and would carry over into later tests. The checks above are all EXPECTs,
  // which do not leave the test, so a failed one still reaches this line.
  Com::_screen_rate_diff = 1;
}

}  // namespace
