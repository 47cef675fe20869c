/*
 * Checks that animation clips come back intact from a binary glTF file and can drive an animator
 * in the frame loop. The fixture writes a small model into a temporary folder and makes that
 * folder the resource root, so clips are asked for by relative path. Building the model goes by
 * index: key data becomes accessors, samplers refer to accessors, and channels refer to samplers
 * and nodes. The last test builds its object from JSON content and runs it on a fake clock.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>

#include <unistd.h>

#include <tiny_gltf.h>

#include "engine/animation/animator.h"
#include "engine/core/object.h"
#include "engine/core/props.h"
#include "engine/core/loop.h"
#include "engine/core/resources.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// Builds a small glTF model in memory, one accessor per call.
struct GltfBuilder {
  tinygltf::Model model;

  GltfBuilder() { model.buffers.emplace_back(); }

  // Appends the values to the one shared buffer and returns the index of the accessor that
  // describes them, ready to pass to Channel. The count is in elements, not floats: 12 floats as
  // VEC4 take 48 bytes and count as 3. The list must not be empty and must hold whole elements.
  int Floats(const std::vector<float>& values, int type) {
    auto& data = model.buffers[0].data;
    tinygltf::BufferView view;
    view.buffer = 0;
    // Taken before the buffer grows, so it marks where the new values begin. With nothing but
    // floats in the buffer it is a multiple of their size, as glTF requires.
    view.byteOffset = data.size();
    view.byteLength = values.size() * sizeof(float);
    data.resize(data.size() + view.byteLength);
    std::memcpy(&data[view.byteOffset], values.data(), view.byteLength);
    model.bufferViews.push_back(view);
    tinygltf::Accessor acc;
    acc.bufferView = int(model.bufferViews.size()) - 1;
    acc.componentType = TINYGLTF_COMPONENT_TYPE_FLOAT;
    acc.type = type;
    acc.count = values.size() / size_t(tinygltf::GetNumComponentsInType(uint32_t(type)));
    model.accessors.push_back(acc);
    return int(model.accessors.size()) - 1;
  }

  // Gives each channel a sampler of its own. Here times and values are accessor indices from
  // Floats, and several channels may share one set of times.
  void Channel(tinygltf::Animation& anim, int node, const char* path, int times, int values) {
    tinygltf::AnimationSampler s;
    s.input = times;
    s.output = values;
    anim.samplers.push_back(s);
    tinygltf::AnimationChannel ch;
    ch.sampler = int(anim.samplers.size()) - 1;
    ch.target_node = node;
    ch.target_path = path;
    anim.channels.push_back(ch);
  }
};

class ClipFileTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // ctest runs each case as its own process, side by side.
    root = fs::temp_directory_path() / ("zelmorix-clip-test-" + std::to_string(::getpid()));
    // Clears what an earlier process with the same id may have left behind.
    fs::remove_all(root);
    fs::create_directories(root / "Anime");
    resources::SetRoot(root);
    WriteClipFile(root / "Anime" / "Test.glb");
  }
  void TearDown() override {
    DestroyAllObjects();
    FlushDestroyed();
    fs::remove_all(root);
  }

  // hips -> upper, plus a nameless node. "wave" plays once: upper turns, hips moves and would scale.
  // "idle" loops and turns the hips.
  static void WriteClipFile(const fs::path& file) {
    GltfBuilder b;
    // The order fixes the node indices used below: 0 is hips, 1 is upper and 2 is the nameless
    // node.
    for (const char* name : {"hips", "upper", ""}) {
      tinygltf::Node n;
      n.name = name;
      b.model.nodes.push_back(n);
    }
    b.model.nodes[0].children = {1, 2};
    b.model.nodes[2].translation = {0, 0.1, 0};  // the writer drops an empty node
    tinygltf::Scene scene;
    scene.nodes = {0};
    b.model.scenes.push_back(scene);
    b.model.defaultScene = 0;

    tinygltf::Animation wave;
    wave.name = "wave";
    tinygltf::Value::Object extras;
    // The loop flag travels in the animation's extras. The idle animation below has none, and
    // loops.
    extras["loop"] = tinygltf::Value(false);
    wave.extras = tinygltf::Value(extras);
    // Shared by three channels. Its last key, at 1.25 s, sets the clip's length, since the
    // translation keys end at 1 s.
    const int times = b.Floats({0, 0.5f, 1.25f}, TINYGLTF_TYPE_SCALAR);
    const float h = std::sqrt(0.5f);
    // glTF stores rotations as x, y, z, w, so the three keys are turns of 0, 90 and 180 degrees
    // about y.
    b.Channel(wave, 1, "rotation", times, b.Floats({0, 0, 0, 1, 0, h, 0, h, 0, 1, 0, 0}, TINYGLTF_TYPE_VEC4));
    b.Channel(wave, 0, "translation", b.Floats({0, 1}, TINYGLTF_TYPE_SCALAR),
              b.Floats({0, 1, 0, 0, 1.5f, 2}, TINYGLTF_TYPE_VEC3));
    b.Channel(wave, 0, "scale", times, b.Floats({1, 1, 1, 2, 2, 2, 3, 3, 3}, TINYGLTF_TYPE_VEC3));
    b.Channel(wave, 2, "rotation", times, b.Floats({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1}, TINYGLTF_TYPE_VEC4));
    b.model.animations.push_back(wave);

    tinygltf::Animation idle;
    idle.name = "idle";
    b.Channel(idle, 0, "rotation", b.Floats({0, 2}, TINYGLTF_TYPE_SCALAR),
              b.Floats({0, 0, 0, 1, 0, 0, 0, 1}, TINYGLTF_TYPE_VEC4));
    b.model.animations.push_back(idle);

    tinygltf::TinyGLTF writer;
    // Images and buffers are embedded, so the one file holds everything the loader needs.
    ASSERT_TRUE(writer.WriteGltfSceneToFile(&b.model, file.string(), true, true, false, /*binary=*/true));
  }

  fs::path root;
};

