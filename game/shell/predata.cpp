/*
 * Fills the Predata component's lists from the scene's JSON. Load passes each key to LoadList with
 * the loader for its kind of resource, and reads the collider boxes by itself. Entries are
 * appended and nothing is cleared, so a second Load on the same component would add them all
 * again.
 */
#include "game/shell/predata.h"

#include <string>

namespace {

// Keeps the JSON order but drops entries that fail to load, so the entries after a failed one move
// down an index. A missing key leaves the list as it was.
template <class T, class LoadFn>
void LoadList(const engine::Props& p, std::string_view key, std::vector<T>& out, LoadFn load) {
  engine::Props list = p[key];
  if (!list.valid()) return;
  for (size_t i = 0; i < list.size(); ++i)
    if (auto item = load(list[i].AsString())) out.push_back(item);
}

// "Motion/hug.glb#hug" is split at the first '#' into the file "Motion/hug.glb" and the clip
// "hug".
engine::Ref<engine::Clip> LoadMotion(const std::string& entry) {
  auto hash = entry.find('#');
  if (hash == std::string::npos) return engine::LoadClip(entry);
  return engine::LoadClip(std::string_view(entry).substr(0, hash), std::string_view(entry).substr(hash + 1));
}

engine::Ref<engine::audio::Clip> LoadSound(const std::string& path) { return engine::audio::LoadClip(path); }
engine::Ref<engine::Template> LoadPrefab(const std::string& path) { return engine::LoadTemplate(path); }

}  // namespace

void Predata::Load(const engine::Props& p) {
  LoadList(p, "_animalAnimationClipArray", _animalAnimationClipArray, LoadMotion);
  LoadList(p, "_animeZadazaArray", _animeZadazaArray, LoadMotion);
  LoadList(p, "_animeRoraruArray", _animeRoraruArray, LoadMotion);
  LoadList(p, "_animeZeziveArray", _animeZeziveArray, LoadMotion);
  LoadList(p, "_animeVazArray", _animeVazArray, LoadMotion);
  LoadList(p, "_motionArray", _motionArray, LoadMotion);
  LoadList(p, "_audioClips_SE", _audioClips_SE, LoadSound);
  LoadList(p, "_audioClips_VO", _audioClips_VO, LoadSound);
  LoadList(p, "_animalPrefabs", _animalPrefabs, LoadPrefab);
  LoadList(p, "_vazPrefabs", _vazPrefabs, LoadPrefab);
  LoadList(p, "_zadazaPrefabs", _zadazaPrefabs, LoadPrefab);
  LoadList(p, "_roraruPrefabs", _roraruPrefabs, LoadPrefab);
  LoadList(p, "_zezivePrefabs", _zezivePrefabs, LoadPrefab);
  LoadList(p, "_prefabs", _prefabs, LoadPrefab);
  engine::Props boxes = p["_animalCollliders"];
  // The validity test sits in the loop condition, so a scene without boxes runs no pass.
  for (size_t i = 0; boxes.valid() && i < boxes.size(); ++i) {
    engine::Props b = boxes[i];
    _animalCollliders.push_back({b.String("name"), b.GetVec3("size", engine::Vec3(1)), b.GetVec3("center")});
  }
}
