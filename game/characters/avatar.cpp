/*
 * Loads, dresses and animates the player's avatar. The chosen outfit lives in the local store as a
 * model path and a colour: ChangeAvatar writes both and swaps the model in place, and
 * loadAvatarCloth reads them back and falls back to a default when the path is of no use. The
 * current model and its animator are shared through _chara and _anime, which the animation
 * functions and their timers work on. The remaining helpers adjust shaders, textures, shadows and
 * props on models passed to them.
 */
#include "game/characters/avatar.h"

#include "engine/animation/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/resources.h"
#include "engine/scene/scene.h"
#include "game/characters/chara.h"
#include "game/characters/text_match.h"
#include "game/player/player.h"
#include "game/shell/com.h"
#include "game/shell/main.h"
#include "game/shell/stored_settings.h"
#include "game/shell/templates.h"
#include "game/shell/timers.h"

namespace Com {

namespace {

using chara_text::Has;

constexpr const char* kClothPathKey = "clothFbxPath";
constexpr const char* kClothColorKeys[] = {"avatarClothColor_r", "avatarClothColor_g", "avatarClothColor_b",
                                           "avatarClothColor_a"};
// Used here only to delete the stored hair colour; applying it to a model is left to
// Chara::LoadHairColor.
constexpr const char* kHairColorKeys[] = {"hairColor_r", "hairColor_g", "hairColor_b", "hairColor_a"};

// The home avatar stands four times life size, left of the menus; wider screens push it further left.
constexpr float kHomeAvatarScale = 4;
constexpr float kHomeAvatarX = -4, kHomeAvatarY = -4.5f;
constexpr float kHomeAvatarYaw = 180;
// A random motion hands over to walking just before it ends, so the avatar never stands frozen.
constexpr float kRandomMotionShare = 0.95f;
constexpr float kBackToWalkFade = 0.3f;
constexpr const char* kRandomState = "TestAnime";
// The ground texture that ChangeTexture dresses a model in (baked at the content's top level).
constexpr const char* kHillGrass = "Grass (Hill)";

// Gives what follows the last slash, or the whole path when there is none.
std::string FileName(std::string_view path) {
  const size_t slash = path.rfind('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// Sets all four flags anew each time, so a path with none of these marks clears them all.
void SetStudentFlags(std::string_view path) {
  if (!_this) return;
  _this->_isVaz = Has(path, "f02_");
  _this->_isRoraru = Has(path, "f01_");
  _this->_isVadude = Has(path, "f05_");
  _this->_isZadaza = Has(path, "m01_");
}

// Adds an animator only when the model has none, so repeated calls share the same one.
engine::Ref<engine::Animator> AnimatorOf(const engine::Ref<engine::Object>& m) {
  if (!m) return {};
  auto a = m->Get<engine::Animator>();
  return a ? a : m->Add<engine::Animator>();
}

}  // namespace

// Paths are kept without an extension; a model counts as present in either of the two forms.
bool TemplateExists(std::string_view path) {
  if (path.empty()) return false;
  const std::string p(path);
  return engine::resources::Resolve(p + ".glb") || engine::resources::Resolve(p + ".json");
}

// The path is chosen in order: the forced one, the stored one, then notExistPath. A forced path
// skips the existence check, but an empty one still ends at the default.
engine::Ref<engine::Object> loadAvatarCloth(std::string_view notExistPath, engine::Ref<engine::Object> parent,
                                            std::optional<std::string_view> forcePath) {
  std::string path = forcePath ? std::string(*forcePath) : LoadLocal(kClothPathKey);
  // A stored outfit that names no model (content renamed since it was stored) gives the default.
  if (!path.empty() && !forcePath && !TemplateExists(path)) {
    engine::log::Warn("stored outfit \"{}\" names no model; the default avatar stands in", path);
    path.clear();
  }
  if (path.empty()) path = notExistPath;
  // Must come after the fallback, so the flags describe the model that is really loaded.
  SetStudentFlags(path);
  auto model = AddChild(path, parent);
  if (!model) return {};
  Chara::LoadHairColor(model, Main::_isGame);
  // The tint is the stored one, whichever way the path was chosen.
  SetClothColor(model, LoadAvatarClothColor(), path);
  return model;
}

void saveAvatarCloth(std::string_view clothFbxPath, engine::Color clothFbxColor) {
  SaveAvatarClothColor(clothFbxColor);
  SaveLocal(kClothPathKey, clothFbxPath);
}

// Writes the four channels first and saves the store once at the end.
void SaveAvatarClothColor(engine::Color c) {
  auto& store = Storage();
  const float values[] = {c.r, c.g, c.b, c.a};
  for (int i = 0; i < 4; ++i) store.SetFloat(kClothColorKeys[i], values[i]);
  SaveStore();
}

// A channel never stored reads as 1, so without a saved colour the cloth is white. Alpha is fixed
// at 1, whatever the store holds.
engine::Color LoadAvatarClothColor() {
  const auto& store = Storage();
  return {store.GetFloat(kClothColorKeys[0], 1), store.GetFloat(kClothColorKeys[1], 1),
          store.GetFloat(kClothColorKeys[2], 1), 1};
}

void DeleteClothSave() {
  auto& store = Storage();
  store.Delete(kClothPathKey);
  for (const char* k : kClothColorKeys) store.Delete(k);
}

void DeleteHairColorSave() {
  auto& store = Storage();
  for (const char* k : kHairColorKeys) store.Delete(k);
}

void SetClothColor(engine::Ref<engine::Object> m, engine::Color color, std::string_view fbxPath) {
  if (!m) return;
  auto smr = m->GetInChildren<engine::render::SkinnedMeshRenderer>(true);
  if (!smr) return;
  // Only materials whose name contains the model's file name plus _c are tinted: for a path ending
  // in /f02_a that is f02_a_c. Skin, hair and the like keep their colours unless named so.
  const std::string name = FileName(fbxPath) + "_c";
  for (auto& mat : smr->materials)
    if (Has(mat.name, name)) mat.color = color;
}

// The index refers to dataArray, or to the built-in table when that is null; one out of range
// changes nothing, not even the stored outfit.
void ChangeAvatar(int i0, bool isAnime, const ClothDataArray* dataArray) {
  const ClothDataArray& rows = dataArray ? *dataArray : Data::_clothDataArray_vaz;
  if (i0 < 0 || i0 >= int(rows.size())) return;
  const std::shared_ptr<ClothData> row = rows[size_t(i0)];
  saveAvatarCloth(row->_fbxPath, row->_color);
  auto model = AddChild(row->_fbxPath);
  // The old avatar is still in place here, so a model that does not load leaves it standing.
  if (!model) return;
  Chara::LoadHairColor(model, Main::_isGame);
  if (row->_colorMateName) SetClothColor(model, row->_color, row->_fbxPath);
  // The new model takes over the old one's place before that is destroyed, so the swap does not
  // move the avatar.
  if (_chara) {
    model->set_local_rotation(_chara->local_rotation());
    model->set_local_scale(_chara->local_scale());
    model->set_local_position(_chara->local_position());
    engine::Destroy(_chara);
  }
  _chara = model;
  if (isAnime) AddRandomAnime(true);
}

// The first row with this name wins; an unknown name does nothing.
void ChangeAvatarFromName(std::string_view name, bool isAnime) {
  const auto& rows = Data::_clothDataArray_vaz;
  for (size_t i = 0; i < rows.size(); ++i) {
    if (rows[i]->_name == name) {
      ChangeAvatar(int(i), isAnime, nullptr);
      return;
    }
  }
}

// Goes through the table in order, one row per call, and starts over at the end: three rows give
// 0, 1, 2, 0. The wrap is tested before use, so the index is in range even if the table has become
// shorter.
void ChangeRandomAvatar() {
  if (Data::_clothDataArray_vaz.empty()) return;
  if (_clothArrayIndex >= int(Data::_clothDataArray_vaz.size())) _clothArrayIndex = 0;
  ChangeAvatar(_clothArrayIndex, true, nullptr);
  _clothArrayIndex++;
}

void AddRandomAnime(bool isOneAction) {
  // The student clips arrive with the first game scene; before that the avatar keeps what it does.
  if (!_chara || _animationClipArray.empty()) return;
  // One animator a model: a second would fight the first over the bones.
  _anime = AnimatorOf(_chara);
  const auto clip = _animationClipArray[size_t(engine::random::Int(0, int(_animationClipArray.size())))];
  _anime->AddClip(clip, kRandomState);
  _anime->CrossFade(kRandomState, 0);
  if (!isOneAction) return;
  auto state = _anime->State(kRandomState);
  // A clip of 4 s hands over after 3.8 s; with no state to measure, the wait is 0.
  const float wait = state ? state->length() * kRandomMotionShare : 0;
  SetTimeout(
      [] {
        // Reads the shared animator when the timer fires, so after a change of avatar it is the
        // newer one that starts walking.
        if (!_anime) return;
        // The walk clip is added on the first hand-over only, and found under its state name from
        // then on.
        if (!_anime->State("walk")) {
          auto it = _animationClipMap.find("f02_walk_00");
          if (it != _animationClipMap.end()) _anime->AddClip(it->second, "walk");
        }
        _anime->CrossFade("walk", kBackToWalkFade);
      },
      wait);
}

void InitHuman(engine::Ref<engine::Object> m, engine::Ref<engine::Clip> clip, std::string_view clipName) {
  if (!m) return;
  m->set_local_scale(engine::Vec3(kHomeAvatarScale));
  m->set_euler({0, kHomeAvatarYaw, 0});
  // With a _screen_rate_diff of 1.2 the avatar stands at x = -4.8.
  m->set_local_position({kHomeAvatarX * _screen_rate_diff, kHomeAvatarY, 0});
  if (clip) AddAnime(m, clip, clipName);
}

// Gives the model an animator if it lacks one, unlike GotoAndPlay, which leaves such a model
// alone.
void AddAnime(engine::Ref<engine::Object> m, engine::Ref<engine::Clip> clip, std::string_view clipName) {
  auto a = AnimatorOf(m);
  if (!a) return;
  a->AddClip(clip, std::string(clipName));
  a->Play(clipName);
}

void GotoAndPlay(engine::Ref<engine::Object> m, std::string_view label, float fadeSec) {
  if (!m) return;
  if (auto a = m->Get<engine::Animator>()) a->CrossFade(label, fadeSec);
}

void setLowSmrQuality(engine::Ref<engine::Object> /*fbx*/,
                      engine::Ref<engine::render::SkinnedMeshRenderer> smr0) {
  // Our renderer has no light or reflection probes, motion vectors or per-mesh bone counts: of the
  // low-quality settings, not casting a shadow is the one a mesh can take here.
  if (smr0) smr0->cast_shadow = false;
}

// Reaches the meshes that exist at the time of the call; models loaded later need setLowSmrQuality
// themselves.
void setLowQualityAllSkindMesh() {
  for (auto& smr : engine::FindComponents<engine::render::SkinnedMeshRenderer>(true))
    setLowSmrQuality({}, smr);
}

void SetShader(engine::Ref<engine::Object> m, std::optional<std::string_view> shader) {
  if (!m) return;
  // Without a given shader the player's silhouette toon shader is used.
  const std::string name(shader ? *shader : std::string_view(Player::_shader_silhouette_toon));
  for (auto& r : m->GetAllInChildren<engine::render::MeshRenderer>(true)) r->SetShader("", name);
}

// Replaces the texture of the first material only; a mesh without materials is left as it is.
void SetTexture(engine::Ref<engine::render::SkinnedMeshRenderer> smr, engine::render::Texture tex) {
  if (smr && !smr->materials.empty()) smr->materials[0].texture = std::move(tex);
}

void ChangeTexture(engine::Ref<engine::Object> g, int /*id*/) {
  if (!g) return;
  // Looks at the object itself and not at its children.
  auto r = g->Get<engine::render::MeshRenderer>();
  if (r && !r->materials.empty()) r->materials[0].texture = engine::render::Texture::Load(kHillGrass);
}

// The type is the end of the prefab's name, so it must match an existing one exactly.
engine::Ref<engine::Object> AddBag(std::string_view type) {
  return AddChild("Prefab/SchoolBag_" + std::string(type));
}

}  // namespace Com
