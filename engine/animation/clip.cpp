// Clip files are glTF binaries written by the bake tool. Values are read as stored: the bake tool
// already writes our axes, so the renderer and the clips agree on every bone's local frame.
#include "engine/animation/clip.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>

#include <tiny_gltf.h>

#include "engine/core/log.h"
#include "engine/core/resources.h"

namespace engine {
namespace {

// Index of the key at or before t and the blend towards the next one.
struct KeySpan {
  size_t a = 0, b = 0;
  float u = 0;
};

KeySpan FindSpan(const std::vector<float>& times, float t) {
  if (times.size() < 2 || t <= times.front()) return {};
  if (t >= times.back()) return {times.size() - 1, times.size() - 1, 0};
  size_t b = size_t(std::upper_bound(times.begin(), times.end(), t) - times.begin());
  size_t a = b - 1;
  float span = times[b] - times[a];
  return {a, b, span > 0 ? (t - times[a]) / span : 0};
}

std::string Lower(std::string_view s) {
  std::string out(s);
  for (auto& c : out) c = char(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// ---- Reading glTF accessors

// One float per component, whatever the stored type (floats or normalised integers).
float ReadComponent(const unsigned char* p, int component_type) {
  switch (component_type) {
    case TINYGLTF_COMPONENT_TYPE_FLOAT: {
      float f;
      std::memcpy(&f, p, sizeof f);
      return f;
    }
    case TINYGLTF_COMPONENT_TYPE_BYTE:
      return std::max(float(*reinterpret_cast<const int8_t*>(p)) / 127.0f, -1.0f);
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE:
      return float(*p) / 255.0f;
    case TINYGLTF_COMPONENT_TYPE_SHORT: {
      int16_t v;
      std::memcpy(&v, p, sizeof v);
      return std::max(float(v) / 32767.0f, -1.0f);
    }
    case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: {
      uint16_t v;
      std::memcpy(&v, p, sizeof v);
      return float(v) / 65535.0f;
    }
    default:
      return 0;
  }
}

// The accessor's values, `width` floats an element; empty when it does not fit its buffer.
std::vector<float> ReadFloats(const tinygltf::Model& m, int accessor_index, int width) {
  if (accessor_index < 0 || accessor_index >= int(m.accessors.size())) return {};
  const auto& acc = m.accessors[size_t(accessor_index)];
  if (tinygltf::GetNumComponentsInType(uint32_t(acc.type)) != width) return {};
  if (acc.bufferView < 0 || acc.bufferView >= int(m.bufferViews.size())) return {};
  const auto& view = m.bufferViews[size_t(acc.bufferView)];
  if (view.buffer < 0 || view.buffer >= int(m.buffers.size())) return {};
  const auto& data = m.buffers[size_t(view.buffer)].data;
  const int comp_size = tinygltf::GetComponentSizeInBytes(uint32_t(acc.componentType));
  if (comp_size <= 0) return {};
  const size_t elem_size = size_t(comp_size) * size_t(width);
  const size_t stride = view.byteStride ? view.byteStride : elem_size;
  const size_t start = view.byteOffset + acc.byteOffset;
  if (acc.count == 0) return {};
  const size_t end = start + stride * (acc.count - 1) + elem_size;
  if (end > data.size() || end > view.byteOffset + view.byteLength) return {};
  std::vector<float> out;
  out.reserve(acc.count * size_t(width));
  for (size_t i = 0; i < acc.count; ++i)
    for (int c = 0; c < width; ++c)
      out.push_back(ReadComponent(&data[start + i * stride + size_t(c * comp_size)], acc.componentType));
  return out;
}

// A cubic-spline sampler stores in-tangent, value, out-tangent per key; keep the values.
std::vector<float> KeyValues(std::vector<float> raw, int width, bool cubic) {
  if (!cubic) return raw;
  std::vector<float> values;
  for (size_t k = 0; (k + 1) * 3 * size_t(width) <= raw.size(); ++k) {
    auto first = raw.begin() + std::ptrdiff_t((k * 3 + 1) * size_t(width));
    values.insert(values.end(), first, first + width);
  }
  return values;
}

bool LoopsByExtras(const tinygltf::Value& extras) {
  if (!extras.IsObject() || !extras.Has("loop")) return true;
  const auto& v = extras.Get("loop");
  return !v.IsBool() || v.Get<bool>();
}

JointTrack& TrackFor(Clip& clip, const std::string& joint) {
  for (auto& t : clip.tracks)
    if (t.joint == joint) return t;
  clip.tracks.push_back({});
  clip.tracks.back().joint = joint;
  return clip.tracks.back();
}

// One channel into its joint's track. Scale and morph weights are never read.
void ReadChannel(const tinygltf::Model& m, const tinygltf::Animation& anim,
                 const tinygltf::AnimationChannel& ch, Clip& clip) {
  const bool rotation = ch.target_path == "rotation";
  const bool translation = ch.target_path == "translation";
  if (!rotation && !translation) return;
  if (ch.target_node < 0 || ch.target_node >= int(m.nodes.size())) return;
  if (ch.sampler < 0 || ch.sampler >= int(anim.samplers.size())) return;
  const std::string& joint = m.nodes[size_t(ch.target_node)].name;
  if (joint.empty()) return;  // a joint is addressed by its name; a nameless node is no joint
  const auto& sampler = anim.samplers[size_t(ch.sampler)];
  const int width = rotation ? 4 : 3;
  std::vector<float> times = ReadFloats(m, sampler.input, 1);
  std::vector<float> values =
      KeyValues(ReadFloats(m, sampler.output, width), width, sampler.interpolation == "CUBICSPLINE");
  if (times.empty() || values.size() != times.size() * size_t(width)) {
    log::Warn("clip {}: track {} {} has mismatched keys; skipped", clip.name, joint, ch.target_path);
    return;
  }
  clip.length = std::max(clip.length, times.back());
  JointTrack& track = TrackFor(clip, joint);
  if (rotation) {
    track.times = std::move(times);
    track.rotations.clear();
    for (size_t k = 0; k < track.times.size(); ++k) {
      Quat q;  // glTF stores x, y, z, w
      q.x = values[k * 4];
      q.y = values[k * 4 + 1];
      q.z = values[k * 4 + 2];
      q.w = values[k * 4 + 3];
      track.rotations.push_back(SafeNormalize(q));
    }
  } else {
    track.position_times = std::move(times);
    track.positions.clear();
    for (size_t k = 0; k < track.position_times.size(); ++k)
      track.positions.emplace_back(values[k * 3], values[k * 3 + 1], values[k * 3 + 2]);
  }
}

std::vector<std::unique_ptr<Clip>> ReadClipFile(const std::filesystem::path& file, const std::string& what) {
  tinygltf::TinyGLTF loader;
  tinygltf::Model model;
  std::string err, warn;
  const bool binary = Lower(file.extension().string()) == ".glb";
  const bool ok = binary ? loader.LoadBinaryFromFile(&model, &err, &warn, file.string())
                         : loader.LoadASCIIFromFile(&model, &err, &warn, file.string());
  std::vector<std::unique_ptr<Clip>> clips;
  if (!ok) {
    log::Error("clip file {}: {}", what, err.empty() ? "unreadable" : err);
    return clips;
  }
  for (size_t i = 0; i < model.animations.size(); ++i) {
    const auto& anim = model.animations[i];
    auto clip = std::make_unique<Clip>();
    clip->name = anim.name.empty() ? file.stem().string() + "_" + std::to_string(i) : anim.name;
    clip->loop = LoopsByExtras(anim.extras);
    for (const auto& ch : anim.channels) ReadChannel(model, anim, ch, *clip);
    clips.push_back(std::move(clip));
  }
  return clips;
}

// Clips are shared by every scene until the process ends, so the cache is never torn down (which
// also keeps it clear of the order in which statics are destroyed at exit).
std::map<std::string, std::vector<std::unique_ptr<Clip>>>& Cache() {
  static auto* cache = new std::map<std::string, std::vector<std::unique_ptr<Clip>>>();
  return *cache;
}

std::optional<std::filesystem::path> ResolveClipFile(std::string_view resource_path) {
  if (auto f = resources::Resolve(resource_path)) return f;
  return resources::Resolve(std::string(resource_path) + ".glb");
}

// Null when the file is missing; the file's clips (maybe none) otherwise. Keyed by the file, so
// every spelling of one resource shares its clips.
const std::vector<std::unique_ptr<Clip>>* ClipsOf(std::string_view resource_path) {
  auto& cache = Cache();
  static auto* file_of_request = new std::map<std::string, std::string>();
  std::string key;
  if (auto it = file_of_request->find(Lower(resource_path)); it != file_of_request->end()) {
    key = it->second;
  } else {
    auto file = ResolveClipFile(resource_path);
    if (!file) return nullptr;
    key = file->lexically_normal().string();
    file_of_request->emplace(Lower(resource_path), key);
    if (!cache.count(key)) cache.emplace(key, ReadClipFile(*file, std::string(resource_path)));
  }
  return &cache.at(key);
}

}  // namespace

bool JointTrack::SampleRotation(float t, Quat& out) const {
  if (rotations.empty() || rotations.size() != times.size()) return false;
  KeySpan s = FindSpan(times, t);
  out = s.a == s.b ? rotations[s.a] : glm::slerp(rotations[s.a], rotations[s.b], s.u);
  return true;
}

bool JointTrack::SamplePosition(float t, Vec3& out) const {
  if (positions.empty() || positions.size() != position_times.size()) return false;
  KeySpan s = FindSpan(position_times, t);
  out = s.a == s.b ? positions[s.a] : glm::mix(positions[s.a], positions[s.b], s.u);
  return true;
}

const JointTrack* Clip::Track(std::string_view joint) const {
  for (const auto& t : tracks)
    if (t.joint == joint) return &t;
  return nullptr;
}

std::vector<Ref<Clip>> LoadClips(std::string_view resource_path) {
  std::vector<Ref<Clip>> out;
  const auto* clips = ClipsOf(resource_path);
  if (!clips) {
    log::Warn("missing clip file {}", resource_path);
    resources::ReportMissing(resource_path);
    return out;
  }
  for (const auto& c : *clips) out.emplace_back(c.get());
  return out;
}

Ref<Clip> LoadClip(std::string_view resource_path, std::string_view clip_name) {
  const auto* clips = ClipsOf(resource_path);
  if (clips) {
    if (clip_name.empty() && !clips->empty()) return Ref<Clip>(clips->front().get());
    for (const auto& c : *clips)
      if (c->name == clip_name) return Ref<Clip>(c.get());
    // Game code may rename a loaded clip to lower case; it is still the same clip.
    for (const auto& c : *clips)
      if (Lower(c->name) == Lower(clip_name)) return Ref<Clip>(c.get());
  }
  std::string what(resource_path);
  if (!clip_name.empty()) what.append("#").append(clip_name);
  log::Warn("missing clip {}", what);
  resources::ReportMissing(what);
  return {};
}

}  // namespace engine
