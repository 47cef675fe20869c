// The share sheet: a text (with its address) and a picture handed to whatever the player shares with.
#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace engine::platform {

struct ShareRequest {
  std::string text;
  std::string url;
  std::filesystem::path image;  // a picture file, usually a capture of the screen; may be empty
};

struct ShareResult {
  bool ok = false;
  std::filesystem::path saved_image;  // where the desktop keeps its copy
  std::filesystem::path saved_text;
  std::string message;  // what the player is told
};

class ShareSheet {
 public:
  virtual ~ShareSheet() = default;
  virtual ShareResult Share(const ShareRequest& request) = 0;
};

// The desktop has no sheet: the picture and its text go into the data folder's "shared" folder,
// the text onto the clipboard, and the player is told where the picture is.
class DesktopShareSheet : public ShareSheet {
 public:
  explicit DesktopShareSheet(std::filesystem::path shared_dir);
  ShareResult Share(const ShareRequest& request) override;

 private:
  std::filesystem::path dir_;
  int count_ = 0;
};

class ScriptedShareSheet : public ShareSheet {
 public:
  ShareResult Share(const ShareRequest& request) override;
  std::vector<ShareRequest> shared;
  bool succeed = true;
};

ShareSheet& Sharing();  // the desktop form unless one is installed
void InstallShareSheet(std::unique_ptr<ShareSheet> sheet);

}  // namespace engine::platform
