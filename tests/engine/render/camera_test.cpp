/*
 * Pins down the camera's conventions by projecting known points with WorldToScreen and casting
 * pixels back with ScreenRay. Both tests move the fixture's camera_object and read the result
 * through camera; the returned x and y are pixels, and z is the distance along the view direction.
 */
#include <fmt/format.h>

#include "engine/render/ui_draw.h"
#include "render_fixture.h"

namespace engine::render::testing {
namespace {

using CameraMath = RenderWorld;

TEST_F(CameraMath, WorldToScreenAndScreenRayRoundTrip) {
  camera_object->set_position({1, 2, -3});
  camera_object->set_euler({20, 35, 0});  // looking down and to the right
  Vec2 window = WindowPixels();
  // The top-left corner, the centre, and points on the right and bottom edges, where an error in
  // aspect or flipping would show.
  for (Vec2 pixel : {Vec2(0, 0), window / 2.f, Vec2(window.x - 1, 17), Vec2(100, window.y - 1)}) {
    SCOPED_TRACE(fmt::format("pixel {} {}", pixel.x, pixel.y));
    Vec3 origin, dir;
    camera->ScreenRay(pixel, origin, dir);
    EXPECT_NEAR(glm::length(dir), 1, 1e-5);
    // Any point along the ray projects to the same pixel, so the 12 is free as long as it is
    // positive.
    Vec3 point = origin + dir * 12.f;
    Vec3 back = camera->WorldToScreen(point);
    EXPECT_NEAR(back.x, pixel.x, 0.05);
    EXPECT_NEAR(back.y, pixel.y, 0.05);
    EXPECT_GT(back.z, 0);
  }
}

TEST_F(CameraMath, AxesAreLeftHandedWithYUpAndPixelsFromTheTopLeft) {
  Vec2 window = WindowPixels();
  Vec3 ahead = camera->WorldToScreen({0, 0, 10});
  EXPECT_NEAR(ahead.x, window.x / 2, 1e-3);
  EXPECT_NEAR(ahead.y, window.y / 2, 1e-3);
  EXPECT_NEAR(ahead.z, 10, 1e-4);
  EXPECT_GT(camera->WorldToScreen({1, 0, 10}).x, window.x / 2) << "+x is to the right";
  EXPECT_LT(camera->WorldToScreen({0, 1, 10}).y, window.y / 2) << "+y is up, pixels count down";
  EXPECT_LT(camera->WorldToScreen({0, 0, -10}).z, 0) << "behind the camera";
  // The turned camera must see {10, 0, 0} as it saw {0, 0, 10} before: centred across, at depth
  // 10.
  camera_object->set_euler({0, 90, 0});  // yaw 90 faces +x
  Vec3 right = camera->WorldToScreen({10, 0, 0});
  EXPECT_NEAR(right.x, window.x / 2, 1e-2);
  EXPECT_NEAR(right.z, 10, 1e-4);
}

}  // namespace
}  // namespace engine::render::testing
