// The developer buttons of the settings panel, shown only in the adverts' test mode: a full reset,
// coins, the unlocks of a seasoned player and the developer console.
#include <string>

#include "engine/ui/button.h"
#include "game/hud/btn.h"
#include "game/shell/anime_txt.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/first_boot.h"
#include "game/shell/main.h"
#include "game/shell/scene_objects.h"
#include "game/shell/stored_settings.h"

namespace Btn {
namespace {

constexpr int kTestCoins = 1000;
constexpr int kUnlockPlays = 100;  // enough games for every lock of the home screen

void Notice(const std::string& msg) { Com::AddAnimeTxt(msg, 0.16f, 4, 0, true, false, 0, 0.7f); }

void ResetAll() {
  Com::Storage().DeleteAll();
  FirstBoot::Init();
  Notice("<color=#FFFFFF>全データリセットしました！</color>");
}

void AddCoins() {
  Com::AddLocal("coin", kTestCoins);
  Notice("<color=#FFFF00>コイン追加しました！</color>");
  Com::UpdateCoinTxt();
}

void UnlockBasics() {
  Com::AddLocal("gamePlayCount", kUnlockPlays);
  Notice("<color=#FFFF00>基本機能をアンロックしました</color>");
}

void ToggleConsole() {
  if (Main::_devConsole) Main::_devConsole->SetActive(!Main::_devConsole->active_self());
  Notice("<color=#FFFF00>デバッグをオンオフしました</color>");
}

void NoCoins() {
  Com::SaveLocalInt("coin", 0);
  Com::UpdateCoinTxt();
  Notice("<color=#FFFF00>コインを0枚にしました</color>");
}

struct TestButton {
  const char* label;
  float x, y;
  void (*action)();
};
constexpr TestButton kTestButtons[] = {
    {"リセット", 0, -100, ResetAll},
    {"コイン追加", 100, -100, AddCoins},
    {"基本機能アンロック", 200, -100, UnlockBasics},
    {"ログONOFF", 300, -100, ToggleConsole},
    {"コイン0枚", 0, -140, NoCoins},
};

}  // namespace

void AddSettingTestButtons() {
  if (!Com::_Setting) return;
  for (const TestButton& b : kTestButtons) {
    auto btn = Com::AddBtn(Com::_Setting, b.label, b.action, b.x, b.y);
    if (!btn) continue;
    btn->owner().set_name(b.label);  // found by its label, as every other button by its name
    if (auto lock = btn->owner().Find("Lock")) lock->SetActive(false);
  }
}

}  // namespace Btn
