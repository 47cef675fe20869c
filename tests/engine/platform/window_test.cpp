#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <map>

#include "engine/input/input.h"

namespace engine::platform {
namespace {

TEST(Window, NoDisplayIsSaidInsteadOfDrawingIntoNothing) {
  struct Case {
    std::map<std::string, std::string> env;
    bool refused;
  };
  const Case cases[] = {
      {{}, true},
      {{{"DISPLAY", ""}}, true},
      {{{"SDL_VIDEODRIVER", "x11"}}, true},
      {{{"DISPLAY", ":99"}}, false},
      {{{"WAYLAND_DISPLAY", "wayland-0"}}, false},
      {{{"SDL_VIDEODRIVER", "offscreen"}}, false},  // asked for by name: drawing without a display
  };
  for (const Case& c : cases) {
    auto env = [&](std::string_view name) -> std::optional<std::string> {
      auto it = c.env.find(std::string(name));
      if (it == c.env.end()) return std::nullopt;
      return it->second;
    };
    const auto problem = DisplayProblem(env);
    EXPECT_EQ(problem.has_value(), c.refused);
    if (problem) {
      EXPECT_EQ(*problem, kNoDisplayMessage);
    }
  }
}

}  // namespace
}  // namespace engine::platform

namespace engine::platform {
namespace {

// The same context the desktop gets, drawn into nothing: no display is needed.
TEST(Window, OffscreenWindowHasItsContextAndSize) {
  WindowOptions options;
  options.offscreen = true;
  WindowResult made = Window::Create(options);
  ASSERT_TRUE(made) << made.error;
  Window& w = *made.window;
  EXPECT_TRUE(w.Offscreen());
  EXPECT_FALSE(w.Minimized());
  EXPECT_EQ(w.DrawableSize(), IVec2(1280, 720));
  EXPECT_FALSE(w.Renderer().empty());
  w.PumpEvents();
  w.Swap();
  made.window.reset();
  // The window's switches are gone with it: turning text input on later reaches nothing stale.
  input::SetTextInput(true);
  input::SetTextInput(false);
  input::SetTextInputArea({0, 0}, {10, 10});
}

}  // namespace
}  // namespace engine::platform
