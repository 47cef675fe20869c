// The character and wardrobe catalogue.
#pragma once

#include <string>

namespace Data {

// Prefix of the catalogue's character names in the current language.
inline std::string _preNameSchool = "スクール";
// The students' model folders.
inline std::string _VazPrefabP = "Students/Vaz/Prefabs/";
inline std::string _ZadazaPrefabP = "Students/Zadaza/Prefabs/";
inline std::string _RoraruPrefabP = "Students/Roraru/Prefabs/";
inline std::string _ZezivePrefabP = "Students/Zezive/Prefabs/";

// Rebuilds the catalogue in the current language.
void UpdateData();

}  // namespace Data
