// zelmorix-bake: turns the recipes into build/content. Needs no display.
//   zelmorix-bake --out build/content [--source content] [--jobs N] [--previews] [--list] [outputs...]
#include <cstdlib>
#include <iostream>
#include <string>

#include "tools/bake/recipes/recipes.h"

namespace {

constexpr const char* kUsage =
    "usage: zelmorix-bake --out DIR [--source DIR] [--jobs N] [--previews] [--list] [outputs...]\n"
    "  --out DIR     where baked files go (created)\n"
    "  --source DIR  the content folder whose JSON is copied and whose inputs recipes read\n"
    "  --jobs N      threads (default: every core)\n"
    "  --previews    also draw the preview pictures\n"
    "  --list        print the outputs and exit\n"
    "  outputs       bake only these (e.g. models/doll.glb)\n";

// Exit code 2 marks a bad command line, while a bake that fails returns 1.
int Fail(const std::string& message) {
  std::cerr << "zelmorix-bake: " << message << "\n" << kUsage;
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  bake::RunOptions options;
#ifdef ZELMORIX_CONTENT_SOURCE
  // The build can supply a default source folder; --source replaces it.
  options.source = ZELMORIX_CONTENT_SOURCE;
#endif
  bool list = false;
  for (int i = 1; i < argc; i++) {
    const std::string arg = argv[i];
    // Takes the following argument and advances i, so the loop does not read the value as an
    // option or output name. A missing value throws, and the catch below turns that into a usage
    // error, as it does for a --jobs value that is no number.
    auto value = [&]() -> std::string {
      if (i + 1 >= argc) throw std::invalid_argument(arg + " needs a value");
      return argv[++i];
    };
    try {
      if (arg == "--out") {
        options.out = value();
      } else if (arg == "--source") {
        options.source = value();
      } else if (arg == "--jobs") {
        options.jobs = std::stoi(value());
      } else if (arg == "--previews") {
        options.previews = true;
      } else if (arg == "--list") {
        list = true;
      } else if (arg == "--help" || arg == "-h") {
        std::cout << kUsage;
        return 0;
      } else if (!arg.empty() && arg[0] == '-') {
        return Fail("unknown option " + arg);
      } else {
        options.only.push_back(arg);
      }
    } catch (const std::exception& e) {
      return Fail(e.what());
    }
  }
  const std::vector<bake::Recipe> table = bake::recipes::All();
  // Listing comes before the checks below, so it needs no --out.
  if (list) {
    for (const auto& r : table) std::cout << r.output << (r.preview ? " (preview)" : "") << "\n";
    return 0;
  }
  if (options.out.empty()) return Fail("--out is required");
  // Names must match a recipe's output exactly. All are checked before baking starts, so a
  // misspelt one stops the run before any work is done.
  for (const auto& name : options.only) {
    bool known = false;
    for (const auto& r : table) known = known || r.output == name;
    if (!known) return Fail("no recipe makes " + name);
  }
  try {
    options.log = &std::cout;
    const bake::RunReport report = bake::RunRecipes(table, options);
    // Content is copied even if some recipes reported errors, because those are looked at only
    // afterwards. An empty source skips the copy.
    const int copied = options.source.empty() ? 0 : bake::CopyContentJson(options.source, options.out);
    std::cout << "zelmorix-bake: " << report.baked << " baked, " << report.up_to_date << " up to date, "
              << copied << " content files copied\n";
    for (const auto& e : report.errors) std::cerr << "zelmorix-bake: " << e << "\n";
    // Errors collected in the report still allow the summary to print, but make the exit code 1.
    return report.errors.empty() ? 0 : 1;
  } catch (const std::exception& e) {
    std::cerr << "zelmorix-bake: " << e.what() << "\n";
    return 1;
  }
}
