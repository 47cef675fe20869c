/*
 * Parses a TOML text into a table once and answers typed look-ups from it, giving the caller's
 * default where the text has no usable value. Parse fills an Impl, and after that only the set of
 * reported keys changes, under a mutex, so copies of a Settings share one Impl. The typed getters
 * find their key through At and go to WrongType when the value does not fit. One Settings serves
 * the process: settings::Load replaces it and Current returns it.
 */
#include "engine/store/settings.h"

#include <cstdlib>
#include <fstream>
#include <mutex>
#include <sstream>

#include <toml++/toml.h>

#include "engine/core/log.h"

namespace engine {
namespace {

// The key written on a line of TOML text ("quality = 3" gives "quality"), for messages about a line
// that did not parse.
std::string KeyOnLine(std::string_view text, size_t line) {
  std::istringstream in{std::string(text)};
  std::string row;
  for (size_t n = 1; std::getline(in, row); ++n) {
    if (n != line) continue;
    auto eq = row.find('=');
    // Without an equals sign the whole row is taken, so a broken header "[audio" still gives
    // "audio". The enclosing table is not added: "quality" under [video] stays "quality".
    std::string key = row.substr(0, eq);
    auto first = key.find_first_not_of(" \t[");
    auto last = key.find_last_not_of(" \t]");
    return first == std::string::npos ? "" : key.substr(first, last - first + 1);
  }
  return "";
}

}  // namespace

struct Settings::Impl {
  std::string source;
  toml::table table;
  std::string error;
  // Keys already reported as holding the wrong type: each is said once.
  mutable std::set<std::string, std::less<>> reported;
  mutable std::mutex mutex;

  toml::node_view<const toml::node> At(std::string_view key) const {
    return toml::node_view<const toml::node>(table).at_path(key);
  }

  void WrongType(std::string_view key, const toml::node& node, std::string_view wanted) const {
    std::lock_guard lock(mutex);
    // Remembered by key alone, so a later read of the key as another wrong type is silent too. A
    // new Load starts with an empty set.
    if (!reported.emplace(key).second) return;
    log::Error("{} line {}, key {}: expected {}; the default is used.", source, node.source().begin.line, key,
               wanted);
  }

  template <class T>
  std::optional<T> Read(std::string_view key, std::string_view wanted) const {
    auto view = At(key);
    if (!view) return std::nullopt;
    // value_exact does not convert: the number 3 read as a text is a wrong type, not "3".
    auto value = view.value_exact<T>();
    if (!value) WrongType(key, *view.node(), wanted);
    return value;
  }
};

Settings::Settings() : impl_(std::make_shared<Impl>()) {}
Settings::~Settings() = default;
Settings::Settings(const Settings&) = default;
Settings& Settings::operator=(const Settings&) = default;
Settings::Settings(Settings&&) noexcept = default;
Settings& Settings::operator=(Settings&&) noexcept = default;

Settings Settings::Load(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    Settings s;
    s.impl_->source = file.string();
    return s;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str(), file.string());
}

Settings Settings::Parse(std::string_view text, std::string source_name) {
  Settings s;
  s.impl_->source = source_name;
  try {
    // The table is assigned only once the whole text has parsed, so after an error it is still
    // empty and no half of a broken file is used.
    s.impl_->table = toml::parse(text, source_name);
  } catch (const toml::parse_error& e) {
    size_t line = e.source().begin.line;
    std::string key = KeyOnLine(text, line);
    s.impl_->error = fmt::format("{} line {}{}: {}; the file was left as it is and the defaults are used.",
                                 source_name, line, key.empty() ? "" : ", key " + key, e.description());
    log::Error("{}", s.impl_->error);
  }
  return s;
}

std::string Settings::String(std::string_view key, std::string_view def) const {
  return impl_->Read<std::string>(key, "a text").value_or(std::string(def));
}

int64_t Settings::Int(std::string_view key, int64_t def) const {
  auto view = impl_->At(key);
  if (!view) return def;
  if (auto i = view.value_exact<int64_t>()) return *i;
  // 3.0 reads as 3, while 3.5 differs from its truncated self and goes on to WrongType.
  if (auto d = view.value_exact<double>(); d && *d == double(int64_t(*d))) return int64_t(*d);
  impl_->WrongType(key, *view.node(), "a whole number");
  return def;
}

double Settings::Number(std::string_view key, double def) const {
  auto view = impl_->At(key);
  if (!view) return def;
  if (auto d = view.value_exact<double>()) return *d;
  if (auto i = view.value_exact<int64_t>()) return double(*i);
  impl_->WrongType(key, *view.node(), "a number");
  return def;
}

bool Settings::Bool(std::string_view key, bool def) const {
  return impl_->Read<bool>(key, "true or false").value_or(def);
}

std::vector<std::string> Settings::Strings(std::string_view key, std::vector<std::string> def) const {
  auto view = impl_->At(key);
  if (!view) return def;
  auto* array = view.as_array();
  std::vector<std::string> out;
  if (array)
    for (auto& item : *array) {
      auto text = item.value_exact<std::string>();
      if (!text) {
        // One item that is no text rejects the whole list: ["a", 3] gives def, not ["a"]. An empty
        // list is a value and gives an empty vector.
        array = nullptr;
        break;
      }
      out.push_back(*text);
    }
  if (!array) {
    impl_->WrongType(key, *view.node(), "a list of texts");
    return def;
  }
  return out;
}

bool Settings::Has(std::string_view key) const { return bool(impl_->At(key)); }
const std::string& Settings::error() const { return impl_->error; }
const std::string& Settings::source_name() const { return impl_->source; }

namespace settings {
namespace {
Settings& Process() {
  static Settings s;
  return s;
}
}  // namespace

std::filesystem::path DefaultPath() {
  std::filesystem::path base;
  // An empty variable counts as unset. With neither this nor HOME set, base stays empty and the
  // path is relative to the working directory.
  if (const char* xdg = std::getenv("XDG_CONFIG_HOME"); xdg && *xdg)
    base = xdg;
  else if (const char* home = std::getenv("HOME"))
    base = std::filesystem::path(home) / ".config";
  return base / "zelmorix" / "settings.toml";
}

const Settings& Load(const std::filesystem::path& file) {
  // Assigns into the one static object, so references from Current show the new file, while a copy
  // taken earlier keeps the old values.
  Process() = Settings::Load(file);
  return Process();
}

const Settings& Current() { return Process(); }

}  // namespace settings
}  // namespace engine
