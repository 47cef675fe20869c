// Developer scenes for sharing: ShareController captures the screen, waits for the picture to reach
// the disk and shares it with a text and an address, reporting each stage in "Canvas/Text";
// ShareManager only says that it started.
#pragma once

#include <filesystem>
#include <string>

#include "engine/core/component.h"
#include "engine/core/props.h"

namespace game {

class ShareController : public engine::Component {
 public:
  std::string type_name() const override { return "ShareController"; }
  void Load(const engine::Props&) {}
  void OnStart() override { Share(); }
  void Share();

 private:
  // One frame of the wait for the capture; negative when the routine is over.
  float WaitAndShare();

  std::filesystem::path imgPath_;
  std::string shareText_;
  std::string shareUrl_;
};

class ShareManager : public engine::Component {
 public:
  std::string type_name() const override { return "ShareManager"; }
  void Load(const engine::Props&) {}
  void OnStart() override { Share(); }
  void Share();
};

}  // namespace game
