// The player's settings file (TOML): a generic typed table. Callers name keys as dotted paths
// ("server.base_address") and supply the defaults, so the engine knows no setting of the game.
// A broken file is never overwritten: one message names its line and key, and defaults are used.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Settings {
 public:
  Settings();
  ~Settings();
  Settings(const Settings&);
  Settings& operator=(const Settings&);
  Settings(Settings&&) noexcept;
  Settings& operator=(Settings&&) noexcept;

  // A missing file is not an error: every read gives its default.
  static Settings Load(const std::filesystem::path& file);
  static Settings Parse(std::string_view text, std::string source_name);

  // The defaults apply when the key is absent, and when it holds the wrong type (said once per key,
  // with its line). Integers read as numbers; numbers do not read as integers unless whole.
  std::string String(std::string_view key, std::string_view def = "") const;
  int64_t Int(std::string_view key, int64_t def = 0) const;
  double Number(std::string_view key, double def = 0) const;
  bool Bool(std::string_view key, bool def = false) const;
  std::vector<std::string> Strings(std::string_view key, std::vector<std::string> def = {}) const;
  bool Has(std::string_view key) const;

  // Empty when the file read well; otherwise the message that was logged ("settings.toml line 4,
  // key quality: ...").
  const std::string& error() const;
  const std::string& source_name() const;

 private:
  struct Impl;
  std::shared_ptr<Impl> impl_;
};

namespace settings {

// $XDG_CONFIG_HOME/zelmorix/settings.toml, or ~/.config/zelmorix/settings.toml without it.
std::filesystem::path DefaultPath();
// The process's settings, loaded once by the shell (from --settings or DefaultPath()).
const Settings& Load(const std::filesystem::path& file);
const Settings& Current();

}  // namespace settings
}  // namespace engine
