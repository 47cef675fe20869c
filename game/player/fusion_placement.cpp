// The placement tables of an animal avatar's fusions, and their application to the model, the
// partner and the camera.
#include "game/player/fusion_placement.h"

#include "engine/tween/tween.h"
#include "game/npc/npc.h"
#include "game/player/player.h"
#include "game/shell/com.h"

namespace fusion_placement {

namespace {

using V = engine::Vec3;
using N = std::vector<std::string_view>;
constexpr PartnerNeed kAny = PartnerNeed::kAny;

// The small animals that ride on the avatar in every class.
const N kSmallGroup = {"racoon", "swan_goose", "chick",  "chicken", "turtle",
                       "bird",   "swan",       "rabbit", "penguin"};

V RotX(float x) { return {x, 0, 0}; }
// A fixed height, with no share of the avatar's own _kataY.
Height H(float v) { return {v, 0}; }
// A height tied to the avatar: Kata(0.3f) is {0.3, 1}, where H(0.3f) is {0.3, 0}. Place hands
// _kataY to Of to turn either into a number.
Height Kata(float add = 0, float share = 1) { return {add, share}; }

// Rows without species or partner conditions.
Row R(N names, std::optional<V> pos, std::optional<V> rot, std::optional<Height> model,
      std::optional<Height> partner) {
  // An empty optional and a zero differ: {} leaves the model or partner where it is, while H(0)
  // moves it to height 0. An empty camera value means the default camera.
  return Row{std::move(names), nullptr, kAny, pos, rot, model, partner};
}
// The same row limited to avatars whose flag, given as a pointer to a Chara member, is set. Such a
// row must stand before the general row for the same names, or it is never reached.
Row RWhen(N names, bool Chara::*when, std::optional<V> pos, std::optional<V> rot, std::optional<Height> model,
          std::optional<Height> partner) {
  return Row{std::move(names), when, kAny, pos, rot, model, partner};
}

// No row here depends on the avatar or the kind of partner, so the type name alone decides. For
// "bear" the model goes up to 1.24 and the partner down to -1.24, with the default camera. The
// small group leaves the model alone and just lifts the partner by 0.19.
const std::vector<Row>& VerySmall() {
  static const std::vector<Row> t = {
      R({"hipo"}, {}, {}, H(1.5f), H(-1.5f)),
      R({"bear"}, {}, {}, H(1.24f), H(-1.24f)),
      R({"buffalo", "cattle"}, {}, {}, H(1.33f), H(-1.33f)),
      R({"sheep", "goat", "deer", "wolf"}, {}, RotX(10), H(0.81f), H(-0.81f)),
      R({"horse", "zebra"}, {}, RotX(10), H(1.55f), H(-1.55f)),
      R({"crocodile", "dragon"}, V{0, -0.08f, -2.83f}, RotX(8.1f), H(0.58f), H(-0.58f)),
      R({"tiger"}, {}, RotX(10), H(1.09f), H(-1.09f)),
      R({"leopard", "boar"}, {}, RotX(10), H(0.9f), H(-0.9f)),
      R(kSmallGroup, {}, RotX(10), {}, H(0.19f)),
      R({"pig"}, {}, RotX(10), H(0.65f), H(-0.65f)),
      R({"rhino"}, {}, {}, H(1.51f), H(-1.51f)),
      R({"camel"}, {}, RotX(10), H(1.66f), H(-1.66f)),
      R({"elephant"}, V{0, 0.4f, -3}, RotX(19.5f), H(2.37f), H(-2.37f)),
  };
  return t;
}

// The two nameless rows come first, so for their avatars the kind of partner outranks the type
// name. A racoon with any NPC stops at the second row; the "Students/" row at the end therefore
// serves a racoon without one. _isOotokage needs its own small-group row ahead of the general one
// to get the fixed 0.45.
const std::vector<Row>& Small() {
  static const std::vector<Row> t = {
      Row{{}, &Chara::_isTucano, PartnerNeed::kHumanCharacter, {}, {}, H(0.768f), H(-0.762f)},
      Row{{}, &Chara::_isRacoon, PartnerNeed::kCharacter, {}, {}, {}, Kata()},
      R({"hipo"}, V{0, 0.64f, -2.5f}, RotX(13), H(1.5f), H(-1.5f)),
      R({"bear"}, V{0, 0.64f, -2.5f}, RotX(13), H(1.2f), H(-1.2f)),
      R({"tiger"}, V{0, 0.4f, -2.5f}, RotX(8), H(0.768f), H(-0.762f)),
      R({"elephant"}, V{0, 0.85f, -3.6f}, RotX(16.23f), H(2.2f), H(-2.2f)),
      R({"rhino"}, V{0.61f, 0.2f, -2.4f}, RotX(10), H(1.28f), H(-1.28f)),
      R({"buffalo", "cattle"}, V{0.61f, 0.2f, -2.21f}, RotX(4.1f), H(1.33f), H(-1.33f)),
      R({"sheep", "goat", "deer", "wolf"}, {}, RotX(10), H(0.7f), H(-0.7f)),
      R({"horse", "zebra"}, V{0, 0.9f, -2.5f}, RotX(13), H(1.58f), H(-1.58f)),
      R({"crocodile", "dragon"}, V{0, -0.08f, -2.83f}, RotX(8.1f), H(0.45f), H(-0.45f)),
      R({"leopard"}, {}, RotX(10), H(0.9f), H(-0.9f)),
      R({"boar"}, {}, RotX(10), H(0.9f), H(-0.9f)),
      RWhen(kSmallGroup, &Chara::_isOotokage, {}, {}, {}, H(0.45f)),
      R(kSmallGroup, {}, {}, {}, Kata()),
      R({"pig"}, {}, RotX(10), H(0.34f), H(-0.34f)),
      R({"camel"}, V{0, 0.9f, -2.5f}, RotX(13), H(1.66f), H(-1.66f)),
      RWhen({"Students/"}, &Chara::_isRacoon, {}, {}, Kata(), Kata(0, -1)),
  };
  return t;
}

// Special rows for single avatars precede the general row of the same animals. For "pig", _isWani
// gives 0.5 and -0.5, everyone else 0.34 and -0.34. With the small group the partner sits at the
// avatar's own height, raised by 0.1 for _isGoat and 0.3 for _isDeer and _isInosisi. A "wolf" type
// finds no row, so heights stay and the camera takes its defaults.
const std::vector<Row>& Middle() {
  const N sheep = {"sheep", "goat", "deer"};  // no wolf in this class
  static const std::vector<Row> t = {
      R({"hipo"}, V{0, 0.82f, -3}, RotX(8.82f), H(1.5f), H(-1.5f)),
      R({"bear"}, V{0, 0.82f, -3}, RotX(8.82f), H(1.2f), H(-1.2f)),
      R({"tiger"}, V{0, 0.4f, -2.5f}, RotX(8), H(0.768f), H(-0.762f)),
      R({"elephant"}, V{0, 0, -3.6f}, RotX(1.31f), H(2.3f), H(-2.3f)),
      R({"rhino"}, V{0, 0.58f, -3.34f}, RotX(1.86f), H(1.28f), H(-1.28f)),
      R({"buffalo", "cattle"}, {}, {}, H(0.915f), H(-0.925f)),
      RWhen(sheep, &Chara::_isWani, {}, RotX(10), H(0.9f), H(-0.9f)),
      R(sheep, {}, RotX(10), H(0.7f), H(-0.7f)),
      R({"horse", "zebra"}, V{0, 0.65f, -2.96f}, RotX(10), H(1.2f), H(-1.2f)),
      RWhen({"crocodile", "dragon"}, &Chara::_isWani, V{0, -0.08f, -2.83f}, RotX(8.1f), {}, H(0.5f)),
      R({"crocodile", "dragon"}, V{0, -0.08f, -2.83f}, RotX(8.1f), {}, {}),
      R({"leopard", "boar"}, V{0, 0.65f, -2.8f}, RotX(5.85f), H(0.9f), H(-0.9f)),
      RWhen(kSmallGroup, &Chara::_isWani, {}, RotX(10), {}, H(0.5f)),
      RWhen(kSmallGroup, &Chara::_isTiger, {}, RotX(10), {}, H(1)),
      RWhen(kSmallGroup, &Chara::_isGoat, {}, RotX(10), {}, Kata(0.1f)),
      RWhen(kSmallGroup, &Chara::_isDeer, {}, RotX(10), {}, Kata(0.3f)),
      RWhen(kSmallGroup, &Chara::_isInosisi, {}, RotX(10), {}, Kata(0.3f)),
      R(kSmallGroup, {}, RotX(10), {}, Kata()),
      RWhen({"pig"}, &Chara::_isWani, {}, RotX(10), H(0.5f), H(-0.5f)),
      R({"pig"}, {}, RotX(10), H(0.34f), H(-0.34f)),
      R({"camel"}, V{0, 0.7f, -3.47f}, RotX(2.6f), H(1.66f), H(-1.66f)),
  };
  return t;
}

// The first row has no names, so a human passenger gets it whatever the type: model at 0, partner
// at 0.4. The animal rows count only without such a passenger. Most of them raise the model and
// lower the partner by about the same amount, but "boar" keeps the model at 0 and lifts the
// partner to 1.38.
const std::vector<Row>& Large() {
  const V near{0, 1, -2.74f}, far{0, 1.02f, -3.6f};
  static const std::vector<Row> t = {
      Row{{}, nullptr, PartnerNeed::kHumanPassenger, V{0, 0.52f, -2.57f}, {}, H(0), H(0.4f)},
      R({"bear"}, V{0, 0.67f, -2.77f}, RotX(8), H(0.768f), H(-0.762f)),
      R({"hipo"}, V{0, 0.67f, -2.77f}, RotX(8), H(1), H(-1)),
      R({"elephant"}, V{0, 0.3f, -4.1f}, RotX(1.71f), H(1.5f), H(-1.5f)),
      R({"crocodile", "dragon"}, V{0, -0.08f, -2.83f}, RotX(8.1f), {}, {}),
      R(kSmallGroup, {}, RotX(10), {}, Kata()),
      R({"boar"}, near, RotX(12), H(0), H(1.38f)),
      R({"pig"}, near, RotX(12), H(0.65f), H(-0.65f)),
      R({"leopard"}, near, RotX(12), H(0.9f), H(-0.9f)),
      R({"tiger"}, near, RotX(12), H(1), H(-1)),
      R({"wolf"}, near, RotX(12), H(0.8f), H(-0.8f)),
      R({"deer"}, near, RotX(12), H(0.7f), H(-0.7f)),
      R({"sheep", "goat"}, V{0, 0.42f, -3.6f}, RotX(3.31f), H(0.7f), H(-0.7f)),
      R({"buffalo", "cattle"}, far, RotX(3.31f), H(1.3f), H(-1.3f)),
      R({"horse", "zebra", "camel"}, far, RotX(3.31f), H(1.64f), H(-1.64f)),
  };
  return t;
}

// Human passengers are settled by the three nameless rows, of which the one without a flag must
// stay last. Below them, rows for a hipo or elephant avatar precede the general ones. A hipo
// avatar with type "hipo" stops at the row for that name alone, so the next row, which lists
// "bear" and "hipo", serves it just for "bear".
const std::vector<Row>& VeryLarge() {
  using P = PartnerNeed;
  // Camera positions shared by many rows; changing one moves the camera for each row that names
  // it.
  const V mid{0, 0.58f, -3.34f}, low{0, 0.4f, -3};
  bool Chara::*hipo = &Chara::_isHipo;
  bool Chara::*elephant = &Chara::_isElephant;
  // Hipo rows often lower the partner less than the general row does: -0.21 against -0.34 for
  // "pig", -0.53 against -0.925 for "cattle". The "crocodile" and "dragon" row is empty and has
  // the same effect as finding no row.
  static const std::vector<Row> t = {
      Row{{}, hipo, P::kHumanPassenger, V{0, 0.54f, -3.54f}, RotX(0.91f), H(0), H(0.762f)},
      Row{{}, elephant, P::kHumanPassenger, V{0, 0.73f, -3.5f}, RotX(1.53f), {}, H(1.69f)},
      Row{{}, nullptr, P::kHumanPassenger, low, RotX(4.82f), H(0), H(0.762f)},
      RWhen({"hipo"}, hipo, V{0, 0.9f, -4}, RotX(0.78f), H(1.2f), H(-1.2f)),
      RWhen({"bear", "hipo"}, hipo, {}, {}, H(1.2f), H(-1.2f)),
      RWhen({"bear", "hipo"}, elephant, low, RotX(4.82f), H(1.2f), H(-1.2f)),
      R({"bear", "hipo"}, mid, RotX(1.86f), H(1.2f), H(-1.2f)),
      RWhen({"rhino"}, elephant, V{0, 0.77f, -4.25f}, RotX(4.2f), H(1.28f), H(-1.28f)),
      RWhen({"rhino"}, hipo, mid, RotX(1.86f), H(1.28f), H(-0.79f)),
      R({"rhino"}, mid, RotX(1.86f), H(1.28f), H(-1.28f)),
      RWhen({"elephant"}, elephant, V{0, 0.77f, -4.25f}, RotX(-2.04f), H(1.28f), H(-1.93f)),
      R({"elephant"}, V{0, 0.4f, -3.5f}, V{8, 0.4f, 0}, H(1.28f), H(-1.93f)),
      RWhen({"buffalo", "cattle"}, hipo, mid, RotX(1.86f), H(0.915f), H(-0.53f)),
      R({"buffalo", "cattle"}, mid, RotX(1.86f), H(0.915f), H(-0.925f)),
      RWhen({"sheep", "goat", "deer", "wolf"}, hipo, low, RotX(4.82f), H(0.7f), H(-0.4f)),
      R({"sheep", "goat", "deer", "wolf"}, low, RotX(4.82f), H(0.7f), H(-0.7f)),
      RWhen({"horse", "zebra"}, hipo, V{0, 0.8f, -3.88f}, RotX(0.45f), H(1.68f), H(-0.95f)),
      R({"horse", "zebra"}, low, RotX(4.82f), H(1.2f), H(-1.2f)),
      R({"crocodile", "dragon"}, {}, {}, {}, {}),
      RWhen({"leopard", "tiger", "boar"}, hipo, mid, RotX(1.86f), H(0.9f), H(-0.52f)),
      R({"leopard", "tiger", "boar"}, mid, RotX(1.86f), H(0.768f), H(-0.762f)),
      RWhen(kSmallGroup, hipo, mid, RotX(1.86f), {}, H(1.1f)),
      RWhen(kSmallGroup, elephant, mid, RotX(1.86f), {}, H(2.3f)),
      RWhen(kSmallGroup, &Chara::_isCamel, mid, RotX(1.86f), {}, H(1.95f)),
      RWhen(kSmallGroup, &Chara::_isRhino, mid, RotX(1.86f), {}, H(1.56f)),
      R(kSmallGroup, mid, RotX(1.86f), {}, {}),
      RWhen({"pig"}, hipo, {}, {}, H(0.34f), H(-0.21f)),
      RWhen({"pig"}, elephant, low, RotX(4.82f), H(0.34f), H(-0.34f)),
      R({"pig"}, {}, {}, H(0.34f), H(-0.34f)),
      RWhen({"camel"}, hipo, V{0, 0.5f, -4}, RotX(1.41f), H(1.66f), H(-0.95f)),
      R({"camel"}, {}, {}, H(1.66f), H(-1.66f)),
  };
  return t;
}

bool NeedHolds(PartnerNeed need, PartnerKind k) {
  switch (need) {
    case PartnerNeed::kAny:
      return true;
    case PartnerNeed::kCharacter:
      return k.isCharacter;
    case PartnerNeed::kHumanCharacter:
      return k.isHumanCharacter;
    case PartnerNeed::kHumanPassenger:
      return k.isHumanPassenger;
  }
  // Reached just for a value outside the enum; a new PartnerNeed needs its own case, or its rows
  // will never match.
  return false;
}

// Names are matched as pieces of the type, so a longer text such as a path fits too, and "chick"
// also matches "chicken". A row without names fits every type, which is why such rows carry other
// conditions.
bool NameHolds(const Row& row, std::string_view type) {
  if (row.names.empty()) return true;
  for (auto piece : row.names)
    if (type.find(piece) != std::string_view::npos) return true;
  return false;
}

}  // namespace

// The first class with a set flag wins, tested from small to large, and an avatar with none of
// these flags gets kNone. The InitGattai methods name their class themselves and don't check it
// against this, so a caller has to pick the one that fits.
SizeClass ClassOf(const Chara& c) {
  if (c._isTurtle || c._isChick) return SizeClass::kVerySmall;
  if (c._isRacoon || c._isPenguin || c._isChicken || c._isOotokage || c._isRabbit || c._isAhiru ||
      c._isTucano)
    return SizeClass::kSmall;
  if (c._isPig || c._isWani || c._isDeer || c._isGoat || c._isLeopard || c._isSheep || c._isTiger ||
      c._isInosisi || c._isWolf)
    return SizeClass::kMiddle;
  if (c._isBear || c._isPanda || c._isBuffalo || c._isCattle || c._isHorse || c._isZebra)
    return SizeClass::kLarge;
  if (c._isHipo || c._isRhino || c._isCamel || c._isElephant) return SizeClass::kVeryLarge;
  return SizeClass::kNone;
}

// The tables are static, so the returned reference, and the row pointers Find takes from it, stay
// valid while the program runs. kNone yields an empty table, in which Find finds nothing.
const std::vector<Row>& Table(SizeClass k) {
  static const std::vector<Row> none;
  switch (k) {
    case SizeClass::kVerySmall:
      return VerySmall();
    case SizeClass::kSmall:
      return Small();
    case SizeClass::kMiddle:
      return Middle();
    case SizeClass::kLarge:
      return Large();
    case SizeClass::kVeryLarge:
      return VeryLarge();
    case SizeClass::kNone:
      break;
  }
  return none;
}

// Returns the first row whose avatar flag, partner need and name all hold, so row order is part of
// the data. For an elephant avatar with type "bear" and no human passenger in the very large
// class, the passenger and hipo rows fall out and the elephant's row gives 1.2, -1.2 and the low
// camera.
const Row* Find(SizeClass k, std::string_view type, const Chara& player, PartnerKind partner) {
  for (const Row& row : Table(k)) {
    if (row.when && !(player.*row.when)) continue;
    if (!NeedHolds(row.need, partner) || !NameHolds(row, type)) continue;
    return &row;
  }
  return nullptr;
}

}  // namespace fusion_placement

