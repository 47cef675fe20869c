/*
 * Answers questions about the machine and the user's settings: device profile, language, memory,
 * model and folders. Profile, language and data folder can be overridden through one mutex-guarded
 * object; without an override, language and folders are worked out from environment variables on
 * each call. The functions that take an EnvLookup hold the actual rules and never touch the
 * overrides, so they can be run with a made-up environment.
 */
#include "engine/platform/device.h"

#include <malloc.h>
#include <pwd.h>
#include <sys/utsname.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <mutex>

namespace engine::platform {

namespace {

constexpr std::string_view kAppFolder = "zelmorix";
constexpr long kBytesPerMB = 1024 * 1024;

struct NamedProfile {
  std::string_view name;
  Profile profile;
};
// Order matters: ProfileName returns the first match, so IPhone is written as "iphone", although
// "ios" is also read as IPhone.
constexpr NamedProfile kProfiles[] = {
    {"android", Profile::Android}, {"android-tablet", Profile::AndroidTablet},
    {"iphone", Profile::IPhone},   {"ios", Profile::IPhone},
    {"ipad", Profile::IPad},
};

// An empty language or data_dir means no override, so setting an empty value brings back the
// environment's answer.
struct Overrides {
  std::mutex mutex;
  Profile profile = Profile::Android;
  std::string language;
  std::filesystem::path data_dir;
};

Overrides& O() {
  static Overrides overrides;
  return overrides;
}

std::string Lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return out;
}

// An empty HOME counts as unset, and the user database is asked next.
std::filesystem::path HomeDir(const EnvLookup& env) {
  if (auto home = env("HOME"); home && !home->empty()) return *home;
  if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir) return pw->pw_dir;
  // No home at all (a bare service account): keep data beside the working folder rather than fail.
  return std::filesystem::current_path();
}

// A relative value is ignored like an unset one. XDG_DATA_HOME=/srv/d gives /srv/d/zelmorix; with
// it unset or set to "d", and HOME=/home/u, the result is /home/u/.local/share/zelmorix.
std::filesystem::path XdgDir(const EnvLookup& env, std::string_view variable, std::string_view fallback) {
  if (auto value = env(variable); value && !value->empty() && std::filesystem::path(*value).is_absolute())
    return std::filesystem::path(*value) / kAppFolder;
  return HomeDir(env) / fallback / kAppFolder;
}

// A file that cannot be opened gives an empty string, which callers take as unknown.
std::string FirstLine(const std::filesystem::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  while (!line.empty() && std::isspace(static_cast<unsigned char>(line.back()))) line.pop_back();
  return line;
}

std::string OsReleaseName() {
  std::ifstream in("/etc/os-release");
  constexpr std::string_view kKey = "PRETTY_NAME=";
  for (std::string line; std::getline(in, line);) {
    if (!line.starts_with(kKey)) continue;
    std::string value = line.substr(kKey.size());
    // Strips one pair of surrounding quotes; the size check keeps a lone quote from counting as
    // both ends.
    if (value.size() >= 2 && value.front() == '"' && value.back() == '"')
      value = value.substr(1, value.size() - 2);
    return value;
  }
  return {};
}

}  // namespace

bool IsIOS(Profile profile) { return profile == Profile::IPhone || profile == Profile::IPad; }
bool IsTablet(Profile profile) { return profile == Profile::AndroidTablet || profile == Profile::IPad; }

std::string_view ProfileName(Profile profile) {
  for (const NamedProfile& p : kProfiles) {
    if (p.profile == profile) return p.name;
  }
  return "android";
}

std::optional<Profile> ProfileFromName(std::string_view name) {
  const std::string lower = Lower(name);
  for (const NamedProfile& p : kProfiles) {
    if (p.name == lower) return p.profile;
  }
  return std::nullopt;
}

Profile CurrentProfile() {
  std::lock_guard lock(O().mutex);
  return O().profile;
}

void SetProfile(Profile profile) {
  std::lock_guard lock(O().mutex);
  O().profile = profile;
}

EnvLookup ProcessEnvironment() {
  return [](std::string_view name) -> std::optional<std::string> {
    // The copy adds the terminating null that getenv needs and a string_view lacks. A variable set
    // to nothing comes back as an empty string, not nullopt, so callers test for both.
    if (const char* value = std::getenv(std::string(name).c_str())) return std::string(value);
    return std::nullopt;
  };
}

