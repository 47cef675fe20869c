/*
 * Keeps one row of bits per layer, where bit b of row a says whether the two collide; writes set
 * both rows, so the matrix stays symmetric.
 */
#include "engine/physics/layers.h"

#include <array>

namespace engine::physics {
namespace {

struct Matrix {
  std::array<uint32_t, kLayerCount> rows;
  uint64_t version = 1;
  Matrix() { rows.fill(kAllLayers); }
};

Matrix& M() {
  static Matrix m;
  return m;
}

bool Valid(int layer) { return layer >= 0 && layer < kLayerCount; }

}  // namespace

void SetLayersCollide(int a, int b, bool collide) {
  if (!Valid(a) || !Valid(b)) return;
  auto& m = M();
  if (collide) {
    m.rows[a] |= LayerBit(b);
    m.rows[b] |= LayerBit(a);
  } else {
    m.rows[a] &= ~LayerBit(b);
    m.rows[b] &= ~LayerBit(a);
  }
  m.version++;
}

bool LayersCollide(int a, int b) {
  // A layer outside 0 to 31 collides with everything.
  if (!Valid(a) || !Valid(b)) return true;
  return (M().rows[a] & LayerBit(b)) != 0;
}

void ResetLayerMatrix() {
  M().rows.fill(kAllLayers);
  // Counts on rather than restarting, so a remembered version no longer matches.
  M().version++;
}

uint64_t LayerMatrixVersion() { return M().version; }

}  // namespace engine::physics
