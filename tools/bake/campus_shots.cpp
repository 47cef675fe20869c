// zelmorix-campus-shots: draws the baked campus with the game's renderer, offscreen, from the
// viewpoints of the campus previews, and writes them as one sheet. Needs the baked content.
//   zelmorix-campus-shots --content build/content --out docs/campus.png [--scenery-only]
#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/object.h"
#include "engine/core/resources.h"
#include "engine/physics/collider.h"
#include "engine/physics/world.h"
#include "engine/render/camera.h"
#include "engine/render/culling.h"
#include "engine/render/renderer.h"
#include "engine/render/glb_model.h"
#include "engine/scene/scene.h"
#include "tools/bake/campus/previews.h"
#include "tools/bake/kit/picture.h"
#include "tools/bake/kit/runner.h"

namespace {

constexpr int kWidth = 640, kHeight = 360, kColumns = 3;

// Yaw and pitch (degrees, pitch down positive) of a camera at `eye` looking at `target`.
glm::vec3 Euler(glm::vec3 eye, glm::vec3 target) {
  const glm::vec3 d = target - eye;
  const float yaw = glm::degrees(std::atan2(d.x, d.z));
  const float pitch = -glm::degrees(std::atan2(d.y, std::sqrt(d.x * d.x + d.z * d.z)));
  return {pitch, yaw, 0};
}

struct Options {
  std::string content = "build/content";
  std::string out = "docs/campus.png";
  bool scenery_only = false;  // hide the props, to count what the scenery alone draws
};

// Flags may come in any order: --scenery-only takes no value, --content and --out take one each.
Options ParseOptions(int argc, char** argv) {
  Options o;
  for (int i = 1; i < argc; i++) {
    const std::string a = argv[i];
    if (a == "--scenery-only")
      o.scenery_only = true;
    else if (a == "--content" && i + 1 < argc)
      o.content = argv[++i];
    else if (a == "--out" && i + 1 < argc)
      o.out = argv[++i];
  }
  return o;
}

// As the game does: the baked colliders become physics boxes, so building the campus costs what it
// costs in play.
void AddCollidersAsInPlay() {
  engine::render::AddNodeExtrasHook([](engine::Object& node, const engine::Props& extras) {
    engine::Props collider = extras["collider"];
    if (collider.valid() && collider.String("type", "box") == "box")
      node.Add<engine::BoxCollider>()->Load(collider);
  });
}

// Draws one viewpoint and copies the frame into its cell of the sheet.
void DrawView(const bake::campus::Viewpoint& view, engine::Ref<engine::Object> camera, size_t cell,
              bake::Picture& sheet) {
  camera->set_position(view.eye);
  camera->set_euler(Euler(view.eye, view.target));
  // The first frame at a place also draws the shadow map; the second is what play costs.
  for (int frame = 0; frame < 2; frame++) {
    engine::render::RunVisibility();
    engine::render::DrawFrame();
  }
  int w = 0, h = 0;
  const std::vector<uint8_t> rgba = engine::render::ReadPixels(w, h);
  uint32_t* px = sheet.MutablePixels();
  const int x0 = static_cast<int>(cell % kColumns) * kWidth, y0 = static_cast<int>(cell / kColumns) * kHeight;
  for (int y = 0; y < h && y < kHeight; y++)
    for (int x = 0; x < w && x < kWidth; x++) {
      const uint8_t* p = &rgba[(static_cast<size_t>(y) * w + x) * 4];
      px[(y0 + y) * sheet.Width() + x0 + x] = 0xff000000u | (p[0] << 16) | (p[1] << 8) | p[2];
    }
  sheet.MarkDirty();
  std::printf("%s: %lld triangles\n", view.name,
              static_cast<long long>(engine::render::LastFrameStats().triangles));
}

}  // namespace

int main(int argc, char** argv) {
  const Options options = ParseOptions(argc, argv);
  engine::resources::SetRoot(options.content);
  engine::physics::Install();
  if (!engine::render::Init(kWidth, kHeight, true)) {
    std::fprintf(stderr, "zelmorix-campus-shots: no offscreen drawing context\n");
    return 1;
  }
  engine::render::RegisterRenderTypes();
  AddCollidersAsInPlay();
  const auto start = std::chrono::steady_clock::now();
  auto campus = engine::Instantiate("Prefab/Campus");
  std::printf("campus built in %.2f s\n",
              std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
  if (!campus) {
    std::fprintf(stderr, "zelmorix-campus-shots: no Prefab/Campus under %s\n", options.content.c_str());
    return 1;
  }
  if (options.scenery_only)
    for (auto& child : campus->children())
      if (child && child->name() != "School") child->SetActive(false);
  auto camera_object = engine::CreateObject("Main Camera");
  auto camera = camera_object->Add<engine::Camera>();
  camera->fov = 60;
  camera->near_plane = 0.1f;
  camera->far_plane = 200;
  const auto& views = bake::campus::Viewpoints();
  const int rows = static_cast<int>((views.size() + kColumns - 1) / kColumns);
  bake::Picture sheet(kWidth * kColumns, kHeight * rows);
  for (size_t k = 0; k < views.size(); k++) DrawView(views[k], camera_object, k, sheet);
  bake::WriteFileAtomically(options.out, sheet.Png());
  engine::DestroyAllObjects();
  engine::render::Shutdown();
  return 0;
}