std::string LanguageFromLocale(std::string_view locale) {
  // "ja_JP.UTF-8@variant": the language is what comes before the territory, encoding or modifier.
  const std::string language = Lower(locale.substr(0, locale.find_first_of("_.@-")));
  if (language == "ja" || language == "zh") return language;
  return "en";
}

std::string LanguageFromEnvironment(const EnvLookup& env) {
  // The first non-empty variable decides, even if its language is unsupported: LC_ALL=C with
  // LANG=ja_JP.UTF-8 gives "en".
  for (std::string_view variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    if (auto value = env(variable); value && !value->empty()) return LanguageFromLocale(*value);
  }
  return "en";
}

std::string DeviceLanguage() {
  {
    // The lock covers only the override and is released before the environment is read.
    std::lock_guard lock(O().mutex);
    if (!O().language.empty()) return O().language;
  }
  return LanguageFromEnvironment(ProcessEnvironment());
}

void SetDeviceLanguage(std::string language) {
  std::lock_guard lock(O().mutex);
  O().language = std::move(language);
}

std::string_view LanguageDisplayName(std::string_view language) {
  if (language == "ja") return "Japanese";
  if (language == "zh") return "Chinese";
  return "English";
}

// Gives 0 when the system does not report its memory. The product is formed in long long: 4194304
// pages of 4096 bytes make 16384 MB.
int SystemMemoryMB() {
  const long pages = sysconf(_SC_PHYS_PAGES);
  const long page_size = sysconf(_SC_PAGESIZE);
  if (pages <= 0 || page_size <= 0) return 0;
  return int(static_cast<long long>(pages) * page_size / kBytesPerMB);
}

double ResidentMB() {
  long pages = 0, resident = 0;
  if (std::FILE* f = std::fopen("/proc/self/statm", "r")) {
    // The second number in statm is the resident size in pages, so 25600 pages of 4096 bytes give
    // 100 MB. An unreadable file gives 0.
    if (std::fscanf(f, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(f);
  }
  return double(resident) * double(sysconf(_SC_PAGESIZE)) / double(kBytesPerMB);
}

// Blocks that malloc maps separately are not in this figure, so the threshold set in
// KeepBigBlocksOutOfTheHeap affects what it counts.
double HeapInUseMB() { return double(mallinfo2().uordblks) / double(kBytesPerMB); }

void ReturnFreeMemory() { malloc_trim(0); }

void KeepBigBlocksOutOfTheHeap() {
  constexpr int kOwnPagesBytes = 1 << 20;
  // A block with its own mapping goes back to the system as soon as it is freed and leaves no hole
  // in the heap. Setting the threshold also stops glibc from adjusting it by itself.
  mallopt(M_MMAP_THRESHOLD, kOwnPagesBytes);
}

int ProcessId() { return int(getpid()); }

std::string DeviceModel() {
  std::string model = FirstLine("/sys/class/dmi/id/product_name");
  return model.empty() ? "Desktop" : model;
}

std::string OperatingSystem() {
  // The distribution's own name is preferred; the kernel name and release stand in when os-release
  // gives none.
  if (std::string name = OsReleaseName(); !name.empty()) return name;
  utsname u{};
  if (uname(&u) == 0) return std::string(u.sysname) + " " + u.release;
  return "Linux";
}

std::filesystem::path DataDirFrom(const EnvLookup& env) {
  return XdgDir(env, "XDG_DATA_HOME", ".local/share");
}
std::filesystem::path ConfigDirFrom(const EnvLookup& env) {
  return XdgDir(env, "XDG_CONFIG_HOME", ".config");
}

std::filesystem::path DataDir() {
  {
    std::lock_guard lock(O().mutex);
    // An override is returned as it is, without the app folder that XdgDir appends.
    if (!O().data_dir.empty()) return O().data_dir;
  }
  return DataDirFrom(ProcessEnvironment());
}

std::filesystem::path ConfigDir() { return ConfigDirFrom(ProcessEnvironment()); }

void SetDataDir(std::filesystem::path dir) {
  std::lock_guard lock(O().mutex);
  O().data_dir = std::move(dir);
}

}  // namespace engine::platform
