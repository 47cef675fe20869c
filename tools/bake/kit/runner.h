// Runs recipes: one recipe makes one output file. Recipes run on all cores; a recipe is baked again only
// when the hash of its version string and its input files differs from the one in the stamp file, or
// its output is missing.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <string>
#include <vector>

#include "tools/bake/kit/picture.h"

namespace bake {

namespace fs = std::filesystem;

// What a recipe may read: its declared inputs, under the content source folder.
class RecipeInputs {
 public:
  explicit RecipeInputs(fs::path source) : source_(std::move(source)) {}
  std::string Read(const std::string& relative_path) const;
  const fs::path& Source() const { return source_; }

 private:
  fs::path source_;
};

struct Recipe {
  std::string output;               // relative to the output folder, e.g. "models/doll.glb"
  std::string version;              // change it whenever the recipe's code changes what it makes
  std::vector<std::string> inputs;  // files under the content source folder that it reads
  std::function<Bytes(const RecipeInputs&)> bake;
  bool preview = false;  // a picture to look at, baked only on request
};

struct RunOptions {
  fs::path out;
  fs::path source;
  int jobs = 0;                   // 0: every core
  std::vector<std::string> only;  // outputs to consider; empty: all
  bool previews = false;
  std::ostream* log = nullptr;  // progress lines; null: silent
};

struct RunReport {
  int baked = 0;
  int up_to_date = 0;
  std::vector<std::string> errors;  // "output: message"
};

RunReport RunRecipes(const std::vector<Recipe>& recipes, const RunOptions& options);

// Copies the content JSON (scenes, templates, panels) under `source` to the same paths under `out`,
// only the files whose bytes changed. Returns how many were copied.
int CopyContentJson(const fs::path& source, const fs::path& out);

// Writes through a temporary file, so a reader never sees half a file.
void WriteFileAtomically(const fs::path& path, const Bytes& bytes);

// The stamp file that remembers, per output, the hash it was baked from.
constexpr const char* kStampFile = ".bake-stamps";

}  // namespace bake
