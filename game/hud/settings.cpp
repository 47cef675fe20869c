#include "game/hud/btn.h"

namespace Btn {

void InitSettingBtn(std::string_view /*parentPath*/) {
  // TODO: what is missing: the settings panel's buttons (close, name, help, quality, volumes,
  // notifications, links, review, report mail, language, staff roll) and the link actions.
}

}  // namespace Btn
