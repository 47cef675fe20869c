// What characters carry over their heads: a speech bubble, a name label and an HP gauge, each a canvas
// that follows its 3D model on screen, hides behind the camera and dies with the model.
#pragma once

#include <string_view>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace Com {

// A bubble under parent showing msg; returns its "Pos", which the caller moves and shows or hides.
// outlineColor is not used.
engine::Ref<engine::Object> InitFukidasi(std::string_view msg, engine::Ref<engine::Object> parent,
                                         engine::Color outlineColor = {});
// The bubble's background grows a quarter taller for every further seven characters of its line.
void UpdateFukidasiSize(std::string_view msg, engine::Ref<engine::Object> panel);
// Writes msg into the bubble at pos (what InitFukidasi returns) and sizes its panel; a line that
// wraps gets lines alike, not a full one over the last letter or two.
void SetFukidasiText(engine::Ref<engine::Object> pos, std::string_view msg);
float FukidasiHeightScale(std::string_view msg);
// A name label under parent ("TextFoverNameCanvas"), centred, outlined in outlineColor.
engine::Ref<engine::ui::Text> InitFoverName(std::string_view name, engine::Ref<engine::Object> parent,
                                            engine::Color outlineColor);
// A "Prefab/Gauge" named name at the top level.
engine::Ref<engine::Object> AddGauge(std::string_view name);
// A full gauge under parent, its slider moved by (x, 80); the slider and its label.
std::pair<engine::Ref<engine::ui::Slider>, engine::Ref<engine::ui::Text>> InitGauge(
    std::string_view name, engine::Ref<engine::Object> parent, int x);
// Moves the scene's "FukidasiText" label over m on the screen.
void ShowFukidasi(engine::Ref<engine::Object> m);

}  // namespace Com
