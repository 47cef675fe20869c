// The recipe table: each topic file adds its recipes.
#pragma once

#include <vector>

#include "tools/bake/kit/runner.h"

namespace bake::recipes {

void AddTestScene(std::vector<Recipe>& table);
void AddDoll(std::vector<Recipe>& table);
void AddSounds(std::vector<Recipe>& table);
void AddPreviews(std::vector<Recipe>& table);
// The human cast: students, their outfits, faces, clips and icons.
void AddStudents(std::vector<Recipe>& table);
// Defined with the animals (tools/bake/animals).
void AddAnimals(std::vector<Recipe>& table);
void AddCampus(std::vector<Recipe>& table);  // tools/bake/campus
// The panels' pictures: the quest rows.
void AddPanels(std::vector<Recipe>& table);
// Wings and the armband, worn over any character, and their shop pictures.
void AddEquipment(std::vector<Recipe>& table);
// The game's own icon, which its reminders carry.
void AddAppIcon(std::vector<Recipe>& table);
// Ground textures that models can be dressed in.
void AddGround(std::vector<Recipe>& table);

inline std::vector<Recipe> All() {
  std::vector<Recipe> table;
  AddTestScene(table);
  AddDoll(table);
  AddSounds(table);
  AddStudents(table);
  AddPreviews(table);
  AddAnimals(table);
  AddCampus(table);
  AddEquipment(table);
  AddPanels(table);
  AddAppIcon(table);
  AddGround(table);
  return table;
}

}  // namespace bake::recipes
