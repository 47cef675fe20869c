#include "engine/core/resources.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/core/log.h"

namespace engine::resources {
namespace fs = std::filesystem;
namespace {

// A content folder's entries, read once: a case-blind look-up used to read the whole folder again, and
// the campus folder holds hundreds of files that each template's look-up walked.
struct Listing {
  std::unordered_set<std::string> names;
  std::unordered_map<std::string, std::string> first_by_lower;  // the first in sorted order
};

struct State {
  fs::path root;
  std::unordered_map<std::string, std::optional<fs::path>> cache;
  std::unordered_map<std::string, Listing> listings;  // by folder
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

const Listing& ListingOf(const fs::path& dir) {
  auto [it, fresh] = S().listings.try_emplace(dir.string());
  if (!fresh) return it->second;
  std::vector<std::string> names;
  std::error_code ec;
  for (auto entry = fs::directory_iterator(dir, ec); !ec && entry != fs::directory_iterator();
       entry.increment(ec))
    names.push_back(entry->path().filename().string());
  std::sort(names.begin(), names.end());  // deterministic when two differ only in case
  for (std::string& name : names) {
    it->second.first_by_lower.emplace(Lower(name), name);
    it->second.names.insert(std::move(name));
  }
  return it->second;
}

// One path element, exact first, else the first directory entry equal without regard to case.
std::optional<fs::path> Step(const fs::path& dir, std::string_view element) {
  const Listing& listing = ListingOf(dir);
  std::string name(element);
  if (listing.names.contains(name)) return dir / name;
  auto it = listing.first_by_lower.find(Lower(element));
  if (it == listing.first_by_lower.end()) return std::nullopt;
  return dir / it->second;
}

}  // namespace

void SetRoot(fs::path root) {
  S().root = std::move(root);
  S().cache.clear();
  S().listings.clear();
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
