// Draws a small scene offscreen (the software renderer is enough) and reads it back.
#include <cstdlib>
#include <filesystem>
#include <set>

#include "engine/render/culling.h"
#include "engine/render/gpu.h"
#include "engine/render/particles.h"
#include "engine/render/renderer.h"
#include "engine/render/ui_draw.h"
#include "render_fixture.h"

namespace engine::render::testing {
namespace {

constexpr int kWidth = 480, kHeight = 270;

// A little yard: grass, a path, a wall with a roof, crates, and a two-bone "character" with an
// outline and a blob shadow.
class Drawing : public RenderWorld {
 protected:
  void SetUp() override {
    RenderWorld::SetUp();
    ASSERT_TRUE(Init(kWidth, kHeight, true)) << "no offscreen context";
    camera_object->set_position({0, 1.6f, 6.5f});
    camera_object->set_euler({8, 180, 0});
    camera->fov = 40;
    Scenery("Grass", MakePlane({60, 60}, Color::Hex(0x7cc25c), Color::Hex(0x7cc25c)), {0, 0, 0});
    Scenery("Path", MakePlane({2.4f, 40}, Color::Hex(0xf8ead4), Color::Hex(0xd8c8c0)), {0, 0.01f, 0});
    Scenery("Wall", MakeBox({9, 3, 0.6f}, Color::Hex(0xfff0d8), Color(0.80f, 0.79f, 0.91f)), {0, 1.5f, -4});
    Scenery("Roof", MakeBox({9.6f, 0.4f, 1.6f}, Color::Hex(0x5c86b4), DefaultShade(Color::Hex(0x5c86b4))),
            {0, 3.2f, -4});
    Scenery("Post", MakeBox({0.25f, 2.4f, 0.25f}, Color::Hex(0x464258), DefaultShade(Color::Hex(0x464258))),
            {-1.2f, 1.2f, 0.8f});
    Scenery("Blossom", MakeSphere(1.1f, 10, Color::Hex(0xffbcd2), Color::Hex(0xe48cb8)),
            {-3.2f, 2.6f, -1.5f});
    Box("Crate", {-2.2f, 0.4f, 0.5f}, Vec3(0.8f), Color::Hex(0xe8a084))->set_euler({0, 25, 0});
    Box("Crate2", {2.4f, 0.3f, 1.2f}, Vec3(0.6f), Color::Hex(0xf5d25a));
    MakeCharacter({0.4f, 0, 1.5f});
  }
  void TearDown() override {
    RenderWorld::TearDown();
    Shutdown();
  }

  Ref<Object> Scenery(std::string name, MeshPtr mesh, Vec3 at) {
    auto o = CreateObject(std::move(name));
    o->set_position(at);
    auto r = o->Add<MeshRenderer>();
    r->mesh = std::move(mesh);
    r->is_static = true;
    r->materials.push_back({.name = "surface"});
    return o;
  }

  // A round body on two bones: the upper half follows "chest".
  void MakeCharacter(Vec3 at) {
    character = CreateObject("Chick");
    character->set_position(at);
    auto hips = CreateObject("hips", character);
    hips->set_local_position({0, 0.45f, 0});
    chest = CreateObject("chest", hips);
    chest->set_local_position({0, 0.3f, 0});
    auto body = CreateObject("Body", character);
    auto skin = body->Add<SkinnedMeshRenderer>();
    MeshPtr mesh = MakeSphere(0.42f, 16, Color::Hex(0xf58a3a), DefaultShade(Color::Hex(0xf58a3a)));
    for (size_t i = 0; i < mesh->positions.size(); i++) {
      mesh->positions[i] = mesh->positions[i] * Vec3(1, 1.3f, 1) + Vec3(0, 0.55f, 0);
      float up = glm::clamp((mesh->positions[i].y - 0.55f) / 0.3f + 0.5f, 0.f, 1.f);
      mesh->joints.push_back({0, 1, 0, 0});
      mesh->weights.push_back({1 - up, up, 0, 0});
      Color a = mesh->positions[i].y > 0.75f ? Color::Hex(0xfffaf0) : Color::Hex(0xf58a3a);
      mesh->albedo[i] = a.vec();
      mesh->shade[i] = Vec4(a.r * 0.88f, a.g * 0.70f, a.b * 0.74f, 1);
    }
    mesh->Changed();
    skin->mesh = mesh;
    skin->materials.push_back({.name = "fur"});
    skin->bones = {hips, chest};
    skin->inverse_bind = {glm::inverse(hips->local_matrix()),
                          glm::inverse(hips->local_matrix() * chest->local_matrix())};
    character->Add<BlobShadow>()->size = {0.9f, 0.9f};
  }

