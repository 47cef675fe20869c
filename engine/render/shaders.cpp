// The shader sources, one per kind of draw, specialised by defines. The numbers are the look's:
// two bands at N.L .20-.26 for characters and .05-.30 for scenery, rim at 1-N.V .66-.74.
#include <GLES3/gl3.h>

#include <map>
#include <string>
#include <unordered_map>

#include "engine/core/log.h"
#include "engine/render/gpu.h"

namespace engine::render {

namespace {

// Mesh shaders. Defines: CHAR (toon), ENV (scenery), LINE (outline hull), UNLIT, FLAT (one colour),
// DEPTH (shadow map), BLOB, SKY; SKIN, SHADOW, HIGHLIGHT, NOHAZE, NOTEX modify them. NOTEX is for
// a material without a picture: its stand-in is fully transparent, so the colours are the vertices'
// alone and a texture fetch a pixel (a good part of a software renderer's shading) buys nothing.
constexpr const char* kMeshVertex = R"(
layout(location=0) in vec3 aPos;
layout(location=1) in vec3 aNormal;
layout(location=2) in vec4 aAlbedo;
layout(location=3) in vec4 aShade;
layout(location=4) in vec4 aOutline;
layout(location=5) in vec2 aUv;
layout(location=6) in vec4 aJoints;
layout(location=7) in vec4 aWeights;
uniform mat4 VP, M, SM;
uniform mat3 NM;
uniform vec3 E, L;
uniform vec2 px;      // outline metres a metre of distance, and its cap
uniform vec4 uColor;
#ifdef SKIN
uniform vec4 B[192];  // three rows of each bone's skin matrix
#endif
out vec3 vAlbedo, vShade, vSp;
out vec2 vUv, vLr;
out float vHaze;
void main() {
  vec3 P = aPos, N = aNormal;
#ifdef LINE
  N = aOutline.xyz;
#endif
#ifdef SKIN
  ivec4 i = ivec4(aJoints) * 3;
  vec4 w = aWeights;
  vec4 r0 = B[i.x] * w.x + B[i.y] * w.y + B[i.z] * w.z + B[i.w] * w.w;
  vec4 r1 = B[i.x + 1] * w.x + B[i.y + 1] * w.y + B[i.z + 1] * w.z + B[i.w + 1] * w.w;
  vec4 r2 = B[i.x + 2] * w.x + B[i.y + 2] * w.y + B[i.z + 2] * w.z + B[i.w + 2] * w.w;
  vec4 q = vec4(P, 1);
  P = vec3(dot(r0, q), dot(r1, q), dot(r2, q));
  N = vec3(dot(r0.xyz, N), dot(r1.xyz, N), dot(r2.xyz, N));
#else
  P = (M * vec4(P, 1)).xyz;
  N = NM * N;
#endif
  N = normalize(N);
  float d = max(distance(P, E), 1e-4);
  vUv = aUv;
#if defined(LINE)
  P += N * min(d * px.x, px.y) * aOutline.w + (P - E) / d * .002;
  vec3 s = aShade.rgb * uColor.rgb;
  vAlbedo = s * s * vec3(.5, .42, .5) + vec3(.06, .03, .06);
#elif defined(BLOB)
  vUv = aPos.xz * 2.;
#else
  vAlbedo = aAlbedo.rgb * uColor.rgb;
  vShade = aShade.rgb * uColor.rgb;
  vLr = vec2(dot(N, L), 1. - abs(dot(N, (E - P) / d)));
#endif
#ifdef SHADOW
  vSp = (SM * vec4(P + N * .05, 1)).xyz * .5 + .5;
#endif
#if defined(NOHAZE) || defined(DEPTH)
  vHaze = 0.;
#else
  vHaze = smoothstep(8., 110., d) * .75;
#endif
  gl_Position = VP * vec4(P, 1);
#ifdef SKY
  gl_Position.z = gl_Position.w * .99999;  // behind everything, drawn only where nothing else is
#endif
}
)";

// The #if chain takes the first branch whose define is set, so DEPTH wins over all others and a
// set without any of the named kinds is lit as a character. SHADOW is read only under ENV, where
// .0012 comes off the depth so that a surface does not shadow itself; HIGHLIGHT acts only on the
// two lit kinds. A character at N.L .23 is halfway up the .20-.26 step: l = .5, the even mix of
// shade and albedo, times .97 + .05 * .23 = .9815. Haze comes last, over whatever the branch
// chose.
constexpr const char* kMeshFragment = R"(
precision highp float;
precision highp sampler2DShadow;
in vec3 vAlbedo, vShade, vSp;
in vec2 vUv, vLr;
in float vHaze;
uniform sampler2D T;
uniform sampler2DShadow S;
uniform vec4 uColor, uEffect;
uniform vec3 uHaze;
uniform float uTime;
out vec4 O;
void main() {
  float alpha = uColor.a;
#if defined(DEPTH)
  vec3 c = vec3(1);
#elif defined(LINE) || defined(UNLIT) || defined(SKY)
  vec3 c = vAlbedo;
#elif defined(FLAT)
  vec3 c = uEffect.rgb;
  alpha = uEffect.a;
#elif defined(BLOB)
  vec3 c = mix(vec3(.7, .72, .88), vec3(1), smoothstep(.55, 1., length(vUv)));
#else
#ifdef NOTEX
  vec3 a = vAlbedo, s = vShade;
#else
  vec4 t = texture(T, vUv);
  vec3 tc = t.rgb * uColor.rgb;
  vec3 a = mix(vAlbedo, tc, t.a), s = mix(vShade, tc * vec3(.84, .8, .9), t.a);
#endif
#ifdef ENV
  float l = smoothstep(.05, .3, vLr.x);
#ifdef SHADOW
  // A face turned from the sun is in shade already: its four shadow taps would change nothing.
  if (l > 0.) l *= texture(S, vec3(vSp.xy, vSp.z - .0012));
#endif
  vec3 c = mix(s, a, l);
#else
  float l = smoothstep(.2, .26, vLr.x);
  vec3 c = mix(s, a, l) * (.97 + .05 * vLr.x);
  c += smoothstep(.66, .74, vLr.y) * mix(vec3(.03, .05, .1), vec3(.12, .1, .07), l);
#endif
#ifdef HIGHLIGHT
  float pulse = .5 + .5 * sin(uTime * 6.);
  c = mix(c, uEffect.rgb, uEffect.a * (.25 + .25 * pulse)) + uEffect.rgb * smoothstep(.45, .9, vLr.y) * .6;
#endif
#endif
  c = mix(c, uHaze, vHaze);
  O = vec4(clamp(c, 0., 1.), clamp(alpha, 0., 1.));
}
)";

