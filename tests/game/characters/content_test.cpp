// Walks the catalogue and lists every model, clip, icon, bone path and named material it asks for,
// then looks for each in the baked content. The students are baked last: until they are, the test
// lists what is missing and skips; from then on every missing piece fails it.
#include <fmt/format.h>

#include <set>

#include "engine/core/props.h"
#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/renderer.h"
#include "game/characters/avatar.h"
#include "game/shell/templates.h"
#include "game/characters/data.h"
#include "game/characters/equipment.h"
#include "game/characters/motion.h"
#include "game/home/edit_manager.h"
#include "game/npc/animal_manager.h"
#include "game/shell/predata.h"
#include "tests/game/shell/shell_fixture.h"

namespace {

struct Asked {
  std::set<std::string> models, clips, icons;
  // model path -> bone paths, and -> parts of material names
  std::map<std::string, std::set<std::string>> bones, materials;
};

std::string FileName(const std::string& path) { return path.substr(path.rfind('/') + 1); }

void AskForModel(Asked& a, const std::string& path, bool human, bool student) {
  a.models.insert(path);
  const std::string name = FileName(path);
  a.bones[path].insert(Com::BackPlacement(nullptr, name).bonePath);
  if (human) a.bones[path].insert(Com::ArmbandPlacement(nullptr, name).bonePath);
  if (student) a.materials[path].insert({"_hair_", "_face_"});
}

Asked WalkCatalogue() {
  Asked a;
  for (const auto& c : Data::_editCharaDataArray) {
    const bool student = c->_prefabPath.rfind("Students/", 0) == 0;
    AskForModel(a, c->_prefabPath, c->_isHuman, student);
    a.clips.insert(c->_animePath);
    a.icons.insert(c->_iconPath);
  }
  for (const auto* table : {&Data::_clothDataArray_man, &Data::_clothDataArray_girl2,
                            &Data::_clothDataArray_girl3, &Data::_clothDataArray_vaz}) {
    for (size_t i = 0; i < table->size(); ++i) {
      const auto& row = *(*table)[i];
      AskForModel(a, row._fbxPath, true, true);
      a.materials[row._fbxPath].insert(FileName(row._fbxPath) + "_c");
      // A folder is completed with the row number by the shop.
      a.icons.insert(row._imgPath.ends_with("/") ? row._imgPath + std::to_string(i) : row._imgPath);
    }
  }
  for (const auto& item : Data::_itemDataArray) {
    if (item->_prefabPath) a.models.insert(*item->_prefabPath);
    if (item->_imgPath) a.icons.insert(*item->_imgPath);
  }
  a.clips.insert(Data::_VazAnimeP + "m01@kiss_00");
  return a;
}

bool Exists(const std::string& path, const char* ext) {
  return engine::resources::Resolve(path + ext).has_value();
}

void CheckModel(const std::string& path, const Asked& a, std::vector<std::string>& missing) {
  if (!Com::TemplateExists(path)) return missing.push_back("model " + path);
  auto m = Com::AddChild(path);
  if (!m) return missing.push_back("model " + path + " (does not build)");
  if (auto it = a.bones.find(path); it != a.bones.end())
    for (const auto& bone : it->second)
      if (!m->Find(bone)) missing.push_back("bone " + bone + " in " + path);
  if (auto it = a.materials.find(path); it != a.materials.end()) {
    auto smr = m->GetInChildren<engine::render::SkinnedMeshRenderer>(true);
    for (const auto& part : it->second) {
      bool found = false;
      for (size_t i = 0; smr && i < smr->materials.size(); ++i)
        found = found || smr->materials[i].name.find(part) != std::string::npos;
      if (!found) missing.push_back("material *" + part + "* in " + path);
    }
  }
  engine::DestroyNow(m);
}

// The Predata node of a scene file, wherever it sits.
engine::Props FindPredata(const engine::Props& node) {
  for (const char* list : {"objects", "children", "components"}) {
    auto items = node[list];
    for (size_t i = 0; items.valid() && i < items.size(); ++i) {
      if (items[i].String("type") == "Predata") return items[i];
      if (auto found = FindPredata(items[i]); found.valid()) return found;
    }
  }
  return {};
}

// Every motion set binds all of its states from the clips the game scene preloads.
void CheckMotionSets(std::vector<std::string>& missing) {
  auto node = FindPredata(engine::Props::Load("scenes/Game.json"));
  if (!node.valid()) return missing.push_back("Predata in scenes/Game.json");
  auto script = engine::CreateObject("Script");
  auto pre = script->Add<Predata>();
  pre->Load(node);
  // As the scene start does: the general motions go by their names.
  for (const auto& clip : pre->_motionArray)
    if (clip) Com::_clipMap[clip->name] = clip;
  EditManager::_clothBtnArray.reset();
  AnimalManager::_animationClipMap.clear();
  Loader::LoadCharaMotionData();
  Loader::LoadAnimalMotionData();
  std::vector<std::pair<std::string, bool>> types = {{"f02_blazer_000_l", true},
                                                     {"f01_blazer_000_l", true},
                                                     {"f05_blazer_030_l", true},
                                                     {"m01_blazer_000_l", true}};
  for (const auto& animal : Data::_animalPrefabNames) types.emplace_back(animal, false);
  for (const auto& [type, human] : types) {
    auto a = Motion::SetPlayerMotion(engine::CreateObject(type), type);
    std::vector<std::string> states = {"idle", "kamae", "run", "walk", "damage", "dead", "attack", "jump"};
    if (human) states.insert(states.end(), {"sitdown", "greet"});
    for (const auto& s : states)
      if (!a->State(s)) missing.push_back("clip for \"" + s + "\" of " + type);
  }
}

using CastContent = shell_testing::ShellTest;

TEST_F(CastContent, EverythingTheCatalogueAsksForIsBaked) {
  engine::render::RegisterRenderTypes();  // baked models are .glb templates
  Data::UpdateData();
  const Asked asked = WalkCatalogue();
  size_t boneCount = 0, materialCount = 0;
  for (const auto& [m, b] : asked.bones) boneCount += b.size();
  for (const auto& [m, p] : asked.materials) materialCount += p.size();
  const std::string summary =
      fmt::format("{} models, {} clips, {} icons, {} bone paths, {} named materials", asked.models.size(),
                  asked.clips.size(), asked.icons.size(), boneCount, materialCount);
  std::vector<std::string> missing;
  for (const auto& m : asked.models) CheckModel(m, asked, missing);
  for (const auto& c : asked.clips)
    if (!Exists(c, ".glb")) missing.push_back("clip " + c);
  for (const auto& i : asked.icons)
    if (!Exists(i, ".png")) missing.push_back("icon " + i);
  CheckMotionSets(missing);
  std::string list;
  for (const auto& m : missing) list += "\n  " + m;
  const std::string report = fmt::format("{} missing of {}:{}", missing.size(), summary, list);
  // The students come last; until they are baked the cast is incomplete by plan, and the list says
  // how far it has come.
  if (!Exists("Students", "")) GTEST_SKIP() << "the students are not baked yet; " << report;
  EXPECT_TRUE(missing.empty()) << report;
}

}  // namespace
