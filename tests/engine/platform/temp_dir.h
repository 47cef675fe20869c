// A fresh folder per test, removed afterwards.
#pragma once

#include <stdlib.h>

#include <filesystem>
#include <string>

struct TempDir {
  std::filesystem::path path;
  TempDir() {
    std::string pattern = (std::filesystem::temp_directory_path() / "zelmorix-test-XXXXXX").string();
    // mkdtemp writes the unique name over the X's in pattern's own buffer.
    path = mkdtemp(pattern.data());
  }
  ~TempDir() {
    // With an error_code, a failed removal doesn't throw out of the destructor.
    std::error_code ec;
    std::filesystem::remove_all(path, ec);
  }
};