// UI quads: window pixels in, rounded corners by distance to the rect's edge. FLAT: a quad of one
// colour, with no picture to read.
constexpr const char* kUiVertex = R"(
layout(location=0) in vec2 aPos;
layout(location=1) in vec2 aUv;
layout(location=2) in vec4 aColor;
layout(location=3) in vec2 aLocal;  // pixels from the rect's centre
layout(location=4) in vec3 aShape;  // half width, half height, corner radius
uniform vec2 uWindow;
out vec2 vUv, vLocal;
out vec4 vColor;
out vec3 vShape;
void main() {
  vUv = aUv; vColor = aColor; vLocal = aLocal; vShape = aShape;
  gl_Position = vec4(aPos.x / uWindow.x * 2. - 1., 1. - aPos.y / uWindow.y * 2., 0, 1);
}
)";
// d is the signed distance in pixels to the rounded edge, negative inside, and alpha falls from 1
// to 0 between d = -.5 and d = .5. With half size 50 x 20 and radius 8, the tip of the corner (50,
// 20) gives q = (8, 8), d = 11.3 - 8 = 3.3 and alpha 0, while (50, 0) gives q = (8, -12), d = 0
// and half alpha. Radius 0 skips this, so square quads keep their full colour up to the edge.
constexpr const char* kUiFragment = R"(
precision highp float;
in vec2 vUv, vLocal;
in vec4 vColor;
in vec3 vShape;
uniform sampler2D T;
out vec4 O;
void main() {
#ifdef FLAT
  vec4 c = vColor;  // the white stand-in picture would multiply by one
#else
  vec4 c = texture(T, vUv) * vColor;
#endif
  float r = vShape.z;
  if (r > 0.) {
    vec2 q = abs(vLocal) - vShape.xy + r;
    float d = length(max(q, 0.)) + min(max(q.x, q.y), 0.) - r;
    c.a *= clamp(.5 - d, 0., 1.);
  }
  O = vec4(clamp(c.rgb, 0., 1.), clamp(c.a, 0., 1.));
}
)";

