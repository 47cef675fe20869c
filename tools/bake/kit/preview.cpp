/*
 * Projects a mesh and fills its triangles pixel by pixel on the CPU into a region of a picture.
 * DrawPreview takes each triangle to clip space, cuts it at the near plane, splits what is left
 * into a fan and hands it to the Rasterizer in pixels. The shaded front faces go first, then the
 * back faces of a swollen copy in ink; both share one depth buffer, so ink shows only where the
 * body does not cover it. The Rasterizer holds the target's pixel pointer for its whole life and
 * marks the picture dirty at the end.
 */
#include "tools/bake/kit/preview.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include <glm/gtc/matrix_transform.hpp>

#include "tools/bake/kit/colour.h"

namespace bake {

namespace {

// The game's light and outline, so that a preview looks like the game.
const vec3 kLight = glm::normalize(vec3(-0.5f, 0.72f, 0.55f));
constexpr float kOutlinePixels = 1.5f;
constexpr float kOutlineCap = 0.009f;  // metres

struct Projected {
  vec3 screen;  // pixels x, y and depth 0..1
  Vertex v;
};

class Rasterizer {
 public:
  // The viewport must lie inside the target, because Put adds its offset without checking. Depth
  // starts at 1, the far plane.
  Rasterizer(Picture& target, Viewport vp, const Picture* decal)
      : target_(target), vp_(vp), decal_(decal), depth_(size_t(vp.width) * vp.height, 1.f) {
    pixels_ = target.MutablePixels();
    // Cairo gives the row length in bytes and may pad rows, so it is used in place of the width.
    stride_ = cairo_image_surface_get_stride(target.Surface()) / 4;
  }
  ~Rasterizer() { target_.MarkDirty(); }

  void Triangle(const Projected& a, const Projected& b, const Projected& c, bool ink, bool back_faces) {
    const vec2 pa(a.screen), pb(b.screen), pc(c.screen);
    const float area = (pb.x - pa.x) * (pc.y - pa.y) - (pb.y - pa.y) * (pc.x - pa.x);
    // The engine's space is left-handed and screen y grows downward, so a front face has a positive
    // signed area here.
    if (back_faces ? area >= 0 : area <= 0) return;
    const int x0 = std::max(0, int(std::floor(std::min({pa.x, pb.x, pc.x}))));
    const int x1 = std::min(vp_.width - 1, int(std::ceil(std::max({pa.x, pb.x, pc.x}))));
    const int y0 = std::max(0, int(std::floor(std::min({pa.y, pb.y, pc.y}))));
    const int y1 = std::min(vp_.height - 1, int(std::ceil(std::max({pa.y, pb.y, pc.y}))));
    for (int y = y0; y <= y1; y++)
      for (int x = x0; x <= x1; x++) {
        const vec2 p(x + 0.5f, y + 0.5f);
        // Each weight is the signed area of the triangle that p makes with the opposite edge, over
        // the whole. Dividing by the signed area makes the weights positive inside for either
        // winding, so back faces need no case of their own.
        const float wa = ((pb.x - p.x) * (pc.y - p.y) - (pb.y - p.y) * (pc.x - p.x)) / area;
        const float wb = ((pc.x - p.x) * (pa.y - p.y) - (pc.y - p.y) * (pa.x - p.x)) / area;
        const float wc = 1 - wa - wb;
        if (wa < 0 || wb < 0 || wc < 0) continue;
        // After the perspective divide depth is linear across the screen, so plain weights suit
        // it.
        const float z = wa * a.screen.z + wb * b.screen.z + wc * c.screen.z;
        float& d = depth_[size_t(y) * vp_.width + x];
        // At equal depth the pixel drawn first stays.
        if (z >= d) continue;
        d = z;
        const vec3 colour = ink ? Ink(a, b, c, wa, wb, wc) : Shaded(a, b, c, wa, wb, wc);
        Put(x, y, colour);
      }
  }

 private:
  static vec3 Ink(const Projected& a, const Projected& b, const Projected& c, float wa, float wb, float wc) {
    const vec3 s = a.v.shade * wa + b.v.shade * wb + c.v.shade * wc;
    // Squaring deepens the shade before the tint: a shade of 0.8 gives a red of 0.64 * 0.5 + 0.06
    // = 0.38. The added part keeps black from going fully black.
    return s * s * vec3(0.5f, 0.42f, 0.5f) + vec3(0.06f, 0.03f, 0.06f);
  }

  vec3 Shaded(const Projected& a, const Projected& b, const Projected& c, float wa, float wb,
              float wc) const {
    const vec3 n = glm::normalize(a.v.normal * wa + b.v.normal * wb + c.v.normal * wc);
    vec3 albedo = a.v.albedo * wa + b.v.albedo * wb + c.v.albedo * wc;
    vec3 shade = a.v.shade * wa + b.v.shade * wb + c.v.shade * wc;
    if (decal_) {
      const vec2 uv = a.v.uv * wa + b.v.uv * wb + c.v.uv * wc;
      const vec4 t = Sample(uv);  // premultiplied
      // The texel already carries its alpha, so only the vertex colour is scaled; where alpha is 0
      // that colour stays as it was.
      albedo = albedo * (1 - t.a) + vec3(t);
      shade = shade * (1 - t.a) + vec3(t) * vec3(0.84f, 0.8f, 0.9f);
    }
    const float lit = SmoothStep(0.20f, 0.26f, glm::dot(n, kLight));
    return glm::mix(shade, albedo, lit);
  }