TEST_F(ClipFileTest, RoundTripKeepsTracksAndDropsScale) {
  Ref<Clip> wave = LoadClip("anime/TEST.glb", "wave");  // resource paths ignore case
  ASSERT_TRUE(wave);
  EXPECT_EQ(wave->name, "wave");
  EXPECT_FALSE(wave->loop) << "the extras say it plays once";
  EXPECT_FLOAT_EQ(wave->length, 1.25f);
  // The animation has four channels. The scale channel and the nameless node's channel are
  // dropped, which leaves a rotation for upper and a translation for hips.
  ASSERT_EQ(wave->tracks.size(), 2u) << "the nameless node is no joint";

  const JointTrack* upper = wave->Track("upper");
  ASSERT_TRUE(upper);
  EXPECT_EQ(upper->times, (std::vector<float>{0, 0.5f, 1.25f}));
  ASSERT_EQ(upper->rotations.size(), 3u);
  const float h = std::sqrt(0.5f);
  EXPECT_NEAR(upper->rotations[1].y, h, 1e-6) << "x, y, z, w order";
  EXPECT_NEAR(upper->rotations[1].w, h, 1e-6);
  EXPECT_NEAR(upper->rotations[2].y, 1, 1e-6);
  EXPECT_TRUE(upper->positions.empty());

  const JointTrack* hips = wave->Track("hips");
  ASSERT_TRUE(hips);
  EXPECT_TRUE(hips->rotations.empty());
  EXPECT_EQ(hips->position_times, (std::vector<float>{0, 1}));
  EXPECT_EQ(hips->positions, (std::vector<Vec3>{{0, 1, 0}, {0, 1.5f, 2}}));
  // Half-way between the keys at 0 and 1 s, z lies half-way between 0 and 2.
  Vec3 mid;
  ASSERT_TRUE(hips->SamplePosition(0.5f, mid));
  EXPECT_NEAR(mid.z, 1, 1e-6);

  // Spelled differently from the path in the first call, yet it must give the same clip object:
  // sharing goes by the file and not by the spelling.
  std::vector<Ref<Clip>> all = LoadClips("Anime/Test.glb");
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0], wave) << "loaded once and shared";
  EXPECT_TRUE(all[1]->loop);
  EXPECT_EQ(LoadClip("Anime/Test.glb"), wave) << "no name takes the first clip";
  EXPECT_EQ(LoadClip("Anime/Test", "IDLE"), all[1]) << "extension and name case are optional";
}

TEST_F(ClipFileTest, MissingFilesAndClipsAreNullAndReported) {
  struct Case {
    const char* path;
    const char* clip;
  } cases[] = {{"Anime/None.glb", ""}, {"Anime/Test.glb", "swim"}};
  for (const auto& c : cases) {
    // A missing file and a missing clip in a file that exists must each add exactly one to the
    // count.
    const size_t before = resources::MissingCount();
    EXPECT_FALSE(LoadClip(c.path, c.clip)) << c.path << " " << c.clip;
    EXPECT_EQ(resources::MissingCount(), before + 1) << c.path << " " << c.clip;
  }
  EXPECT_TRUE(LoadClips("Anime/None.glb").empty());
}

TEST_F(ClipFileTest, ContentAnimatorPlaysInTheFrameLoop) {
  // Phase hooks are global, so the test starts from none and clears them again at its end.
  ClearPhaseHooks();
  InstallAnimation();
  double now = 0;
  time::SetUnscaledSource([&] { return now; });
  const size_t before = resources::MissingCount();
  Ref<Object> model = BuildObject(Props::Parse(R"({"name": "Model", "components": [{"type": "Animator",
      "states": [{"name": "attack", "clip": "Anime/Test.glb", "clip_name": "wave", "speed": 2},
                 {"name": "fly", "clip": "Anime/Wings.glb"}], "play": "attack"}],
      "children": [{"name": "hips", "children": [{"name": "upper"}]}]})",
                                               "Prefab/Model.json"),
                                  {});
  ASSERT_TRUE(model);
  Ref<Animator> a = model->Get<Animator>();
  ASSERT_TRUE(a);
  // Only the file for "fly" is missing. That is counted once and leaves the state out, while the
  // object and its other state are still built.
  EXPECT_EQ(resources::MissingCount(), before + 1);
  EXPECT_FALSE(a->State("fly"));
  // The clock has not moved yet, so this frame starts the component with the clip at its
  // beginning.
  RunFrame();
  EXPECT_TRUE(a->IsPlaying("attack")) << "plays its first state when it starts";
  now += 0.25;  // 0.5 s into the clip at speed 2
  RunFrame();
  // 0.5 s is the middle key of upper, a turn of 90 degrees, whose y part is the sine of 45
  // degrees.
  EXPECT_NEAR(model->Find("hips/upper")->local_rotation().y, std::sqrt(0.5f), 1e-5);

  try {
    // Unlike a missing file, a state that names no clip throws, and the message must name the
    // content file so that it can be found.
    a->Load(Props::Parse(R"({"states": [{"name": "idle"}]})", "Prefab/Broken.json"));
    FAIL() << "a state without a clip is broken content";
  } catch (const ContentError& e) {
    EXPECT_NE(std::string(e.what()).find("Prefab/Broken.json"), std::string::npos) << e.what();
  }
  // The clock refers to a local variable and must not outlive this test.
  time::SetUnscaledSource({});
  ClearPhaseHooks();
}

}  // namespace
}  // namespace engine
