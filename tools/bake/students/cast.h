// The four students: who they are, how they are built, and the pieces every outfit model shares.
// Every student is modelled at the look's girl size (1.55 tall) and scaled to a human's 1.64, with the
// arms hanging 38.5 degrees out; the boy is wider, not taller, so one set of clips fits all four.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/kit/model.h"
#include "tools/bake/kit/shape.h"

namespace bake::students {

constexpr float kHumanScale = 1.06f;
constexpr float kArmsOut = 38.5f;  // degrees from hanging straight down, the modelled pose

// Joint indices in the order HumanSkeleton() adds them (the doll's rig).
enum JointIndex : int {
  kHips,
  kSpine,
  kChest,
  kNeckJoint,
  kHeadJoint,
  kUpperArmL,
  kLowerArmL,
  kUpperArmR,
  kLowerArmR,
  kUpperLegL,
  kLowerLegL,
  kFootL,
  kUpperLegR,
  kLowerLegR,
  kFootR,
  kJointCount
};

// Facing +z the student's left is -x.
struct Side {
  float s;  // -1 the left, +1 the right
  int upper_arm, lower_arm, upper_leg, lower_leg, foot;
};
inline constexpr Side kSides[] = {{-1, kUpperArmL, kLowerArmL, kUpperLegL, kLowerLegL, kFootL},
                                  {1, kUpperArmR, kLowerArmR, kUpperLegR, kLowerLegR, kFootR}};

enum class HairStyle { kLong, kTwinTails, kBob, kShortSpiky };

struct Student {
  std::string mark;    // file-name prefix: "f02"
  std::string folder;  // "Vaz": the student's folder under Students/
  bool boy = false;
  HairStyle hair = HairStyle::kLong;
  uint32_t skin = 0xffe6d2;
  uint32_t iris = 0x1c5a6c, iris_light = 0x58dcc0;
  uint32_t brow = 0x6a3a34;
  // The stored hair colour's default ("Normal" row); the hair itself is baked pale so that the
  // game's tint gives its colour. Previews and icons apply this tint themselves.
  vec3 hair_tint{1};
};

const std::vector<Student>& Cast();
const Student& StudentByMark(const std::string& mark);

// Resource folders (the game appends file names without extension).
std::string ModelFolder(const Student& s);      // "Students/Vaz/Models/"
std::string AnimationFolder(const Student& s);  // "Students/Vaz/Animations/"
std::string TextureFolder(const Student& s);    // "Students/Vaz/Textures/"

// Named materials of every student model, in vertex `material` order.
enum MaterialSlot : uint32_t { kFaceMaterial, kHairMaterial, kSkinMaterial, kClothMaterial, kShoeMaterial };
std::vector<std::string> MaterialNames(const Student& s, const std::string& model_file);

// Points of the modelled body (girl size, before the human scale).
vec3 ArmDirection(float s);
vec3 Shoulder(float s);
vec3 Elbow(float s);
vec3 Wrist(float s);
vec3 HipJoint(float s);
vec3 Knee(float s);
vec3 Ankle(float s);
inline const vec3 kHead(0, 1.405f, 0.005f);

// Builds a surface-net mesh of a shell, skinned to the human joints, in one material.
Mesh Net(const Shape& shape, float cell, float outline, uint32_t material,
         std::vector<const Shape*> hide = {});
void SetMaterial(Mesh& mesh, uint32_t material);

// The unscaled skeleton of a student (the boy's is wider).
Skeleton StudentSkeleton(const Student& s);
// x and z widening of the boy's body.
vec3 BodyScale(const Student& s);

// The head shell (skull, cheeks, jaw, nose) and its normals flattened so the face shades as one shape.
Shape HeadShape(uint32_t skin, bool boy);
void FlattenFace(Mesh& head);
// The hair cap: the skull behind the face and above the brow.
Shape HairCapShape(uint32_t colour);
// One eye in face millimetres around its centre (s: -1 left, +1 right): white, lid shadow, iris, pupil,
// highlights and the thick upper lash with a flick (a plain lid line without `lashes`).
void DrawEye(cairo_t* c, uint32_t iris, uint32_t iris_light, float s, bool lashes = true);
// The blush under an eye: a soft glow and, when `hatching` is above 0, three short strokes of that alpha.
void DrawBlush(cairo_t* c, float s, double glow, double hatching);

// The head with its face decal, and the hair (pale, in the hair material).
void AddHead(Model& m, const Student& s);
void AddHair(Model& m, const Student& s);
// Face n (0..7) of a student: 512 px over 0.3 m of face.
Picture FacePicture(const Student& s, int expression);
constexpr int kFaceCount = 8;

}  // namespace bake::students
