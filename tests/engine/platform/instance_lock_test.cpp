#include "engine/platform/instance_lock.h"

#include <gtest/gtest.h>

#include <fstream>

#include "temp_dir.h"

namespace engine::platform {
namespace {

TEST(InstanceLock, SecondCopyOnOneFolderIsRefusedUntilTheFirstEnds) {
  TempDir tmp;
  const auto dir = tmp.path / "data";  // made on demand
  std::string error;
  auto first = InstanceLock::Acquire(dir, &error);
  ASSERT_TRUE(first) << error;

  auto second = InstanceLock::Acquire(dir, &error);
  EXPECT_FALSE(second);
  EXPECT_EQ(error, kSecondCopyMessage);

  // Another folder is another store: no conflict.
  EXPECT_TRUE(InstanceLock::Acquire(tmp.path / "other", &error));

  // Moving the lock keeps it held; ending the holder frees it.
  InstanceLock moved = std::move(*first);
  first.reset();
  EXPECT_FALSE(InstanceLock::Acquire(dir, &error));
  moved = std::move(*InstanceLock::Acquire(tmp.path / "third", &error));
  EXPECT_TRUE(InstanceLock::Acquire(dir, &error)) << error;
}

TEST(InstanceLock, UnusableFolderSaysWhy) {
  TempDir tmp;
  const auto file = tmp.path / "not-a-folder";
  { std::ofstream(file) << "x"; }
  std::string error;
  EXPECT_FALSE(InstanceLock::Acquire(file / "data", &error));
  EXPECT_NE(error.find("not-a-folder"), std::string::npos) << error;
}

}  // namespace
}  // namespace engine::platform
