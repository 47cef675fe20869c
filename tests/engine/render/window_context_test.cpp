// The renderer on a context it did not make: the platform's window (its offscreen form here).
#include <filesystem>

#include "engine/platform/window.h"
#include "engine/render/culling.h"
#include "engine/render/renderer.h"
#include "render_fixture.h"

namespace engine::render::testing {
namespace {

using WindowContext = RenderWorld;

TEST_F(WindowContext, DrawsIntoTheWindowAndCapturesBeforeItIsShown) {
  platform::WindowOptions options;
  options.width = 320;
  options.height = 180;
  options.offscreen = true;
  auto made = platform::Window::Create(options);
  ASSERT_TRUE(made) << made.error;
  // The renderer is sized from the drawable, in pixels, which on a dense display can differ from
  // the 320 by 180 asked for.
  auto size = made.window->DrawableSize();
  ASSERT_TRUE(Init(size.x, size.y, false));
  int presented = 0;
  SetPresent([&] {
    presented++;
    made.window->Swap();
  });
  camera_object->set_position({0, 1, -4});
  Box("crate", {0, 0.5f, 0}, Vec3(1), Color::Hex(0xf5d25a));
  auto path = std::filesystem::path(::testing::TempDir()) / "window_capture.png";
  // A picture left by an earlier run would fail the check that no file exists before the draw.
  std::filesystem::remove(path);
  ASSERT_TRUE(Capture(path.string())) << "a window's frame is captured by the next draw";
  EXPECT_FALSE(std::filesystem::exists(path));
  RunVisibility();
  DrawFrame();
  EXPECT_TRUE(std::filesystem::exists(path));
  EXPECT_EQ(presented, 1);
  EXPECT_GT(LastFrameStats().triangles, 12);
  // The present callback holds references to the locals presented and made, so it is dropped
  // before they go out of scope.
  SetPresent(nullptr);
  Shutdown();
}

}  // namespace
}  // namespace engine::render::testing
