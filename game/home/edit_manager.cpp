#include "game/home/edit_manager.h"

namespace EditManager {

void Component::Init() {
  // TODO: what is missing: the home scene's set-up (save summary, avatar, buttons, texts, name entry,
  // prompts).
}

void UpdateEditHeaderTxt(bool /*isHideName*/) {
  // TODO: what is missing: the home header's coin and name labels.
}

void UpdateClothData(int /*i*/) {
  // TODO: what is missing: the wardrobe tables of the catalogue.
}

}  // namespace EditManager
