// What a baked .glb holds beyond plain glTF, shared by the bake tool that writes it and the renderer
// that reads it. Models: scale 1, origin between the feet, facing +z.
#pragma once

namespace engine::model_format {

// Positions are in the engine's own space (left-handed, y up, +z forward) as they stand, and each
// triangle's (b-a) x (c-a) points outwards; the renderer culls by that.
// Vertex attributes. COLOR_0 is the lit albedo, COLOR_1 the shade colour (never grey), both linear RGBA.
constexpr const char* kAlbedo = "COLOR_0";
constexpr const char* kShade = "COLOR_1";
// xyz: the outline's push direction (true normal, unlike the blended shading normal); w: width 0..1.
constexpr const char* kOutline = "_OUTLINE";

// Node extras. "lods": [mesh index of LOD1, mesh index of LOD2]; "lod_distances": [m, m] overrides
// the renderer's defaults (4.5 and 9 m for characters). "static": true marks scenery for batching.
// "chunk": [i, j] the scenery chunk. "collider": {"type": "box", "center": [..], "size": [..]}.
constexpr const char* kExtrasLods = "lods";
constexpr const char* kExtrasLodDistances = "lod_distances";
constexpr const char* kExtrasStatic = "static";
constexpr const char* kExtrasChunk = "chunk";
constexpr const char* kExtrasCollider = "collider";
constexpr const char* kExtrasNoOutline = "no_outline";

// Animations in a clip file address joints by node name, which is the rig-independent joint id
// ("hips", "spine", "chest", "neck", "head", "upper_arm.L", ...); tracks never write scale or the root.

}  // namespace engine::model_format
