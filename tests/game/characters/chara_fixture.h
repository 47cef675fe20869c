// The shell's fresh process plus a small content folder of stand-in models: a student, the deer (named
// "Deer_male" as at home), the panda and the items, each with the bones the equipment hangs on.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "game/characters/data.h"
#include "game/shell/com.h"
#include "tests/game/shell/shell_fixture.h"

namespace chara_testing {

// A JSON node chain for a bone path, innermost first filled with `leaf`.
inline std::string BoneChain(std::string_view path, const std::string& leaf = "") {
  // Empty parts are skipped, so a path with a trailing slash gives no nameless bone at its end.
  // Names go into the JSON unescaped and must not contain quotes or backslashes.
  std::vector<std::string> names;
  size_t start = 0;
  while (start < path.size()) {
    size_t slash = path.find('/', start);
    if (slash == std::string_view::npos) slash = path.size();
    if (slash > start) names.emplace_back(path.substr(start, slash - start));
    start = slash + 1;
  }
  // Built from the inside out: for "Hips/Spine" the Spine node is made first and then becomes the
  // single child of Hips. An empty path returns the leaf unchanged.
  std::string node = leaf;
  for (auto it = names.rbegin(); it != names.rend(); ++it)
    node = "{\"name\": \"" + *it + "\"" + (node.empty() ? "" : ", \"children\": [" + node + "]") + "}";
  return node;
}

// Makes a root with a Body child, which carries the renderer and its materials, and one separate
// chain per bone path beside it. At least one bone path is needed, because the comma after Body is
// written in any case and the JSON would not parse without a node behind it.
inline std::string Model(const std::string& name, const std::vector<std::string>& materials,
                         const std::vector<std::string>& bones) {
  std::string mats, children;
  for (const auto& m : materials) mats += std::string(mats.empty() ? "" : ", ") + "{\"name\": \"" + m + "\"}";
  for (const auto& b : bones) children += std::string(children.empty() ? "" : ", ") + BoneChain(b);
  return "{\"name\": \"" + name +
         "\", \"children\": [{\"name\": \"Body\", \"components\": [{\"type\": "
         "\"SkinnedMeshRenderer\", \"materials\": [" +
         mats + "]}]}, " + children + "]}";
}

constexpr const char* kStudentBack = "PelvisRoot/Hips/Spine/Spine1/Spine2/";
constexpr const char* kStudentArm = "PelvisRoot/Hips/Spine/Spine1/Spine2/Spine3/LeftShoulder/LeftArm";
constexpr const char* kDeerBack =
    "Deer_MAINSHJnt/Deer_ROOTSHJnt/Deer_Spine_01SHJnt/Deer_Spine_02SHJnt/Deer_Spine_03SHJnt";
constexpr const char* kPandaBack = "CG/Pelvis/Spine/Spine1/Spine2";

// Each test gets its own content folder, a main component and newly built tables. Derived fixtures
// must call this SetUp before their own steps and this TearDown after them.
class CharaTest : public shell_testing::ShellTest {
 protected:
  static void SetUpTestSuite() {
    // Content may name the skinned mesh; the stand-ins need it to carry their materials.
    engine::RegisterComponentType<engine::render::SkinnedMeshRenderer>("SkinnedMeshRenderer");
  }

  void SetUp() override {
    ShellTest::SetUp();
    // The resource root is global, so the old one is kept here and put back in TearDown; later
    // tests would otherwise look in a folder that no longer exists.
    saved_root_ = engine::resources::Root();
    engine::resources::SetRoot(content_.path);
    for (const char* outfit : {"f02_blazer_000_l", "f02_leotard_00_l"})
      Write(std::string("Students/Vaz/Models/") + outfit,
            Model(outfit, {std::string(outfit) + "_c", "f02_hair_00", "f02_face_00"}, {kStudentArm}));
    Write("Animal/Prefabs/Deer_male", Model("Deer_male", {"deer_body"}, {kDeerBack}));
    Write("Animal/Prefabs/panda", Model("panda", {"panda_body"}, {kPandaBack}));
    for (const char* item : {"Prefab/AngelWing_White", "Prefab/AngelWing_Blue", "Prefab/Wansyou"})
      Write(item, "{\"name\": \"item\"}");
    Com::_this = engine::CreateObject("Main")->Add<Com::Component>();
    Com::_this->_isHuman = true;
    Com::_chara = nullptr;
    Com::_resourcesMap.clear();  // each test has its own content folder
    Data::UpdateData();
  }
  void TearDown() override {
    // Undone in reverse: the avatar reference and the root go back before the shell's own teardown
    // runs.
    Com::_chara = nullptr;
    engine::resources::SetRoot(saved_root_);
    ShellTest::TearDown();
  }

  // Takes the path as the game asks for it, without an extension. The folders are created first,
  // since opening a file stream does not make them.
  void Write(const std::string& path, const std::string& json) {
    auto file = content_.path / (path + ".json");
    std::filesystem::create_directories(file.parent_path());
    // The stream is a temporary and closes at the end of this statement, so the file is complete
    // before a test loads it.
    std::ofstream(file) << json;
  }

  // Gives null when the model has no skinned mesh. The pointer leads to the model's own material,
  // so tests can set colours through it as well as read them, while the model lives.
  static engine::render::Material* MaterialOf(engine::Ref<engine::Object> m, std::string_view name) {
    auto smr = m->GetInChildren<engine::render::SkinnedMeshRenderer>(true);
    return smr ? smr->material(name) : nullptr;
  }

  TempDir content_;
  std::filesystem::path saved_root_;
};

}  // namespace chara_testing
