// Joints between rigid bodies. A cone-twist joint holds its object's body to a connected body at an
// anchor, letting it twist about `axis` and swing about `swing_axis` (and the third axis) within
// limits: the joint of a rag doll's bones.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/props.h"

namespace engine {

class Rigidbody;

class ConeTwistJoint final : public Component {
 public:
  ConeTwistJoint();
  ~ConeTwistJoint() override;
  std::string type_name() const override { return "ConeTwistJoint"; }

  // {"connectedBody": "/path/to/object", "anchor": [0,0,0], "connectedAnchor": [0,0,0],
  //  "axis": [1,0,0], "swingAxis": [0,1,0], "lowTwist": -20, "highTwist": 70, "swing1": 30,
  //  "swing2": 0}; a missing connectedAnchor is worked out from the pose when the joint forms.
  void Load(const Props& p);

  // The body of this joint's object is joined to `body` (on another object).
  Ref<Rigidbody> connected_body() const { return connected_; }
  void set_connected_body(Ref<Rigidbody> body);
  // Local to this object.
  Vec3 anchor() const { return anchor_; }
  void set_anchor(Vec3 a);
  // Local to the connected body's object.
  Vec3 connected_anchor() const { return connected_anchor_; }
  void set_connected_anchor(Vec3 a);
  bool auto_connected_anchor() const { return auto_anchor_; }
  void set_auto_connected_anchor(bool a);
  Vec3 axis() const { return axis_; }
  void set_axis(Vec3 a);
  Vec3 swing_axis() const { return swing_axis_; }
  void set_swing_axis(Vec3 a);
  // Degrees. Twist runs from low to high; swings are half-angles of the cone.
  float low_twist() const { return low_twist_; }
  float high_twist() const { return high_twist_; }
  float swing1() const { return swing1_; }
  float swing2() const { return swing2_; }
  void set_twist_limits(float low_degrees, float high_degrees);
  void set_swing1(float degrees);
  void set_swing2(float degrees);

  // Bumped by each change, so the world rebuilds the joint.
  uint64_t revision() const { return revision_; }
  // Content names the connected body by path; it may be built after this joint, so the world
  // looks for it until it is found.
  void ResolveConnectedBody();
  void OnDestroy() override;

 private:
  void Changed() { revision_++; }

  Ref<Rigidbody> connected_;
  std::string connected_path_;
  Vec3 anchor_{0};
  Vec3 connected_anchor_{0};
  bool auto_anchor_ = true;
  Vec3 axis_{1, 0, 0};
  Vec3 swing_axis_{0, 1, 0};
  float low_twist_ = -20;
  float high_twist_ = 70;
  float swing1_ = 40;
  float swing2_ = 40;
  uint64_t revision_ = 1;
};

}  // namespace engine
