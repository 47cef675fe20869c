/*
 * Holds the table of students and the body measurements that the bone chains and meshes are built
 * from. Limb points are chained: the elbow is reached from the shoulder and the wrist from the
 * elbow, so moving the shoulder moves the whole arm. The boy differs in proportion only through
 * one scale, applied to his skeleton here.
 */
#include "tools/bake/students/cast.h"

#include <cmath>
#include <stdexcept>

#include <glm/gtc/constants.hpp>

#include "tools/bake/recipes/doll.h"

namespace bake::students {

const std::vector<Student>& Cast() {
  // Told apart at a glance: long blue hair; red twin tails; an orange bob over tanned skin; the boy's
  // short dark-brown hair. Hair tints are the stored colours' "Normal" rows.
  static const std::vector<Student> cast = {
      {.mark = "f02",
       .folder = "Vaz",
       .hair = HairStyle::kLong,
       .iris = 0x1c5a6c,
       .iris_light = 0x58dcc0,
       .brow = 0x3c5a7a,
       .hair_tint = {0.32f, 0.69f, 0.91f}},
      {.mark = "m01",
       .folder = "Zadaza",
       .boy = true,
       .hair = HairStyle::kShortSpiky,
       .skin = 0xffdcc4,
       .iris = 0x6a3c14,
       .iris_light = 0xe0a040,
       .brow = 0x4a3424,
       .hair_tint = {0.56f, 0.45f, 0.30f}},
      {.mark = "f01",
       .folder = "Roraru",
       .hair = HairStyle::kTwinTails,
       .iris = 0x2a3c9c,
       .iris_light = 0x78b4ff,
       .brow = 0xa03c34,
       .hair_tint = {0.97f, 0.25f, 0.25f}},
      {.mark = "f05",
       .folder = "Zezive",
       .hair = HairStyle::kBob,
       .skin = 0xd9a47e,
       .iris = 0x4a2a7c,
       .iris_light = 0xb48cf0,
       .brow = 0x8a5020,
       .hair_tint = {1.39f, 0.91f, 0.14f}},
  };
  return cast;
}

// Matches the mark exactly and throws when there is none. The reference points into the static
// table, so it stays valid while the program runs.
const Student& StudentByMark(const std::string& mark) {
  for (const Student& s : Cast())
    if (s.mark == mark) return s;
  throw std::invalid_argument("no student " + mark);
}

std::string ModelFolder(const Student& s) { return "Students/" + s.folder + "/Models/"; }
std::string AnimationFolder(const Student& s) { return "Students/" + s.folder + "/Animations/"; }
std::string TextureFolder(const Student& s) { return "Students/" + s.folder + "/Textures/"; }

// The order must follow MaterialSlot, because vertices store the slot number: cloth is 3, the
// fourth name.
std::vector<std::string> MaterialNames(const Student& s, const std::string& model_file) {
  // The game tints by name fragments: "_face_" (texture swapped), "_hair_", the outfit file + "_c".
  return {s.mark + "_face_00_l", s.mark + "_hair_00_l", s.mark + "_skin_00_l", model_file + "_c",
          s.mark + "_shoes_00_l"};
}

// A unit vector, so callers multiply it by a length. For s = 1 it is about (0.623, -0.783, 0),
// which puts Elbow(1) near (0.243, 1.001, -0.008).
vec3 ArmDirection(float s) {
  const float a = glm::radians(kArmsOut);
  return vec3(s * std::sin(a), -std::cos(a), 0);
}
vec3 Shoulder(float s) { return {s * 0.112f, 1.165f, -0.008f}; }
vec3 Elbow(float s) { return Shoulder(s) + ArmDirection(s) * 0.21f; }
vec3 Wrist(float s) { return Elbow(s) + ArmDirection(s) * 0.19f; }
vec3 HipJoint(float s) { return {s * 0.066f, 0.80f, 0}; }
vec3 Knee(float s) { return {s * 0.066f, 0.455f, 0.008f}; }
vec3 Ankle(float s) { return {s * 0.066f, 0.075f, -0.008f}; }

void SetMaterial(Mesh& mesh, uint32_t material) {
  for (auto& v : mesh.vertices) v.material = material;
}

// Any material the net gave its vertices is overwritten, so the result has exactly one.
Mesh Net(const Shape& shape, float cell, float outline, uint32_t material, std::vector<const Shape*> hide) {
  Mesh m = SurfaceNet(
      shape, {.cell = cell, .outline_width = outline, .joints = kJointCount, .hide = std::move(hide)});
  SetMaterial(m, material);
  return m;
}

vec3 BodyScale(const Student& s) { return s.boy ? vec3(1.1f, 1, 1.06f) : vec3(1); }

// Joints are added again in the same order with the same ids and parents, so JointIndex still
// holds; only the bind positions widen, and heights stay as they were.
Skeleton StudentSkeleton(const Student& s) {
  const Skeleton girl = recipes::HumanSkeleton();
  Skeleton out;
  for (const Joint& j : girl.Joints())
    out.Add(j.id, j.parent, j.bind_position * BodyScale(s), j.bind_rotation);
  return out;
}

}  // namespace bake::students
