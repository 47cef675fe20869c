// A window of 1280 x 720 (1.6 pixels a canvas unit), a screen canvas, and frames driven by hand.
#pragma once

#include <functional>

#include <gtest/gtest.h>

#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect.h"
#include "engine/ui/ui_system.h"

namespace engine::ui::testing {

constexpr Vec2 kWindow{1280, 720};
constexpr float kScale = 1.6f;

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SetScreenSize(kWindow);
    input::ReleaseAll();
    input::BeginFrame();
    input::FeedPointerMove({-100, -100});
  }
  void TearDown() override {
    input::FeedPointer({-100, -100}, false);
    Frame();
    DestroyAllObjects();
    FlushDestroyed();
    SetScreenSize(std::nullopt);
  }

  static Ref<Object> MakeCanvas(const std::string& name, int sort_order = 0) {
    Ref<Object> o = CreateObject(name);
    o->Add<Canvas>()->sort_order = sort_order;
    return o;
  }
  // A rectangle centred on pos (canvas units, y up) of the given size.
  static Ref<Object> Box(Ref<Object> parent, const std::string& name, Vec2 pos, Vec2 size) {
    Ref<Object> o = CreateObject(name, parent);
    o->Add<RectTransform>()->size_delta = size;
    o->set_local_position({pos.x, pos.y, 0});
    return o;
  }
  static Vec2 Pixel(Vec2 units) {
    return {kWindow.x / 2 + units.x * kScale, kWindow.y / 2 - units.y * kScale};
  }

  // One frame of the UI: feed this frame's input, run the early half, free what died.
  static void Frame(const std::function<void()>& feed = {}) {
    time::BeginFrame();
    if (feed) feed();
    UpdateUi();
    FlushDestroyed();
    input::BeginFrame();
  }
  static void Click(Vec2 units) {
    Frame([&] { input::FeedPointer(Pixel(units), true); });
    Frame([&] { input::FeedPointer(Pixel(units), false); });
  }
};

}  // namespace engine::ui::testing