  vec4 Sample(vec2 uv) const {
    const int w = decal_->Width(), h = decal_->Height();
    // Takes the nearest texel. A coordinate of exactly 1 on a 64 wide decal gives 64, which the
    // clamp brings back to 63.
    const int x = std::clamp(int(uv.x * w), 0, w - 1), y = std::clamp(int(uv.y * h), 0, h - 1);
    const int stride = cairo_image_surface_get_stride(decal_->Surface()) / 4;
    const uint32_t p = decal_->Pixels()[size_t(y) * stride + x];
    return vec4((p >> 16) & 255, (p >> 8) & 255, p & 255, p >> 24) / 255.f;
  }

  void Put(int x, int y, vec3 c) {
    // Adding a half rounds to the nearest step. Alpha is written as full, so premultiplied and
    // plain colour are the same here.
    const glm::ivec3 b = glm::ivec3(glm::clamp(c, 0.f, 1.f) * 255.f + 0.5f);
    pixels_[size_t(y + vp_.y) * stride_ + x + vp_.x] =
        0xff000000u | uint32_t(b.r) << 16 | uint32_t(b.g) << 8 | uint32_t(b.b);
  }

  Picture& target_;
  Viewport vp_;
  const Picture* decal_;
  std::vector<float> depth_;
  uint32_t* pixels_;
  int stride_;
};

}  // namespace

void DrawPreview(Picture& target, const Mesh& mesh, const View& view, const Picture* decal, Viewport vp,
                 bool outline) {
  if (vp.width <= 0 || vp.height <= 0) vp = {0, 0, target.Width(), target.Height()};
  const float aspect = float(vp.width) / vp.height;
  const mat4 proj = glm::perspectiveLH_NO(glm::radians(view.fov_degrees), aspect, 0.05f, 100.f);
  const mat4 cam = glm::lookAtLH(view.eye, view.target, vec3(0, 1, 0));
  const mat4 vp_matrix = proj * cam;
  // Metres a pixel covers at distance 1, for the outline's constant on-screen width.
  const float pixel_at_1m = 2 * std::tan(glm::radians(view.fov_degrees) / 2) / vp.height;
  // Corners are pushed for the outline, taken to clip space, clipped against the near plane (big
  // floors reach behind the camera) and then to pixels.
  struct Corner {
    vec4 clip;
    Vertex v;
  };
  auto corner = [&](const Vertex& v, bool ink) {
    vec3 pos = v.position;
    if (ink) {
      const float d = glm::distance(pos, view.eye);
      // The push grows with distance to stay 1.5 pixels wide, up to the cap. With a 30 degree view
      // 512 pixels high, a pixel covers about 0.00105 m at 1 m, so at 4 m the push is 0.0063 m,
      // and the cap takes over near 5.7 m.
      pos += v.outline * v.outline_width * std::min(d * pixel_at_1m * kOutlinePixels, kOutlineCap);
    }
    return Corner{vp_matrix * vec4(pos, 1), v};
  };
  auto to_screen = [&](const Corner& c) {
    const vec3 ndc = vec3(c.clip) / c.clip.w;
    return Projected{
        vec3((ndc.x * 0.5f + 0.5f) * vp.width, (0.5f - ndc.y * 0.5f) * vp.height, ndc.z * 0.5f + 0.5f), c.v};
  };
  // Fills in just the fields the Rasterizer reads; the rest stay those of a. Mixing happens before
  // the divide by w, where these values are still linear along the edge.
  auto lerp = [](const Corner& a, const Corner& b, float t) {
    Corner c{glm::mix(a.clip, b.clip, t), a.v};
    c.v.normal = glm::mix(a.v.normal, b.v.normal, t);
    c.v.albedo = glm::mix(a.v.albedo, b.v.albedo, t);
    c.v.shade = glm::mix(a.v.shade, b.v.shade, t);
    c.v.uv = glm::mix(a.v.uv, b.v.uv, t);
    return c;
  };
  Rasterizer r(target, vp, decal);
  for (bool ink : {false, true}) {
    if (ink && !outline) break;
    std::vector<Corner> corners;
    corners.reserve(mesh.vertices.size());
    for (const auto& v : mesh.vertices) corners.push_back(corner(v, ink));
    for (size_t k = 0; k + 2 < mesh.indices.size(); k += 3) {
      const Corner* tri[3] = {&corners[mesh.indices[k]], &corners[mesh.indices[k + 1]],
                              &corners[mesh.indices[k + 2]]};
      // One corner behind the near plane leaves four points and so two triangles, two leave one
      // triangle, and three leave nothing. Whatever remains has w of about 0.05 or more, which
      // keeps the divide in to_screen away from zero.
      std::vector<Corner> poly;
      for (int j = 0; j < 3; j++) {
        const Corner &a = *tri[j], &b = *tri[(j + 1) % 3];
        const float da = a.clip.z + a.clip.w, db = b.clip.z + b.clip.w;  // inside the near plane when >= 0
        if (da >= 0) poly.push_back(a);
        // With da = 1 and db = -3 the edge is cut at t = 0.25.
        if ((da >= 0) != (db >= 0)) poly.push_back(lerp(a, b, da / (da - db)));
      }
      for (size_t j = 1; j + 1 < poly.size(); j++)
        r.Triangle(to_screen(poly[0]), to_screen(poly[j]), to_screen(poly[j + 1]), ink, ink);
    }
  }
}

}  // namespace bake
