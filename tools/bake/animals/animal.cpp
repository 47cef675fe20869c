#include "tools/bake/animals/animal.h"

#include "tools/bake/animals/clips.h"

namespace bake::animals {

namespace {

std::vector<std::string> SplitPath(const std::string& path) {
  std::vector<std::string> names;
  size_t start = 0;
  while (start <= path.size()) {
    const size_t slash = path.find('/', start);
    const size_t end = slash == std::string::npos ? path.size() : slash;
    if (end > start) names.push_back(path.substr(start, end - start));
    if (slash == std::string::npos) break;
    start = slash + 1;
  }
  return names;
}

}  // namespace

NodeChain WingChain(const Kind& kind, vec3 back) {
  NodeChain chain;
  chain.names = SplitPath(kind.chain);
  // The wings take the node's pose times the offset; the node undoes the kind's turn and gives the
  // students' one, so the same wings stand the same way on every back.
  chain.rotation = Euler(kStudentWingEuler) * glm::inverse(Euler(kind.wing_euler));
  chain.scale = kind.wing_fit;
  chain.position = back + kind.wing_lift - chain.rotation * (kind.wing_position * kind.wing_fit);
  return chain;
}

Model AnimalModel(const Kind& kind, bool meshes) {
  Built built = BuildBody(kind.body, kind.back, meshes);
  Model m = std::move(built.model);
  m.material = kMaterial;
  m.clips = AnimalClips(kind, built.rig, *m.skeleton);
  m.colliders.push_back({.centre = {0, kind.back / 2, 0}, .size = {kind.width, kind.back, kind.length}});
  if (!kind.chain.empty()) m.chains.push_back(WingChain(kind, built.back));
  return m;
}

Model HomeWalk(const Kind& kind) {
  Built built = BuildBody(kind.body, kind.back, false);
  Model m;
  m.skeleton = built.model.skeleton;
  m.clips.push_back(AnimalClip(kind, kind.home_walk, built.rig, *m.skeleton));
  m.clips.back().name = kind.clip_key + (kind.home_walk == kWalk ? "_walk" : "_run");
  return m;
}

}  // namespace bake::animals
