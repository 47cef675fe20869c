/*
 * Logs a review request and runs the dialog hook, if one is set, through Guard; Review() makes
 * this desktop form on first use unless another is installed.
 */
#include "engine/platform/store_review.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"
#include "engine/platform/installed.h"

namespace engine::platform {

void DesktopStoreReview::RequestReview() {
  log::Trace("store review requested");
  if (hook_) Guard("store review", hook_);
}

StoreReview& Review() {
  return detail::InstalledOr<StoreReview>([] { return std::make_unique<DesktopStoreReview>(); });
}

void InstallStoreReview(std::unique_ptr<StoreReview> review) {
  detail::Installed<StoreReview>() = std::move(review);
}

}  // namespace engine::platform
