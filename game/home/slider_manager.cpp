#include "game/home/slider_manager.h"

#include "engine/render/mesh_renderer.h"
#include "game/shell/stored_settings.h"

namespace SliderManager {
namespace {

// Each part is edited through the first material of its renderer.
template <class Visit>
void ForEachPart(engine::Ref<engine::Object> target, Visit visit) {
  if (!target) return;
  for (auto& renderer : target->GetAllInChildren<engine::render::MeshRenderer>(true))
    if (!renderer->materials.empty()) visit(renderer->materials.front());
}

}  // namespace

std::string KeyBase(std::string_view targetName, std::string_view materialName) {
  return std::string(targetName) + "_" + std::string(materialName);
}

void Add(engine::Ref<engine::Object> /*target0*/) {
  // TODO: what is missing: the colour panel itself (its template with the red, green and blue sliders,
  // the part buttons, the random and close buttons) and its wiring; closing it calls SaveColor.
}

void LoadColor(engine::Ref<engine::Object> target0) {
  if (!target0) return;
  const std::string name = target0->name();
  auto& store = Com::Storage();
  ForEachPart(target0, [&](engine::render::Material& m) {
    const std::string base = KeyBase(name, m.name);
    if (!store.Has(base + "_r")) return;
    m.color = {store.GetFloat(base + "_r"), store.GetFloat(base + "_g"), store.GetFloat(base + "_b"), 1};
  });
}

void SaveColor(engine::Ref<engine::Object> target, std::string_view targetName) {
  auto& store = Com::Storage();
  ForEachPart(target, [&](engine::render::Material& m) {
    const std::string base = KeyBase(targetName, m.name);
    store.SetFloat(base + "_r", m.color.r);
    store.SetFloat(base + "_g", m.color.g);
    store.SetFloat(base + "_b", m.color.b);
  });
  Com::SaveStore();
}

}  // namespace SliderManager
