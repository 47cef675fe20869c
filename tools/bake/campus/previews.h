// Pictures of the campus from the warp targets, drawn by the kit's software renderer with the chunks'
// LODs chosen by distance as the game would.
#pragma once

#include <vector>

#include "tools/bake/campus/world.h"
#include "tools/bake/kit/picture.h"
#include "tools/bake/kit/runner.h"

namespace bake::campus {

struct Viewpoint {
  const char* name;
  vec3 eye;     // game frame
  vec3 target;  // game frame
};
const std::vector<Viewpoint>& Viewpoints();

// The scenery a camera at `eye` draws: chunks within `far` metres, each at the LOD its distance picks.
Mesh SceneryInView(const World& world, vec3 eye, float far);
// Triangles of the scenery a camera at `eye` looking along `yaw_degrees` draws: the chunks inside its
// horizontal field of view (a 16:9 picture at 60 degrees high is 92 wide) within `far`.
size_t SceneryTriangles(const World& world, vec3 eye, float yaw_degrees, float far);
void DrawView(Picture& picture, const World& world, const Viewpoint& view, int x, int y, int width,
              int height);
void AddCampusPreviews(std::vector<Recipe>& table);

}  // namespace bake::campus
