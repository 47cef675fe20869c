// The props and vehicles the game looks up by template path or by name: their models (scale 1, origin
// at the base, facing +z) and the JSON templates that give them colliders and bodies.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "tools/bake/kit/model.h"

namespace bake::campus {

struct PropRecipe {
  std::string name;  // the model's root node
  std::string path;  // the model's resource path, "Prefab/Models/SchoolDesk"
  std::string version;
  std::function<Model()> make;
  std::string template_path;  // "Prefab/SchoolDesk", "" when the model is used directly
  std::string template_json;
};

const std::vector<PropRecipe>& PropRecipes();

// Component lists as JSON text, for templates and placements.
std::string BoxColliderJson(vec3 size, vec3 centre, bool trigger = false);
std::string BodyJson(float mass, bool frozen, bool gravity = true, bool kinematic = false);
// A loose thing's body: it grips the floor like furniture on tiles, so that a kicked or thrown one
// skids a few metres and stops; a ball is given a rolling resistance too.
std::string LooseBodyJson(float mass, float rolling_friction = 0);
// The pupils' desk and chair colliders, for the templates and for the few placed frozen as they are.
std::string SchoolDeskCollider();
std::string SchoolChairCollider();
std::string Components(std::initializer_list<std::string> parts);

}  // namespace bake::campus