namespace {

constexpr float kCameraMoveSec = 0.4f;

// Applies the first matching row: model height, partner height, then the camera's 0.4 s move.
void Place(fusion_placement::SizeClass k, const std::string& type, fusion_placement::PartnerKind partner) {
  if (!Player::_this) return;
  const Player& player = *Player::_this;
  // Starting from the defaults means that a row without camera values, or no row at all, sends the
  // camera back to its usual place after an earlier fusion.
  engine::Vec3 pos = Player::_cameraPos_defo, rot = Player::_cameraRot_defo;
  if (const auto* row = fusion_placement::Find(k, type, player, partner)) {
    // Sets the whole local position, so x and z become 0 along with the new height. It takes
    // effect at once, unlike the camera's move.
    if (row->model && Player::_fbx) Player::_fbx->set_local_position({0, row->model->Of(player._kataY), 0});
    if (row->partner && Player::_getItem)
      Player::_getItem->set_local_position({0, row->partner->Of(player._kataY), 0});
    if (row->cameraPos) pos = *row->cameraPos;
    if (row->cameraRot) rot = *row->cameraRot;
  }
  if (!Com::_camera) return;
  auto cam = Com::_camera->object();
  // A vector of exactly zero stands for no target and starts no move, so a row can't send the
  // camera to the zero position or rotation.
  if (pos != engine::Vec3(0)) engine::MoveLocal(cam, pos, kCameraMoveSec);
  if (rot != engine::Vec3(0)) engine::RotateLocal(cam, rot, kCameraMoveSec);
}

}  // namespace