// Billboards: soft discs (or a texture) that fade by their own colour.
constexpr const char* kParticleVertex = R"(
layout(location=0) in vec3 aPos;
layout(location=1) in vec2 aUv;
layout(location=2) in vec4 aColor;
uniform mat4 VP;
out vec2 vUv;
out vec4 vColor;
void main() { vUv = aUv; vColor = aColor; gl_Position = VP * vec4(aPos, 1); }
)";
// Without a texture, vUv is taken as running 0 to 1 over the quad: the disc is solid out to .6 of
// the half width and gone at 1, so the corners, at 1.41, are clear. uTextured is a uniform and not
// a define, so both looks share one program.
constexpr const char* kParticleFragment = R"(
precision highp float;
in vec2 vUv;
in vec4 vColor;
uniform sampler2D T;
uniform bool uTextured;
out vec4 O;
void main() {
  vec4 c = vColor;
  if (uTextured) c *= texture(T, vUv);
  else c.a *= 1. - smoothstep(.6, 1., length(vUv * 2. - 1.));
  O = vec4(clamp(c.rgb, 0., 1.), clamp(c.a, 0., 1.));
}
)";

// Image effects: one triangle over the picture. Defines: COPY, BLUR (a soft 3x3 tent, read at
// _ScrRes steps), MASK_MIX (sharp to blurred by the mask's red), FILTER (hue about the grey axis,
// then contrast about mid-grey, brightness, saturation against the luma).
constexpr const char* kPostVertex = R"(
out vec2 vUv;
void main() {
  vec2 p = vec2(float((gl_VertexID << 1) & 2), float(gl_VertexID & 2));
  vUv = p;
  gl_Position = vec4(p * 2. - 1., 0, 1);
}
)";
constexpr const char* kPostFragment = R"(
precision highp float;
in vec2 vUv;
uniform sampler2D _MainTex, _BlurTex, _MaskTex;
uniform vec4 _ScrRes, _HueVector;
uniform float _HueCos, _HueSin, _Contrast, _Brightness, _Saturation;
out vec4 O;
void main() {
  vec4 c = texture(_MainTex, vUv);
#if defined(BLUR)
  vec2 d = _ScrRes.xy;
  c = c * .25;
  c += (texture(_MainTex, vUv + vec2(d.x, 0)) + texture(_MainTex, vUv - vec2(d.x, 0)) +
        texture(_MainTex, vUv + vec2(0, d.y)) + texture(_MainTex, vUv - vec2(0, d.y))) * .125;
  c += (texture(_MainTex, vUv + d) + texture(_MainTex, vUv - d) + texture(_MainTex, vUv + vec2(d.x, -d.y)) +
        texture(_MainTex, vUv - vec2(d.x, -d.y))) * .0625;
#elif defined(MASK_MIX)
  c = mix(c, texture(_BlurTex, vUv), clamp(texture(_MaskTex, vUv).r, 0., 1.));
#elif defined(FILTER)
  vec3 k = _HueVector.xyz, v = c.rgb;
  v = v * _HueCos + cross(k, v) * _HueSin + k * dot(k, v) * (1. - _HueCos);
  v = (v - .5) * _Contrast + .5 + _Brightness;
  v = mix(vec3(dot(v, vec3(.299, .587, .114))), v, _Saturation);
  c = vec4(v, 1);
#endif
  O = vec4(clamp(c.rgb, 0., 1.), 1);
}
)";

// The sources carry no #version line, because GLSL ES wants it first in the text; Header supplies
// it, with the defines, in front of both stages.
struct Sources {
  const char* vertex;
  const char* fragment;
};
// std::less<> lets Build look a name up by string_view without making a string.
const std::map<std::string, Sources, std::less<>> kSources = {
    {"mesh", {kMeshVertex, kMeshFragment}},
    {"ui", {kUiVertex, kUiFragment}},
    {"particle", {kParticleVertex, kParticleFragment}},
    {"post", {kPostVertex, kPostFragment}},
};

