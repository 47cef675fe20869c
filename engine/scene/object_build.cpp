// Objects from content, and copies of live trees. Both go through the component-type registry, so a
// copy is made the way the original was: from its type name and settings.
#include <map>
#include <unordered_map>

#include <fmt/format.h>

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/core/resources.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {

// How a content-built component was made, so Clone can make it again.
struct Recipe {
  Ref<Component> component;
  std::string type;
  Props settings;
};

struct Registry {
  std::map<std::string, ComponentFactory, std::less<>> factories;
  std::unordered_map<uint64_t, Recipe> recipes;  // by component id
  size_t recipes_after_prune = 0;
};

// Never freed: it holds Refs and Props that other statics may outlive.
Registry& R() {
  static auto* r = new Registry;
  return *r;
}

// Keeps the created handlers waiting until the whole tree exists, also when building throws.
struct CreationBatch {
  CreationBatch() { BeginCreationBatch(); }
  ~CreationBatch() { EndCreationBatch(); }
  CreationBatch(const CreationBatch&) = delete;
  CreationBatch& operator=(const CreationBatch&) = delete;
};

// Recipes of destroyed components go once the table has doubled since the last sweep.
void PruneRecipes() {
  auto& r = R();
  if (r.recipes.size() < 2 * r.recipes_after_prune + 64) return;
  std::erase_if(r.recipes, [](const auto& kv) { return !kv.second.component; });
  r.recipes_after_prune = r.recipes.size();
}

// Runs the factory and remembers what it added.
void MakeComponent(Object& o, const std::string& type, const Props& settings) {
  auto& r = R();
  auto it = r.factories.find(type);
  if (it == r.factories.end()) {
    resources::ReportMissing(fmt::format("{}: component type \"{}\"", settings.Where(), type));
    return;
  }
  ComponentFactory factory = it->second;  // a factory may register types
  size_t before = o.components().size();
  Guard(fmt::format("{}: {}", settings.Where(), type), [&] { factory(o, settings); });
  Ref<Object> self(&o);
  if (!self) return;
  PruneRecipes();
  // "enabled" is every component's own setting; the factory reads the rest.
  bool enabled = true;
  Guard(settings.Where(), [&] { enabled = settings.Bool("enabled", true); });
  for (size_t i = before; i < o.components().size(); ++i) {
    Ref<Component> c(o.components()[i].get());
    if (!c) continue;
    if (!enabled) c->set_enabled(false);
    r.recipes[c.id()] = Recipe{c, type, settings};
  }
}

void ApplyFields(Object& o, const Props& node) {
  if (node.Has("name")) o.set_name(node.String("name"));
  if (node.Has("tag")) o.set_tag(node.String("tag"));
  if (node.Has("layer")) o.set_layer(node.Int("layer"));
  if (node.Has("position")) o.set_local_position(node.GetVec3("position"));
  if (node.Has("euler")) o.set_local_euler(node.GetVec3("euler"));
  if (node.Has("scale")) o.set_local_scale(node.GetVec3("scale", Vec3(1)));
  // Before the components, so those of a hidden object wait to be shown for their created handler.
  if (node.Has("active")) o.SetActive(node.Bool("active", true));
}

Ref<Object> BuildNode(const Props& node, Ref<Object> parent) {
  Ref<Object> o;
  if (node.Has("template")) {
    std::string path;
    if (!Guard(node.Where(), [&] { path = node.String("template"); })) return {};
    o = Instantiate(path, parent);
    if (!o) return {};  // the missing template has been reported
  } else {
    o = CreateObject("Object", parent);
  }
  // A broken field is told with its file and key; the object keeps what it has.
  Guard(node.Where(), [&] { ApplyFields(*o, node); });
  Props components = node["components"];
  for (size_t i = 0; i < components.size() && o; ++i) {
    Props c = components[i];
    std::string type;
    if (Guard(c.Where(), [&] { type = c.String("type"); })) MakeComponent(*o, type, c);
  }
  Props children = node["children"];
  for (size_t i = 0; i < children.size() && o; ++i) BuildNode(children[i], o);
  return o;
}

Ref<Object> CopyTree(const Object& src, Ref<Object> parent) {
  Ref<Object> o = CreateObject(src.name(), parent);
  o->set_tag(src.tag());
  o->set_layer(src.layer());
  o->set_local_position(src.local_position());
  o->set_local_rotation(src.local_rotation());
  o->set_local_scale(src.local_scale());
  o->SetActive(src.active_self());
  for (auto& c : src.components()) {
    if (!c->alive()) continue;
    auto it = R().recipes.find(c->id());
    if (it == R().recipes.end()) continue;
    Recipe recipe = it->second;  // MakeComponent may rehash the table
    MakeComponent(*o, recipe.type, recipe.settings);
    if (!o) return {};
  }
  auto children = src.children();
  for (auto& ch : children)
    if (auto* p = ch.get_or_null()) CopyTree(*p, o);
  return o;
}

}  // namespace

void RegisterComponentType(std::string type, ComponentFactory factory) {
  R().factories[std::move(type)] = std::move(factory);
}

bool HasComponentType(std::string_view type) { return R().factories.contains(type); }

Ref<Object> BuildObject(const Props& node, Ref<Object> parent) {
  CreationBatch batch;
  return BuildNode(node, parent);
}

Ref<Object> Clone(Ref<Object> original, Ref<Object> parent) {
  const Object* src = original.get_or_null();
  if (!src) return {};
  CreationBatch batch;
  Ref<Object> copy = CopyTree(*src, parent);
  if (!copy) return {};
  copy->set_name(src->name() + "(Clone)");
  if (!parent) {
    copy->set_position(src->position());
    copy->set_rotation(src->rotation());
    copy->set_local_scale(src->lossy_scale());
  }
  return copy;
}

}  // namespace engine
