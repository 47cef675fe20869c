// A fresh process for the shell, as far as tests need one: a store in its own folder, clocks that the
// test moves, the scene, timer and tween hooks, and the shell's statics back at their start values.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"
#include "engine/store/store.h"
#include "engine/tween/timer.h"
#include "tests/engine/platform/temp_dir.h"
#include "game/shell/com.h"
#include "game/shell/first_boot.h"
#include "game/shell/lang.h"
#include "game/shell/main.h"
#include "game/world/game_manager.h"

namespace shell_testing {

class ShellTest : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  void SetUp() override {
    engine::store::Open(dir_.path / "save.db");
    engine::time::SetUnscaledSource([this] { return now_; });
    engine::time::SetScale(1);
    engine::ClearPhaseHooks();
    engine::InstallSceneAndTweenHooks();
    FirstBoot::_accessCount = 0;
    Com::_phase = 0;
    Com::_isSuspended = true;
    Com::_isEn = false;
    // The text language outlives a test that switched to Chinese; Japanese is shaped alike only in its own.
    Lang::UseTextLanguage();
    Com::_isLoadStart = false;
    Com::_this = nullptr;
    Com::webView.reset();
    Main::_isGame = false;
    Main::_isInit = false;
    Main::_nowGameCount = 0;
    GameManager::_isUI = false;
    GameManager::_this = nullptr;
    engine::RunFrame();
  }
  void TearDown() override {
    engine::KillAllTimers();
    engine::DestroyAllObjects();
    engine::FlushDestroyed();
    engine::time::SetScale(1);
    engine::store::Close();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      now_ += kFrame;
      engine::RunFrame();
    }
  }
  void Seconds(double s) { Frames(int(s / kFrame + 0.5)); }
  engine::Store& store() { return *engine::store::Current(); }

  TempDir dir_;
  // The clocks never run backwards, so each test goes on from where the last one left them.
  static inline double now_ = 0;
};

}  // namespace shell_testing
