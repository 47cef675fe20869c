#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <cairo.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstring>
#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/memory.h"
#include "engine/core/resources.h"
#include "engine/render/gpu.h"
#include "engine/render/mipmaps.h"

namespace engine::render {

struct TextureData {
  int width = 0, height = 0;
  bool linear = true;
  // Kept until uploaded, and again after Update. Once on the GPU they go: a software renderer's GPU
  // copy is process memory too, and every picture of the game would be paid for twice.
  std::vector<uint8_t> pixels;
  bool listed = false;  // among the GPU-only textures of the current context
  GLuint name = 0;
  uint32_t context = 0;  // the context generation that owns name
  bool dirty = true;
  bool render_target = false;
  GLuint fbo = 0, depth = 0;  // render targets only
  ~TextureData() {
    if (!name || context != ContextGeneration() || !ContextCurrent()) return;
    glDeleteTextures(1, &name);
    if (fbo) glDeleteFramebuffers(1, &fbo);
    if (depth) glDeleteRenderbuffers(1, &depth);
  }
};

Texture Texture::FromPixels(int width, int height, const uint8_t* rgba, bool linear_filter) {
  Texture t;
  t.data_ = std::make_shared<TextureData>();
  t.data_->linear = linear_filter;
  t.Update(width, height, rgba);
  return t;
}

void Texture::Update(int width, int height, const uint8_t* rgba) {
  if (!data_ || data_->render_target) data_ = std::make_shared<TextureData>();
  data_->width = width;
  data_->height = height;
  data_->pixels.assign(rgba, rgba + size_t(width) * height * 4);
  data_->dirty = true;
}

namespace {

std::optional<std::filesystem::path> Resolve(std::string_view resource_path) {
  auto file = resources::Resolve(resource_path);
  // Game code names pictures as it names templates, without the file's extension.
  if (!file && !resource_path.empty() && resource_path.find('.') == std::string_view::npos)
    file = resources::Resolve(std::string(resource_path) + ".png");
  return file;
}

}  // namespace

bool Texture::Available(std::string_view resource_path) {
  if (Resolve(resource_path)) return true;
  resources::ReportMissing(resource_path);
  return false;
}

namespace {

// Pictures by file or by content, while anyone holds them: every student of a kind wears the same
// face, and each copy would be decoded and stored again. Never freed, like the GPU-only list below.
std::unordered_map<std::string, std::weak_ptr<TextureData>>& SharedPictures() {
  static auto* shared = new std::unordered_map<std::string, std::weak_ptr<TextureData>>;
  return *shared;
}

}  // namespace

Texture Texture::Shared(const std::string& key, const std::function<Texture()>& make) {
  std::weak_ptr<TextureData>& cached = SharedPictures()[key];
  Texture t;
  t.data_ = cached.lock();
  if (!t) cached = (t = make()).data_;
  return t;
}

Texture Texture::Load(std::string_view resource_path) {
  auto file = Resolve(resource_path);
  if (!file) {
    resources::ReportMissing(resource_path);
    return {};
  }
  return Shared(file->string(), [&] { return Decode(*file, resource_path); });
}

Texture Texture::Loaded(std::string_view resource_path) {
  auto file = Resolve(resource_path);
  if (!file) return {};
  auto found = SharedPictures().find(file->string());
  Texture t;
  if (found != SharedPictures().end()) t.data_ = found->second.lock();
  return t;
}

Texture Texture::FromSharedPixels(int width, int height, const uint8_t* rgba) {
  std::string_view bytes(reinterpret_cast<const char*>(rgba), size_t(width) * height * 4);
  std::string key = fmt::format("pixels {}x{} {:x}", width, height, std::hash<std::string_view>{}(bytes));
  return Shared(key, [&] { return FromPixels(width, height, rgba); });
}

namespace {

std::optional<Picture> DecodePng(const std::filesystem::path& file, std::string_view resource_path) {
  cairo_surface_t* png = cairo_image_surface_create_from_png(file.c_str());
  if (cairo_surface_status(png) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(png);
    resources::ReportMissing(std::string(resource_path) + " (not a readable PNG)");
    return std::nullopt;
  }
  cairo_surface_flush(png);
  Picture out;
  int w = out.width = cairo_image_surface_get_width(png);
  int h = out.height = cairo_image_surface_get_height(png);
  int stride = cairo_image_surface_get_stride(png);
  const uint8_t* src = cairo_image_surface_get_data(png);
  out.rgba.resize(size_t(w) * h * 4);
  // Cairo holds premultiplied BGRA words; textures take straight RGBA.
  for (int y = 0; y < h; y++)
    for (int x = 0; x < w; x++) {
      uint32_t px;
      std::memcpy(&px, src + y * stride + x * 4, 4);
      uint8_t a = px >> 24;
      uint8_t* dst = &out.rgba[(size_t(y) * w + x) * 4];
      for (int c = 0; c < 3; c++) {
        uint32_t v = (px >> (16 - 8 * c)) & 255;
        dst[c] = a ? uint8_t(std::min<uint32_t>(255, (v * 255 + a / 2) / a)) : 0;
      }
      dst[3] = a;
    }
  cairo_surface_destroy(png);
  return out;
}

}  // namespace

std::optional<Picture> ReadPng(std::string_view resource_path) {
  auto file = Resolve(resource_path);
  if (!file) {
    resources::ReportMissing(resource_path);
    return std::nullopt;
  }
  return DecodePng(*file, resource_path);
}

Texture Texture::Decode(const std::filesystem::path& file, std::string_view resource_path) {
  auto picture = DecodePng(file, resource_path);
  if (!picture) return {};
  return FromPixels(picture->width, picture->height, picture->rgba.data());
}

Texture Texture::RenderTarget(int width, int height) {
  Texture t;
  t.data_ = std::make_shared<TextureData>();
  t.data_->width = std::max(1, width);
  t.data_->height = std::max(1, height);
  t.data_->render_target = true;
  return t;
}

bool Texture::render_target() const { return data_ && data_->render_target; }

int Texture::width() const { return data_ ? data_->width : 0; }
int Texture::height() const { return data_ ? data_->height : 0; }
size_t Texture::cpu_bytes() const { return data_ ? data_->pixels.capacity() : 0; }

namespace {

GLuint MakeTarget(TextureData& d) {
  glGenTextures(1, &d.name);
  glBindTexture(GL_TEXTURE_2D, d.name);
  glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, d.width, d.height);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenRenderbuffers(1, &d.depth);
  glBindRenderbuffer(GL_RENDERBUFFER, d.depth);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, d.width, d.height);
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  glGenFramebuffers(1, &d.fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, d.fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, d.name, 0);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, d.depth);
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
  d.dirty = false;
  return d.name;
}

