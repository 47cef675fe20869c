// The motion page of the mini-button bar: 21 buttons in rows of three, one per motion.
#include <string>

#include "engine/ui/text.h"
#include "game/hud/btn.h"
#include "game/shell/buttons.h"
#include "game/shell/com.h"
#include "game/shell/lang.h"
#include "game/shell/templates.h"

namespace Btn {
namespace {

// Builds the grid of motion buttons and turns a click into a motion. InitMotionBtn passes the
// language table's rows to AddBtnPanel, which hands each row's key to DispatchMotion on a click.
// The key is the only link between a label and its function, so keys in Lang::_motionBtnNames and
// kMotions must match exactly.
constexpr float kGridLeft = -90, kGridTop = 70, kColumnStep = 90, kRowStep = 37;
constexpr int kButtonsPerRow = 3;
constexpr const char* kMotionPage = "/GameRoot/UI/MiniBtns/ScrollViewOther/Viewport/Content/TabMotion/";

struct MotionRow {
  std::string_view key;
  void (*motion)();
};

// Wraps MotionGreet because a default argument is not part of a function's type: with its
// parameter, it does not fit the table's pointer without arguments.
void GreetEveryone() { MotionGreet(); }

// The panel's keys, in button order; several are the alternative language's words themselves.
constexpr MotionRow kMotions[] = {
    {"Default", MotionDefault}, {"问候", GreetEveryone}, {"跟随", MotionFollow},  {"进食", MotionEat},
    {"饮用", MotionDrink},      {"僵尸", MotionZombie},  {"拥抱", MotionHug},     {"亲吻", MotionKiss},
    {"坐下", MotionSitDown},    {"跪坐", MotionSeiza},   {"爬行", MotionCrawl},   {"Sleep", MotionSleep},
    {"游泳", MotionSwim},       {"Drunk", MotionDrunk},  {"木乃伊", MotionMummy}, {"跳舞", MotionDance},
    {"倒立", MotionHandstand},  {"害怕", MotionScared},  {"飞机", MotionPlane},   {"握手", MotionHandshake},
    {"bansyo", MotionBansyo},
};

}  // namespace

std::map<std::string, engine::Ref<engine::ui::Text>> AddBtnPanel(
    engine::Ref<engine::Object> p, std::string_view btnLabel,
    std::span<const std::array<std::string_view, 3>> names, std::function<void(const std::string&)> callBack,
    int row) {
  std::map<std::string, engine::Ref<engine::ui::Text>> labels;
  // With three a row, x runs -90, 0, 90 and each new row lies 37 lower: the fifth button sits at x
  // 0, y 33, the twenty-first at x 90, y -152.
  float x = kGridLeft, y = kGridTop;
  int column = 0;
  for (size_t i = 0; i < names.size(); ++i) {
    const auto& r = names[i];
    // An owned copy, since the click handler keeps the key after this loop has ended.
    std::string key(r[Lang::kMotionKey]);
    engine::Ref<engine::Object> btn =
        Com::AddChild("Prefab/BtnCommon", p, std::string(btnLabel) + std::to_string(i + 1), {x, y, 0});
    if (btn) {
      btn->set_local_position({x, y, 0});
      engine::Ref<engine::Object> t = btn->Find("Text");
      auto text = t ? t->GetInChildren<engine::ui::Text>(true) : engine::Ref<engine::ui::Text>{};
      if (text) text->set_text(std::string(Com::_isEn ? r[Lang::kMotionEn] : r[Lang::kMotionJp]));
      // A button without a text component still gets an entry, with an empty reference, so check a
      // label before using it.
      labels[key] = text;
      Com::Btn2(
          btn, [callBack, key] { callBack(key); }, false);
    }
    // Counts even when the button could not be created, so a failure leaves a gap and the rest
    // keep their places.
    if (++column < row) {
      x += kColumnStep;
    } else {
      column = 0;
      x = kGridLeft;
      y -= kRowStep;
    }
  }
  return labels;
}

void DispatchMotion(const std::string& key) {
  for (const MotionRow& m : kMotions)
    if (m.key == key) return m.motion();
}

void InitMotionBtn() {
  engine::Ref<engine::Object> page = engine::Find(kMotionPage);
  _motionBtnTexts = AddBtnPanel(page, "BtnAddMotion", Lang::_motionBtnNames, DispatchMotion, kButtonsPerRow);
}

}  // namespace Btn
