// Layers with a collision matrix. Every object carries a layer (0..31); two colliders touch only when
// their layers collide. Queries take a mask of layers to see.
#pragma once

#include <cstdint>

namespace engine::physics {

constexpr int kLayerCount = 32;
constexpr uint32_t kAllLayers = 0xffffffffu;

constexpr uint32_t LayerBit(int layer) { return layer >= 0 && layer < kLayerCount ? 1u << layer : 0u; }

// Symmetric: SetLayersCollide(28, 0, false) also stops 0 against 28. Bodies already touching are
// separated by the change from the next step on.
void SetLayersCollide(int a, int b, bool collide);
bool LayersCollide(int a, int b);
// Every pair collides again.
void ResetLayerMatrix();
// Bumped on every change of the matrix, so the world knows to refilter its pairs.
uint64_t LayerMatrixVersion();

}  // namespace engine::physics
