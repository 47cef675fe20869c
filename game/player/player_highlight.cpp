// The looks of what the player touches and carries: a glow on the fusion candidate and the
// see-through look on fused things. Each object keeps its own original shaders and colours, so two
// carried things, or a candidate dropped after another was fused, get their own looks back.
#include <algorithm>
#include <array>
#include <map>
#include <string_view>
#include <vector>

#include "engine/render/mesh_renderer.h"
#include "game/player/player.h"

namespace {

using Renderer = engine::Ref<engine::render::MeshRenderer>;

struct Original {
  Renderer renderer;
  size_t material = 0;
  std::string shader;
  engine::Color color;
};

struct Record {
  std::vector<Original> materials;
  bool fused = false;  // has the fused look, to go back to when only the glow ends
  bool fusedHuman = false;
};

// By the object's id; an entry lives from its first swap until it is restored.
std::map<uint64_t, Record>& Originals() {
  static std::map<uint64_t, Record> originals;
  return originals;
}

// Vending machines and the tank keep their look: their panels would vanish under a glow.
bool KeepsLook(const engine::Object& m) {
  const std::string& n = m.name();
  return n == "Zihanki" || n == "HalloweenBear" || n.find("TankSensya") != std::string::npos;
}

// Buses and ambulances are so big that a glow would fill the screen.
bool TooBigToGlow(const engine::Object& m) { return m.name() == "SchoolBus" || m.name() == "Ambulance"; }

void DropDead() {
  auto& all = Originals();
  for (auto it = all.begin(); it != all.end();) {
    const auto& mats = it->second.materials;
    bool anyAlive = std::any_of(mats.begin(), mats.end(), [](const Original& o) { return bool(o.renderer); });
    it = anyAlive ? std::next(it) : all.erase(it);
  }
}

// Records m's materials once; later swaps keep the first record.
Record& Remember(const engine::Ref<engine::Object>& m) {
  DropDead();
  auto [it, fresh] = Originals().try_emplace(m.id());
  if (fresh)
    for (auto& r : m->GetAllInChildren<engine::render::MeshRenderer>(true))
      for (size_t i = 0; i < r->materials.size(); ++i)
        it->second.materials.push_back({r, i, r->materials[i].shader, r->materials[i].color});
  return it->second;
}

void Restore(const engine::Ref<engine::Object>& m) {
  auto it = Originals().find(m.id());
  if (it == Originals().end()) return;
  for (const Original& o : it->second.materials)
    if (o.renderer && o.material < o.renderer->materials.size()) {
      o.renderer->materials[o.material].shader = o.shader;
      o.renderer->materials[o.material].color = o.color;
    }
  Originals().erase(it);
}

void Apply(const Record& record, std::string_view shader, const engine::Color* color) {
  for (const Original& o : record.materials)
    if (o.renderer && o.material < o.renderer->materials.size()) {
      o.renderer->materials[o.material].shader = std::string(shader);
      if (color) o.renderer->materials[o.material].color = *color;
    }
}

bool IsCarried(const engine::Ref<engine::Object>& m) {
  if (!Player::_this) return false;
  const auto& list = Player::_this->_rideList;
  return std::find(list.begin(), list.end(), m) != list.end();
}

void FusedLook(Record& record, bool isHuman) {
  // Animals and things are drawn white under the tint, so their silhouette reads as one shape.
  static const engine::Color kWhite{1, 1, 1, 1};
  record.fused = true;
  record.fusedHuman = isHuman;
  Apply(record, engine::render::shader::kSilhouette, isHuman ? nullptr : &kWhite);
}

}  // namespace

void Player::setShader_silhouette(engine::Ref<engine::Object> m, bool /*isGattai*/, bool isPreFusion,
                                  bool isEndFusion, bool isHuman) {
  if (!m || KeepsLook(*m)) return;
  if (isEndFusion) return Restore(m);
  Record& record = Remember(m);
  if (isPreFusion) {
    if (!TooBigToGlow(*m)) Apply(record, engine::render::shader::kHighlight, nullptr);
    return;
  }
  FusedLook(record, isHuman);
}

void Player::ResetSMR_pre(engine::Ref<engine::Object> m, bool /*isHuman*/) {
  if (!m || KeepsLook(*m)) return;
  // A carried thing touched again loses only the glow, not its fused look.
  if (IsCarried(m)) {
    auto it = Originals().find(m.id());
    if (it == Originals().end()) return;
    if (it->second.fused)
      FusedLook(it->second, it->second.fusedHuman);
    else
      Restore(m);
    return;
  }
  Restore(m);
}

void Player::ResetSMR(engine::Ref<engine::Object> m) {
  if (!m || m->name() == "Zihanki") return;
  Restore(m);
}
