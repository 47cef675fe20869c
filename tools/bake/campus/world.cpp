#include "tools/bake/campus/world.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace bake::campus {

std::pair<int, int> ChunkOf(vec3 p) {
  return {static_cast<int>(std::floor(p.x / kChunkSize)), static_cast<int>(std::floor(p.z / kChunkSize))};
}

Chunk& World::At(vec3 centre) { return chunks_[ChunkOf(centre)]; }

void World::Visual(vec3 lo, vec3 hi, const Finish& finish, Detail detail) {
  const vec3 a = glm::min(lo, hi), b = glm::max(lo, hi);
  AddBox(At((a + b) * 0.5f).meshes[detail], a, b, finish);
}

void World::Solid(vec3 lo, vec3 hi, const Finish& finish, Detail detail) {
  Visual(lo, hi, finish, detail);
  Blocker(lo, hi);
}

void World::Blocker(vec3 lo, vec3 hi) {
  const vec3 a = glm::min(lo, hi), b = glm::max(lo, hi);
  At((a + b) * 0.5f).colliders.push_back({a, b});
}

void World::Place(const Mesh& mesh, vec3 position, float yaw_degrees, Detail detail) {
  const mat4 t = glm::rotate(glm::translate(mat4(1), position), glm::radians(yaw_degrees), vec3(0, 1, 0));
  At(position).meshes[detail].Append(mesh, t);
}

void World::Quad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 normal, vec3 colour_ab, vec3 colour_cd, Detail detail,
                 Tone tone) {
  Mesh& mesh = At((a + c) * 0.5f).meshes[detail];
  // Wind the corners so that the face points along `normal`.
  if (glm::dot(glm::cross(b - a, d - a), normal) >= 0)
    AddQuad(mesh, a, b, c, d, colour_ab, colour_cd, tone);
  else
    AddQuad(mesh, b, a, d, c, colour_ab, colour_cd, tone);
}

std::vector<Box> World::AllColliders() const {
  std::vector<Box> all;
  for (const auto& [key, chunk] : chunks_)
    all.insert(all.end(), chunk.colliders.begin(), chunk.colliders.end());
  return all;
}

}  // namespace bake::campus
