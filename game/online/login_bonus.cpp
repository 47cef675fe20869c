#include "game/online/login_bonus.h"

namespace Com {

void CheckDailyLoginBonus(std::function<void()> /*callBack0*/, std::function<void()> /*callBack2*/) {
  // TODO: what is missing: the bonus table, its dialog and the notification reference time.
}

}  // namespace Com
