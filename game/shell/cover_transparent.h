// Keeps the followed character in sight: whatever stands on the line from the camera to it, on the
// cover layers, stops drawing until the line is clear of it again; the subject and what it carries
// never do. Only things of a body's size go:
// the renderers of the object hit and of its children, never scenery (walls keep the camera out
// instead, see camera_clearance.h) and nothing larger than kMaxCoverSize.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/props.h"

namespace engine::render {
class MeshRenderer;
}

class SCCameraCoverTransparent : public engine::Component {
 public:
  std::string type_name() const override { return "SCCameraCoverTransparent"; }
  // "subject": the followed object's path; "coverLayers": layer names or numbers.
  void Load(const engine::Props& p);
  void OnStart() override;
  void OnFrame() override;

  engine::Ref<engine::Object> subject_;
  std::vector<std::string> coverLayerNameList_;

  // The layer of a cover name: a number as it stands, the game's named layers, else -1.
  static int LayerOf(const std::string& name);
  // One bit per named layer; an unknown name (layer -1) sets bit 31.
  static uint32_t MaskOf(const std::vector<std::string>& names);
  // Metres across: anything wider is part of the set, not something standing in the way.
  static constexpr float kMaxCoverSize = 6;

 private:
  uint32_t layerMask_ = 0;
  std::vector<engine::Ref<engine::render::MeshRenderer>> rendererHitsList_, rendererHitsPrevs_;
  std::string subjectPath_;
};
