// Dialogs in Japanese and Chinese, rasterised on the CPU. Set ZELMORIX_UI_CAPTURE to a folder to keep
// the pictures for looking at them.
#include <cstdlib>
#include <filesystem>

#include "engine/ui/button.h"
#include "engine/ui/capture.h"
#include "engine/ui/image.h"
#include "engine/ui/joystick.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/text_field.h"
#include "ui_fixture.h"

namespace engine::ui::testing {
namespace {

// Builds a confirm dialog over a small game screen, draws it to pixels in memory and checks a few
// colours and the amount of dark lettering. Each case goes from the dialog builder through the
// capture step, which may also save a PNG, to pixel lookups on the returned picture. The screen is
// made once and stays, while each dialog is destroyed before the next is built.
class Look : public UiTest {
 protected:
  Ref<Object> Dialog(const std::string& msg, const std::string& ok, const std::string& cancel,
                     const char* lang) {
    Ref<Object> d = MakeCanvas("Dialog");
    // Zero size with anchors at opposite corners stretches the backdrop over the whole canvas.
    Ref<Object> backdrop = Box(d, "Backdrop", {0, 0}, {0, 0});
    backdrop->Get<RectTransform>()->anchor_min = {0, 0};
    backdrop->Get<RectTransform>()->anchor_max = {1, 1};
    backdrop->Add<Image>()->color = {0, 0, 0, 0.35f};
    Ref<Object> base = Box(d, "Base", {0, 10}, {460, 260});
    Ref<Image> panel = base->Add<Image>();
    panel->color = kPanelCream;
    panel->corner_radius = 18;
    panel->shadow = 10;
    Ref<Object> text = Box(base, "Text", {0, 30}, {400, 150});
    Ref<PlainText> t = text->Add<PlainText>();
    t->set_text("<size=25>" + msg + "</size>");
    t->color = kTextDark;
    t->lang = lang;
    int i = 0;
    // The first caption becomes the accent-coloured button on the left, the second the greyish one
    // on the right.
    for (const std::string& caption : {ok, cancel}) {
      Ref<Object> b = Box(base, i == 0 ? "BtnOK" : "BtnCancel", {i == 0 ? -100.0f : 100.0f, -85}, {160, 50});
      Ref<Image> img = b->Add<Image>();
      img->color = i == 0 ? kAccent : Color{0.8f, 0.76f, 0.72f, 1};
      // Half the 50-unit height, so the ends are fully round.
      img->corner_radius = 25;
      b->Add<Button>();
      Ref<Object> label = Box(b, "Text", {0, 0}, {150, 44});
      Ref<Label> l = label->Add<Label>();
      l->set_text(caption);
      l->lang = lang;
      ++i;
    }
    return d;
  }

  Pixels Capture(const std::string& name) {
    Pixels shot = Rasterize(BuildDrawList(), kWindow);
    if (const char* dir = std::getenv("ZELMORIX_UI_CAPTURE")) {
      // A failed write marks the test as failed, but the picture is still returned and checked.
      EXPECT_TRUE(WritePng(shot, (std::filesystem::path(dir) / (name + ".png")).string()));
    }
    return shot;
  }
  static const uint8_t* At(const Pixels& p, Vec2 px) {
    // Four bytes a pixel, rows from the top. There is no bounds check, so the point must lie
    // inside the picture, and the pointer is good only while that picture lives.
    return &p.rgba[(size_t(px.y) * p.width + size_t(px.x)) * 4];
  }
  // Dark letter pixels in a band of the picture.
  static int Ink(const Pixels& p, render::PixelRect band) {
    // Only the red channel is tested, so the cream card does not count, nor does the name in
    // #D2601A, whose red is 210.
    int n = 0;
    for (int y = int(band.y); y < int(band.y + band.h); ++y)
      for (int x = int(band.x); x < int(band.x + band.w); ++x)
        if (At(p, {float(x), float(y)})[0] < 140) ++n;
    return n;
  }
};

TEST_F(Look, DialogsInJapaneseAndChinese) {
  struct {
    const char* name;
    const char* lang;
    std::string msg, ok, cancel;
  } cases[] = {
      {"dialog_ja", "ja", "<color=#D2601A>ネコ</color>を<b>1,000</b>コインでアンロックしますか？", "OK",
       "キャンセル"},
      {"dialog_zh", "zh-cn", "你想解锁 <color=#D2601A>猫</color> 吗?需 <b>1,000</b> 金币?", "好的", "取消"},
  };
  // The game screen under the dialog: a gauge, a stick and a name field.
  Ref<Object> screen = MakeCanvas("Screen", -1);
  Ref<Object> gauge = Box(screen, "Gauge", {-250, 190}, {220, 18});
  Ref<Slider> slider = gauge->Add<Slider>();
  slider->set_value(0.7f);
  slider->interactable = false;
  Box(screen, "Stick", {-300, -130}, {160, 160})->Add<Joystick>();
  Ref<Object> field = Box(screen, "Name", {250, 190}, {220, 36});
  field->Add<Image>()->corner_radius = 8;
  field->Add<TextField>()->placeholder = "なまえ";

  for (const auto& c : cases) {
    Ref<Object> d = Dialog(c.msg, c.ok, c.cancel, c.lang);
    // The ink band checked below starts at pixel (320, 200) and is 640 x 240, so it ends at row
    // 440. That is y -50 in canvas units, the top edge of the buttons, which keeps their colours
    // and captions out of the count.
    Pixels shot = Capture(c.name);
    // The card is cream, the backdrop darkens the screen around it.
    const uint8_t* card = At(shot, Pixel({0, 120}));
    // The sample at y 120 lies between the text box, which ends at 115, and the card's top edge at
    // 140, so no letter can cover it.
    EXPECT_GT(card[0], 230);
    EXPECT_GT(card[1], 220);
    // y 200 is above the card, and x 0 falls in the gap between the gauge, which ends at -140, and
    // the name field, which starts at 140.
    const uint8_t* outside = At(shot, Pixel({0, 200}));
    EXPECT_LT(outside[0], 100);
    // The message sits inside the card.
    EXPECT_GT(Ink(shot, {Pixel({-200, 100}).x, Pixel({0, 100}).y, 400 * kScale, 150 * kScale}), 200);
    // Without this the next dialog would be drawn together with this one.
    DestroyNow(d);
  }
}

}  // namespace
}  // namespace engine::ui::testing
