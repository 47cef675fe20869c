// The grown-ups in job costumes and the frog man: the student body plan dressed from the garment
// library, each with the hat that names the job at a glance.
#pragma once

#include <string>
#include <vector>

#include "tools/bake/students/garments.h"

namespace bake::students {

enum class Hat {
  kNone,
  kCap,
  kHelmet,
  kToque,
  kClown,
  kSpaceHelmet,
  kHeadband,
  kBeanie,
  kHeadMirror,
  kFedora,
  kSunHat,
  kFrogHood
};

struct Costume {
  std::string file;  // under PrefabHuman/: "man-chef_Rig"
  bool woman = false;
  OutfitSpec outfit;
  Hat hat = Hat::kNone;
  uint32_t hat_colour = 0xffffff;
  uint32_t hair = 0x4a3428;  // baked in: costumes take no hair tint
};

const std::vector<Costume>& Costumes();
Model CostumeModel(const Costume& c);
// The body the costume is built on.
Student Adult(const Costume& c);

}  // namespace bake::students
