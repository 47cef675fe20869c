// Effects a camera applies to its finished picture, in the order they sit on its object: each draws
// its source image into its destination through the passes of an effect shader. The main camera's
// view only; a camera that draws into a texture shows its plain picture.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine::render {

// The effect shaders and their passes.
namespace effect_shader {
constexpr const char* kBlurMask =
    "blur_mask";  // 0 blurs "_MainTex"; 1 mixes it with "_BlurTex" by "_MaskTex"
constexpr const char* kImageFilter =
    "image_filter";  // 0 turns the hue, then contrast, brightness, saturation
}  // namespace effect_shader

// What one effect pass reads besides its source ("_MainTex"): values and pictures by uniform name.
struct EffectMaterial {
  std::string shader;  // an effect shader; unknown or empty: the pass copies its source
  std::map<std::string, float, std::less<>> floats;
  std::map<std::string, Vec4, std::less<>> vectors;
  std::map<std::string, Texture, std::less<>> textures;
};
// Passes of an effect shader; 0 when there is no such shader.
int EffectPassCount(std::string_view shader);

class ImageEffect : public Component {
 public:
  // Draws source into destination, both of the view's size; called between the 3D view and the UI
  // of every frame while the effect is enabled. An effect that draws nothing leaves a black picture.
  virtual void OnRenderImage(const Texture& source, const Texture& destination) = 0;
};

// A picture of the frame's pool (its old contents are undefined); hand it back with ReleaseTemporary.
// Pictures not asked for in a frame are freed at its end.
Texture GetTemporary(int width, int height);
void ReleaseTemporary(const Texture& texture);
// Draws source over all of destination through one pass of the material's shader (a copy without
// one). Needs the renderer's context; without it nothing is drawn.
void BlitImage(const Texture& source, const Texture& destination, const EffectMaterial* material = nullptr,
               int pass = 0);

}  // namespace engine::render
