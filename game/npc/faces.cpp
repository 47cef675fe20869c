/*
 * Changes a student's expression by loading another texture into the face material of its mesh.
 * SetFace picks the face from an expression name for any character, while ChangeFace steps through
 * the player's eight faces and remembers the position. Both find the material by its name and
 * build the path with FaceTexturePath, and both do nothing on a model without a face.
 */
#include "game/npc/faces.h"

#include <string>

#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "game/characters/chara.h"
#include "game/player/player.h"
#include "game/shell/com.h"

namespace GameManager {

namespace {

constexpr int kFaceCount = 8;
constexpr const char* kFaceNames[kFaceCount] = {"", "1", "2", "3", "4", "5", "6", "7"};
constexpr int kFirstFace = 1;

// The avatar's face number belongs to the player: a new player starts at the first face again.
int& FaceIndex() {
  // The index outlives the calls, so the owner's id is compared each time; with no player the id
  // counts as 0.
  static int index = kFirstFace;
  static uint64_t owner = 0;
  uint64_t now = Player::_this ? Player::_this.id() : 0;
  if (now != owner) {
    index = kFirstFace;
    owner = now;
  }
  return index;
}

// The pointer leads into the mesh's own list, so writing through it changes the model, and it must
// not be kept once that list changes.
engine::render::Material* FaceMaterial(const Chara::SkinnedMesh& smr) {
  if (!smr) return nullptr;
  for (auto& m : smr->materials)
    if (m.name.find("_face_") != std::string::npos) return &m;
  return nullptr;
}

int FaceNumber(std::string_view type) {
  if (type == "Sleep") return 5;
  if (type == "Default" || type == "Idle" || type == "Normal") return 1;
  if (type == "Tere") return 3;
  return 0;
}

}  // namespace

// The name sits between two fixed zeros: "1" gives "_face_010_l".
std::string FaceTexturePath(std::string_view humanType, std::string_view humanID, std::string_view faceName) {
  return "Students/" + std::string(humanType) + "/Textures/" + std::string(humanID) + "_face_0" +
         std::string(faceName) + "0_l";
}

void SetFace(std::string_view type, const Chara& chara) {
  auto* face = FaceMaterial(chara._smr);
  if (!face) return;
  // Baked pictures keep their extension in the content folder.
  face->texture = engine::render::Texture::Load(
      FaceTexturePath(chara._humanType, chara._humanID, std::to_string(FaceNumber(type))) + ".png");
}

int PlayerFaceIndex() { return FaceIndex(); }

void ChangeFace(bool, engine::Ref<engine::ui::Text> txt, int add) {
  if (!Player::_this) return;
  // A model without a face (an animal, a vehicle) keeps its look and its number.
  auto* face = FaceMaterial(Player::_this->_smr);
  if (!face) return;
  int& faceIndex = FaceIndex();
  faceIndex += add;
  // A step past either end lands on the opposite end, whatever its size: 7 + 1 gives 0, and 0 - 1
  // gives 7.
  if (faceIndex >= kFaceCount) faceIndex = 0;
  if (faceIndex < 0) faceIndex = kFaceCount - 1;
  face->texture = engine::render::Texture::Load(
      FaceTexturePath(Player::_this->_humanType, Player::_this->_humanID, kFaceNames[faceIndex]) + ".png");
  if (txt) {
    // Shown counting from one, so index 7 reads 8/8.
    std::string n = std::to_string(faceIndex + 1) + "/" + std::to_string(kFaceCount);
    txt->set_text(Com::_isEn ? "表情类型:" + n : "表情：" + n);
  }
}

}  // namespace GameManager
