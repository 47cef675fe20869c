#include "game/home/edit_manager.h"

namespace EditManager {

void Component::Init() {
  // TODO: what is missing: the home scene's set-up (save summary, avatar, buttons, texts, name entry,
  // prompts).
}

void UpdateEditHeaderTxt(bool /*isHideName*/) {
  // TODO: what is missing: the home header's coin and name labels.
}

void UpdateClothData(int i) {
  if (const ClothDataArray* table = Data::ClothTableOf(i))
    _nowClothDataArray = *table;
  else
    _nowClothDataArray.reset();
}

}  // namespace EditManager
