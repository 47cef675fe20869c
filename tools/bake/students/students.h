// The human cast as bake recipes: every outfit model of the four students, their faces, clip files
// and contact sheets.
#pragma once

#include <functional>
#include <string>

#include "tools/bake/kit/model.h"
#include "tools/bake/kit/runner.h"
#include "tools/bake/students/cast.h"

namespace bake::students {

struct OutfitSpec;
// A person in an outfit with the ten motion states; `extra` adds parts (a hat) before scaling.
Model DressedHuman(const Student& st, const OutfitSpec& outfit,
                   const std::function<void(Model&)>& extra = {});

// A student in the outfit of a model file, with the ten motion states, named materials and the
// bone chains.
Model StudentModel(const Student& st, const std::string& model_file);

// A clip file's contents: a skeleton and one clip, no mesh.
struct ClipFile {
  std::string path;    // "Students/Vaz/Animations/f02@f02_walk_00.glb"
  std::string motion;  // "walk"
  std::string clip;    // the clip's own name: "f02_walk_00"
};
const std::vector<ClipFile>& ClipFiles();

// Adds the recipes of every model, face, clip file and icon of the human cast.
void AddStudentRecipes(std::vector<Recipe>& table);
// Shop icons of every outfit row and character, pictured from the models.
void AddStudentIcons(std::vector<Recipe>& table);
// Contact sheets of the cast, the outfits and the clips, baked on request.
void AddStudentSheets(std::vector<Recipe>& table);

}  // namespace bake::students
