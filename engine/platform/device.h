// What the game asks of the device it runs on: memory, which phone branches to take, language,
// model and system names, and where data and settings live. The desktop stands in for a phone.
#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace engine::platform {

// The desktop runs the game's phone branches; a setting can pick the others so they can be tried.
enum class Profile { Android, AndroidTablet, IPhone, IPad };

bool IsIOS(Profile profile);
bool IsTablet(Profile profile);
std::string_view ProfileName(Profile profile);  // "android", "android-tablet", "iphone", "ipad"
std::optional<Profile> ProfileFromName(std::string_view name);  // also accepts "ios" for the iPhone

Profile CurrentProfile();  // Android unless set
void SetProfile(Profile profile);

// Environment lookups go through this, so tests can feed their own.
using EnvLookup = std::function<std::optional<std::string>(std::string_view name)>;
EnvLookup ProcessEnvironment();

// The device language the game understands: "ja", "zh" or "en" (anything else).
// Taken from LC_ALL, then LC_MESSAGES, then LANG, the first that is set and not empty.
std::string LanguageFromLocale(std::string_view locale);  // "ja_JP.UTF-8" -> "ja"
std::string LanguageFromEnvironment(const EnvLookup& env);
std::string DeviceLanguage();                  // injected value, or from the process environment
void SetDeviceLanguage(std::string language);  // "" goes back to the environment
// The language as the system names it: "Japanese", "Chinese", "English".
std::string_view LanguageDisplayName(std::string_view language);

int SystemMemoryMB();
// This process: its memory resident now, what its heap has handed out, and its id.
double ResidentMB();
double HeapInUseMB();
// Hands the heap's free pages back to the system. A scene change frees a whole scene's objects in
// holes between what lives on, and the allocator keeps such pages resident until asked.
void ReturnFreeMemory();
// Big blocks (decoded music, model files, pictures) get pages of their own that go back to the
// system when freed. The allocator's own rule raises that size each time such a block is freed, so
// that after a few scene changes blocks of megabytes sit in the heap and leave holes there.
void KeepBigBlocksOutOfTheHeap();
int ProcessId();
std::string DeviceModel();      // the machine's product name, or "Desktop"
std::string OperatingSystem();  // "Debian GNU/Linux 12 (bookworm)" and the like

// $XDG_DATA_HOME/zelmorix (else ~/.local/share/zelmorix) and $XDG_CONFIG_HOME/zelmorix
// (else ~/.config/zelmorix). Relative XDG values are ignored, as the standard asks.
std::filesystem::path DataDirFrom(const EnvLookup& env);
std::filesystem::path ConfigDirFrom(const EnvLookup& env);
std::filesystem::path DataDir();  // --data-dir when set
std::filesystem::path ConfigDir();
void SetDataDir(std::filesystem::path dir);  // empty goes back to the default

}  // namespace engine::platform
