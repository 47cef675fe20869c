/*
 * Parses JSON into one shared tree and hands out light views on it. Each index step returns a new
 * view holding the same root, a pointer to its own value and the path walked so far. A step to
 * something missing gives a view without a value instead of failing, so look-ups can be chained.
 * The keyed getters return their default for a missing or null value, but throw ContentError with
 * the path when the type is wrong.
 */
#include "engine/core/props.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/core/resources.h"

namespace engine {

using Json = nlohmann::json;

// Views point straight into json, so it must not change once they exist; the root each view shares
// keeps it alive.
struct Props::Node {
  Json json;
  std::string source;
};

namespace {

const Json* J(const void* p) { return static_cast<const Json*>(p); }

// The value under key, or nothing where the key is missing or null: both take the default.
const Json* Given(const Json* at, std::string_view key) {
  // A view without a value, or on a list or scalar, counts as a missing key, so getters on it give
  // the default.
  if (!at || !at->is_object()) return nullptr;
  auto it = at->find(std::string(key));
  if (it == at->end() || it->is_null()) return nullptr;
  return &*it;
}

[[noreturn]] void Fail(const std::string& where, std::string_view key, std::string_view expected) {
  throw ContentError(fmt::format("{}: {}: expected {}", where, key, expected));
}

}  // namespace

Props::Props() = default;
Props::~Props() = default;
Props::Props(const Props&) = default;
Props& Props::operator=(const Props&) = default;

Props Props::Parse(std::string_view text, std::string source_name) {
  Props p;
  p.root_ = std::make_shared<Node>();
  p.root_->source = source_name;
  try {
    p.root_->json = Json::parse(text.begin(), text.end(), nullptr, true, /*ignore_comments=*/true);
  } catch (const Json::parse_error& e) {
    // nlohmann reports a byte offset; turn it into a line, which people can find.
    size_t line = 1;
    for (size_t i = 0; i < e.byte && i < text.size(); ++i)
      if (text[i] == '\n') line++;
    throw ContentError(fmt::format("{}:{}: not valid JSON ({})", source_name, line, e.what()));
  }
  p.at_ = &p.root_->json;
  p.where_ = source_name;
  return p;
}

Props Props::Load(std::string_view resource_path) {
  auto text = resources::ReadText(resource_path);
  if (!text) throw ContentError(fmt::format("{}: no such content file", resource_path));
  return Parse(*text, std::string(resource_path));
}

bool Props::valid() const { return at_ != nullptr; }
bool Props::IsArray() const { return at_ && J(at_)->is_array(); }
bool Props::IsObject() const { return at_ && J(at_)->is_object(); }

size_t Props::size() const {
  if (!at_) return 0;
  const Json& j = *J(at_);
  // Scalars give 0 here; the library's own size() would say 1.
  return j.is_array() || j.is_object() ? j.size() : 0;
}

bool Props::Has(std::string_view key) const {
  // True for a key set to null as well, though the getters treat that as missing.
  return at_ && J(at_)->is_object() && J(at_)->contains(std::string(key));
}

Props Props::operator[](std::string_view key) const {
  Props p;
  p.root_ = root_;
  p.where_ = where_ + "/" + std::string(key);
  // The path grows even when the key is missing, so a later error can name it. The check must come
  // first: the library's const look-up requires the key to exist.
  if (Has(key)) p.at_ = &(*J(at_))[std::string(key)];
  return p;
}

Props Props::operator[](size_t i) const {
  Props p;
  p.root_ = root_;
  p.where_ = where_ + "/" + std::to_string(i);
  if (at_ && J(at_)->is_array() && i < J(at_)->size()) p.at_ = &(*J(at_))[i];
  return p;
}

std::vector<std::string> Props::Keys() const {
  std::vector<std::string> keys;
  // Keys come out sorted, not in file order, as the library's default object is an ordered map.
  if (IsObject())
    for (auto& [k, v] : J(at_)->items()) keys.push_back(k);
  return keys;
}

std::string Props::String(std::string_view key, std::string_view def) const {
  const Json* v = Given(J(at_), key);
  if (!v) return std::string(def);
  if (!v->is_string()) Fail(where_, key, "a text");
  return v->get<std::string>();
}

double Props::Number(std::string_view key, double def) const {
  const Json* v = Given(J(at_), key);
  if (!v) return def;
  if (!v->is_number()) Fail(where_, key, "a number");
  return v->get<double>();
}

bool Props::Bool(std::string_view key, bool def) const {
  const Json* v = Given(J(at_), key);
  if (!v) return def;
  if (!v->is_boolean()) Fail(where_, key, "true or false");
  return v->get<bool>();
}

namespace {

template <int N>
glm::vec<N, float> ReadVec(const Json* at, const std::string& where, std::string_view key,
                           glm::vec<N, float> def) {
  const Json* given = Given(at, key);
  if (!given) return def;
  const Json& v = *given;
  // The length must match exactly; a short list is not padded from def.
  if (!v.is_array() || v.size() != size_t(N)) Fail(where, key, fmt::format("a list of {} numbers", N));
  glm::vec<N, float> out;
  for (int i = 0; i < N; ++i) {
    if (!v[size_t(i)].is_number()) Fail(where, key, fmt::format("a list of {} numbers", N));
    out[i] = v[size_t(i)].get<float>();
  }
  return out;
}

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

}  // namespace

Vec2 Props::GetVec2(std::string_view key, Vec2 def) const { return ReadVec<2>(J(at_), where_, key, def); }
Vec3 Props::GetVec3(std::string_view key, Vec3 def) const { return ReadVec<3>(J(at_), where_, key, def); }
Vec4 Props::GetVec4(std::string_view key, Vec4 def) const { return ReadVec<4>(J(at_), where_, key, def); }

Color Props::GetColor(std::string_view key, Color def) const {
  const Json* given = Given(J(at_), key);
  if (!given) return def;
  const Json& v = *given;
  if (v.is_string()) {
    std::string s = v.get<std::string>();
    if (!s.empty() && s[0] == '#') s.erase(0, 1);
    if (s.size() != 6 && s.size() != 8) Fail(where_, key, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
    // Alpha starts at 255, so six digits give an opaque colour: "#ff8000" becomes 255, 128, 0,
    // 255.
    int bytes[4] = {0, 0, 0, 255};
    for (size_t i = 0; i < s.size() / 2; ++i) {
      int hi = HexDigit(s[i * 2]), lo = HexDigit(s[i * 2 + 1]);
      if (hi < 0 || lo < 0) Fail(where_, key, "a colour \"#rrggbb\" or \"#rrggbbaa\"");
      bytes[i] = hi * 16 + lo;
    }
    return Color::Bytes(bytes[0], bytes[1], bytes[2], bytes[3]);
  }
  if (v.is_array() && v.size() == 3) {
    // List components are taken as they are, not divided by 255; alpha becomes 1, not def's.
    Vec3 c = GetVec3(key);
    return {c.x, c.y, c.z, 1};
  }
  // Any other type also lands here and fails as not being a list of 4 numbers.
  Vec4 c = GetVec4(key, def.vec());
  return {c.x, c.y, c.z, c.w};
}

std::string Props::AsString() const {
  if (!at_) return "";
  const Json& j = *J(at_);
  // A string comes back without quotes, anything else as JSON text.
  return j.is_string() ? j.get<std::string>() : j.dump();
}

double Props::AsNumber() const {
  // There is no default here, so a missing value throws too.
  if (!at_ || !J(at_)->is_number()) throw ContentError(fmt::format("{}: expected a number", where_));
  return J(at_)->get<double>();
}

std::string Props::Where() const { return where_; }
std::string Props::Dump() const { return at_ ? J(at_)->dump() : "null"; }

}  // namespace engine
