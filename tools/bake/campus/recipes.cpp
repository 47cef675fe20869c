// The campus recipes: one scenery model per chunk, the campus template, the prop templates and the
// vehicles, and the preview pictures of the campus.
#include <fmt/format.h>

#include "tools/bake/campus/chunks.h"
#include "tools/bake/campus/previews.h"
#include "tools/bake/campus/props.h"
#include "tools/bake/kit/gltf_writer.h"
#include "tools/bake/kit/picture.h"
#include "tools/bake/kit/preview.h"
#include "tools/bake/recipes/recipes.h"

namespace bake::recipes {

namespace {

Bytes Text(const std::string& s) { return Bytes(s.begin(), s.end()); }

// The add-character panel's pictures of the furniture it places, framed for each piece's size.
struct FurnitureIcon {
  const char* prop;
  const char* icon;
  View view;
};
constexpr int kIconSize = 256;
const FurnitureIcon kFurnitureIcons[] = {
    {"SchoolDesk", "Img/IconDesk.png", {{1.4f, 1.3f, 1.5f}, {0, 0.36f, -0.22f}, 32}},
    {"SchoolChair", "Img/IconChair.png", {{1.4f, 1.3f, 1.8f}, {0, 0.42f, 0}, 30}},
    {"Hasigo", "Img/IconHasigo.png", {{4, 3, 6.5f}, {0, 2.25f, 0}, 40}},
};

Bytes FurnitureIconPng(const Model& m, const View& view) {
  Picture pic(kIconSize, kIconSize);
  DrawPreview(pic, m.lods.at(0), view);
  return pic.Png();
}

// A chunk of the campus, or of one of its rooms (room >= 0).
void AddChunk(std::vector<Recipe>& table, std::pair<int, int> key, int room, const campus::Chunk& chunk) {
  table.push_back({campus::ChunkPath(key, room) + ".glb",
                   // The second form writes no empty binary part for a chunk of colliders alone.
                   fmt::format("chunk 2 {:016x}", campus::ChunkHash(chunk)),
                   {},
                   [key, room](const RecipeInputs&) {
                     const campus::World& w = campus::Campus();
                     const campus::Chunk& c =
                         room < 0 ? w.Chunks().at(key) : w.Rooms()[size_t(room)].chunks.at(key);
                     return WriteGlb(campus::ChunkModel(key, c), campus::ChunkPath(key, room));
                   }});
}

}  // namespace

void AddCampus(std::vector<Recipe>& table) {
  const campus::World& world = campus::Campus();
  for (const auto& [key, chunk] : world.Chunks()) AddChunk(table, key, -1, chunk);
  for (size_t r = 0; r < world.Rooms().size(); r++)
    for (const auto& [key, chunk] : world.Rooms()[r].chunks) AddChunk(table, key, int(r), chunk);
  const std::string json = campus::CampusTemplateJson(world);
  table.push_back({"Prefab/Campus.json",
                   fmt::format("campus template {}", std::hash<std::string>{}(json)),
                   {},
                   [json](const RecipeInputs&) { return Text(json); }});
  for (const campus::PropRecipe& p : campus::PropRecipes()) {
    if (p.make)
      table.push_back(
          {p.path + ".glb", p.version, {}, [p](const RecipeInputs&) { return WriteGlb(p.make(), p.name); }});
    if (!p.template_json.empty())
      table.push_back({p.template_path + ".json",
                       p.version + " " + std::to_string(std::hash<std::string>{}(p.template_json)),
                       {},
                       [p](const RecipeInputs&) { return Text(p.template_json); }});
    for (const FurnitureIcon& f : kFurnitureIcons)
      if (p.make && p.name == f.prop)
        table.push_back({f.icon, p.version + " icon 2", {}, [p, &f](const RecipeInputs&) {
                           return FurnitureIconPng(p.make(), f.view);
                         }});
  }
  campus::AddCampusPreviews(table);
}

}  // namespace bake::recipes
