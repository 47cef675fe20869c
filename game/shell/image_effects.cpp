/*
 * Runs two full-screen camera effects. Each component builds its material from its shader name at
 * OnStart, and OnRenderImage then sets the shader's values and blits source to destination, or
 * copies the picture unchanged when there is no material. BlurMask needs two passes with a
 * borrowed half-size texture between them, ImageFilter one.
 */
#include "game/shell/image_effects.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ui_draw.h"

namespace {

constexpr float kDegToRad = 0.017453292f;
constexpr float kGreyAxis = 0.57735f;  // each component of the unit grey axis, 1 / sqrt(3)
constexpr int kBlurPass = 0, kMixPass = 1, kFilterPass = 0;

std::optional<engine::render::EffectMaterial> MaterialFor(const std::string& shader) {
  if (shader.empty()) return std::nullopt;
  engine::render::EffectMaterial m;
  m.shader = shader;
  return m;
}

// An effect without a material passes the picture on as it is.
bool PassOn(const std::optional<engine::render::EffectMaterial>& material,
            const engine::render::Texture& source, const engine::render::Texture& destination) {
  if (material) return false;
  engine::render::BlitImage(source, destination);
  return true;
}

}  // namespace

namespace image_effects {

// The static keeps the size from the first call, so a later resize is not followed. The lower
// limit of 1 keeps the divisions by it from hitting zero.
engine::Vec2 ScreenPixels() {
  static const engine::Vec2 size = glm::max(engine::render::WindowPixels(), engine::Vec2(1));
  return size;
}

}  // namespace image_effects

void BlurMask::Load(const engine::Props& p) {
  BlurAmount = p.Float("blurAmount", BlurAmount);
  // An absent key keeps the default shader; a present but empty one turns the effect off.
  if (p.Has("shader")) Shader = p.String("shader");
  if (std::string mask = p.String("mask"); !mask.empty()) maskTexture = engine::render::Texture::Load(mask);
}

void BlurMask::CreateMaterial() { material_ = MaterialFor(Shader); }

void BlurMask::OnRenderImage(const engine::render::Texture& source,
                             const engine::render::Texture& destination) {
  if (PassOn(material_, source, destination)) return;
  engine::Vec2 screen = image_effects::ScreenPixels();
  // Pixels become fractions of the screen: an amount of 2 on a width of 1920 gives about 0.00104.
  material_->vectors["_ScrRes"] = {BlurAmount / screen.x, BlurAmount / screen.y, 0, 0};
  engine::render::Texture blurred = engine::render::GetTemporary(int(screen.x) / 2, int(screen.y) / 2);
  // The blur has to be drawn first, as the mix pass is handed the result as _BlurTex.
  engine::render::BlitImage(source, blurred, &*material_, kBlurPass);
  material_->textures["_BlurTex"] = blurred;
  material_->textures["_MaskTex"] = maskTexture;
  engine::render::BlitImage(source, destination, &*material_, kMixPass);
  // The pool's picture goes back; the material keeps no hold on it between frames.
  material_->textures.erase("_BlurTex");
  engine::render::ReleaseTemporary(blurred);
}

void ImageFilter::Load(const engine::Props& p) {
  Hue = p.Int("hue", Hue);
  Contrast = p.Float("contrast", Contrast);
  Brightness = p.Float("brightness", Brightness);
  Saturation = p.Float("saturation", Saturation);
  if (p.Has("shader")) Shader = p.String("shader");
}

void ImageFilter::CreateMaterial() { material_ = MaterialFor(Shader); }

// Runs for each picture, so a changed field shows in the next one. Shader differs: it is read only
// in CreateMaterial.
void ImageFilter::SetProperties() {
  if (!material_) return;
  engine::Vec2 screen = image_effects::ScreenPixels();
  auto& f = material_->floats;
  f["_HueCos"] = std::cos(float(Hue) * kDegToRad);
  f["_HueSin"] = std::sin(float(Hue) * kDegToRad);
  // The fields rest at 0 and are shifted or scaled here: Contrast 0 is sent as 1, Brightness 0.4
  // as 0.2.
  f["_Contrast"] = Contrast + 1;
  f["_Brightness"] = Brightness * 0.5f;
  f["_Saturation"] = Saturation + 1;
  material_->vectors["_HueVector"] = {kGreyAxis, kGreyAxis, kGreyAxis, 0};
  material_->vectors["_ScrRes"] = {1 / screen.x, 1 / screen.y, 0, 0};
}

void ImageFilter::OnRenderImage(const engine::render::Texture& source,
                                const engine::render::Texture& destination) {
  if (PassOn(material_, source, destination)) return;
  SetProperties();
  engine::render::BlitImage(source, destination, &*material_, kFilterPass);
}
