#include "engine/platform/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

namespace engine::platform {

namespace {

constexpr const char* kLockFileName = "zelmorix.lock";
constexpr mode_t kLockFileMode = 0644;

void SetError(std::string* error, std::string text) {
  if (error) *error = std::move(text);
}

// The pid is only a hint for whoever looks at the file; the flock is what excludes.
void WritePid(int fd) {
  const std::string pid = std::to_string(getpid()) + "\n";
  if (ftruncate(fd, 0) != 0) return;
  [[maybe_unused]] ssize_t written = pwrite(fd, pid.data(), pid.size(), 0);
}

}  // namespace

std::optional<InstanceLock> InstanceLock::Acquire(const std::filesystem::path& dir, std::string* error) {
  std::error_code ec;
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    SetError(error, "cannot create the data folder " + dir.string() + ": " + ec.message());
    return std::nullopt;
  }
  const std::filesystem::path path = dir / kLockFileName;
  // Close-on-exec: a browser started by the address opener must not keep the lock after we exit.
  const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockFileMode);
  if (fd < 0) {
    SetError(error, "cannot open " + path.string() + ": " + std::strerror(errno));
    return std::nullopt;
  }
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    close(fd);
    SetError(error, err == EWOULDBLOCK ? std::string(kSecondCopyMessage)
                                       : "cannot lock " + path.string() + ": " + std::strerror(err));
    return std::nullopt;
  }
  WritePid(fd);
  return InstanceLock(fd, path);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(other.fd_), path_(std::move(other.path_)) {
  other.fd_ = -1;
}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    Close();
    fd_ = other.fd_;
    path_ = std::move(other.path_);
    other.fd_ = -1;
  }
  return *this;
}

InstanceLock::~InstanceLock() { Close(); }

void InstanceLock::Close() {
  if (fd_ < 0) return;
  // The file stays: removing it would let a third copy lock a fresh file while a second still waits.
  close(fd_);
  fd_ = -1;
}

}  // namespace engine::platform
