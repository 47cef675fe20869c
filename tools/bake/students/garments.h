// The garment library: every outfit model is a body dressed in one top, one bottom and a few
// accents, each a parameterised shell. Whatever an outfit is called, it covers the body from the
// shoulders to the knees, loosely, and every skirt has opaque knee-length shorts under it.
#pragma once

#include <cstdint>

#include "tools/bake/students/cast.h"

namespace bake::students {

enum class Collar { kNone, kShirt, kSailor, kStand, kHood, kCrew };
enum class NeckAccent { kNone, kBow, kTie, kScarf };
enum class BottomKind { kSkirt, kShorts, kTrousers };

struct TopSpec {
  uint32_t colour = 0x3e4c8a;
  float sleeve = 1;      // fraction of the arm covered: 1 to the wrist, 0.4 a short sleeve
  float hem = 0.80f;     // y of the hem (0.8 at the waist, 0.47 at the knee for a poncho)
  float loose = 0;       // metres added to the torso's radii
  uint32_t trim = 0;     // cuff and hem band colour, 0 for none
  uint32_t stripe = 0;   // a stripe down the sleeves and across the chest, 0 for none
  bool buttons = false;  // a placket of buttons down the front
  bool lapels = false;   // the blazer's white shirt front and lapels
  Collar collar = Collar::kNone;
  uint32_t collar_colour = 0xfffaf0;
  NeckAccent accent = NeckAccent::kNone;
  uint32_t accent_colour = 0xf04858;
  uint32_t belt = 0;         // a sash or belt at the waist, 0 for none
  uint32_t apron = 0;        // an apron bib and skirt over the front, 0 for none
  uint32_t cuff = 0xfafaff;  // the shirt cuff showing at the wrist of long sleeves
};

struct BottomSpec {
  BottomKind kind = BottomKind::kSkirt;
  uint32_t colour = 0xc8485c;
  uint32_t stripe = 0xfffaf0;  // the skirt's hem stripe, trousers' side stripe; 0 for none
  uint32_t shorts = 0x2e3252;  // the shorts under a skirt
};

struct OutfitSpec {
  TopSpec top;
  BottomSpec bottom;
  uint32_t socks = 0x2e3252;
  float sock_top = 0.37f;  // y of the sock's top (0.12 ankle socks, 0.37 knee socks)
  uint32_t shoes = 0x6b3d2c;
};

// Adds the dressed body (arms, hands, legs, shoes, garments) to a model, in the student's proportions.
void AddDressedBody(Model& m, const Student& st, const OutfitSpec& outfit);

}  // namespace bake::students
