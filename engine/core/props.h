// A read-only view of structured content (scenes, templates, panels, tables), parsed from JSON with
// comments allowed. Readers give defaults; a wrong type is an error that names the file and key.
#pragma once

#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

struct ContentError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Props {
 public:
  Props();
  ~Props();
  Props(const Props&);
  Props& operator=(const Props&);

  // Throws ContentError naming the file (and line) when the text does not parse.
  static Props Parse(std::string_view text, std::string source_name);
  static Props Load(std::string_view resource_path);  // via engine::resources

  bool valid() const;
  bool Has(std::string_view key) const;
  bool IsArray() const;
  bool IsObject() const;
  size_t size() const;
  Props operator[](std::string_view key) const;  // invalid Props when absent
  Props operator[](size_t i) const;
  std::vector<std::string> Keys() const;

  // Defaults apply when the key is absent; a present key of the wrong type throws ContentError with
  // "file: key: expected a number" and the like.
  std::string String(std::string_view key, std::string_view def = "") const;
  double Number(std::string_view key, double def = 0) const;
  float Float(std::string_view key, float def = 0) const { return float(Number(key, def)); }
  int Int(std::string_view key, int def = 0) const { return int(Number(key, def)); }
  bool Bool(std::string_view key, bool def = false) const;
  Vec2 GetVec2(std::string_view key, Vec2 def = Vec2(0)) const;
  Vec3 GetVec3(std::string_view key, Vec3 def = Vec3(0)) const;
  Vec4 GetVec4(std::string_view key, Vec4 def = Vec4(0)) const;
  Color GetColor(std::string_view key, Color def = {}) const;  // [r,g,b,a] 0..1 or "#rrggbb(aa)"
  // This node's own value.
  std::string AsString() const;
  double AsNumber() const;

  // "file: a/b/3/c" for messages.
  std::string Where() const;
  std::string Dump() const;

 private:
  struct Node;
  std::shared_ptr<Node> root_;
  const void* at_ = nullptr;
  std::string where_;
};

}  // namespace engine
