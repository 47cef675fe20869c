// The campus as the bake assembles it: every piece of scenery lands in the chunk under its centre, at
// one of three detail levels (structure, trim, small things), and every solid piece leaves a box
// collider. Coordinates are the game's own (x east, y up, z north), as the files hold them.
#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "tools/bake/kit/colour.h"
#include "tools/bake/kit/mesh.h"
#include "tools/bake/kit/solid.h"

namespace bake::campus {

constexpr float kChunkSize = 32;  // metres a side
// Which LODs draw a piece. Structure draws at every distance, trim (frames, ledges, grass tiles) to the
// second LOD, small things (furniture, paving stones, glints, full canopies) only near; stand-ins (a
// low canopy) from the second LOD on, and the last LOD's own (one quad for a field of grass tiles).
enum Detail { kStructure = 0, kTrim = 1, kSmall = 2, kFar = 3, kStandIn = 4 };
constexpr int kDetailLevels = 5;
constexpr bool InLod(int detail, int lod) {
  constexpr unsigned kMask[kDetailLevels] = {0b111, 0b011, 0b001, 0b100, 0b110};
  return (kMask[detail] >> lod) & 1;
}

struct Box {
  vec3 lo, hi;
  bool Contains(vec3 p) const {
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
  }
};

struct Chunk {
  std::array<Mesh, kDetailLevels> meshes;
  std::vector<Box> colliders;
};

// A named object the game looks up: a prop template placed in the world, with its own components.
struct Placement {
  std::string name;
  std::string model;  // template path, "" for an empty object
  vec3 position{0};
  float yaw = 0;
  std::string parent;      // name of a placement this one hangs under (its position stays world)
  std::string components;  // JSON array text, "" for none
  vec3 scale{1};
  int layer = 0;  // the render and physics layer of its root
};

// A closed room whose inside is drawn only while the camera is in its box or in one of the boxes it can
// be seen from (the corridor before its doors, the stairs). Its scenery is chunked on its own; its
// colliders stay with the campus's.
// A room may be hidden from boxes within its box: the inside of the high school, for the outdoors.
// Such a box may have an opening (a doorway out), through which the room shows while it is in view.
struct Blind {
  Box box;
  std::optional<Box> opening;
};
struct Room {
  std::string name;
  Box box;
  std::vector<Box> seen_from;
  std::map<std::pair<int, int>, Chunk> chunks;
  std::vector<Blind> hidden_from;
  bool SeenFrom(vec3 eye) const;  // openings count as in view
};

// What a surface lets through: clear ones (the pool's water) are blended over what lies behind them.
enum class Surface : uint32_t { kOpaque = 0, kClear = 1 };
// The chunk material of each surface, in Surface order, and its opacity.
inline const std::vector<std::string> kSurfaceMaterials = {"scenery", "scenery_clear"};
inline const std::vector<float> kSurfaceOpacity = {1, 0.55f};

// Faces of a box to draw: one that always rests on something or lies under a slab is left out; the
// sides alone are left out where they are drawn apart from the top and bottom (a storey's slab).
enum Faces : unsigned { kNoTop = 1, kNoBottom = 2, kNoSides = 4, kAllFaces = 0 };

class World {
 public:
  // A solid box: drawn and collided.
  void Solid(vec3 lo, vec3 hi, const Finish& finish, Detail detail = kStructure, unsigned skip = kAllFaces);
  // Drawn only (glass, trim, leaves).
  void Visual(vec3 lo, vec3 hi, const Finish& finish, Detail detail = kTrim, unsigned skip = kAllFaces);
  // Collided only (invisible walls at the world's edge).
  void Blocker(vec3 lo, vec3 hi);
  // A mesh modelled around its own origin (furniture, trees), put at a position and yaw (degrees, 0
  // faces +z, 90 faces +x).
  void Place(const Mesh& mesh, vec3 position, float yaw_degrees, Detail detail);
  // A quad in the game frame facing `normal`; a and b take the first colour, c and d the second.
  void Quad(vec3 a, vec3 b, vec3 c, vec3 d, vec3 normal, vec3 colour_ab, vec3 colour_cd, Detail detail,
            Tone tone = Tone::kWall, Surface surface = Surface::kOpaque);
  void Add(Placement placement) { placements_.push_back(std::move(placement)); }
  // Ground hidden under something opaque drawn at every distance: a box standing in the ground, or
  // paving laid on it. Opaque structure boxes mark their own; flat ground finishes call this.
  void Cover(vec3 lo, vec3 hi);
  // The footprints that hide ground at height `top` within an area, drawn wherever the current room
  // is drawn (the campus's own, or the room's).
  std::vector<Box> CoversOn(Box area, float top) const;
  // A step that needs the whole campus built first (ground cut round what covers it), run by RunLater
  // in the room it was asked for in.
  void Later(std::function<void(World&)> step) { later_.push_back({room_, std::move(step)}); }
  void RunLater();
  // What is drawn from here until EndRoom goes into a new room, or on into the room of that name
  // begun before (its boxes stay those it was begun with); colliders do not.
  void BeginRoom(std::string name, Box box, std::vector<Box> seen_from, std::vector<Blind> hidden_from = {});
  void EndRoom() { room_ = -1; }

  const std::map<std::pair<int, int>, Chunk>& Chunks() const { return chunks_; }
  const std::vector<Placement>& Placements() const { return placements_; }
  const std::vector<Room>& Rooms() const { return rooms_; }
  std::vector<Box> AllColliders() const;
  // The chunks a camera at `eye` may draw: the campus's, and those of the rooms seen from there.
  std::vector<std::pair<std::pair<int, int>, const Chunk*>> ChunksSeenFrom(vec3 eye) const;
  // Every chunk, the rooms' included.
  std::vector<const Chunk*> AllChunks() const;

 private:
  Chunk& At(vec3 centre);
  std::map<std::pair<int, int>, Chunk> chunks_;
  std::vector<Placement> placements_;
  std::vector<Room> rooms_;
  int room_ = -1;  // the room being built, -1 for none
  struct Footprint {
    Box box;
    int room;
  };
  std::vector<Footprint> covers_;
  struct Step {
    int room;
    std::function<void(World&)> run;
  };
  std::vector<Step> later_;
};

std::pair<int, int> ChunkOf(vec3 p);

// The whole campus, built from the building descriptions.
World BuildCampus();

}  // namespace bake::campus
