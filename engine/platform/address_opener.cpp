/*
 * Hands web and mail addresses to the desktop's opener program. An address passes two checks, no
 * control characters and a known scheme, before OpenCommand turns it into an argument list; an
 * empty list is how a refusal travels on to Open. The desktop form then forks twice, and the
 * scripted form applies the same checks but only records. Callers reach whichever form is
 * installed through Addresses.
 */
#include "engine/platform/address_opener.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>

#include "engine/core/log.h"
#include "engine/platform/installed.h"

namespace engine::platform {

namespace {

constexpr std::string_view kOpenSchemes[] = {"http://", "https://", "mailto:"};
constexpr const char* kDesktopOpener = "xdg-open";
// What the child reports when exec fails; it cannot log, so the status carries it.
constexpr int kExecFailedStatus = 127;

// The size check must come first: std::equal is bounded by prefix alone and would read past the
// end of a shorter text.
bool StartsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  return std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
    return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
  });
}

// Bytes from 0x80 up pass, so UTF-8 text is not refused here.
bool HasControlCharacter(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    const auto u = static_cast<unsigned char>(c);
    return u < 0x20 || u == 0x7f;
  });
}

}  // namespace

bool IsOpenableAddress(std::string_view url) {
  if (HasControlCharacter(url)) return false;
  return std::any_of(std::begin(kOpenSchemes), std::end(kOpenSchemes), [&](std::string_view scheme) {
    // A bare scheme is refused: "mailto:" has the scheme's own 7 characters, while "mailto:a" has
    // 8 and passes.
    return StartsWithIgnoringCase(url, scheme) && url.size() > scheme.size();
  });
}

std::vector<std::string> OpenCommand(std::string_view url) {
  if (!IsOpenableAddress(url)) return {};
  return {kDesktopOpener, std::string(url)};
}

bool DesktopAddressOpener::Open(std::string_view url) {
  const std::vector<std::string> command = OpenCommand(url);
  if (command.empty()) {
    log::Warn("not opening {}: only http, https and mailto addresses are opened", url);
    return false;
  }
  // Everything the child needs is made before fork: after it only exec and _exit are safe.
  std::vector<char*> argv;
  // These pointers borrow from the strings in command, which must stay alive and unchanged until
  // the exec.
  for (const std::string& arg : command) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);

  const pid_t child = fork();
  if (child < 0) {
    log::Warn("cannot open {}: fork failed", url);
    return false;
  }
  if (child == 0) {
    // A grandchild runs the opener, so the game neither waits for the browser nor leaves a zombie.
    const pid_t opener = fork();
    if (opener == 0) {
      execvp(argv[0], argv.data());
      _exit(kExecFailedStatus);
    }
    // The middle child exits at once, so the wait below is short; its status says whether the
    // second fork worked.
    _exit(opener < 0 ? 1 : 0);
  }
  int status = 0;
  waitpid(child, &status, 0);
  log::Trace("opened {}", url);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

bool ScriptedAddressOpener::Open(std::string_view url) {
  // Recorded before the check, so refused addresses show up in the list too.
  opened.emplace_back(url);
  return succeed && IsOpenableAddress(url);
}

AddressOpener& Addresses() {
  return detail::InstalledOr<AddressOpener>([] { return std::make_unique<DesktopAddressOpener>(); });
}

void InstallAddressOpener(std::unique_ptr<AddressOpener> opener) {
  detail::Installed<AddressOpener>() = std::move(opener);
}

}  // namespace engine::platform
