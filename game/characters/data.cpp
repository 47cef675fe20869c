#include "game/characters/data.h"

namespace Data {

void UpdateData() {
  // TODO: what is missing: the catalogue rows of characters, clothes, hair colours and items.
}

}  // namespace Data
