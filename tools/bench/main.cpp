// zelmorix-bench: draws offscreen at 1280 x 720 and quality 3 and prints one name=value a line. It
// judges nothing; the yardstick floor_ms (a clear and one full-screen textured quad) comes from the
// same run, so the other figures can be read as multiples of it.
#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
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
#include "tools/bench/crowd.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRounds = 5;
constexpr int kFramesPerRound = 5;  // medians of 25 frames, taken in rounds
constexpr int kWarmFrames = 10;
constexpr int kTextureSize = 512;

double Ms(Clock::duration d) { return std::chrono::duration<double, std::milli>(d).count(); }

double Median(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return v.empty() ? 0 : v[v.size() / 2];
}

// One frame as the player would wait for it: the whole frame, then the GPU finishing it.
double TimedFrame() {
  auto start = Clock::now();
  engine::RunFrame();
  engine::render::Finish();
  return Ms(Clock::now() - start);
}

double MedianFrameMs() {
  for (int i = 0; i < kWarmFrames; ++i) TimedFrame();
  std::vector<double> times;
  for (int round = 0; round < kRounds; ++round)
    for (int i = 0; i < kFramesPerRound; ++i) times.push_back(TimedFrame());
  return Median(times);
}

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
  double ms = MedianFrameMs();
  engine::render::SetSky(true);
  engine::DestroyAllObjects();
  return ms;
}

double SceneMs(const std::string& scene) {
  auto load = engine::LoadSceneAsync(scene);
  while (!load->done() && !load->failed()) engine::RunFrame();
  return MedianFrameMs();
}

double PeakMib() {
  std::ifstream status("/proc/self/status");
  std::string key;
  while (status >> key) {
    if (key == "VmHWM:") {
      double kib = 0;
      status >> kib;
      return kib / 1024;
    }
    status.ignore(1 << 12, '\n');
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  auto launch = Clock::now();
  auto parsed = engine::app::ParseCommandLine(engine::app::Program::Bench, argc, argv);
  if (parsed.exit_code) return *parsed.exit_code;
  auto options = parsed.options;
  if (options.scene.empty()) options.scene = "engine_test";
  auto started = engine::app::Start(options, game::Hooks());
  if (!started.ok) return started.exit_code;
  engine::render::SetQuality(3);
  engine::RunFrame();
  double launch_ms = Ms(Clock::now() - launch);

  std::printf("floor_ms=%.2f\n", FloorMs());
  std::printf("engine_scene_ms=%.2f\n", SceneMs("engine_test"));
  const auto& stats = engine::render::LastFrameStats();
  std::printf("engine_scene_triangles=%lld\n", static_cast<long long>(stats.triangles));
  bench::PrintCrowdFigures(MedianFrameMs);
  std::printf("launch_ms=%.0f\n", launch_ms);
  std::printf("peak_mib=%.1f\n", PeakMib());
  engine::app::Stop();
  return 0;
}
