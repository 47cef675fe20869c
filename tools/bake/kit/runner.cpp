/*
 * Bakes recipes into files under an output folder and skips those whose stamp shows nothing has
 * changed. RunRecipes reads the old stamps, PendingJobs picks what needs baking, BakeAll runs it
 * on several threads, and the stamps are written back once the threads have joined. A standard
 * exception from a recipe becomes a line in the report and the others go on. CopyContentJson works
 * apart from this and compares file bytes instead of stamps.
 */
#include "tools/bake/kit/runner.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iomanip>
#include <iterator>
#include <map>
#include <mutex>
#include <ostream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace bake {

namespace {

// Bump when a change in the kit changes what recipes make.
constexpr const char* kKitVersion = "kit 1";

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path.string());
  return std::string(std::istreambuf_iterator<char>(in), {});
}

// FNV-1a, 64 bits: a stamp, not a defence.
uint64_t Hash(std::string_view s, uint64_t h = 1469598103934665603ull) {
  // Bytes are taken as unsigned, so those above 127 do not spread their sign into the high bits.
  for (unsigned char c : s) h = (h ^ c) * 1099511628211ull;
  return h;
}

// Each hash seeds the next, so the order of the inputs counts as well as their names and contents.
// Throws when an input cannot be read.
std::string StampOf(const Recipe& r, const fs::path& source) {
  uint64_t h = Hash(kKitVersion);
  h = Hash(r.version, Hash("\n", h));
  for (const auto& input : r.inputs) h = Hash(ReadFile(source / input), Hash(input, h));
  std::ostringstream s;
  s << std::hex << h;
  return s.str();
}

// A missing file gives no stamps, so every selected recipe counts as pending. Lines without a tab
// are skipped. Outputs must not contain tabs or line breaks, which are the separators here.
std::map<std::string, std::string> ReadStamps(const fs::path& file) {
  std::map<std::string, std::string> stamps;
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    const auto tab = line.find('\t');
    if (tab != std::string::npos) stamps[line.substr(0, tab)] = line.substr(tab + 1);
  }
  return stamps;
}

void WriteStamps(const fs::path& file, const std::map<std::string, std::string>& stamps) {
  std::string text;
  for (const auto& [output, stamp] : stamps) text += output + "\t" + stamp + "\n";
  WriteFileAtomically(file, Bytes(text.begin(), text.end()));
}

bool Selected(const Recipe& r, const RunOptions& o) {
  // Naming an output selects it even if it is a preview and previews are off.
  if (!o.only.empty()) return std::find(o.only.begin(), o.only.end(), r.output) != o.only.end();
  return !r.preview || o.previews;
}

// A recipe to bake and the stamp it leaves when it has.
struct Job {
  const Recipe* recipe;
  std::string stamp;
};

// The selected recipes whose output is missing or whose stamp has changed; the rest count as up to date.
std::vector<Job> PendingJobs(const std::vector<Recipe>& recipes, const RunOptions& options,
                             const std::map<std::string, std::string>& stamps, RunReport& report) {
  std::vector<Job> jobs;
  for (const Recipe& r : recipes) {
    if (!Selected(r, options)) continue;
    std::string stamp;
    try {
      stamp = StampOf(r, options.source);
    } catch (const std::exception& e) {
      report.errors.push_back(r.output + ": " + e.what());
      continue;
    }
    const auto it = stamps.find(r.output);
    if (it != stamps.end() && it->second == stamp && fs::exists(options.out / r.output)) {
      report.up_to_date++;
      continue;
    }
    // The stamp is taken before baking, so an input edited during the bake no longer matches it
    // and the next run bakes again. The pointer needs the recipe list to stay unchanged until the
    // jobs are done.
    jobs.push_back({&r, stamp});
  }
  return jobs;
}

