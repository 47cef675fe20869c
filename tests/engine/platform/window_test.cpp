#include "engine/platform/window.h"

#include <gtest/gtest.h>

#include <map>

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