// id stays 0 when the source name is unknown. locations fills as uniforms are asked for, and also
// keeps the -1 of names the program does not have.
struct Program {
  GLuint id = 0;
  std::unordered_map<std::string, GLint> locations;
};
// Keyed by source name, a bar and the defines as written, such as "mesh|CHAR SKIN"; "mesh|SKIN
// CHAR" would be built as a second program. A map's nodes stay put when others are added, which
// current relies on.
std::map<std::string, Program, std::less<>> programs;
// Points into programs, so clearing the map must be followed by setting this anew.
Program* current = nullptr;
// The context generation the ids in programs belong to.
uint32_t programs_context = 0;

// Turns a space-separated list into #define lines without values, enough for the #ifdef and
// defined() tests in the sources.
std::string Header(std::string_view defines) {
  std::string h = "#version 300 es\n";
  size_t start = 0;
  while (start < defines.size()) {
    size_t end = defines.find(' ', start);
    // Left at npos, end + 1 would wrap to 0 and the loop would start over without end.
    if (end == std::string_view::npos) end = defines.size();
    // Double spaces give an empty word, and a bare #define would not compile.
    if (end > start) h += "#define " + std::string(defines.substr(start, end - start)) + "\n";
    start = end + 1;
  }
  return h;
}

// Logs a failure and still returns the shader, so Build goes on to a link that fails and is logged
// too. The caller owns the result.
GLuint Compile(GLenum kind, const std::string& text, std::string_view what) {
  GLuint s = glCreateShader(kind);
  const char* src = text.c_str();
  glShaderSource(s, 1, &src, nullptr);
  glCompileShader(s);
  GLint ok = 0;
  glGetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetShaderInfoLog(s, sizeof info, nullptr, info);
    log::Error("shader {} does not compile: {}", what, info);
  }
  return s;
}

// Gives a Program with id 0, and logs nothing, when the name is not in kSources. A program that
// fails to link keeps its id and is cached like a good one, so its errors are logged once and not
// at every draw.
Program Build(std::string_view source_name, std::string_view defines) {
  auto src = kSources.find(source_name);
  Program p;
  if (src == kSources.end()) return p;
  std::string head = Header(defines), what = std::string(source_name) + " [" + std::string(defines) + "]";
  GLuint vs = Compile(GL_VERTEX_SHADER, head + src->second.vertex, what);
  GLuint fs = Compile(GL_FRAGMENT_SHADER, head + src->second.fragment, what);
  p.id = glCreateProgram();
  glAttachShader(p.id, vs);
  glAttachShader(p.id, fs);
  glLinkProgram(p.id);
  // Attached shaders are only marked here; GL frees them when the program itself is deleted.
  glDeleteShader(vs);
  glDeleteShader(fs);
  GLint ok = 0;
  glGetProgramiv(p.id, GL_LINK_STATUS, &ok);
  if (!ok) {
    char info[2048] = {};
    glGetProgramInfoLog(p.id, sizeof info, nullptr, info);
    log::Error("shader {} does not link: {}", what, info);
  }
  return p;
}

}  // namespace

// Builds on first use, then binds. Call it before UniformLocation, which answers for the program
// bound here last.
unsigned UseProgram(std::string_view source_name, std::string_view defines) {
  if (programs_context != ContextGeneration()) {
    // Forgotten without glDeleteProgram: the ids belonged to the earlier context, and in this one
    // the same numbers may name other objects. current dangles until it is set again below.
    programs.clear();
    programs_context = ContextGeneration();
  }
  std::string key = std::string(source_name) + "|" + std::string(defines);
  auto it = programs.find(key);
  if (it == programs.end()) it = programs.emplace(key, Build(source_name, defines)).first;
  current = &it->second;
  glUseProgram(current->id);
  return current->id;
}

// Gives -1 when no program has been chosen or the program does not use the name; GL ignores
// uniform writes to -1, so callers can set uniforms that a set of defines leaves out.
int UniformLocation(const char* name) {
  if (!current) return -1;
  auto it = current->locations.find(name);
  if (it == current->locations.end())
    it = current->locations.emplace(name, glGetUniformLocation(current->id, name)).first;
  return it->second;
}

// Programs can be used again afterwards, since UseProgram rebuilds them on demand.
void ReleasePrograms() {
  // GL is called only while the context that made the ids is current; otherwise they are just
  // dropped from the map.
  if (ContextCurrent() && programs_context == ContextGeneration())
    for (auto& [key, p] : programs) glDeleteProgram(p.id);
  programs.clear();
  current = nullptr;
}

}  // namespace engine::render
