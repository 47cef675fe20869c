/*
 * Builds one fixed list of templates and a matching list of places, then pairs them by index when
 * the scene starts. Each model becomes a child of the component's object, so the places are local
 * to it. The order of the two name tables therefore decides who stands where.
 */
#include "game/testscenes/model_layout.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip.h"
#include "engine/physics/rigidbody.h"
#include "game/shell/templates.h"

namespace game {
namespace {

constexpr float kStartX = -3, kStartY = 0.7f, kFirstStep = 0.62f, kRowEndX = 3.2f;
constexpr float kSecondRowDrop = 1, kThirdRowDrop = 1.6f, kThirdRowStep = 0.8f;
constexpr float kDepth = 10, kScale = 0.6f, kYaw = 200;
constexpr std::string_view kAnimalFolder = "Animal/Prefabs/";
// Every student plays Vaz's idle: the layout compares models, not their motion sets.
constexpr std::string_view kStudentIdle = "Students/Vaz/Animations/f02@f02_idle_01";

constexpr std::string_view kAnimals[] = {
    "bear",          "deer_male", "pig",        "wild_boar",       "cape_buffalo", "cattle",  "horse",
    "zebra",         "goat",      "sheep",      "rabbit_new",      "wolf",         "leopard", "tiger",
    "comodo_dragon", "crocodile", "penguin",    "swan_goose",      "tucano_bird",  "chicken", "chick",
    "box_turtle",    "camel",     "rhinoceros", "indian_elephant", "hipo"};
constexpr std::string_view kStudents[] = {
    "Students/Vaz/Models/f02_blazer_000_l", "Students/Zadaza/Models/m01_blazer_000_l",
    "Students/Roraru/Models/f01_blazer_000_l", "Students/Zezive/Models/f05_blazer_000_l"};

void Place(engine::Object& model, engine::Vec2 at) {
  // A body left on the model would let physics move it off its place.
  if (auto body = model.Get<engine::Rigidbody>()) engine::Destroy(body);
  model.set_euler({0, kYaw, 0});
  model.set_local_position({at.x, at.y, kDepth});
  model.set_local_scale(engine::Vec3(kScale));
}

void PlayIdle(engine::Object& student) {
  auto anime = student.Get<engine::Animator>();
  // A template may come without an animator; the clip is then played on a new one.
  if (!anime) anime = student.Add<engine::Animator>();
  anime->AddClip(engine::LoadClip(kStudentIdle), "idle");
  anime->CrossFade("idle", 0);
}

}  // namespace

const std::vector<LayoutModel>& LayoutModels() {
  // Built on the first call and kept, so the returned reference stays valid for later callers.
  static const std::vector<LayoutModel> models = [] {
    std::vector<LayoutModel> out;
    for (std::string_view a : kAnimals) out.push_back({std::string(kAnimalFolder) + std::string(a), false});
    for (std::string_view s : kStudents) out.push_back({std::string(s), true});
    return out;
  }();
  return models;
}

// With 30 models the first two rows take 11 each, at y 0.7 and -0.3. The third, at y -1.9 with
// step 0.8, takes 8, from x -3 to 2.6. Later rows drop no further, so the layout has room for
// exactly 30.
std::vector<engine::Vec2> LayoutPositions(size_t count) {
  std::vector<engine::Vec2> out;
  float x = kStartX, y = kStartY, step = kFirstStep;
  int row = 1;
  for (size_t i = 0; i < count; ++i) {
    out.push_back({x, y});
    x += step;
    if (x > kRowEndX) {
      if (row == 1) y -= kSecondRowDrop;
      if (row == 2) {
        y -= kThirdRowDrop;
        step = kThirdRowStep;
      }
      ++row;
      x = kStartX;
    }
  }
  return out;
}

void TestAnimalImg::OnStart() {
  const auto& models = LayoutModels();
  const auto positions = LayoutPositions(models.size());
  for (size_t i = 0; i < models.size(); ++i) {
    auto model = Com::AddChild(models[i].path, object());
    // A model that fails to load leaves a gap; the others keep their places.
    if (!model) continue;
    Place(*model, positions[i]);
    if (models[i].isStudent) PlayIdle(*model);
  }
}

}  // namespace game
