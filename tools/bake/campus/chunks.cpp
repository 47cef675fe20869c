/*
 * Builds the campus world and turns it into what gets baked: a model and a content hash for a
 * chunk, and the JSON template that arranges chunks, rooms and named objects. Campus() holds the
 * one shared world, built on first use. The template refers to chunk models by the path ChunkPath
 * makes from a grid key and a room index, so a model has to be stored under the path made from the
 * same pair. A room index of -1 stands for chunks that belong to no room.
 */
#include "tools/bake/campus/chunks.h"

#include <cstring>
#include <map>
#include <mutex>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/bake/campus/buildings.h"

namespace bake::campus {

namespace {

// FNV-1a's step over raw bytes. The result of one call is the start of the next, so the order of
// calls is part of the hash.
uint64_t Mix(uint64_t h, const void* data, size_t size) {
  const auto* p = static_cast<const uint8_t*>(data);
  for (size_t i = 0; i < size; i++) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

nlohmann::json Vec(vec3 v) { return nlohmann::json::array({v.x, v.y, v.z}); }

nlohmann::json BoxJson(const Box& b) {
  return {{"center", Vec((b.lo + b.hi) * 0.5f)}, {"size", Vec(b.hi - b.lo)}};
}

nlohmann::json ChunkNode(std::pair<int, int> key, int room) {
  return {{"name", fmt::format("Chunk {} {}", key.first, key.second)},
          {"template", ChunkPath(key, room)},
          {"layer", kSceneryLayer}};
}

// A room's object stands at the origin, so its boxes are the campus's own coordinates.
nlohmann::json RoomNode(const Room& room, int index) {
  // The box's center and size become fields of the component itself. seen_from is written even
  // when empty, hidden_from just when there is something in it.
  nlohmann::json component = BoxJson(room.box);
  component["type"] = "Room";
  component["seen_from"] = nlohmann::json::array();
  for (const Box& b : room.seen_from) component["seen_from"].push_back(BoxJson(b));
  if (!room.hidden_from.empty()) component["hidden_from"] = nlohmann::json::array();
  for (const Blind& b : room.hidden_from) {
    nlohmann::json blind = BoxJson(b.box);
    if (b.opening) blind["opening"] = BoxJson(*b.opening);
    component["hidden_from"].push_back(blind);
  }
  nlohmann::json node{{"name", room.name},
                      {"components", nlohmann::json::array({component})},
                      {"children", nlohmann::json::array()}};
  for (const auto& [key, chunk] : room.chunks) node["children"].push_back(ChunkNode(key, index));
  return node;
}

}  // namespace

// Each BeginOutdoors needs its EndRoom before the next group starts. The high school is built with
// no room open, since it opens its own. RunLater comes last, after all the builders and the props.
World BuildCampus() {
  World w;
  BeginOutdoors(w);
  BuildYard(w);
  w.EndRoom();
  BuildHighSchool(w);  // its shell is seen from inside and out; it puts its outdoor parts in themselves
  BeginOutdoors(w);
  BuildPool(w);
  BuildStreet(w);
  BuildUniversity(w);
  BuildHome(w);
  BuildElectricTown(w);
  BuildHorizon(w);
  w.EndRoom();
  PlaceProps(w);
  w.RunLater();
  return w;
}

const World& Campus() {
  static std::once_flag once;
  static World* world = nullptr;
  // Callers on other threads wait here until the world is built. It is never freed, so the
  // reference stays good until the process ends.
  std::call_once(once, [] { world = new World(BuildCampus()); });
  return *world;
}

std::string ChunkPath(std::pair<int, int> key, int room) {
  // Key (2, -1) gives Campus/room_3_chunk_2_-1 in room 3 and Campus/chunk_2_-1 outside the rooms.
  if (room >= 0) return fmt::format("Campus/room_{}_chunk_{}_{}", room, key.first, key.second);
  return fmt::format("Campus/chunk_{}_{}", key.first, key.second);
}

uint64_t ChunkHash(const Chunk& chunk) {
  uint64_t h = 1469598103934665603ull;
  for (const Mesh& m : chunk.meshes) {
    for (const Vertex& v : m.vertices) {
      // Hashed field by field, so padding bytes inside Vertex can't change the result. A new field
      // that affects the baked chunk has to be added here too.
      h = Mix(h, &v.position, sizeof(v.position));
      h = Mix(h, &v.normal, sizeof(v.normal));
      h = Mix(h, &v.albedo, sizeof(v.albedo));
      h = Mix(h, &v.shade, sizeof(v.shade));
      h = Mix(h, &v.material, sizeof(v.material));
    }
    h = Mix(h, m.indices.data(), m.indices.size() * sizeof(uint32_t));
  }
  for (const Box& b : chunk.colliders) {
    h = Mix(h, &b.lo, sizeof(b.lo));
    h = Mix(h, &b.hi, sizeof(b.hi));
  }
  return h;
}

Model ChunkModel(std::pair<int, int> key, const Chunk& chunk) {
  Model m;
  // One detail mesh may go into several lods; InLod decides which.
  for (int lod = 0; lod < kLodCount; lod++)
    for (int d = 0; d < kDetailLevels; d++)
      if (InLod(d, lod)) m.lods[lod].Append(chunk.meshes[d]);
  m.material = kSurfaceMaterials[0];
  m.material_names = kSurfaceMaterials;
  m.material_opacity = kSurfaceOpacity;
  m.is_static = true;
  m.outline = false;
  m.chunk = glm::ivec2(key.first, key.second);
  m.lod_distances = vec2(kLod1Distance, kLod2Distance);
  for (const Box& b : chunk.colliders) m.colliders.push_back({(b.lo + b.hi) * 0.5f, b.hi - b.lo});
  m.Finish();
  return m;
}

std::string CampusTemplateJson(const World& world) {
  using nlohmann::json;
  json school{{"name", "School"}, {"children", json::array()}};
  for (const auto& [key, chunk] : world.Chunks()) school["children"].push_back(ChunkNode(key, -1));
  for (size_t r = 0; r < world.Rooms().size(); r++)
    school["children"].push_back(RoomNode(world.Rooms()[r], int(r)));
  // Named objects: those with a parent go under it, at a position relative to it (parents are unturned).
  std::map<std::string, const Placement*> by_name;
  // With duplicate names the first placement wins, here and in key_of below, so a child's offset
  // and its attachment use the same parent.
  for (const Placement& p : world.Placements()) by_name.emplace(p.name, &p);
  std::map<std::string, json> nodes;
  std::vector<std::string> order;
  for (const Placement& p : world.Placements()) {
    json node{{"name", p.name}};
    if (!p.model.empty()) node["template"] = p.model;
    vec3 at = p.position;
    // A parent at (10, 0, 5) and a child at (12, 1, 5) give (2, 1, 0). An unknown parent name
    // throws.
    if (!p.parent.empty()) at -= by_name.at(p.parent)->position;
    node["position"] = Vec(at);
    if (p.yaw != 0) node["euler"] = Vec({0, p.yaw, 0});
    if (p.scale != vec3(1)) node["scale"] = Vec(p.scale);
    if (p.layer != 0) node["layer"] = p.layer;
    if (!p.components.empty()) node["components"] = json::parse(p.components);
    node["children"] = json::array();
    // The suffix is the placement's index, as order grows by one per pass; it keeps objects of the
    // same name apart and leads back to the placement later.
    nodes[p.name + "#" + std::to_string(order.size())] = node;
    order.push_back(p.name + "#" + std::to_string(order.size()));
  }
  // Attach children to their parents, deepest last: placements list parents before children.
  std::map<std::string, std::string> key_of;  // first key for a name
  for (const std::string& k : order) key_of.emplace(k.substr(0, k.rfind('#')), k);
  json root{{"name", "Campus"}, {"children", json::array({school})}};
  // Nodes are copied into their parents, so a node must have its own children before it is copied.
  // With A, B under A and C under B, going backwards puts C into B and then B with C into A; going
  // forwards would lose C.
  for (auto it = order.rbegin(); it != order.rend(); ++it) {
    const Placement* p = nullptr;
    const std::string name = it->substr(0, it->rfind('#'));
    const size_t index = std::stoul(it->substr(it->rfind('#') + 1));
    p = &world.Placements()[index];
    if (p->parent.empty()) continue;
    json& parent = nodes.at(key_of.at(p->parent));
    // Inserting at the front undoes the backward walk, so siblings keep their placement order.
    parent["children"].insert(parent["children"].begin(), nodes.at(*it));
    (void)name;
  }
  // Top-level nodes are copied last, when their subtrees are complete.
  for (const std::string& k : order) {
    const size_t index = std::stoul(k.substr(k.rfind('#') + 1));
    if (world.Placements()[index].parent.empty()) root["children"].push_back(nodes.at(k));
  }
  return root.dump(1);
}

}  // namespace bake::campus