void Player::InitGattaiVerySmallChara(const std::string& type) {
  // The very small table has no partner conditions, so an empty kind is enough.
  Place(fusion_placement::SizeClass::kVerySmall, type, {});
}

void Player::InitGattaiSmallChara(const std::string& type, engine::Ref<NPC> npc) {
  fusion_placement::PartnerKind kind;
  kind.isCharacter = bool(npc);
  // Checks npc first, since a fusion without an NPC passes null. A tucano with a human NPC gets
  // 0.768 and -0.762 for any type; with another NPC the type name decides.
  kind.isHumanCharacter = npc && npc->_isHuman;
  Place(fusion_placement::SizeClass::kSmall, type, kind);
}

void Player::InitGattaiMiddleChara(const std::string& type) {
  Place(fusion_placement::SizeClass::kMiddle, type, {});
}

void Player::InitGattaiLargeChara(const std::string& type, bool isHuman) {
  fusion_placement::PartnerKind kind;
  // This flag alone is set because the large table tests no other need. For "bear" a human
  // passenger gives model 0 and partner 0.4, otherwise 0.768 and -0.762 apply.
  kind.isHumanPassenger = isHuman;
  Place(fusion_placement::SizeClass::kLarge, type, kind);
}

void Player::InitGattaiVeryLargeChara(const std::string& type, bool isHuman) {
  fusion_placement::PartnerKind kind;
  // An elephant avatar with a human passenger keeps its model height, puts the partner at 1.69 and
  // moves the camera to (0, 0.73, -3.5).
  kind.isHumanPassenger = isHuman;
  Place(fusion_placement::SizeClass::kVeryLarge, type, kind);
}
