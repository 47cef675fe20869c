// The ground under paving and buildings: grass is cut round what covers it, and a paved area still
// shows at every distance from the chunk that holds it, with nothing drawn twice beneath the stones.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "tools/bake/campus/chunks.h"
#include "tools/bake/campus/kit.h"
#include "tools/bake/campus/world.h"

namespace bake::campus {
namespace {

float Area(const Box& b) { return (b.hi.x - b.lo.x) * (b.hi.z - b.lo.z); }

bool Overlap(const Box& a, const Box& b) {
  const float eps = 1e-5f;
  return a.lo.x < b.hi.x - eps && b.lo.x < a.hi.x - eps && a.lo.z < b.hi.z - eps && b.lo.z < a.hi.z - eps;
}

TEST(GroundCover, UncoveredKeepsExactlyWhatNoCoverHolds) {
  const Box tile{{0, 0, 0}, {4, 0, 4}};
  struct Case {
    const char* name;
    std::vector<Box> covers;
    float left;  // area left uncovered
  };
  const Case cases[] = {
      {"none", {}, 16},
      {"whole", {{{-1, 0, -1}, {5, 1, 5}}}, 0},
      {"middle", {{{1, 0, 1}, {3, 1, 3}}}, 12},
      {"over an edge", {{{3, 0, -2}, {6, 1, 2}}}, 14},
      {"two that overlap", {{{0, 0, 0}, {2, 1, 4}}, {{1, 0, 0}, {3, 1, 2}}}, 6},
      {"outside", {{{5, 0, 5}, {6, 1, 6}}}, 16},
  };
  for (const Case& c : cases) {
    const std::vector<Box> left = Uncovered(tile, c.covers);
    float area = 0;
    for (size_t i = 0; i < left.size(); i++) {
      area += Area(left[i]);
      for (const Box& cover : c.covers) EXPECT_FALSE(Overlap(left[i], cover)) << c.name;
      for (size_t j = i + 1; j < left.size(); j++) EXPECT_FALSE(Overlap(left[i], left[j])) << c.name;
      EXPECT_GE(left[i].lo.x, tile.lo.x) << c.name;
      EXPECT_LE(left[i].hi.z, tile.hi.z) << c.name;
    }
    EXPECT_NEAR(area, c.left, 1e-4f) << c.name;
  }
  // Cut cells join back: a cover in the middle leaves four pieces, not eight cells.
  EXPECT_LE(Uncovered(tile, {{{1, 0, 1}, {3, 1, 3}}}).size(), 4u);
}

// Every chunk, the rooms' too, with its key.
std::vector<std::pair<std::pair<int, int>, const Chunk*>> Keyed(const World& w) {
  std::vector<std::pair<std::pair<int, int>, const Chunk*>> out;
  for (const auto& [key, chunk] : w.Chunks()) out.emplace_back(key, &chunk);
  for (const Room& room : w.Rooms())
    for (const auto& [key, chunk] : room.chunks) out.emplace_back(key, &chunk);
  return out;
}

// The narrower side (in x or z) of each level triangle a chunk draws at a LOD over a point, between
// two heights; green ones alone on request.
std::vector<float> FlatsOver(const Chunk& chunk, int lod, float x, float z, float y0, float y1,
                             bool green = false) {
  std::vector<float> sides;
  for (int d = 0; d < kDetailLevels; d++) {
    if (!InLod(d, lod)) continue;
    const Mesh& m = chunk.meshes[size_t(d)];
    for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
      const vec3 a = m.vertices[m.indices[t]].position, b = m.vertices[m.indices[t + 1]].position,
                 c = m.vertices[m.indices[t + 2]].position;
      if (a.y != b.y || b.y != c.y || a.y < y0 || a.y > y1) continue;
      const vec3 albedo = m.vertices[m.indices[t]].albedo;
      if (green && !(albedo.g > albedo.r && albedo.g > albedo.b)) continue;
      auto side = [&](vec3 p, vec3 q) { return (q.x - p.x) * (z - p.z) - (q.z - p.z) * (x - p.x); };
      const float s0 = side(a, b), s1 = side(b, c), s2 = side(c, a);
      if ((s0 >= 0 && s1 >= 0 && s2 >= 0) || (s0 <= 0 && s1 <= 0 && s2 <= 0)) {
        const vec3 lo = glm::min(a, glm::min(b, c)), hi = glm::max(a, glm::max(b, c));
        sides.push_back(std::min(hi.x - lo.x, hi.z - lo.z));
      }
    }
  }
  return sides;
}

TEST(GroundCover, PavingShowsFromItsOwnChunkAtEveryDistanceOverNoGrass) {
  const World& w = Campus();
  constexpr float kGround = -1.3f;
  struct Paved {
    const char* name;
    float x0, x1, z0, z1;
  };
  // The plaza before the school, and the long pavement on the shops' side, which crosses chunks.
  const Paved areas[] = {{"plaza", -36, -19.2f, 19, 37}, {"pavement", -178, -44, 32, 36}};
  const auto chunks = Keyed(w);
  for (const Paved& p : areas)
    for (float x = p.x0 + 0.13f; x < p.x1; x += 1.7f)
      for (float z = p.z0 + 0.11f; z < p.z1; z += 0.37f) {
        for (int lod = 0; lod < 3; lod++) {
          int paved = 0;
          for (const auto& [key, chunk] : chunks) {
            if (key != ChunkOf({x, 0, z})) continue;
            for (float side : FlatsOver(*chunk, lod, x, z, kGround + 0.01f, kGround + 0.03f)) {
              paved++;
              // Near, only stones and the grout strips between them: no bed wider than a stone under them.
              if (lod == 0) {
                EXPECT_LT(side, 1.5f) << p.name << " at " << x << "," << z;
              }
            }
          }
          ASSERT_GE(paved, 1) << p.name << " at " << x << "," << z << " lod " << lod;
        }
        int grass = 0;
        for (const auto& [key, chunk] : chunks)
          for (int lod = 0; lod < 2; lod++)
            grass += int(FlatsOver(*chunk, lod, x, z, kGround - 1e-4f, kGround + 1e-4f, true).size());
        EXPECT_EQ(grass, 0) << p.name << " at " << x << "," << z;
      }
}

}  // namespace
}  // namespace bake::campus
