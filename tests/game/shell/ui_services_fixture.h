// The shell's screen services on the real templates: a 1280 x 720 window, the UI types registered,
// content read from the source folder and the template cache empty, so each test copies fresh ones.
#pragma once

#include <filesystem>

#include "engine/core/resources.h"
#include "engine/render/renderer.h"
#include "engine/ui/ui_system.h"
#include "game/shell/anime_txt.h"
#include "game/shell/com.h"
#include "shell_fixture.h"

namespace shell_testing {

class UiServicesTest : public ShellTest {
 protected:
  static constexpr engine::Vec2 kWindow{1280, 720};

  void SetUp() override {
    ShellTest::SetUp();
    engine::ui::RegisterUiComponents();
    engine::ui::SetScreenSize(kWindow);
    // Bubbles find their pixel through the camera, which asks the renderer for the window size.
    engine::render::Resize(int(kWindow.x), int(kWindow.y));
    engine::resources::SetRoot(std::filesystem::current_path() / "content");
    Com::_resourcesMap.clear();
    Com::_AddAnimeTxtArray.clear();
    Com::_lastAnimeTxtTime = -2;
    Com::_waitingAnimeTxt.clear();
    Com::_dialogPrefabPath.clear();
  }
  void TearDown() override {
    ShellTest::TearDown();
    engine::ui::SetScreenSize(std::nullopt);
  }
};

}  // namespace shell_testing
