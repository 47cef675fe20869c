// zelmorix-bench: drives the real game offscreen at 1280 x 720 and quality 3 and prints one name=value a
// line. It judges nothing; the yardstick floor_ms (a clear and one full-screen textured quad) comes from the
// same run, so the other figures can be read as multiples of it.
#include <fmt/format.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/app/app.h"
#include "engine/core/loop.h"
#include "engine/core/object.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect.h"
#include "game/register.h"
#include "tools/bench/frames.h"
#include "tools/bench/game_figures.h"

namespace {

constexpr int kTextureSize = 512;

engine::render::Texture Checkerboard() {
  std::vector<uint8_t> pixels(size_t(kTextureSize) * kTextureSize * 4);
  for (int y = 0; y < kTextureSize; ++y)
    for (int x = 0; x < kTextureSize; ++x) {
      uint8_t v = ((x / 32 + y / 32) % 2) ? 230 : 180;
      uint8_t* p = &pixels[(size_t(y) * kTextureSize + x) * 4];
      p[0] = v;
      p[1] = v;
      p[2] = 200;
      p[3] = 255;
    }
  return engine::render::Texture::FromPixels(kTextureSize, kTextureSize, pixels.data());
}

// The yardstick: nothing but a clear and one textured quad over the whole window.
double FloorMs() {
  engine::DestroyAllObjects();
  engine::render::SetSky(false);
  engine::CreateObject("Bench Camera")->Add<engine::Camera>();
  auto canvas = engine::CreateObject("Canvas");
  canvas->Add<engine::ui::Canvas>();
  auto quad = engine::CreateObject("Quad", canvas);
  auto rect = quad->Add<engine::ui::RectTransform>();
  rect->SetAnchors({0, 0}, {1, 1});
  rect->SetSize({0, 0});
  quad->Add<engine::ui::Image>()->texture = Checkerboard();
  double ms = bench::MedianFrameMs(engine::RunFrame);
  engine::render::SetSky(true);
  engine::DestroyAllObjects();
  return ms;
}

double SceneMs(const std::string& scene) {
  auto load = engine::LoadSceneAsync(scene);
  while (!load->done() && !load->failed()) engine::RunFrame();
  return bench::MedianFrameMs(engine::RunFrame);
}

}  // namespace

int main(int argc, char** argv) {
  auto launch = bench::Clock::now();
  auto parsed = engine::app::ParseCommandLine(engine::app::Program::Bench, argc, argv);
  if (parsed.exit_code) return *parsed.exit_code;
  auto options = parsed.options;
  auto started = engine::app::Start(options, game::Hooks());
  if (!started.ok) return started.exit_code;
  engine::render::SetQuality(3);

  bench::PrintGameFigures(launch);
  // The engine's own figures come last: they clear the world the game was playing in.
  std::printf("floor_ms=%.2f\n", FloorMs());
  std::printf("engine_scene_ms=%.2f\n", SceneMs("engine_test"));
  const auto& stats = engine::render::LastFrameStats();
  std::printf("engine_scene_triangles=%lld\n", static_cast<long long>(stats.triangles));
  std::printf("peak_mib=%.1f\n", bench::PeakMib());
  engine::app::Stop();
  return 0;
}
