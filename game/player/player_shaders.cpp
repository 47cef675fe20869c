// The shader swaps of the player and of what it touches or carries: the silhouette that shows the
// body through walls, and the glow of a candidate for fusion.
#include <array>
#include <string_view>

#include "engine/render/mesh_renderer.h"
#include "game/player/player.h"

namespace {

// Objects whose own look is part of their use: they never glow or turn to a silhouette.
constexpr std::array<std::string_view, 4> kKeepLookParts = {"SchoolDesk", "SchoolChair", "TeacherDesk",
                                                            "TankSensya"};
constexpr std::array<std::string_view, 2> kKeepLookNames = {"Zihanki", "HalloweenBear"};
// Vehicles that record their shaders for the highlight but keep showing their own.
constexpr std::array<std::string_view, 2> kNoGlowNames = {"SchoolBus", "Ambulance"};
const engine::Color kWhite{1, 1, 1, 1};

bool NameContains(const std::string& name, std::string_view part) {
  return name.find(part) != std::string::npos;
}

template <size_t N>
bool IsOneOf(const std::string& name, const std::array<std::string_view, N>& names) {
  for (std::string_view n : names)
    if (name == n) return true;
  return false;
}

bool KeepsOwnLook(const std::string& name) {
  for (std::string_view part : kKeepLookParts)
    if (NameContains(name, part)) return true;
  return IsOneOf(name, kKeepLookNames);
}

template <class Fn>
void EachMaterial(const engine::Ref<engine::Object>& m, Fn fn) {
  for (auto& r : m->GetAllInChildren<engine::render::MeshRenderer>(true))
    for (auto& material : r->materials) fn(material);
}

// Gives every material under m the shader recorded for its name; names without one are left.
void Restore(const engine::Ref<engine::Object>& m, const std::map<std::string, std::string>& recorded) {
  EachMaterial(m, [&](engine::render::Material& material) {
    if (auto it = recorded.find(material.name); it != recorded.end()) material.shader = it->second;
  });
}

}  // namespace

void Player::setShader_silhouette(engine::Ref<engine::Object> m, bool isGattai, bool isPreFusion,
                                  bool isEndFusion, bool isHuman) {
  if (!m || KeepsOwnLook(m->name())) return;
  if (isGattai) _shaders_gattai.clear();
  bool glows = !IsOneOf(m->name(), kNoGlowNames);
  EachMaterial(m, [&](engine::render::Material& material) {
    if (isPreFusion) {
      _shaders_gattai_pre[material.name] = material.shader;
      if (glows) material.shader = _shader_preFusion;
    } else if (isEndFusion) {
      if (auto it = _shaders_gattai_pre.find(material.name); it != _shaders_gattai_pre.end())
        material.shader = it->second;
    } else {
      if (isGattai)
        if (auto it = _shaders_gattai_pre.find(material.name); it != _shaders_gattai_pre.end())
          _shaders_gattai[material.name] = it->second;
      if (isHuman) {
        material.shader = _shader_silhouette_toon;
      } else {
        material.shader = _shader_silhouette_MobileBumped;
        material.color = kWhite;
      }
    }
  });
}

void Player::ResetSMR_pre(engine::Ref<engine::Object> m, bool /*isHuman*/) {
  if (!m || IsOneOf(m->name(), kKeepLookNames) || NameContains(m->name(), "TankSensya") ||
      _shaders_gattai_pre.empty())
    return;
  Restore(m, _shaders_gattai_pre);
  _shaders_gattai_pre.clear();
}

void Player::ResetSMR(engine::Ref<engine::Object> m) {
  if (!m || m->name() == "Zihanki" || _shaders_gattai.empty()) return;
  Restore(m, _shaders_gattai);
  _shaders_gattai.clear();
}
