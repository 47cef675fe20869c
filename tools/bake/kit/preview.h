// A small software renderer for looking at baked models without a display: the game's two-band toon
// shading, the decal texture and the inverted-hull outline, drawn into a picture.
#pragma once

#include <vector>

#include "tools/bake/kit/mesh.h"
#include "tools/bake/kit/picture.h"

namespace bake {

struct View {
  vec3 eye{0, 1, 4};
  vec3 target{0, 0.8f, 0};
  float fov_degrees = 30;
};

struct Viewport {
  int x = 0, y = 0, width = 0, height = 0;  // 0 size: the whole picture
};

// Draws the mesh over what the picture holds (its own depth buffer per call). `decal` may be null.
void DrawPreview(Picture& target, const Mesh& mesh, const View& view, const Picture* decal = nullptr,
                 Viewport viewport = {}, bool outline = true);

}  // namespace bake
