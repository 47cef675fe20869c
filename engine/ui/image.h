// A picture or a flat colour over the object's rectangle. The panel look is a rounded cream card with a
// soft shadow; an image with slice borders stretches only its middle (nine-slice), so frames keep
// their corners at any size.
#pragma once

#include <string>

#include "engine/core/props.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

constexpr Color kPanelCream{1.0f, 0.973f, 0.906f};
constexpr Color kAccent{1.0f, 0.541f, 0.298f};
constexpr Color kTextDark{0.329f, 0.243f, 0.188f};

class Image : public Graphic {
 public:
  std::string type_name() const override { return "Image"; }
  // "color", "texture" (resource path), "radius", "shadow", "slice" [left, top, right, bottom] in texture
  // pixels, "preserve_aspect", "raycast".
  void Load(const Props& p);
  void Draw(const DrawContext& ctx) override;

  render::Texture texture;       // none: a flat colour
  float corner_radius = 0;       // canvas units
  float shadow = 0;              // canvas units of soft shadow around a rounded panel
  Vec4 slice{0};                 // nine-slice borders in texture pixels; zero: stretched whole
  bool preserve_aspect = false;  // the texture keeps its shape, centred in the rectangle

  // The picture is checked at once (a missing one is reported here) but read and decoded when the
  // image is first drawn, so a long list of pictures costs only the rows on screen, and those a few
  // a frame (fresh_work.h); the image shows nothing until then.
  void SetTexture(std::string_view resource_path);

 private:
  std::string pending_texture_;
};

}  // namespace engine::ui
