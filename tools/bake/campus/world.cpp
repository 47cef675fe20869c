/*
 * Gathers scenery, colliders and ground covers while the campus is built, then answers which
 * chunks a camera may draw. Drawn pieces go through At, which uses room_ to pick the campus's
 * chunk map or the current room's; colliders bypass it. Visual records covers as it draws
 * structure and CoversOn reads them back, so ground cut round them waits in Later until RunLater
 * is called after the building.
 */
#include "tools/bake/campus/world.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

namespace bake::campus {

// Floor, not a plain cast, keeps chunks one size across zero: x = -1 falls in chunk -1, where
// truncation would give 0.
std::pair<int, int> ChunkOf(vec3 p) {
  return {static_cast<int>(std::floor(p.x / kChunkSize)), static_cast<int>(std::floor(p.z / kChunkSize))};
}

Chunk& World::At(vec3 centre) {
  return (room_ < 0 ? chunks_ : rooms_[size_t(room_)].chunks)[ChunkOf(centre)];
}

void World::BeginRoom(std::string name, Box box, std::vector<Box> seen_from, std::vector<Blind> hidden_from) {
  const auto again =
      std::find_if(rooms_.begin(), rooms_.end(), [&](const Room& r) { return r.name == name; });
  if (again != rooms_.end()) {
    room_ = int(again - rooms_.begin());
    return;
  }
  rooms_.push_back({std::move(name), box, std::move(seen_from), {}, std::move(hidden_from)});
  room_ = int(rooms_.size()) - 1;
}

// A long box is cut at the chunk lines, so that each chunk's bounds stay its own and the renderer
// picks its LOD by the distance to what it really holds.
namespace {

// The kit's box, with the top or bottom left out on request.
void BoxFaces(Mesh& m, vec3 l, vec3 h, const Finish& f, unsigned skip) {
  const vec3 top = Hex(f.colour), foot = top * f.bottom;
  if (!(skip & kNoSides)) {
    AddQuad(m, {l.x, l.y, h.z}, {h.x, l.y, h.z}, h, {l.x, h.y, h.z}, foot, top, f.tone);
    AddQuad(m, {h.x, l.y, l.z}, l, {l.x, h.y, l.z}, {h.x, h.y, l.z}, foot, top, f.tone);
    AddQuad(m, {h.x, l.y, h.z}, {h.x, l.y, l.z}, {h.x, h.y, l.z}, h, foot, top, f.tone);
    AddQuad(m, l, {l.x, l.y, h.z}, {l.x, h.y, h.z}, {l.x, h.y, l.z}, foot, top, f.tone);
  }
  if (!(skip & kNoTop)) AddQuad(m, {l.x, h.y, h.z}, h, {h.x, h.y, l.z}, {l.x, h.y, l.z}, top, top, f.tone);
  if (!(skip & kNoBottom))
    AddQuad(m, l, {h.x, l.y, l.z}, {h.x, l.y, h.z}, {l.x, l.y, h.z}, foot, foot, f.tone);
}

}  // namespace

void World::Visual(vec3 lo, vec3 hi, const Finish& finish, Detail detail, unsigned skip) {
  const vec3 a = glm::min(lo, hi), b = glm::max(lo, hi);
  // Marked before the cutting, so a long box leaves one footprint. Only structure draws at every
  // distance; ground cut away under anything else would show a hole once that piece drops out.
  if (detail == kStructure && !(skip & kNoSides)) Cover(a, b);
  for (float x = a.x; x < b.x - 1e-4f;) {
    // The next chunk line past x: a box from 30 to 70 yields 30 to 32, 32 to 64 and 64 to 70. The
    // nudge counts a start just short of a line as on it, so no sliver is cut.
    const float xe = std::min(b.x, (std::floor(x / kChunkSize + 1e-4f) + 1) * kChunkSize);
    for (float z = a.z; z < b.z - 1e-4f;) {
      const float ze = std::min(b.z, (std::floor(z / kChunkSize + 1e-4f) + 1) * kChunkSize);
      const vec3 pa{x, a.y, z}, pb{xe, b.y, ze};
      BoxFaces(At((pa + pb) * 0.5f).meshes[detail], pa, pb, finish, skip);
      z = ze;
    }
    x = xe;
  }
}

void World::Cover(vec3 lo, vec3 hi) { covers_.push_back({{glm::min(lo, hi), glm::max(lo, hi)}, room_}); }

std::vector<Box> World::CoversOn(Box area, float top) const {
  // A box hides the ground only if it stands in it, from the ground's height to above it.
  constexpr float kEps = 0.005f;
  std::vector<Box> out;
  for (const Footprint& f : covers_) {
    // Another room's boxes may be undrawn while this ground shows, so they cannot hide it.
    if (f.room != -1 && f.room != room_) continue;
    // For ground at -1.3 a box from -1.3 to 0 counts, while one ending at -1.3 does not.
    if (f.box.lo.y > top + kEps || f.box.hi.y <= top + kEps) continue;
    if (f.box.lo.x >= area.hi.x || f.box.hi.x <= area.lo.x || f.box.lo.z >= area.hi.z ||
        f.box.hi.z <= area.lo.z)
      continue;
    out.push_back(f.box);
  }
  return out;
}

void World::RunLater() {
  const int room = room_;
  for (Step& step : later_) {
    // Steps draw through At, so each needs the room it was queued in. None may call Later, as
    // growing later_ would invalidate this loop.
    room_ = step.room;
    step.run(*this);
  }
  later_.clear();
  room_ = room;
}

void World::Solid(vec3 lo, vec3 hi, const Finish& finish, Detail detail, unsigned skip) {
  Visual(lo, hi, finish, detail, skip);
  Blocker(lo, hi);
}

void World::Blocker(vec3 lo, vec3 hi) {
  const vec3 a = glm::min(lo, hi), b = glm::max(lo, hi);
  // Never cut: the whole box goes to the chunk under its centre, even where it reaches over a
  // chunk line.
  chunks_[ChunkOf((a + b) * 0.5f)].colliders.push_back({a, b});
}

void World::Place(const Mesh& mesh, vec3 position, float yaw_degrees, Detail detail) {
  const mat4 t = glm::rotate(glm::translate(mat4(1), position), glm::radians(yaw_degrees), vec3(0, 1, 0));
  At(position).meshes[detail].Append(mesh, t);
}

// Swapping both pairs of corners reverses the winding yet leaves a and b on the first colour.
void World::Quad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 normal, vec3 colour_ab, vec3 colour_cd, Detail detail,
                 Tone tone, Surface surface) {
  Mesh& mesh = At((a + c) * 0.5f).meshes[detail];
  const size_t first = mesh.vertices.size();
  // Wind the corners so that the face points along `normal`.
  if (glm::dot(glm::cross(b - a, d - a), normal) >= 0)
    AddQuad(mesh, a, b, c, d, colour_ab, colour_cd, tone);
  else
    AddQuad(mesh, b, a, d, c, colour_ab, colour_cd, tone);
  for (size_t i = first; i < mesh.vertices.size(); i++) mesh.vertices[i].material = uint32_t(surface);
}

