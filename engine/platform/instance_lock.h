// One copy of the game per data folder: two copies writing one store would lose purchases.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace engine::platform {

inline constexpr const char* kSecondCopyMessage =
    "Zelmorix is already running with this data folder: close the other copy first";

class InstanceLock {
 public:
  // Creates dir when needed and holds its lock file until destroyed. Empty when another copy holds
  // it (error then holds kSecondCopyMessage) or the folder cannot be used (error says why).
  static std::optional<InstanceLock> Acquire(const std::filesystem::path& dir, std::string* error);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  const std::filesystem::path& path() const { return path_; }

 private:
  InstanceLock(int fd, std::filesystem::path path) : fd_(fd), path_(std::move(path)) {}
  void Close();

  int fd_ = -1;
  std::filesystem::path path_;
};

}  // namespace engine::platform
