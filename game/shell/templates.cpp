/*
 * Makes named, placed copies of templates and does the common work on scene objects. AddChild gets
 * its template through CachedTemplate, which asks the loader once per path and keeps the answer in
 * _resourcesMap, even an empty one. The helpers accept an empty reference and then do nothing or
 * return none, so lookups can be passed straight in.
 */
#include "game/shell/templates.h"

#include <string>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "game/player/player.h"
#include "game/shell/com.h"

namespace Com {
namespace {

// Compares the squared length, so a vector shorter than 0.00001 counts as zero, which AddChild
// takes as "not given".
bool IsZero(engine::Vec3 v) { return glm::dot(v, v) < 1e-10f; }

engine::Ref<engine::Template> CachedTemplate(std::string_view resourceName) {
  std::string key(resourceName);
  auto it = _resourcesMap.find(key);
  if (it != _resourcesMap.end()) return it->second;
  engine::log::Trace("キャッシュなし{}", key);
  engine::Ref<engine::Template> t = engine::LoadTemplate(key);
  _resourcesMap.emplace(key, t);
  return t;
}

}  // namespace

engine::Ref<engine::Object> AddChild(std::string_view resourceName, engine::Ref<engine::Object> parent,
                                     std::string_view name, engine::Vec3 pos, engine::Vec3 rot) {
  engine::Ref<engine::Template> t = CachedTemplate(resourceName);
  // The loader said so once, at the first request; a missing template gives none from then on.
  if (!t) return {};
  engine::Ref<engine::Object> copy = t->Instantiate(parent);
  if (!copy) return {};
  if (parent) {
    // Must come before pos and rot are applied, or it would wipe them out. Under an unturned,
    // unscaled parent at (5, 0, 0), a copy without pos stands at the world's origin, while pos (0,
    // 1, 0) puts it at (5, 1, 0).
    copy->set_position(engine::Vec3(0));
    copy->set_rotation(engine::Quat(1, 0, 0, 0));
  }
  if (!name.empty()) copy->set_name(std::string(name));
  if (!IsZero(pos)) copy->set_local_position(pos);
  if (!IsZero(rot)) copy->set_euler(rot);
  return copy;
}

engine::Ref<engine::Object> FindChild(engine::Ref<engine::Object> p, std::string_view name0) {
  if (!p) return {};
  for (const engine::Ref<engine::Object>& child : p->children()) {
    if (!child) continue;
    engine::log::Trace("FindChild child.name = {}", child->name());
    if (child->name() == name0) return child;
    // A child's whole subtree is searched before its next sibling, so a deep match under the first
    // child wins over a direct second child.
    if (engine::Ref<engine::Object> found = FindChild(child, name0)) return found;
  }
  return {};
}

void DestroyAll(engine::Ref<engine::Object> g) {
  if (!g) return;
  // Destruction waits for the end of the frame, so the child list holds still during this walk.
  for (const engine::Ref<engine::Object>& child : g->children()) engine::Destroy(child);
  engine::Destroy(g);
}

void Show(engine::Ref<engine::Object> m) {
  if (m) m->SetActive(true);
}

void Hide(engine::Ref<engine::Object> m) {
  if (m) m->SetActive(false);
}

engine::Ref<engine::Object> FindHide(std::string_view name) {
  engine::log::Trace("name={}", name);
  engine::Ref<engine::Object> m = engine::Find(name);
  // A "/" path also reaches hidden objects; only a shown one is taken out of view.
  if (!m || !m->active_in_hierarchy()) return {};
  m->SetActive(false);
  return m;
}

void PutInHand(engine::Ref<engine::Object> m) {
  if (!m) return;
  auto hand = Player::_RightHand;
  // A hand that hangs under nothing is treated as no hand, and the model is used instead.
  if (hand && hand->parent()) {
    m->set_position(hand->position());
    m->SetParent(hand);
    return;
  }
  auto fbx = Player::_fbx;
  if (!fbx) return;
  float shoulder = Player::_this ? Player::_this->_kataY : 0;
  // The lift is along the world's up axis; without a player object it is 0 and m lands on the
  // model's origin.
  m->set_position(fbx->position() + engine::Vec3(0, shoulder, 0));
  m->SetParent(fbx);
}

}  // namespace Com
