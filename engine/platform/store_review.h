// The store's in-app review request. The desktop has no store: the game may show its own dialog.
#pragma once

#include <functional>
#include <memory>

namespace engine::platform {

class StoreReview {
 public:
  virtual ~StoreReview() = default;
  virtual void RequestReview() = 0;
};

class DesktopStoreReview : public StoreReview {
 public:
  // Shown in place of the store's sheet; without one a request is only logged.
  void SetDialogHook(std::function<void()> hook) { hook_ = std::move(hook); }
  void RequestReview() override;

 private:
  std::function<void()> hook_;
};

class ScriptedStoreReview : public StoreReview {
 public:
  void RequestReview() override { ++requests; }
  int requests = 0;
};

StoreReview& Review();  // the desktop form unless one is installed
void InstallStoreReview(std::unique_ptr<StoreReview> review);

}  // namespace engine::platform