// Textures whose pixels live only on the GPU, so that the end of a context can take them back first.
struct GpuOnly {
  std::vector<std::weak_ptr<TextureData>> textures;
  size_t after_prune = 0;
};
// Never freed: textures in other statics may be dropped after this one would have been destroyed.
GpuOnly& G() {
  static auto* g = new GpuOnly;
  return *g;
}

void RememberGpuOnly(const std::shared_ptr<TextureData>& d) {
  if (d->listed) return;
  d->listed = true;
  auto& g = G();
  // Dropped textures leave their entries; sweep once the list has doubled since the last sweep.
  if (g.textures.size() >= 2 * g.after_prune + 64) {
    std::erase_if(g.textures, [](const auto& w) { return w.expired(); });
    g.after_prune = g.textures.size();
  }
  g.textures.push_back(d);
}

constexpr GLint kAllLevels = 1000;  // GL's own default: as many as the size has

// The levels below level 0 of the bound texture, halved here rather than by glGenerateMipmap (see
// mipmaps.h).
void UploadMipmaps(const TextureData& d) {
  MipLevel level{d.width, d.height, {}};
  const uint8_t* above = d.pixels.data();
  for (GLint n = 1; level.width > 1 || level.height > 1; ++n) {
    level = HalvePicture(level.width, level.height, above);
    glTexImage2D(GL_TEXTURE_2D, n, GL_RGBA8, level.width, level.height, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 level.rgba.data());
    above = level.rgba.data();
  }
}

GLuint Upload(const std::shared_ptr<TextureData>& data) {
  TextureData& d = *data;
  if (d.context != ContextGeneration()) d.name = d.fbo = d.depth = 0;
  d.context = ContextGeneration();
  if (d.render_target) return d.name ? d.name : MakeTarget(d);
  if (!d.name) glGenTextures(1, &d.name);
  glBindTexture(GL_TEXTURE_2D, d.name);
  // Mipmaps without anisotropy: anisotropic filtering costs a software renderer dearly.
  bool pow2 = (d.width & (d.width - 1)) == 0 && (d.height & (d.height - 1)) == 0;
  bool mips = d.linear && pow2 && d.width > 1;
  // Sampling is set before the pixels go up: the driver sizes its storage by it, and a picture
  // without mipmaps would otherwise get room for a whole chain, and a second copy when first drawn.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER,
                  mips ? GL_LINEAR_MIPMAP_NEAREST : (d.linear ? GL_LINEAR : GL_NEAREST));
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, d.linear ? GL_LINEAR : GL_NEAREST);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, mips ? kAllLevels : 0);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, d.width, d.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, d.pixels.data());
  if (mips) UploadMipmaps(d);
  d.dirty = false;
  FreeMemory(d.pixels);
  RememberGpuOnly(data);
  return d.name;
}

// Level 0 back into the CPU copy, rows top to bottom as they went up.
void ReadBack(TextureData& d) {
  GLint bound = 0;
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &bound);
  GLuint fbo = 0;
  glGenFramebuffers(1, &fbo);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, d.name, 0);
  d.pixels.resize(size_t(d.width) * d.height * 4);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, d.width, d.height, GL_RGBA, GL_UNSIGNED_BYTE, d.pixels.data());
  glBindFramebuffer(GL_FRAMEBUFFER, GLuint(bound));
  glDeleteFramebuffers(1, &fbo);
  d.dirty = true;
}

bool Current(const TextureData& d) { return d.name && !d.dirty && d.context == ContextGeneration(); }

Texture Solid(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
  uint8_t px[4] = {r, g, b, a};
  return Texture::FromPixels(1, 1, px, false);
}

}  // namespace

unsigned TargetFramebuffer(const Texture& texture) {
  if (!texture.render_target()) return 0;
  TextureHandle(texture);
  return texture.data()->fbo;
}

unsigned TextureHandle(const Texture& texture) {
  if (!texture) return TransparentTexture();
  auto& d = *texture.data();
  return Current(d) ? d.name : Upload(texture.data());
}

void KeepTexturesForNextContext() {
  for (auto& weak : G().textures) {
    auto d = weak.lock();
    if (!d) continue;
    d->listed = false;
    if (d->name && d->pixels.empty() && d->context == ContextGeneration()) ReadBack(*d);
  }
  G().textures.clear();
  G().after_prune = 0;
}

unsigned TransparentTexture() {
  static Texture clear = Solid(255, 255, 255, 0);
  auto& d = *clear.data();
  return Current(d) ? d.name : Upload(clear.data());
}

}  // namespace engine::render
