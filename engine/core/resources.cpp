#include "engine/core/resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>

#include "engine/core/log.h"

namespace engine::resources {
namespace fs = std::filesystem;
namespace {

struct State {
  fs::path root;
  std::unordered_map<std::string, std::optional<fs::path>> cache;
  size_t missing = 0;
};

State& S() {
  static State s = [] {
    State st;
    if (const char* env = std::getenv("ZELMORIX_CONTENT")) st.root = env;
    return st;
  }();
  return s;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// One path element, exact first, else the first directory entry equal without regard to case.
std::optional<fs::path> Step(const fs::path& dir, std::string_view element) {
  fs::path exact = dir / fs::path(std::string(element));
  std::error_code ec;
  if (fs::exists(exact, ec)) return exact;
  std::string want = Lower(element);
  std::vector<fs::path> matches;
  for (auto it = fs::directory_iterator(dir, ec); !ec && it != fs::directory_iterator(); it.increment(ec))
    if (Lower(it->path().filename().string()) == want) matches.push_back(it->path());
  if (matches.empty()) return std::nullopt;
  std::sort(matches.begin(), matches.end());  // deterministic when two differ only in case
  return matches.front();
}

}  // namespace

void SetRoot(fs::path root) {
  S().root = std::move(root);
  S().cache.clear();
}

const fs::path& Root() { return S().root; }

std::optional<fs::path> Resolve(std::string_view resource_path) {
  auto& s = S();
  std::string key = Lower(resource_path);
  if (auto it = s.cache.find(key); it != s.cache.end()) return it->second;
  std::optional<fs::path> at = s.root;
  size_t start = 0;
  while (at && start < resource_path.size()) {
    size_t slash = resource_path.find('/', start);
    if (slash == std::string_view::npos) slash = resource_path.size();
    std::string_view element = resource_path.substr(start, slash - start);
    start = slash + 1;
    if (element.empty() || element == ".") continue;
    if (element == "..") {
      at.reset();  // content paths never leave the content folder
      break;
    }
    at = Step(*at, element);
  }
  s.cache[key] = at;
  return at;
}

std::optional<std::string> ReadText(std::string_view resource_path) {
  auto file = Resolve(resource_path);
  if (!file) return std::nullopt;
  std::ifstream in(*file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream ss;
  ss << in.rdbuf();
  return ss.str();
}

void ReportMissing(std::string_view what) {
  S().missing++;
  log::Error("missing content: {}", what);
}

size_t MissingCount() { return S().missing; }

}  // namespace engine::resources