// Bakes the jobs on a pool of threads, each taking the next job in turn; a baked output's new stamp
// is kept, a failed one is reported.
void BakeAll(const std::vector<Job>& jobs, const RunOptions& options,
             std::map<std::string, std::string>& stamps, RunReport& report) {
  std::mutex lock;
  std::atomic<size_t> next{0};
  int finished = 0;
  const RecipeInputs inputs(options.source);
  auto work = [&] {
    // The atomic step hands each index to one thread; a thread stops when its index is past the
    // end.
    for (size_t i; (i = next++) < jobs.size();) {
      const Job& job = jobs[i];
      std::string error;
      const auto start = std::chrono::steady_clock::now();
      try {
        // Baking and writing run outside the lock, so recipes run at the same time: their
        // functions must not share unguarded state, and no two may have the same output.
        WriteFileAtomically(options.out / job.recipe->output, job.recipe->bake(inputs));
      } catch (const std::exception& e) {
        error = e.what();
      }
      const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      std::lock_guard guard(lock);
      finished++;
      if (error.empty()) {
        // Only a success changes the stamp. A failed recipe keeps the old one, which still
        // describes the old output file.
        stamps[job.recipe->output] = job.stamp;
        report.baked++;
      } else {
        report.errors.push_back(job.recipe->output + ": " + error);
      }
      if (options.log)
        *options.log << "[" << finished << "/" << jobs.size() << "] " << job.recipe->output << " ("
                     << std::fixed << std::setprecision(2) << seconds << " s)"
                     << (error.empty() ? "" : " FAILED") << std::endl;
    }
  };
  // The core count may be reported as 0, which the clamp below turns into 1. It also starts no
  // more threads than there are jobs.
  const int cores = options.jobs > 0 ? options.jobs : static_cast<int>(std::thread::hardware_concurrency());
  const int threads = std::clamp(cores, 1, std::max<int>(1, static_cast<int>(jobs.size())));
  std::vector<std::thread> pool;
  // Counting starts at 1 because the calling thread works too.
  for (int t = 1; t < threads; t++) pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();
}

}  // namespace

std::string RecipeInputs::Read(const std::string& relative_path) const {
  return ReadFile(source_ / relative_path);
}

void WriteFileAtomically(const fs::path& path, const Bytes& bytes) {
  if (path.has_parent_path()) fs::create_directories(path.parent_path());
  fs::path temp = path;
  // Staying in the same folder keeps the rename within one file system.
  temp += ".part";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    // A failed open or write leaves the stream in error, so this check catches those as well as a
    // failed flush.
    if (!out.flush()) throw std::runtime_error("cannot write " + temp.string());
  }
  fs::rename(temp, path);
}

RunReport RunRecipes(const std::vector<Recipe>& recipes, const RunOptions& options) {
  RunReport report;
  fs::create_directories(options.out);
  const fs::path stamp_file = options.out / kStampFile;
  std::map<std::string, std::string> stamps = ReadStamps(stamp_file);
  const std::vector<Job> jobs = PendingJobs(recipes, options, stamps, report);
  BakeAll(jobs, options, stamps, report);
  // The whole map is written, so recipes left out of this run keep their stamps.
  if (!jobs.empty()) WriteStamps(stamp_file, stamps);
  // Threads finish in varying order; sorting makes the report repeatable.
  std::sort(report.errors.begin(), report.errors.end());
  return report;
}

int CopyContentJson(const fs::path& source, const fs::path& out) {
  int copied = 0;
  if (!fs::is_directory(source)) return 0;
  for (const auto& entry : fs::recursive_directory_iterator(source)) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    const fs::path target = out / fs::relative(entry.path(), source);
    const std::string bytes = ReadFile(entry.path());
    // Unchanged files are not rewritten and keep their modification time.
    if (fs::exists(target) && ReadFile(target) == bytes) continue;
    WriteFileAtomically(target, Bytes(bytes.begin(), bytes.end()));
    copied++;
  }
  return copied;
}

}  // namespace bake
