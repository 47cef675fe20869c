#include "engine/platform/store_review.h"

#include "engine/core/guard.h"
#include "engine/core/log.h"

namespace engine::platform {
namespace {

std::unique_ptr<StoreReview>& Installed() {
  static std::unique_ptr<StoreReview> review;
  return review;
}

}  // namespace

void DesktopStoreReview::RequestReview() {
  log::Trace("store review requested");
  if (hook_) Guard("store review", hook_);
}

StoreReview& Review() {
  if (!Installed()) Installed() = std::make_unique<DesktopStoreReview>();
  return *Installed();
}

void InstallStoreReview(std::unique_ptr<StoreReview> review) { Installed() = std::move(review); }

}  // namespace engine::platform
