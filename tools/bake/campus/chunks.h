// Turns the built campus into files: one static scenery model per chunk (three LODs by detail level,
// box colliders), and the campus template that places every chunk and named object.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/campus/world.h"
#include "tools/bake/kit/model.h"
#include "tools/bake/kit/picture.h"

namespace bake::campus {

// Distances at which a chunk drops to LOD 1 and 2, metres from the camera to the chunk.
constexpr float kLod1Distance = 30;
constexpr float kLod2Distance = 80;
// The layer of the chunks: the game culls most layers at 80 m, this one only at 200 m, so buildings
// across the campus still stand on the horizon.
constexpr int kSceneryLayer = 15;

// The campus, built once per process (recipes run on several threads).
const World& Campus();

Model ChunkModel(std::pair<int, int> key, const Chunk& chunk);
// Resource path without extension: "Campus/chunk_3_-1", or "Campus/room_4_chunk_3_-1" for a room's own.
std::string ChunkPath(std::pair<int, int> key, int room = -1);
// A hash of what a chunk holds, so a chunk is baked again exactly when its contents change.
uint64_t ChunkHash(const Chunk& chunk);
// The template "Prefab/Campus": the chunks under "School" (a room's under an object with its Room), then
// the named objects.
std::string CampusTemplateJson(const World& world);

}  // namespace bake::campus
