#include "game/online/save_summary.h"

namespace Com {

void SaveSaver(std::string_view /*eventStr*/) {
  // TODO: what is missing: the encrypted summary and its upload.
}

}  // namespace Com
