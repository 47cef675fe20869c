// GPU textures as shared handles. Creating one before the renderer has a context is allowed: the
// pixels are kept and uploaded on first use, so UI and tests can run without a GPU.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::render {

struct TextureData;

// Straight (not premultiplied) RGBA8, rows top to bottom.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;
};
// A baked PNG by resource path, decoded; nothing (and a missing-content report) when it is absent.
std::optional<Picture> ReadPng(std::string_view resource_path);

class Texture {
 public:
  Texture() = default;
  // Straight (not premultiplied) RGBA8, rows top to bottom.
  static Texture FromPixels(int width, int height, const uint8_t* rgba, bool linear_filter = true);
  // The same, shared with every other texture made so of the same pixels while any of them lives
  // (models that carry one picture each, such as the outfits of one student).
  static Texture FromSharedPixels(int width, int height, const uint8_t* rgba);
  // A baked PNG by resource path; null (and a missing-content report) when it is absent. Loads of
  // one file share one texture while any of them lives, so Update only textures made from pixels.
  static Texture Load(std::string_view resource_path);
  // What Load would share without reading the file again; null when no texture of it lives.
  static Texture Loaded(std::string_view resource_path);
  // Whether Load would find the PNG; a missing one is reported as Load reports it.
  static bool Available(std::string_view resource_path);
  void Update(int width, int height, const uint8_t* rgba);
  // A texture a camera draws into (Camera::target); the UI shows it like any other. Its pixels live
  // on the GPU only.
  static Texture RenderTarget(int width, int height);
  bool render_target() const;

  int width() const;
  int height() const;
  // Bytes of pixels held on the CPU: none once uploaded, until the context ends.
  size_t cpu_bytes() const;
  explicit operator bool() const { return data_ != nullptr; }
  const std::shared_ptr<TextureData>& data() const { return data_; }

 private:
  static Texture Decode(const std::filesystem::path& file, std::string_view resource_path);
  // The texture kept under key while any copy of it lives; made when none does.
  static Texture Shared(const std::string& key, const std::function<Texture()>& make);
  std::shared_ptr<TextureData> data_;
};

}  // namespace engine::render
