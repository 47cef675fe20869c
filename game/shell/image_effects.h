// The two picture effects a scene may put on a camera: a blur that a mask lets through only where it
// is white, and a colour filter (hue, contrast, brightness, saturation).
#pragma once

#include <optional>
#include <string>

#include "engine/core/props.h"
#include "engine/render/image_effect.h"

class BlurMask : public engine::render::ImageEffect {
 public:
  std::string type_name() const override { return "BlurMask"; }
  // "blurAmount", "shader" (empty: none), "mask" (a picture by resource path).
  void Load(const engine::Props& p);
  void OnStart() override { CreateMaterial(); }
  void OnRenderImage(const engine::render::Texture& source,
                     const engine::render::Texture& destination) override;
  // The material from the shader; none without a shader.
  void CreateMaterial();

  float BlurAmount = 2;
  std::string Shader = engine::render::effect_shader::kBlurMask;
  engine::render::Texture maskTexture;  // red: 0 sharp, 1 blurred; none blurs everywhere

  const std::optional<engine::render::EffectMaterial>& material() const { return material_; }

 private:
  std::optional<engine::render::EffectMaterial> material_;
};

class ImageFilter : public engine::render::ImageEffect {
 public:
  std::string type_name() const override { return "ImageFilter"; }
  // "hue" (degrees), "contrast", "brightness", "saturation", "shader" (empty: none).
  void Load(const engine::Props& p);
  void OnStart() override { CreateMaterial(); }
  void OnRenderImage(const engine::render::Texture& source,
                     const engine::render::Texture& destination) override;
  void CreateMaterial();
  // The values the filter's pass reads, from the component's.
  void SetProperties();

  int Hue = 0;
  float Contrast = 0, Brightness = 0, Saturation = 0;
  std::string Shader = engine::render::effect_shader::kImageFilter;

  const std::optional<engine::render::EffectMaterial>& material() const { return material_; }

 private:
  std::optional<engine::render::EffectMaterial> material_;
};

namespace image_effects {
// The screen's size in pixels, taken once: both effects size their passes by it.
engine::Vec2 ScreenPixels();
}  // namespace image_effects
