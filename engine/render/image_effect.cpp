// The chain of image effects on the main camera, the pool of pictures they draw into, and their
// full-screen passes.
#include "engine/render/image_effect.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <array>
#include <vector>

#include <glm/gtc/type_ptr.hpp>

#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/gpu.h"

namespace engine::render {

namespace {

// The defines of each pass of each effect shader (the "post" source in shaders.cpp).
struct EffectPasses {
  std::string_view shader;
  std::array<std::string_view, 2> passes;
  int count;
};
constexpr std::array<EffectPasses, 2> kEffectShaders = {{
    {effect_shader::kBlurMask, {"BLUR", "MASK_MIX"}, 2},
    {effect_shader::kImageFilter, {"FILTER", ""}, 1},
}};
constexpr std::string_view kCopyPass = "COPY";

std::string_view PassDefines(const EffectMaterial* m, int pass) {
  if (!m) return kCopyPass;
  for (const EffectPasses& e : kEffectShaders)
    if (e.shader == m->shader && pass >= 0 && pass < e.count) return e.passes[size_t(pass)];
  return kCopyPass;
}

struct Pooled {
  Texture texture;
  bool in_use = false;
  bool asked = false;  // handed out in this frame
};
std::vector<Pooled> pool;

}  // namespace

int EffectPassCount(std::string_view shader) {
  for (const EffectPasses& e : kEffectShaders)
    if (e.shader == shader) return e.count;
  return 0;
}

Texture GetTemporary(int width, int height) {
  width = std::max(1, width);
  height = std::max(1, height);
  for (Pooled& p : pool)
    if (!p.in_use && p.texture.width() == width && p.texture.height() == height) {
      p.in_use = p.asked = true;
      return p.texture;
    }
  pool.push_back({Texture::RenderTarget(width, height), true, true});
  return pool.back().texture;
}

void ReleaseTemporary(const Texture& texture) {
  for (Pooled& p : pool)
    if (p.texture.data() == texture.data()) p.in_use = false;
}

void TrimImagePool() {
  // A picture no frame asked for is a size the view no longer has (a resize, a quality change).
  std::erase_if(pool, [](const Pooled& p) { return !p.in_use && !p.asked; });
  for (Pooled& p : pool) p.asked = false;
}

void ReleaseImagePool() { pool.clear(); }

void BlitImage(const Texture& source, const Texture& destination, const EffectMaterial* material, int pass) {
  if (!ContextCurrent() || !destination.render_target()) return;
  GLuint fbo = TargetFramebuffer(destination);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glViewport(0, 0, destination.width(), destination.height());
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glDepthMask(GL_FALSE);
  UseProgram("post", PassDefines(material, pass));
  glActiveTexture(GL_TEXTURE0);
  glBindTexture(GL_TEXTURE_2D, TextureHandle(source));
  glUniform1i(UniformLocation("_MainTex"), 0);
  if (material) {
    for (const auto& [name, value] : material->floats) glUniform1f(UniformLocation(name.c_str()), value);
    for (const auto& [name, value] : material->vectors)
      glUniform4fv(UniformLocation(name.c_str()), 1, glm::value_ptr(value));
    int unit = 1;
    for (const auto& [name, texture] : material->textures) {
      glActiveTexture(GLenum(GL_TEXTURE0 + unit));
      glBindTexture(GL_TEXTURE_2D, TextureHandle(texture));
      glUniform1i(UniformLocation(name.c_str()), unit++);
    }
    glActiveTexture(GL_TEXTURE0);
  }
  glBindVertexArray(0);
  glDrawArrays(GL_TRIANGLES, 0, 3);  // one triangle over the whole picture, corners from the vertex id
  CountDraw(1);
  glDepthMask(GL_TRUE);
}

std::vector<Ref<ImageEffect>> ImageEffectsOf(const Camera& camera) {
  std::vector<Ref<ImageEffect>> effects;
  for (const auto& c : camera.owner().components())
    if (auto* e = dynamic_cast<ImageEffect*>(c.get()); e && e->active()) effects.emplace_back(e);
  return effects;
}

Texture RunImageEffects(const std::vector<Ref<ImageEffect>>& effects, Texture image) {
  for (const Ref<ImageEffect>& effect : effects) {
    if (!effect) continue;
    Texture next = GetTemporary(image.width(), image.height());
    // Cleared first, so an effect that draws nothing shows black rather than an older frame.
    glBindFramebuffer(GL_FRAMEBUFFER, TargetFramebuffer(next));
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    Guard("image effect", [&] { effect->OnRenderImage(image, next); });
    ReleaseTemporary(image);
    image = next;
  }
  return image;
}

}  // namespace engine::render
