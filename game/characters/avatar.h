// The player's avatar: which outfit model it wears, the outfit's colour and the hair colour are
// stored settings, so it looks the same in the home scene, in the game scene and after a restart.
// Also the home scene's avatar placement and a few render utilities for models.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/animation/clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/characters/data.h"

namespace Com {

// Makes the stored avatar (or forcePath's model) under parent with its colours. Without a stored
// outfit, with an empty one, or with one that names no model, the model of notExistPath is made.
engine::Ref<engine::Object> loadAvatarCloth(std::string_view notExistPath, engine::Ref<engine::Object> parent,
                                            std::optional<std::string_view> forcePath = std::nullopt);
void saveAvatarCloth(std::string_view clothFbxPath, engine::Color clothFbxColor);
void SaveAvatarClothColor(engine::Color c);
// The stored outfit colour (white where nothing is stored); always opaque.
engine::Color LoadAvatarClothColor();
void DeleteClothSave();
void DeleteHairColorSave();
// Colours the outfit materials of m: those whose name holds the outfit's file name + "_c".
void SetClothColor(engine::Ref<engine::Object> m, engine::Color color, std::string_view fbxPath);
// Dresses the home avatar in outfit row i0 of dataArray (Vaz's table when none) and stores it.
void ChangeAvatar(int i0, bool isAnime, const ClothDataArray* dataArray = nullptr);
void ChangeAvatarFromName(std::string_view name, bool isAnime);
// Shows Vaz's outfits one after another, from the first again after the last.
void ChangeRandomAvatar();
// Plays a random student clip on the home avatar; with isOneAction it walks on afterwards.
void AddRandomAnime(bool isOneAction);
// Places m as the home avatar, walking with clip when one is given.
void InitHuman(engine::Ref<engine::Object> m, engine::Ref<engine::Clip> clip, std::string_view clipName);
void AddAnime(engine::Ref<engine::Object> m, engine::Ref<engine::Clip> clip, std::string_view clipName);
void GotoAndPlay(engine::Ref<engine::Object> m, std::string_view label, float fadeSec);
// Skinned meshes far from the player need no shadow.
void setLowSmrQuality(engine::Ref<engine::Object> fbx, engine::Ref<engine::render::SkinnedMeshRenderer> smr0);
void setLowQualityAllSkindMesh();
// Every material under m gets shader; none: the avatar's see-through-walls shader.
void SetShader(engine::Ref<engine::Object> m, std::optional<std::string_view> shader = std::nullopt);
void SetTexture(engine::Ref<engine::render::SkinnedMeshRenderer> smr, engine::render::Texture tex);
void ChangeTexture(engine::Ref<engine::Object> g, int id);
engine::Ref<engine::Object> AddBag(std::string_view type);

// The path names a template of the baked content.
bool TemplateExists(std::string_view path);

}  // namespace Com
