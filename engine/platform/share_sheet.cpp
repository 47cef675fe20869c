/*
 * Shares by writing files: the picture is copied and the text saved under one common name in the
 * shared folder, then the text goes to the clipboard. Share returns early, with ok still false,
 * when the folder cannot be made or the picture cannot be copied. The scripted form only records
 * requests.
 */
#include "engine/platform/share_sheet.h"

#include <SDL.h>

#include <ctime>
#include <fstream>
#include <system_error>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/platform/installed.h"
#include "engine/platform/device.h"

namespace engine::platform {

namespace {

constexpr const char* kSharedFolder = "shared";

// "share-20260408-090000-1": the time tells the player which one it was, the count keeps two
// shares within a second apart.
std::string ShareName(int count) {
  const std::time_t now = std::time_t(time::WallClock());
  std::tm local{};
  localtime_r(&now, &local);
  char stamp[32];
  std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &local);
  return fmt::format("share-{}-{}", stamp, count);
}

// Joins text and address with a line break only when both are there, so neither one alone brings a
// stray empty line.
std::string FullText(const ShareRequest& r) {
  if (r.url.empty()) return r.text;
  if (r.text.empty()) return r.url;
  return r.text + "\n" + r.url;
}

void CopyToClipboard(const std::string& text) {
  // The clipboard belongs to the window; without one there is nothing to copy to.
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0) return;
  if (SDL_SetClipboardText(text.c_str()) != 0) log::Trace("clipboard: {}", SDL_GetError());
}

}  // namespace

DesktopShareSheet::DesktopShareSheet(std::filesystem::path shared_dir) : dir_(std::move(shared_dir)) {}

ShareResult DesktopShareSheet::Share(const ShareRequest& request) {
  ShareResult result;
  std::error_code ec;
  std::filesystem::create_directories(dir_, ec);
  if (ec) {
    result.message = "cannot share: " + dir_.string() + ": " + ec.message();
    log::Warn("{}", result.message);
    return result;
  }
  // The count starts at 1 and belongs to this object; a new one starts over, and the time in the
  // name tells them apart.
  const std::string name = ShareName(++count_);
  const std::string text = FullText(request);
  if (!request.image.empty()) {
    // The copy keeps the picture's extension, so a .png lies beside a .txt of the same name. If
    // copying fails, no text is written and the clipboard stays as it was.
    result.saved_image = dir_ / (name + request.image.extension().string());
    std::filesystem::copy_file(request.image, result.saved_image,
                               std::filesystem::copy_options::overwrite_existing, ec);
    if (ec) {
      result.message = "cannot share the picture " + request.image.string() + ": " + ec.message();
      log::Warn("{}", result.message);
      return result;
    }
  }
  result.saved_text = dir_ / (name + ".txt");
  std::ofstream(result.saved_text) << text << '\n';
  CopyToClipboard(text);
  result.ok = true;
  result.message = result.saved_image.empty() ? "shared text saved to " + result.saved_text.string()
                                              : "shared picture saved to " + result.saved_image.string();
  log::Info("{}", result.message);
  return result;
}

ShareResult ScriptedShareSheet::Share(const ShareRequest& request) {
  shared.push_back(request);
  ShareResult result;
  result.ok = succeed;
  // Nothing is copied: the request's own path is handed back, also when succeed is false.
  result.saved_image = request.image;
  result.message = succeed ? "shared" : "share failed";
  return result;
}

ShareSheet& Sharing() {
  return detail::InstalledOr<ShareSheet>(
      [] { return std::make_unique<DesktopShareSheet>(DataDir() / kSharedFolder); });
}

// Frees the sheet installed before; after null, the next Sharing() makes the desktop form again.
void InstallShareSheet(std::unique_ptr<ShareSheet> sheet) {
  detail::Installed<ShareSheet>() = std::move(sheet);
}

}  // namespace engine::platform
