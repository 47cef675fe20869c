// The UI's quads over the finished 3D view, in order, batched while texture and clip stay the same.
#include <GLES3/gl3.h>

#include <algorithm>
#include <cmath>
#include <string_view>

#include "engine/render/gpu.h"
#include "engine/render/ui_draw.h"

namespace engine::render {

namespace {

// One corner as the shader receives it. The fields are read by byte offset through the attribute
// setup in EnsureStream, so a change here needs the matching change there.
struct UiVertex {
  float position[2];
  float uv[2];
  float color[4];
  float local[2];
  float shape[3];
};

std::vector<UiQuad> quads;
// Holds a view, not a copy, so whatever is passed to UseUiProgram must outlive the frame; string
// literals do.
std::string_view current_program;
// GL names mean something only in the context that made them, so the generation is kept beside
// them.
struct {
  GLuint vao = 0, vbo = 0;
  uint32_t context = 0;
} stream;

void EnsureStream() {
  if (stream.context == ContextGeneration() && stream.vao) return;
  stream.context = ContextGeneration();
  glGenVertexArrays(1, &stream.vao);
  glGenBuffers(1, &stream.vbo);
  glBindVertexArray(stream.vao);
  glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
  auto attr = [](GLuint i, int n, size_t offset) {
    glEnableVertexAttribArray(i);
    glVertexAttribPointer(i, n, GL_FLOAT, GL_FALSE, sizeof(UiVertex), reinterpret_cast<void*>(offset));
  };
  // The vertex array records these pointers together with the buffer bound at this moment, so both
  // must be bound first.
  attr(0, 2, offsetof(UiVertex, position));
  attr(1, 2, offsetof(UiVertex, uv));
  attr(2, 4, offsetof(UiVertex, color));
  attr(3, 2, offsetof(UiVertex, local));
  attr(4, 3, offsetof(UiVertex, shape));
}

// Turns each corner about the rect's centre. A 100 by 40 rect at (10, 20) has its centre at (60,
// 40); at 90 degrees its top-left corner lands at (80, -10).
void AppendQuad(std::vector<UiVertex>& out, const UiQuad& q) {
  float hw = q.rect.w / 2, hh = q.rect.h / 2;
  Vec2 centre(q.rect.x + hw, q.rect.y + hh);
  // Clockwise on screen with y down is a positive angle here.
  float a = q.rotation * kDegToRad, c = std::cos(a), s = std::sin(a);
  const Vec2 local[4] = {{-hw, -hh}, {hw, -hh}, {hw, hh}, {-hw, hh}};
  Vec2 uv[4] = {{q.uv.x, q.uv.y},
                {q.uv.x + q.uv.w, q.uv.y},
                {q.uv.x + q.uv.w, q.uv.y + q.uv.h},
                {q.uv.x, q.uv.y + q.uv.h}};
  // A camera's picture has its first row at the bottom, as GL draws it.
  if (q.texture.render_target())
    for (auto& t : uv) t.y = 1 - t.y;
  // Capped at half the shorter side: a 100 by 40 panel asking for 30 gets 20.
  float radius = std::min({q.corner_radius, std::abs(hw), std::abs(hh)});
  // Two triangles sharing the diagonal from corner 0 to corner 2, written out as six vertices
  // because no index buffer is used.
  for (int k : {0, 1, 2, 0, 2, 3}) {
    Vec2 p = centre + Vec2(local[k].x * c - local[k].y * s, local[k].x * s + local[k].y * c);
    out.push_back({{p.x, p.y},
                   {uv[k].x, uv[k].y},
                   {q.color.r, q.color.g, q.color.b, q.color.a},
                   {local[k].x, local[k].y},
                   {std::abs(hw), std::abs(hh), radius}});
  }
}

// A negative width or height means no clip, so two such rects match whatever their other numbers.
// A zero size is still a real clip.
bool SameClip(const PixelRect& a, const PixelRect& b) {
  bool none_a = a.w < 0 || a.h < 0, none_b = b.w < 0 || b.h < 0;
  if (none_a || none_b) return none_a == none_b;
  return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
}

// Switches only when a run of quads needs the other program: most runs are pictures.
void UseUiProgram(std::string_view defines, int width, int height) {
  if (defines == current_program) return;
  current_program = defines;
  UseProgram("ui", defines);
  glUniform2f(UniformLocation("uWindow"), float(width), float(height));
  glUniform1i(UniformLocation("T"), 0);
}

}  // namespace

// Drawing does not empty the list, so it is drawn again each frame until another replaces it.
void SubmitUi(std::vector<UiQuad> list) { quads = std::move(list); }

void DrawUiPass(int width, int height) {
  if (quads.empty()) return;
  EnsureStream();
  // Forgetting the last program makes the first run select one again and send the current window
  // size, which UseUiProgram does only on a switch.
  current_program = "\x01";  // none yet this frame
  glDisable(GL_DEPTH_TEST);
  glDisable(GL_CULL_FACE);
  glEnable(GL_BLEND);
  // Straight alpha in, and the frame's alpha stays opaque for captures.
  glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glActiveTexture(GL_TEXTURE0);
  glBindVertexArray(stream.vao);
  glBindBuffer(GL_ARRAY_BUFFER, stream.vbo);
  std::vector<UiVertex> verts;
  size_t i = 0;
  while (i < quads.size()) {
    const UiQuad& first = quads[i];
    const void* tex = first.texture.data().get();
    verts.clear();
    size_t j = i;
    // Only neighbours are joined, which keeps the overlap order: textures A, A, B, A under one
    // clip take three draws.
    for (; j < quads.size() && quads[j].texture.data().get() == tex && SameClip(quads[j].clip, first.clip);
         j++)
      AppendQuad(verts, quads[j]);
    const PixelRect& clip = first.clip;
    if (clip.w >= 0 && clip.h >= 0) {
      // With a height of 720, a clip at y 100 that is 50 high starts at 570 from the bottom.
      glEnable(GL_SCISSOR_TEST);
      // Scissor counts from the bottom; the UI from the top.
      glScissor(int(std::floor(clip.x)), int(std::floor(height - clip.y - clip.h)), int(std::ceil(clip.w)),
                int(std::ceil(clip.h)));
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    UseUiProgram(first.texture ? "" : "FLAT", width, height);
    if (first.texture) glBindTexture(GL_TEXTURE_2D, TextureHandle(first.texture));
    glBufferData(GL_ARRAY_BUFFER, verts.size() * sizeof(UiVertex), verts.data(), GL_STREAM_DRAW);
    glDrawArrays(GL_TRIANGLES, 0, GLsizei(verts.size()));
    CountDraw(int64_t(verts.size() / 3));
    i = j;
  }
  // Left on, the scissor would also cut later draws and clears.
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glEnable(GL_DEPTH_TEST);
  glBindVertexArray(0);
}

void ReleaseUi() {
  // Names from an earlier context may now belong to other objects, so they are dropped without a
  // delete call.
  if (stream.vao && stream.context == ContextGeneration() && ContextCurrent()) {
    glDeleteVertexArrays(1, &stream.vao);
    glDeleteBuffers(1, &stream.vbo);
  }
  stream = {};
}

}  // namespace engine::render