  std::vector<uint8_t> Frame() {
    RunVisibility();
    DrawFrame();
    int w, h;
    auto px = ReadPixels(w, h);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    return px;
  }
  static std::array<uint8_t, 3> At(const std::vector<uint8_t>& px, int x, int y) {
    const uint8_t* p = &px[(size_t(y) * kWidth + x) * 4];
    return {p[0], p[1], p[2]};
  }
  // Shots for looking at by eye, when a folder is named.
  static void Keep(const char* name) {
    if (const char* dir = std::getenv("ZELMORIX_SHOT_DIR"))
      Capture((std::filesystem::path(dir) / name).string());
  }

  Ref<Object> character, chest;
};

TEST_F(Drawing, CaptureWritesAPictureOfTheScene) {
  auto px = Frame();
  std::set<uint32_t> colours;
  for (size_t i = 0; i < px.size(); i += 4) colours.insert(px[i] << 16 | px[i + 1] << 8 | px[i + 2]);
  EXPECT_GT(colours.size(), 50u) << "sky gradient, shaded boxes and a body should give many colours";
  const auto& stats = LastFrameStats();
  EXPECT_GT(stats.triangles, 500);
  EXPECT_LE(stats.batches, 3) << "four static pieces of one material merge into one batch (and its LOD)";
  auto path = std::filesystem::path(::testing::TempDir()) / "render_capture.png";
  std::filesystem::remove(path);
  ASSERT_TRUE(Capture(path.string()));
  EXPECT_GT(std::filesystem::file_size(path), 1000u);
  Keep("yard.png");
  chest->set_local_euler({0, 0, 40});
  Frame();
  Keep("yard_bent.png");
}

TEST_F(Drawing, TheShadowMapIsDrawnOnceAndAgainWhenSceneryChanges) {
  Frame();
  EXPECT_TRUE(LastFrameStats().shadow_map_drawn);
  character->set_position({1, 0, 1});  // characters never touch the cached map
  Frame();
  EXPECT_FALSE(LastFrameStats().shadow_map_drawn);
  auto before = Frame();
  Find("Post")->set_position({1.5f, 1.2f, 0.8f});
  auto after = Frame();
  EXPECT_TRUE(LastFrameStats().shadow_map_drawn);
  EXPECT_NE(before, after) << "the moved post and its shadow are drawn where it went";
  Find("Post")->SetActive(false);
  Frame();
  EXPECT_TRUE(LastFrameStats().shadow_map_drawn) << "a hidden piece leaves its batch";
}

// However many stand close, moving things keep to their triangle budget by coarsening the farthest;
// the nearest keeps its full detail.
TEST_F(Drawing, ACrowdKeepsToTheTriangleBudget) {
  Frame();
  Frame();  // the first one also drew the shadow map
  const int64_t without = LastFrameStats().triangles;
  std::vector<Ref<MeshRenderer>> crowd;
  for (int i = 0; i < 40; ++i) {
    auto r = Box("Ball", {-0.9f + 0.3f * float(i % 7), 0.6f, 4.8f - 0.06f * float(i)})->Get<MeshRenderer>();
    Color c = Color::Hex(0x9ad0f0);
    r->mesh = MakeSphere(0.12f, 48, c, DefaultShade(c));
    r->lods = {MakeSphere(0.12f, 12, c, DefaultShade(c)), MakeSphere(0.12f, 6, c, DefaultShade(c))};
    r->outline = true;
    crowd.push_back(r);
  }
  const int64_t fine = int64_t(crowd[0]->mesh->triangle_count());
  ASSERT_GT(fine * 2 * int64_t(crowd.size()), 2 * kMovingTriangleBudget) << "the crowd must be over budget";
  Frame();
  const int64_t with = LastFrameStats().triangles;
  EXPECT_LE(with - without, kMovingTriangleBudget);
  EXPECT_GT(with - without, kMovingTriangleBudget / 2) << "the crowd is in view, coarsened, not dropped";
  // Only the nearest left: it alone fits, at full detail with its outline.
  for (size_t i = 1; i < crowd.size(); ++i) crowd[i]->owner().SetActive(false);
  Frame();
  EXPECT_EQ(LastFrameStats().triangles - without, 2 * fine);
}

// A character's parts are ranges of one mesh: those that read the same of their materials draw as
// one, body and outline alike, and the picture is the same.
TEST_F(Drawing, PartsThatShareTheirLookDrawAsOne) {
  auto body = character->GetInChildren<SkinnedMeshRenderer>();
  Frame();  // the first one also draws the shadow map
  const auto whole = Frame();
  const int draws = LastFrameStats().draw_calls;
  const uint32_t indices = uint32_t(body->mesh->indices.size()), half = indices / 6 * 3;
  body->mesh->submeshes = {{0, half, 0}, {half, indices - half, 1}};
  body->materials.push_back({.name = "belly"});
  EXPECT_EQ(Frame(), whole);
  EXPECT_EQ(LastFrameStats().draw_calls, draws);
  body->materials[1].color = Color(0.6f, 0.7f, 1, 1);
  Frame();
  EXPECT_EQ(LastFrameStats().draw_calls, draws + 2) << "the body and its outline, each in two";
}

TEST_F(Drawing, NearPlaneBeyondFarDrawsOnlyTheClearColour) {
  camera->near_plane = 60;
  camera->far_plane = 50;
  camera->clear_color = Color(0.2f, 0.4f, 0.6f);
  auto px = Frame();
  for (auto [x, y] : {std::pair{0, 0}, {kWidth / 2, kHeight / 2}, {kWidth - 1, kHeight - 1}})
    EXPECT_EQ(At(px, x, y), (std::array<uint8_t, 3>{51, 102, 153}));
  EXPECT_EQ(LastFrameStats().triangles, 0);
}

TEST_F(Drawing, LowQualityScalesTheViewButNotTheUi) {
  SetQuality(1);
  UiQuad red{.rect = {10, 10, 30, 20}, .color = {1, 0, 0, 1}};
  UiQuad round{.rect = {kWidth - 70.f, 10, 60, 60}, .color = {1, 1, 1, 1}, .corner_radius = 30};
  SubmitUi({red, round});
  auto px = Frame();
  EXPECT_EQ(At(px, 12, 12), (std::array<uint8_t, 3>{255, 0, 0})) << "a UI pixel at the window's resolution";
  EXPECT_EQ(At(px, 39, 29), (std::array<uint8_t, 3>{255, 0, 0}));
  EXPECT_NE(At(px, 41, 31), (std::array<uint8_t, 3>{255, 0, 0}));
  EXPECT_EQ(At(px, kWidth - 40, 40), (std::array<uint8_t, 3>{255, 255, 255}));
  EXPECT_NE(At(px, kWidth - 68, 12), (std::array<uint8_t, 3>{255, 255, 255})) << "the round corner is cut";
  Keep("quality1.png");
  SubmitUi({});
  SetQuality(3);
}

// The sun stands up and to the left behind the camera: the post throws its shadow across the path,
// darker than the same spot lit once the post has gone.
TEST_F(Drawing, ThePostsShadowDarkensThePath) {
  Vec3 s = camera->WorldToScreen({-0.37f, 0.01f, -0.12f});
  auto shaded = At(Frame(), int(s.x), int(s.y));
  Find("Post")->SetActive(false);
  auto lit = At(Frame(), int(s.x), int(s.y));
  for (int c = 0; c < 3; c++) EXPECT_LT(int(shaded[c]) + 10, int(lit[c])) << "channel " << c;
}

TEST_F(Drawing, ShadersSwapPerMaterial) {
  auto crate = Find("Crate")->Get<MeshRenderer>();
  auto before = Frame();
  crate->SetShader("", shader::kHighlight);
  crate->materials[0].effect_color = Color(1, 1, 0.3f, 0.8f);
  auto lit = Frame();
  Keep("highlight.png");
  Vec3 s = camera->WorldToScreen(crate->owner().position());
  EXPECT_NE(At(before, int(s.x), int(s.y)), At(lit, int(s.x), int(s.y)));
  // In sight a silhouette material draws as toon; behind the wall it shows as a tint.
  auto body = character->GetInChildren<SkinnedMeshRenderer>();
  Vec3 b = camera->WorldToScreen(character->position() + Vec3(0, 0.6f, 0));
  body->SetShader("", shader::kSilhouette);
  auto in_sight = Frame();
  EXPECT_EQ(At(in_sight, int(b.x), int(b.y)), At(lit, int(b.x), int(b.y)));
  character->set_position({0, 0, -6});
  auto hidden = Frame();
  Keep("silhouette.png");
  Vec3 c = camera->WorldToScreen(character->position() + Vec3(0, 0.6f, 0));
  auto tint = At(hidden, int(c.x), int(c.y));
  EXPECT_GT(tint[2], tint[0]) << "the bluish silhouette shows through the cream wall";
}

TEST_F(Drawing, SeeThroughMaterialsBlendFarthestFirst) {
  // Two half-clear panes over the character's body, the near one made first: drawn in the order made,
  // or with depth written, the far one would win the overlap or vanish.
  Vec3 body = character->position() + Vec3(0, 0.6f, 0);
  Vec3 s = camera->WorldToScreen(body);
  auto opaque = At(Frame(), int(s.x), int(s.y));
  auto pane = [&](const char* name, float towards_camera, Color colour) {
    auto r = Box(name, body + Vec3(0, 0, towards_camera), {1.2f, 1.2f, 0.02f}, colour)->Get<MeshRenderer>();
    r->materials[0].color = Color(1, 1, 1, 0.5f);
  };
  pane("Near", 2.0f, Color(1, 0, 0));
  pane("Far", 1.0f, Color(0, 0, 1));
  auto px = Frame();
  Keep("see_through.png");
  auto mixed = At(px, int(s.x), int(s.y));
  EXPECT_NE(mixed, opaque) << "the panes tint what is behind them";
  EXPECT_GT(mixed[0], mixed[2]) << "the near red pane lies over the far blue one";
  EXPECT_GT(mixed[2], 20) << "the far pane still shows through the near one";
  EXPECT_GT(mixed[1], 15) << "the orange and white body still shows through both";
}

TEST_F(Drawing, ACameraDrawsIntoATextureTheUiShowsUpright) {
  auto icon_object = CreateObject("IconCamera");
  icon_object->set_position({0, 1.0f, 4});
  icon_object->set_euler({0, 180, 0});  // the horizon across the middle: sky above, ground below
  auto icon = icon_object->Add<Camera>();
  icon->target = Texture::RenderTarget(96, 96);
  EXPECT_EQ(Camera::Main(), camera) << "a camera with a target is never the main one";
  SubmitUi({UiQuad{.texture = icon->target, .rect = {8, 8, 96, 96}}});
  auto px = Frame();
  Keep("icon.png");
  auto top = At(px, 56, 12), bottom = At(px, 56, 100);
  EXPECT_GT(top[2], top[0]) << "sky at the top";
  EXPECT_GT(bottom[1], bottom[2]) << "grass at the bottom";
  SubmitUi({});
}

TEST_F(Drawing, ParticlesDrawAndDie) {
  auto sparkle = CreateObject("Sparkle");
  sparkle->set_position({-0.8f, 1.2f, 2.5f});
  auto e = sparkle->Add<ParticleEmitter>();
  e->color_start = Color::Hex(0xffbcd2);
  e->size_start = 0.3f;
  e->emitting = false;
  e->Burst(40);
  e->Simulate(0.3f);
  Frame();
  Keep("particles.png");
  EXPECT_EQ(e->particles().size(), 40u);
  e->Simulate(5);
  EXPECT_TRUE(e->particles().empty());
}

// Merged scenery and uploaded pictures keep no CPU copy, so the end of a context has to leave the next
// one enough to draw the same frame: the scenery, a decal and a UI picture.
TEST_F(Drawing, ANewContextDrawsTheSameFrame) {
  constexpr int kCells = 8;
  std::vector<uint8_t> checker(kCells * kCells * 4);
  for (int i = 0; i < kCells * kCells; i++) {
    bool dark = (i / kCells + i % kCells) % 2;
    for (int c = 0; c < 3; c++) checker[i * 4 + c] = dark ? 40 : uint8_t(200 + 20 * c);
    checker[i * 4 + 3] = 255;
  }
  Texture picture = Texture::FromPixels(kCells, kCells, checker.data(), false);
  Find("Crate")->Get<MeshRenderer>()->materials[0].texture = picture;
  const MeshPtr& skin = character->GetInChildren<SkinnedMeshRenderer>()->mesh;
  skin->shading_on_gpu_only = true;
  SubmitUi({UiQuad{.texture = picture, .rect = {8, 8, 64, 64}}});
  auto before = Frame();
  // Sent, the copies are gone for good: emptied is not enough, the memory itself has to go back.
  EXPECT_EQ(picture.cpu_bytes(), 0u);
  ASSERT_FALSE(SceneryBatches().empty());
  for (const Batch& b : SceneryBatches())
    for (const MeshPtr& level : b.lods)
      EXPECT_EQ(level->positions.capacity() + level->albedo.capacity() + level->indices.capacity(), 0u);
  // A skin keeps what bounds and pins read, and nothing of its shading.
  EXPECT_FALSE(skin->positions.empty());
  EXPECT_TRUE(skin->skinned());
  EXPECT_EQ(skin->albedo.capacity() + skin->shade.capacity() + skin->normals.capacity(), 0u);
  // Nor its weights: each vertex names the bone that weighs most on it first (the upper half, chest).
  EXPECT_EQ(skin->weights.capacity(), 0u);
  for (size_t v = 0; v < skin->positions.size(); v++) {
    float above_waist = skin->positions[v].y - 0.55f;  // where both bones weigh the same
    if (std::abs(above_waist) < 1e-3f) continue;
    EXPECT_EQ(skin->joints[v][0], above_waist > 0 ? 1 : 0) << "vertex " << v;
  }
  Shutdown();
  ASSERT_TRUE(Init(kWidth, kHeight, true));
  auto after = Frame();
  EXPECT_TRUE(before == after) << "the frame of the new context differs";
  EXPECT_EQ(At(after, 12, 12), (std::array<uint8_t, 3>{200, 220, 240})) << "the picture's first cell";
  EXPECT_EQ(At(after, 20, 12), (std::array<uint8_t, 3>{40, 40, 40})) << "and its second";
  SubmitUi({});
}

}  // namespace
}  // namespace engine::render::testing
