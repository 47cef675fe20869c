// The developer scenes that have rules of their own: the model rows and the frozen follow camera.
#include <gtest/gtest.h>

#include <fstream>
#include <map>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/platform/device.h"
#include "engine/platform/share_sheet.h"
#include "engine/scene/scene.h"
#include "engine/ui/text.h"
#include "game/testscenes/share_test.h"
#include "tests/engine/platform/temp_dir.h"
#include "game/testscenes/follow_camera.h"
#include "game/testscenes/model_layout.h"

namespace {

TEST(ModelLayoutTest, ThirtyModelsStandInRowsOfElevenElevenAndEight) {
  const auto& models = game::LayoutModels();
  ASSERT_EQ(models.size(), 30u);
  const auto at = game::LayoutPositions(models.size());
  std::map<float, int, std::greater<>> perRow;
  for (auto p : at) perRow[p.y]++;
  ASSERT_EQ(perRow.size(), 3u);
  auto row = perRow.begin();
  struct Row {
    float y;
    int count;
  };
  for (Row expected : {Row{0.7f, 11}, Row{-0.3f, 11}, Row{-1.9f, 8}}) {
    EXPECT_NEAR(row->first, expected.y, 1e-5f);
    EXPECT_EQ(row->second, expected.count);
    ++row;
  }
  // The float sum of eleven steps stays just under the row's end, so the row keeps its eleventh.
  for (size_t last : {10u, 21u}) EXPECT_NEAR(at[last].x, 3.2f, 1e-5f) << last;
  EXPECT_EQ(models[10].path, "Animal/Prefabs/rabbit_new");
  EXPECT_EQ(models[21].path, "Animal/Prefabs/box_turtle");
  EXPECT_FLOAT_EQ(at[23].x - at[22].x, 0.8f);  // the third row is spaced wider
  for (size_t i = 0; i < models.size(); ++i) EXPECT_EQ(models[i].isStudent, i >= 26) << models[i].path;
}

TEST(FollowCameraTest, FrozenCameraHoldsItsPlaceAndStillLooksAtTheTarget) {
  auto target = engine::CreateObject("Target");
  target->set_tag("Player");
  auto camera = engine::CreateObject("Camera");
  auto follow = camera->Add<game::CameraController2>();
  follow->offsetDistance = 4;
  follow->offsetHeight = 2;
  follow->smoothing = 5;
  follow->OnStart();
  ASSERT_EQ(follow->cameraTarget, target);
  EXPECT_EQ(follow->lastPosition, engine::Vec3(0, 2, -4));

  follow->following = false;
  target->set_position({3, 0, 1});
  follow->OnFrame();
  EXPECT_EQ(camera->position(), engine::Vec3(0, 2, -4));
  const engine::Vec3 toTarget = glm::normalize(target->position() - camera->position());
  EXPECT_NEAR(glm::dot(camera->forward(), toTarget), 1, 1e-4f);
  engine::DestroyAllObjects();
  engine::FlushDestroyed();
}

// The capture may land frames later (a window writes it at its next draw) or never (no renderer):
// the picture is shared once it is on the disk, and nothing is shared before.
TEST(ShareTestSceneTest, SharesOnlyOnceTheCaptureIsOnTheDisk) {
  TempDir dir;
  engine::platform::SetDataDir(dir.path);
  auto sheet = std::make_unique<engine::platform::ScriptedShareSheet>();
  auto* shared = &sheet->shared;
  engine::platform::InstallShareSheet(std::move(sheet));
  engine::ClearPhaseHooks();
  engine::InstallSceneAndTweenHooks();
  auto canvas = engine::CreateObject("Canvas");
  auto status = engine::CreateObject("Text", canvas)->Add<engine::ui::Label>();
  const auto image = dir.path / "image.png";
  std::ofstream(image) << "an old capture";  // from an earlier run: it must not be shared

  engine::CreateObject("Script")->Add<game::ShareController>();  // shares when it starts
  for (int i = 0; i < 5; ++i) engine::RunFrame();
  EXPECT_TRUE(shared->empty());
  EXPECT_EQ(status->text(), "L49 ループ待機中 imgPath=" + image.string());

  std::ofstream(image) << "the capture";
  engine::RunFrame();
  ASSERT_EQ(shared->size(), 1u);
  EXPECT_EQ((*shared)[0].text, "vorl");
  EXPECT_FALSE((*shared)[0].url.empty());
  EXPECT_EQ((*shared)[0].image, image);
  EXPECT_EQ(status->text(), "L51 END Share");
  for (int i = 0; i < 3; ++i) engine::RunFrame();
  EXPECT_EQ(shared->size(), 1u);

  engine::DestroyAllObjects();
  engine::FlushDestroyed();
  engine::platform::InstallShareSheet(nullptr);
  engine::platform::SetDataDir({});
}

}  // namespace