bool Room::SeenFrom(vec3 eye) const {
  bool seen = box.Contains(eye);
  for (const Box& b : seen_from) seen = seen || b.Contains(eye);
  // A blind without an opening overrules both the room's own box and seen_from.
  for (const Blind& b : hidden_from)
    if (b.box.Contains(eye) && !b.opening) return false;
  return seen;
}

// A key can repeat, once for the campus and once for each visible room with a chunk there.
std::vector<std::pair<std::pair<int, int>, const Chunk*>> World::ChunksSeenFrom(vec3 eye) const {
  std::vector<std::pair<std::pair<int, int>, const Chunk*>> out;
  for (const auto& [key, chunk] : chunks_) out.emplace_back(key, &chunk);
  for (const Room& room : rooms_)
    if (room.SeenFrom(eye))
      for (const auto& [key, chunk] : room.chunks) out.emplace_back(key, &chunk);
  return out;
}

std::vector<const Chunk*> World::AllChunks() const {
  std::vector<const Chunk*> out;
  for (const auto& [key, chunk] : chunks_) out.push_back(&chunk);
  for (const Room& room : rooms_)
    for (const auto& [key, chunk] : room.chunks) out.push_back(&chunk);
  return out;
}

std::vector<Box> World::AllColliders() const {
  std::vector<Box> all;
  for (const auto& [key, chunk] : chunks_)
    all.insert(all.end(), chunk.colliders.begin(), chunk.colliders.end());
  return all;
}

}  // namespace bake::campus
