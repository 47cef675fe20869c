// Opens web pages, store pages and mail links outside the game. Only http, https and mailto
// addresses leave the game; anything else is refused and logged.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine::platform {

// True for http://, https:// and mailto: addresses without control characters.
bool IsOpenableAddress(std::string_view url);
// The desktop's command for url, one argv element each: {"xdg-open", url}. Empty when refused.
// The address is always its own element and never passes through a shell.
std::vector<std::string> OpenCommand(std::string_view url);

class AddressOpener {
 public:
  virtual ~AddressOpener() = default;
  // False when the address was refused or could not be handed over.
  virtual bool Open(std::string_view url) = 0;
};

// Starts the desktop's opener in the background; the game never waits for it.
class DesktopAddressOpener : public AddressOpener {
 public:
  bool Open(std::string_view url) override;
};

// Records every address; scripted outcome for each call.
class ScriptedAddressOpener : public AddressOpener {
 public:
  bool Open(std::string_view url) override;
  std::vector<std::string> opened;  // every address asked for, refused ones included
  bool succeed = true;
};

AddressOpener& Addresses();  // the desktop form unless one is installed
void InstallAddressOpener(std::unique_ptr<AddressOpener> opener);

}  // namespace engine::platform
