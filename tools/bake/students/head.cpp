// The head shell (skull, cheeks, jaw, a small nose), its face decal, and the eight faces: the same
// eyes and brows drawn with the lids, mouth and blush of each expression.
#include <cmath>

#include "tools/bake/students/cast.h"

namespace bake::students {

namespace {}  // namespace

Shape HeadShape(uint32_t skin, bool boy) {
  Shape head;
  head.tone = Tone::kFace;
  head.Ellipsoid(kHead + vec3(0, 0.003f, -0.005f), {0.116f, 0.12f, 0.118f}, {skin, kHeadJoint, 0.01f});
  // The boy's jaw is a little longer and squarer.
  const float jaw = boy ? 1.08f : 1;
  head.Ellipsoid(kHead + vec3(0, -0.052f * jaw, 0.022f), {0.093f, 0.066f * jaw, 0.084f},
                 {skin, kHeadJoint, 0.025f});
  head.Cone(kHead + vec3(0, -0.06f, 0.03f), kHead + vec3(0, -0.116f * jaw, 0.064f), 0.064f,
            boy ? 0.026f : 0.02f, {skin, kHeadJoint, 0.03f});
  head.Ellipsoid(kHead + vec3(0, -0.07f, 0.107f), {0.005f, 0.007f, 0.007f}, {skin, kHeadJoint, 0.012f});
  return head;
}

// The face reads as one soft shape: normals flattened towards the front, no ink at the nose.
void FlattenFace(Mesh& head) {
  for (auto& v : head.vertices) {
    const vec3 round = glm::normalize((v.position - kHead) * vec3(1, 0.25f, 1));
    v.normal = glm::normalize(glm::mix(round, vec3(0, 0.25f, 1), v.position.z > kHead.z ? 0.45f : 0.f));
    const bool nose =
        v.position.z > kHead.z + 0.085f && std::abs(v.position.x) < 0.04f && v.position.y > kHead.y - 0.11f;
    if (nose) v.outline_width *= 0.02f;
  }
}

namespace {

Shape NeckShape(const Student& st) {
  Shape neck;
  neck.tone = Tone::kFace;
  neck.Cone({0, 1.2f, -0.008f}, {0, 1.33f, -0.004f}, st.boy ? 0.033f : 0.03f, 0.027f,
            {Scaled(st.skin, 0.93f), kNeckJoint, 0.01f});
  return neck;
}

// What each face changes. Eyes open 0..1 (0: a closed arc), the mouth's shape, and extra blush.
enum class Mouth { kSmallSmile, kOpenSmile, kFlat, kGrin, kFrown, kOh, kSleepy, kPout };
struct Expression {
  float open;       // eye opening
  bool happy_arcs;  // closed eyes as upturned arcs (laughing)
  float brow_tilt;  // mm the inner brow end moves up (+) or down (-)
  Mouth mouth;
  float blush;  // 0.6 normal, more when embarrassed
};
constexpr Expression kExpressions[kFaceCount] = {
    {1, false, 0, Mouth::kOpenSmile, 0.6f},   // 0 the default, cheerful
    {1, false, 0, Mouth::kSmallSmile, 0.5f},  // 1 normal
    {0, true, 2, Mouth::kGrin, 0.7f},         // 2 laughing
    {0.8f, false, 5, Mouth::kPout, 1.0f},     // 3 blushing
    {0.85f, false, -6, Mouth::kFrown, 0.4f},  // 4 cross
    {0, false, 0, Mouth::kSleepy, 0.5f},      // 5 asleep
    {1.15f, false, 6, Mouth::kOh, 0.5f},      // 6 surprised
    {0.75f, false, 7, Mouth::kFlat, 0.4f},    // 7 sad
};

constexpr uint32_t kInk = 0x3a2028;

void EyeWhite(cairo_t* c) {
  cairo_move_to(c, -23, 4);
  cairo_curve_to(c, -19, 24, 16, 28, 27, 6);
  cairo_curve_to(c, 27, -12, 18, -23, 2, -23);
  cairo_curve_to(c, -14, -23, -22, -12, -23, 4);
  cairo_close_path(c);
}

}  // namespace

void DrawEye(cairo_t* c, uint32_t iris, uint32_t iris_light, float s, bool lashes) {
  EyeWhite(c);
  Fill(c, 0xffffff);
  cairo_save(c);
  EyeWhite(c);
  cairo_clip(c);
  Ellipse(c, 0, 24, 34, 15);
  Fill(c, 0xcdd0ea);  // lid shadow
  Ellipse(c, -1, -1, 17.5, 23);
  FillVerticalGradient(c, 12, iris, -18, iris_light);
  Ellipse(c, -1, -15, 11, 6.5);
  Fill(c, 0xffffff, 0.35);
  Ellipse(c, -1, 1, 8, 11.5);
  Fill(c, 0x241430, 0.85);  // pupil
  Ellipse(c, 0, 22, 26, 13);
  Fill(c, 0x241430, 0.4);
  Ellipse(c, -1, -1, 17.5, 23);
  Stroke(c, 0x2a1830, 1.6, 0.85);
  Ellipse(c, -1 - 7 * s, 9, 6, 6.5);
  Fill(c, 0xffffff);  // highlights
  Ellipse(c, -1 + 8 * s, -10, 2.8, 2.8);
  Fill(c, 0xffffff, 0.95);
  cairo_restore(c);
  if (!lashes) {
    // A plain upper lid line for the boys.
    cairo_move_to(c, -25, 4);
    cairo_curve_to(c, -20, 28, 16, 31, 28, 8);
    Stroke(c, kInk, 4.5);
    return;
  }
  // The thick upper lash with a flick at the outer corner.
  cairo_move_to(c, -25, 2);
  cairo_curve_to(c, -21, 30, 16, 33, 29, 12);
  cairo_line_to(c, 35, 12);
  cairo_line_to(c, 30, 5);
  cairo_line_to(c, 26, -7);
  cairo_line_to(c, 25, 5);
  cairo_curve_to(c, 14, 23, -16, 21, -25, 2);
  Fill(c, kInk);
  cairo_move_to(c, 20, 20);
  cairo_line_to(c, 31, 22);
  cairo_line_to(c, 26, 13);
  Fill(c, kInk);
}

namespace {

void ClosedEye(cairo_t* c, bool happy) {
  if (happy) {
    cairo_move_to(c, -22, -2);
    cairo_curve_to(c, -10, 18, 14, 18, 26, -2);
  } else {
    cairo_move_to(c, -22, 4);
    cairo_curve_to(c, -10, -8, 14, -8, 26, 4);
  }
  Stroke(c, kInk, 4.5);
}

void DrawMouth(cairo_t* c, Mouth mouth) {
  auto open = [&](double w, double depth) {
    cairo_move_to(c, -w, -94);
    cairo_curve_to(c, -w * 0.4, -96, w * 0.4, -96, w, -94);
    cairo_curve_to(c, w * 0.9, -94 - depth, -w * 0.9, -94 - depth, -w, -94);
    cairo_close_path(c);
    Fill(c, 0xb03c4c);
    Ellipse(c, 0, -94 - depth * 0.75, w * 0.7, depth * 0.3);
    Fill(c, 0xff9498);
  };
  switch (mouth) {
    case Mouth::kOpenSmile:
      open(13, 20);
      break;
    case Mouth::kGrin:
      open(17, 24);
      break;
    case Mouth::kOh:
      Ellipse(c, 0, -102, 8, 10);
      Fill(c, 0xb03c4c);
      break;
    case Mouth::kSmallSmile:
      cairo_move_to(c, -11, -96);
      cairo_curve_to(c, -5, -103, 5, -103, 11, -96);
      Stroke(c, 0x8a3840, 2.4);
      break;
    case Mouth::kFlat:
      cairo_move_to(c, -9, -101);
      cairo_curve_to(c, -4, -98, 4, -98, 9, -101);
      Stroke(c, 0x8a3840, 2.2);
      break;
    case Mouth::kFrown:
      cairo_move_to(c, -10, -103);
      cairo_curve_to(c, -4, -97, 4, -97, 10, -103);
      Stroke(c, 0x8a3840, 2.6);
      break;
    case Mouth::kSleepy:
      Ellipse(c, 0, -100, 5, 4);
      Fill(c, 0xb03c4c);
      break;
    case Mouth::kPout:
      cairo_move_to(c, -8, -99);
      cairo_line_to(c, -3, -96);
      cairo_line_to(c, 2, -99);
      cairo_line_to(c, 7, -96);
      Stroke(c, 0x8a3840, 2.2);
      break;
  }
}

}  // namespace

void DrawBlush(cairo_t* c, float s, double glow, double hatching) {
  Glow(c, s * 66, -77, 27, 15, 0xff8c96, glow);
  if (hatching <= 0) return;
  for (int k = 0; k < 3; k++) {
    cairo_move_to(c, s * 66 - 8 + k * 7, -80);
    cairo_line_to(c, s * 66 - 5 + k * 7, -73);
    Stroke(c, 0xf07880, 1.1, hatching);
  }
}

Picture FacePicture(const Student& st, int expression) {
  const Expression& e = kExpressions[expression % kFaceCount];
  Picture pic(512, 512);
  cairo_t* c = pic.Cairo();
  cairo_translate(c, 256, 256);
  cairo_scale(c, 512 / 300.0, -512 / 300.0);
  const double eye_height = st.boy ? 0.8 : 1.0;
  for (int s : {-1, 1}) {
    DrawBlush(c, s, e.blush, e.blush > 0.8 ? 0.8 : 0);
    cairo_save(c);
    cairo_translate(c, s * 52, -42);
    cairo_scale(c, s * 1.05, 1.05 * eye_height * std::max(0.2f, e.open));
    if (e.open > 0) {
      DrawEye(c, st.iris, st.iris_light, s, !st.boy);
    } else {
      cairo_scale(c, 1, 1 / std::max(0.2f, e.open));
      ClosedEye(c, e.happy_arcs);
    }
    cairo_restore(c);
    // Brows: the inner end (towards the nose) lifts or drops with the mood.
    cairo_save(c);
    cairo_scale(c, s, 1);
    const double inner = 2 + e.brow_tilt;
    cairo_move_to(c, 30, inner);
    cairo_curve_to(c, 44, 11 + e.brow_tilt * 0.5, 62, 11, 77, 2);
    cairo_curve_to(c, 62, 8, 44, 7 + e.brow_tilt * 0.5, 30, inner);
    SetColour(c, st.brow);
    cairo_fill_preserve(c);
    Stroke(c, st.brow, st.boy ? 2.5 : 1);
    cairo_restore(c);
  }
  cairo_move_to(c, 1, -72);
  cairo_line_to(c, -1, -76);
  Stroke(c, 0xd8907c, 1.8);  // nose
  DrawMouth(c, e.mouth);
  return pic;
}

void AddHead(Model& m, const Student& st) {
  const Shape head = HeadShape(st.skin, st.boy);
  Mesh mesh = Net(head, 0.005f, 0.8f, kFaceMaterial);
  FlattenFace(mesh);
  const Decal face{[](const Vertex& v) -> std::optional<vec2> {
                     // Seen from the front, +x is on the viewer's left.
                     return vec2(0.5f - v.position.x / 0.3f, 0.5f - (v.position.y - kHead.y) / 0.3f);
                   },
                   vec3(0, 0, 1)};
  m.AddDense(mesh, 0.55f, &face);
  m.AddDense(Net(NeckShape(st), 0.008f, 0.7f, kSkinMaterial, {&head}));
}

}  // namespace bake::students
