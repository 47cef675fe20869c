// The shop's press and purchase, shared by its four lists, and the outfit pictures.
#include <gtest/gtest.h>

#include <memory>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "game/home/home_buttons.h"
#include "game/home/shop_row.h"
#include "game/home/shop_wardrobe.h"
#include "game/shell/stored_settings.h"
#include "tests/engine/platform/temp_dir.h"

namespace {

struct Row {
  std::string _name;
  int _price = 0;
  std::string _key;
  engine::Ref<engine::Object> _btn, _iconLock;
};

class ShopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::store::Open(dir_.path / "save.db");
    engine::ClearPhaseHooks();
    engine::InstallSceneAndTweenHooks();
    rows_ = {{"school girl", 0, "vaz"}, {"penguin", 100, "penguin"}, {"tiger", 800, "tiger"}};
    form_->name = "ScrollTest";
    form_->count = int(rows_.size());
    form_->prefix = "purchasedChara";
    form_->row = [this](int i) { return Shop::ViewOf(rows_[size_t(i)]); };
    form_->apply = [this](int i) { applied_.push_back(i); };
    form_->appliedText = [](int) { return std::string("applied"); };
  }
  void TearDown() override {
    engine::DestroyAllObjects();
    engine::FlushDestroyed();
    engine::store::Close();
  }

  TempDir dir_;
  std::vector<Row> rows_;
  std::shared_ptr<Shop::ListForm> form_ = std::make_shared<Shop::ListForm>();
  std::vector<int> applied_;
};

TEST_F(ShopTest, PressAppliesOwnedRowsAndNeverChargesOnThePress) {
  struct Case {
    int row;
    bool flagged;
    int coins;
    bool applies;
  };
  for (Case c : {Case{0, false, 0, true},     // row 0 is the free default, flag or not
                 Case{1, true, 0, true},      // bought before
                 Case{1, false, 99, false},   // one coin short: the shortfall is offered a video
                 Case{1, false, 100, false},  // enough: the unlock question waits for its answer
                 Case{2, false, 500, false}}) {
    SCOPED_TRACE(c.row);
    auto& s = Com::Storage();
    s.DeleteAll();
    s.SetInt("coin", c.coins);
    if (c.flagged) s.SetBool("purchasedChara" + rows_[size_t(c.row)]._key, true);
    applied_.clear();
    Shop::Press(form_, c.row);
    EXPECT_EQ(applied_.size(), c.applies ? 1u : 0u);
    EXPECT_EQ(s.GetInt("coin"), c.coins);
  }
}

// The coins and the purchase reach the disk in one commit: quitting right after can never keep the
// payment and lose the item.
TEST_F(ShopTest, PurchaseChargesAndStoresTheRowTogether) {
  auto& s = Com::Storage();
  s.SetInt("coin", 500);
  s.Save();
  auto cell = engine::CreateObject("Cell");
  rows_[1]._btn = cell;
  rows_[1]._iconLock = engine::CreateObject("Lock", cell);
  Shop::Purchase(*form_, 1);
  EXPECT_EQ(applied_, std::vector<int>{1});
  EXPECT_EQ(s.GetInt("coin"), 400);
  EXPECT_TRUE(s.GetBool("purchasedChara" + rows_[1]._key));
  EXPECT_FALSE(s.HasPending());
  EXPECT_FALSE(rows_[1]._iconLock->active_self());

  applied_.clear();
  Shop::Press(form_, 1);  // now owned: applied, no charge
  EXPECT_EQ(applied_, std::vector<int>{1});
  EXPECT_EQ(s.GetInt("coin"), 400);
}

// The home screen opens step by step: the character, quest and reward locks after the first game, the
// play modes and outfits after the second, the hair colours after the third.
TEST_F(ShopTest, LocksOpenAfterTheirNumberOfGames) {
  const char* overlays[] = {"LockCharactor", "LockQuest", "LockReward", "LockMode", "LockCloth", "LockHair"};
  std::vector<engine::Ref<engine::Object>> shown;
  for (const char* name : overlays) shown.push_back(engine::CreateObject(name));
  struct Case {
    int plays;
    int open;  // how many of the overlays above are open, in their order
  };
  for (Case c : {Case{0, 0}, Case{1, 3}, Case{2, 5}, Case{3, 6}, Case{40, 6}}) {
    SCOPED_TRACE(c.plays);
    for (auto& m : shown) m->SetActive(true);
    HomeLocks::Apply(c.plays);
    for (int i = 0; i < 6; ++i) EXPECT_EQ(shown[size_t(i)]->active_self(), i >= c.open) << overlays[i];
  }
  EXPECT_FALSE(HomeLocks::IsOpen("LockUnknown", 100));
}

TEST(OutfitPictureTest, StudentsBeyondVazTakeTheirNumberedPictures) {
  struct Case {
    int chara, row;
    std::string own, expected;
  };
  for (const Case& c :
       {Case{4, 0, "", "Img/ClothRoraru/0"}, Case{4, 12, "x", "Img/ClothRoraru/12"},
        Case{2, 3, "", "Img/ClothZadaza/3"}, Case{6, 1, "", "Img/ClothZezive/1"},
        Case{0, 5, "Img/ClothVaz/", ""}, Case{0, 5, "Img/ClothVaz/Apron", "Img/ClothVaz/Apron"}}) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(EditCloth::IconPath(c.chara, c.row, c.own), c.expected);
  }
}

}  // namespace
