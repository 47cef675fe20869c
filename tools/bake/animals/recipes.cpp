// The animals' outputs: a model per kind, the walk clip the home scene loads by path, shop icons of
// the kinds players can be, and the contact sheets.
#include "tools/bake/recipes/recipes.h"

#include <algorithm>
#include <utility>

#include "tools/bake/animals/animal.h"
#include "tools/bake/animals/pictures.h"
#include "tools/bake/kit/gltf_writer.h"

namespace bake::recipes {

namespace {

// Change whenever the animals' code changes what they make.
constexpr const char* kVersion = "animals 9";

}  // namespace

void AddAnimals(std::vector<Recipe>& table) {
  using animals::Kind;
  for (const Kind& kind : animals::Kinds()) {
    const std::string name = kind.name;
    table.push_back({"Animal/Prefabs/" + name + ".glb", kVersion, {}, [name](const RecipeInputs&) {
                       return WriteGlb(animals::AnimalModel(*animals::FindKind(name)), name);
                     }});
    table.push_back({"previews/animals/" + name + ".png",
                     kVersion,
                     {},
                     [name](const RecipeInputs&) { return animals::ClipStrips(*animals::FindKind(name)); },
                     true});
    if (kind.icon.empty()) continue;  // nobody plays it, nobody buys it, the home scene shows it not
    const Model walk = animals::HomeWalk(kind);
    table.push_back(
        {"Animal/Animations/" + walk.clips[0].name + ".glb", kVersion, {}, [name](const RecipeInputs&) {
           const Model m = animals::HomeWalk(*animals::FindKind(name));
           return WriteGlb(m, m.clips[0].name);
         }});
    table.push_back({"Img/" + kind.icon + ".png", kVersion, {}, [name](const RecipeInputs&) {
                       return animals::AnimalIcon(animals::AnimalModel(*animals::FindKind(name))).Png();
                     }});
  }
  // Names the home scene's layout asks for that are another kind's model.
  const std::pair<const char*, const char*> aliases[] = {{"rabbit_new", "rabbit"}};
  for (const auto& [alias, name] : aliases)
    table.push_back({std::string("Animal/Prefabs/") + alias + ".glb",
                     kVersion,
                     {},
                     [alias = std::string(alias), name = std::string(name)](const RecipeInputs&) {
                       return WriteGlb(animals::AnimalModel(*animals::FindKind(name)), alias);
                     }});
  table.push_back({"previews/animals.png",
                   kVersion,
                   {},
                   [](const RecipeInputs&) { return animals::AnimalSheet(); },
                   true});
  // Close-ups, six kinds a picture.
  constexpr size_t kCloseUp = 6;
  for (size_t first = 0; first < animals::Kinds().size(); first += kCloseUp)
    table.push_back({"previews/animals_close_" + std::to_string(first / kCloseUp) + ".png",
                     kVersion,
                     {},
                     [first](const RecipeInputs&) {
                       std::vector<const Kind*> some;
                       for (size_t k = first; k < std::min(first + kCloseUp, animals::Kinds().size()); k++)
                         some.push_back(&animals::Kinds()[k]);
                       return animals::AnimalSheet(some, 3, 600, 520);
                     },
                     true});
}

}  // namespace bake::recipes
