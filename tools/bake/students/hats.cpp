// Hats that name a job at a glance, modelled over the head and hair on the head joint.
#include "tools/bake/students/hats.h"

namespace bake::students {

namespace {

constexpr uint32_t kWhite = 0xfffaf0;

Part On(uint32_t colour, float blend = 0.004f) { return {colour, kHeadJoint, blend}; }

}  // namespace

Shape HatShape(Hat hat, uint32_t c, uint32_t accent) {
  Shape s;
  const vec3 h = kHead;
  switch (hat) {
    case Hat::kCap:  // a peaked cap: crown over the hair and a visor over the brow
      s.Ellipsoid(h + vec3(0, 0.07f, -0.01f), {0.148f, 0.09f, 0.152f}, On(c));
      s.Cut(h + vec3(0, 0.05f, 0), {0, -1, 0}, 0.004f);
      s.Ellipsoid(h + vec3(0, 0.055f, 0.13f), {0.1f, 0.009f, 0.07f}, On(Scaled(c, 0.8f), 0.01f));
      s.PaintEllipsoid(h + vec3(0, 0.1f, 0.14f), {0.02f, 0.02f, 0.03f}, 0xe8c050);
      break;
    case Hat::kHelmet:  // a rounded shell with a brim all round
      s.Ellipsoid(h + vec3(0, 0.05f, 0), {0.155f, 0.13f, 0.16f}, On(c));
      s.Ellipsoid(h + vec3(0, 0.045f, 0.01f), {0.18f, 0.012f, 0.19f}, On(c, 0.01f));
      s.Cut(h + vec3(0, 0.03f, 0), {0, -1, 0}, 0.004f);
      s.PaintEllipsoid(h + vec3(0, 0.16f, 0), {0.02f, 0.2f, 0.2f}, Scaled(c, 0.85f));  // the crest ridge
      break;
    case Hat::kToque:  // a tall white chef's hat with a puffed top
      s.Cone(h + vec3(0, 0.06f, -0.005f), h + vec3(0, 0.2f, -0.005f), 0.128f, 0.14f, On(c));
      s.Ellipsoid(h + vec3(0, 0.24f, -0.005f), {0.165f, 0.08f, 0.165f}, On(c, 0.03f));
      s.Cut(h + vec3(0, 0.055f, 0), {0, -1, 0}, 0.004f);
      break;
    case Hat::kClown:  // a small cone hat with a pompom, and a round red nose
      s.Cone(h + vec3(0.02f, 0.12f, 0), h + vec3(0.05f, 0.3f, 0), 0.065f, 0.008f, On(c));
      s.Sphere(h + vec3(0.05f, 0.31f, 0), 0.022f, On(accent, 0.004f));
      s.Sphere(h + vec3(0, -0.068f, 0.118f), 0.024f, On(0xe83838));
      s.paint = [c, accent](vec3 p, uint32_t colour) {
        return colour == c && int((p.y - kHead.y) * 40) % 2 ? accent : colour;
      };
      break;
    case Hat::kSpaceHelmet: {  // a hollow round helmet open at the face
      s.Ellipsoid(h + vec3(0, 0.0f, -0.01f), {0.19f, 0.2f, 0.19f}, On(c));
      s.Ellipsoid(h + vec3(0, 0.0f, -0.01f), {0.175f, 0.185f, 0.175f}, {c, kHeadJoint, 0.002f, true});
      s.Cut(h + vec3(0, 0, 0.07f), {0, 0, 1}, 0.006f);
      s.Cut(h + vec3(0, -0.13f, 0), {0, -1, 0}, 0.006f);
      s.PaintBelow(h.y - 0.09f, 0xc8ccd8);
      break;
    }
    case Hat::kHeadband:
      s.Ellipsoid(h + vec3(0, 0.045f, -0.005f), {0.147f, 0.022f, 0.152f}, On(c));
      break;
    case Hat::kBeanie:  // a knitted cap with a rolled band
      s.Ellipsoid(h + vec3(0, 0.06f, -0.01f), {0.148f, 0.13f, 0.152f}, On(c));
      s.Ellipsoid(h + vec3(0, 0.05f, -0.01f), {0.154f, 0.03f, 0.158f}, On(Scaled(c, 0.85f), 0.006f));
      s.Sphere(h + vec3(0, 0.2f, -0.01f), 0.03f, On(kWhite, 0.01f));
      s.Cut(h + vec3(0, 0.03f, 0), {0, -1, 0}, 0.004f);
      break;
    case Hat::kHeadMirror:  // the doctor's round mirror on a band
      s.Ellipsoid(h + vec3(0, 0.06f, -0.005f), {0.145f, 0.012f, 0.15f}, On(0x404050));
      s.Ellipsoid(h + vec3(0, 0.09f, 0.13f), {0.038f, 0.038f, 0.008f}, On(c, 0.006f), {-25, 0, 0});
      break;
    case Hat::kFedora:  // a crown with a dent and a narrow brim
      s.Cone(h + vec3(0, 0.06f, -0.01f), h + vec3(0, 0.16f, -0.01f), 0.14f, 0.12f, On(c));
      s.Ellipsoid(h + vec3(0, 0.07f, -0.01f), {0.2f, 0.01f, 0.21f}, On(c, 0.01f));
      s.Cut(h + vec3(0, 0.06f, 0), {0, -1, 0}, 0.004f);
      s.PaintEllipsoid(h + vec3(0, 0.09f, -0.01f), {0.2f, 0.012f, 0.2f}, 0x202028);  // the band
      break;
    case Hat::kSunHat:  // a wide straw brim with a ribbon
      s.Ellipsoid(h + vec3(0, 0.08f, -0.01f), {0.145f, 0.08f, 0.15f}, On(c));
      s.Ellipsoid(h + vec3(0, 0.075f, -0.01f), {0.27f, 0.01f, 0.27f}, On(c, 0.015f));
      s.Cut(h + vec3(0, 0.065f, 0), {0, -1, 0}, 0.004f);
      s.PaintEllipsoid(h + vec3(0, 0.095f, -0.01f), {0.16f, 0.012f, 0.16f}, 0xf06888);
      break;
    case Hat::kFrogHood: {  // a green hood with two big frog eyes on top, open at the face
      s.Ellipsoid(h + vec3(0, 0.01f, -0.01f), {0.165f, 0.17f, 0.165f}, On(c));
      s.Cut(h + vec3(0, 0, 0.085f), {0, 0, 1}, 0.008f);
      s.Cut(h + vec3(0, -0.1f, 0), {0, -1, 0}, 0.008f);
      for (float x : {-0.07f, 0.07f}) {
        s.Sphere(h + vec3(x, 0.16f, 0.04f), 0.045f, On(c, 0.02f));
        s.PaintEllipsoid(h + vec3(x, 0.17f, 0.075f), {0.03f, 0.03f, 0.02f}, kWhite);
        s.PaintEllipsoid(h + vec3(x, 0.17f, 0.088f), {0.014f, 0.018f, 0.01f}, 0x202028);
      }
      break;
    }
    case Hat::kNone:
      break;
  }
  return s;
}

}  // namespace bake::students
