// The persistent key-value store: typed values under any UTF-8 key, kept in SQLite. Reads and writes
// hit memory; everything one frame wrote is committed in one transaction at the end of that frame,
// so a kill between frames never keeps half of what one action changed.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/core/math.h"

namespace engine {

enum class StoreType { Int, Long, Float, String, Bool, Vector };
using StoreValue = std::variant<int32_t, int64_t, float, std::string, bool, Vec3>;

class Store {
 public:
  enum class OpenResult {
    Opened,
    Created,     // no file yet
    SetAside,    // the old file could not be read; it was renamed and a fresh one made
    InUse,       // another running copy holds it
    MemoryOnly,  // nowhere to write: values last until exit
  };

  // Opens (or creates) the file. An unreadable file is renamed with a timestamp, never overwritten,
  // and a fresh store is made; the message says where the old one went.
  explicit Store(std::filesystem::path file);
  ~Store();  // commits what is pending
  Store(const Store&) = delete;
  Store& operator=(const Store&) = delete;

  OpenResult open_result() const;
  const std::filesystem::path& file() const;
  // Where the unreadable file was moved to, when it was.
  const std::filesystem::path& set_aside_as() const;

  void SetInt(std::string_view key, int32_t v);
  void SetLong(std::string_view key, int64_t v);
  void SetFloat(std::string_view key, float v);
  void SetString(std::string_view key, std::string_view v);
  void SetBool(std::string_view key, bool v);
  void SetVector(std::string_view key, Vec3 v);

  // The default when the key is absent. A number stored as another numeric type (int, long, float,
  // bool) converts: floats round half to even, out-of-range values clamp. A string or a vector
  // read as another type gives the default.
  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  int64_t GetLong(std::string_view key, int64_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string_view def = "") const;
  bool GetBool(std::string_view key, bool def = false) const;
  Vec3 GetVector(std::string_view key, Vec3 def = Vec3(0)) const;
  std::optional<StoreType> TypeOf(std::string_view key) const;
  // The value as stored, for tools that show any key.
  std::optional<StoreValue> Value(std::string_view key) const;

  bool Has(std::string_view key) const;
  void Delete(std::string_view key);
  void DeleteAll();
  size_t size() const;

  // Commits what is pending now, in one transaction. False when it could not be written (a full
  // disk, said once); the values stay pending and later commits try again.
  bool Save();
  // What the frame loop calls at the end of every frame: Save when something is pending, and now
  // and then a checkpoint of the write-ahead log (never left to SQLite: its own ones stall a frame).
  void CommitFrame();
  bool HasPending() const;

  // Caps the file at this many bytes, as a quota or a full disk would (0 lifts the cap).
  void LimitFileSize(int64_t bytes);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

namespace store {

// The process's store, opened once by the shell; InstallStoreHooks makes each frame commit it.
Store& Open(std::filesystem::path file);
// Null before Open.
Store* Current();
// $XDG_DATA_HOME/zelmorix/save.db, or ~/.local/share/zelmorix/save.db without it.
std::filesystem::path DefaultFile();
// Commits and closes the process's store (at exit).
void Close();

}  // namespace store

// Commits the process's store in every frame's store-commit phase.
void InstallStoreHooks();

}  // namespace engine
