/*
 * Holds the table of 29 animal kinds as plain data and answers two questions about it: which row
 * has a given name, and what that row's clip for a motion is called. A row pairs the bone chain
 * and wing placement of the game's look-ups with the proportions, colours and marks of the body.
 * The table is built on the first call of Kinds() and stays constant afterwards, so pointers into
 * it keep their meaning. FindKind scans that same table, while ClipName works from the row it is
 * handed. Adding an animal therefore means one more push_back in MakeKinds, with suffix overrides
 * where its clip names depart from the defaults.
 */
#include "tools/bake/animals/kinds.h"

namespace bake::animals {

namespace {

// Colours are 24-bit with red in the top byte, so kCream below is red 255, green 250, blue 240.
// Changing this constant recolours five kinds at once: panda, racoon, cattle, zebra and tiger.
constexpr uint32_t kInk = 0x464258;  // the look's soft "black"
constexpr uint32_t kCream = 0xfffaf0;
// Shared by the socks of cattle and deer_male; the other kinds with a sock_colour bring their own
// value or use one of the two colours above.
constexpr uint32_t kHoof = 0x54383a;

// Chains of the game's wing look-ups; several kinds share one.
const char* const kCowChain =
    "Cow_MAINSHJnt/Cow_ROOTSHJnt/Cow_Spine_01SHJnt/Cow_Spine_02SHJnt/Cow_Spine_03SHJnt";
// Goat and sheep share this chain. A chain is one path of bone names from parent to child, joined
// by slashes, and adjacent literals merge into a single string, so a slash lost at a line break
// would fuse two bone names.
const char* const kGoatChain =
    "Goat_MAINSHJnt/Goat_ROOTSHJnt/Goat_Spine_01SHJnt/Goat_Spine_02SHJnt/Goat_Spine_03SHJnt";
const char* const kHorseChain = "Root_M/RootPart1_M/RootPart2_M/Spine1_M/Spine1Part1_M";
// One bone shorter than kHorseChain, which has RootPart2_M between RootPart1_M and Spine1_M. The
// two can't stand in for each other. Leopard, tiger and indian_elephant use this one.
const char* const kCatChain = "Root_M/RootPart1_M/Spine1_M/Spine1Part1_M";
const char* const kCgChain = "CG/Pelvis/Spine/Spine1/Spine2";
// The wing offsets the game uses most (degrees).
const vec3 kSideWings(-165.115f, 46.27399f, 6.835999f);
// Nine rows copy this angle triple and ten copy kSideWings, so an edit here turns the wings of all
// of them. To adjust one animal, write its own triple in its row. MakeKinds reads both constants,
// so they have to be initialised before Kinds() is first called.
const vec3 kBackWings(-44.51f, -59.885f, 78.60001f);

// Designated initialisers must follow the order in which kinds.h declares the members, which is
// why .marks comes before .beak, .ridge and .hops, and .damage, .dead and .run come after .body. A
// member left out takes its default from kinds.h, so changing a default there silently changes the
// rows that don't mention it. The quadrupeds, for example, never name a plan and all rely on the
// default one. Kind and its body must also stay aggregates: giving either a constructor would stop
// this table from compiling.
std::vector<Kind> MakeKinds() {
  // One kind a paragraph, read as a table; the formatter would give every value a line of its own.
  // clang-format off
  std::vector<Kind> k;
  // ---- Quadrupeds
  k.push_back({.name = "panda", .clip_key = "panda", .icon = "IconPanda", .back = 1.2f, .width = 0.8f, .length = 1.8f,
      .chain = kCgChain, .wing_position = {-0.3f, -0.1f, 0.06f}, .wing_euler = kSideWings, .wing_scale = 0.5f,
      .body = {.length = 0.42f, .chest = 0.27f, .rump = 0.29f, .leg = 0.26f, .leg_top = 0.12f, .leg_low = 0.095f,
        .neck = 0.17f, .neck_degrees = 38, .neck_radius = 0.19f, .head = {0.275f, 0.235f, 0.235f}, .muzzle = 0.07f,
        .muzzle_radius = 0.085f, .nose = 0.03f, .ear = {0.078f, 0.078f, 0.04f}, .ear_degrees = 42, .tail = 0.08f,
        .tail_radius = 0.06f, .tail_tip = 0.055f, .tail_degrees = 10, .fur = kCream, .legs = kInk, .ear_colour = kInk,
        .ear_inner = 0x6a6080, .sock_colour = kInk, .eye = 12.5f, .eye_ring = true, .marks = {{true,
        {0.46f, -0.02f, 0.72f}, {0.235f, 0.31f, 0.4f}, kInk, 28}, {false, {0, -0.1f, 1.45f},
        {2.2f, 2.2f, 1.1f}, kInk}}}, .damage = "_damaged", .dead = "_death"});
  // The wing angles look like kBackWings but x is -44.478 here against -44.51 there, so the
  // constant would not give the same placement. No wing_scale is given, so the default from
  // kinds.h applies, as it does for wolf, pig and several others further down.
  k.push_back({.name = "bear", .clip_key = "bear", .icon = "IconBear", .back = 1.22f, .width = 0.8f, .length = 2.0f,
      .chain = "Bear_MAINSHJnt/Bear_ROOTSHJnt/Bear_Spine_01SHJnt/Bear_Spine_02SHJnt/Bear_Spine_03SHJnt",
      .wing_position = {-0.65f, -0.056f, -0.37f}, .wing_euler = {-44.478f, -59.885f, 78.6f},
      .body = {.length = 0.55f, .chest = 0.3f, .rump = 0.29f, .leg = 0.32f, .leg_top = 0.12f, .leg_low = 0.1f,
        .neck = 0.18f, .neck_degrees = 22, .neck_radius = 0.2f, .head = {0.24f, 0.21f, 0.22f}, .muzzle = 0.13f,
        .muzzle_radius = 0.095f, .nose = 0.035f, .ear = {0.07f, 0.07f, 0.035f}, .ear_degrees = 40, .tail = 0.06f,
        .tail_radius = 0.05f, .tail_tip = 0.045f, .tail_degrees = 10, .fur = 0xa06c48, .legs = 0x845838,
        .ear_inner = 0xd0a080, .muzzle_colour = 0xe4c29a, .eye = 12}});
  // Wolf, wild_boar, goat, sheep and crocodile have the same wing_position and wing_euler, though
  // their chains differ, so the offset is applied to different bones. The legs repeat the fur
  // colour 0x8c96b0 as a separate value; a new coat colour has to be entered in both places.
  k.push_back({.name = "wolf", .clip_key = "wolf", .icon = "IconWolf", .back = 0.8f, .width = 0.35f, .length = 1.4f,
      .chain = "Wolf_MAINSHJnt/Wolf_ROOTSHJnt/Wolf_Spine_01SHJnt/Wolf_Spine_02SHJnt/Wolf_Spine_03SHJnt",
      .wing_position = {-0.28f, -0.086f, -0.1f}, .wing_euler = kBackWings,
      .body = {.length = 0.42f, .chest = 0.16f, .rump = 0.14f, .leg = 0.38f, .leg_top = 0.065f, .leg_low = 0.038f,
        .neck = 0.16f, .neck_degrees = 42, .neck_radius = 0.095f, .head = {0.15f, 0.13f, 0.135f}, .muzzle = 0.13f,
        .muzzle_radius = 0.042f, .nose = 0.02f, .ear = {0.05f, 0.075f, 0.02f}, .ear_degrees = 24, .ear_point = 1.3f,
        .tail = 0.45f, .tail_radius = 0.075f, .tail_tip = 0.02f, .tail_degrees = -35, .cheek = 0.1f, .fur = 0x8c96b0,
        .legs = 0x8c96b0, .ear_colour = 0x6c7494, .ear_inner = 0xe8e8f4, .tail_colour = 0x5a6080, .eye = 15,
        .marks = {{true, {0.5f, -0.72f, 0.6f}, {1.05f, 0.52f, 1.3f}, 0xf0f2fa, 12}, {true, {0, -1.35f, 0.3f},
        {0.45f, 0.8f, 0.8f}, 0xf0f2fa}, {false, {0, -0.6f, 0.9f}, {0.6f, 0.5f, 1.1f}, 0xe8ecf6}}}});
  // Shares its chain with the panda but not its placement: x is -0.11 against -0.3, and the scale
  // 0.28 against 0.5. The spelling of the name matters, because it is both what FindKind compares
  // and, as clip_key, the start of every clip name, such as "racoon_walk".
  k.push_back({.name = "racoon", .clip_key = "racoon", .icon = "IconRacoon", .back = 0.4f, .width = 0.3f,
      .length = 0.7f, .chain = kCgChain, .wing_position = {-0.11f, -0.1f, 0.06f}, .wing_euler = kSideWings, .wing_scale = 0.28f,
      .body = {.length = 0.24f, .chest = 0.14f, .rump = 0.15f, .leg = 0.13f, .leg_top = 0.05f, .leg_low = 0.035f,
        .neck = 0.08f, .neck_degrees = 35, .neck_radius = 0.09f, .head = {0.14f, 0.12f, 0.12f}, .muzzle = 0.06f,
        .muzzle_radius = 0.03f, .nose = 0.016f, .ear = {0.045f, 0.05f, 0.02f}, .ear_degrees = 40, .ear_point = 0.4f,
        .tail = 0.34f, .tail_radius = 0.065f, .tail_tip = 0.035f, .tail_degrees = 5, .cheek = 0.15f, .fur = 0x9e9ab0,
        .legs = 0x5a5670, .ear_inner = 0xfff0e8, .muzzle_colour = 0xfff6ee, .tail_colour = kInk, .eye = 14,
        .eye_ring = true, .marks = {{true, {0.42f, 0.02f, 0.62f}, {0.42f, 0.24f, 0.5f}, kInk, 12}, {true,
        {0, 0.45f, 0.8f}, {0.12f, 0.3f, 0.4f}, kInk}, {false, {0, 0.6f, -2.6f}, {1, 1, 0.22f}, kInk}, {false,
        {0, 0.7f, -3.4f}, {1, 1, 0.22f}, kInk}}}});
  // Angles may lie outside -180 to 180 and are kept as they are. The x of 196.435 is the same turn
  // about its axis as -163.565, which is 196.435 minus 360. Horse, zebra and chicken have such
  // values too.
  k.push_back({.name = "pig", .clip_key = "pig", .icon = "IconPig", .back = 0.65f, .width = 0.5f, .length = 1.3f,
      .chain = "Root_M/Spine1_M/Spine2_M/Spine3_M", .wing_position = {-0.28f, -0.08f, 0.06f},
      .wing_euler = {196.435f, 44.98f, 8.359985f},
      .body = {.length = 0.45f, .chest = 0.26f, .rump = 0.27f, .leg = 0.17f, .leg_top = 0.07f, .leg_low = 0.055f,
        .neck = 0.06f, .neck_degrees = 15, .neck_radius = 0.2f, .head = {0.2f, 0.18f, 0.19f}, .muzzle = 0.09f,
        .muzzle_radius = 0.085f, .nose = -1, .ear = {0.075f, 0.085f, 0.025f}, .ear_degrees = 50, .ear_point = 0.5f,
        .tail = 0.09f, .tail_radius = 0.02f, .tail_tip = 0.015f, .tail_degrees = 45, .fur = 0xffbcc4,
        .ear_colour = 0xffa8b4, .ear_inner = 0xff92a4, .muzzle_colour = 0xff9cac, .sock_colour = 0xc87a84,
        .sock = 0.035f, .eye = 12}});
  // The name and clip_key differ here: FindKind answers to "wild_boar", while the clips start with
  // "wildboar", as in "wildboar_attack". The two literals of the chain merge into one path, and
  // the slash at the end of the first is what separates the last two bones. Setting pattern_colour
  // doesn't choose a pattern; that member stays at its default here, as it does for horse and
  // crocodile.
  k.push_back({.name = "wild_boar", .clip_key = "wildboar", .icon = "IconInosisi", .back = 0.85f, .width = 0.5f,
      .length = 1.4f,
      .chain = "WildBoar_MAINSHJnt/WildBoar_ROOTSHJnt/WildBoar_Spine_01SHJnt/WildBoar_Spine_02SHJnt/" "WildBoar_Spine_03SHJnt",
      .wing_position = {-0.28f, -0.086f, -0.1f}, .wing_euler = kBackWings,
      .body = {.length = 0.48f, .chest = 0.26f, .rump = 0.21f, .leg = 0.25f, .leg_top = 0.08f, .leg_low = 0.045f,
        .neck = 0.1f, .neck_degrees = 8, .neck_radius = 0.22f, .head = {0.18f, 0.18f, 0.21f}, .muzzle = 0.19f,
        .muzzle_radius = 0.07f, .nose = -1, .ear = {0.05f, 0.07f, 0.02f}, .ear_degrees = 35, .ear_point = 1,
        .tail = 0.12f, .tail_radius = 0.015f, .tail_tip = 0.012f, .tail_degrees = -60, .tusk = 0.13f, .fur = 0x7a5a46,
        .legs = 0x543c32, .ear_colour = 0x5e4434, .ear_inner = 0x9a7a68, .muzzle_colour = 0xd0a898,
        .sock_colour = 0x3e2e2a, .pattern_colour = 0x3e2e2a, .sock = 0.05f, .eye = 12, .ridge = true}});
  // Two members called length appear in each row: the outer one, 2.2 here, belongs to the kind,
  // and the one inside .body, 0.7 here, to the body's proportions. They are separate numbers, and
  // nothing in this table derives one from the other, so changing one leaves the other as it was.
  k.push_back({.name = "cattle", .clip_key = "cattle", .icon = "IconCow", .back = 1.33f, .width = 0.75f,
      .length = 2.2f, .chain = kCowChain, .wing_position = {-0.53f, -0.086f, -0.16f}, .wing_euler = kBackWings, .wing_scale = 0.489f,
      .body = {.length = 0.7f, .chest = 0.3f, .rump = 0.3f, .leg = 0.55f, .leg_top = 0.1f, .leg_low = 0.06f,
        .neck = 0.2f, .neck_degrees = 22, .neck_radius = 0.18f, .head = {0.2f, 0.2f, 0.23f}, .muzzle = 0.15f,
        .muzzle_radius = 0.12f, .nose = -1, .ear = {0.09f, 0.05f, 0.025f}, .ear_degrees = 95, .ear_point = 0.3f,
        .tail = 0.6f, .tail_radius = 0.02f, .tail_tip = 0.045f, .tail_degrees = -80, .horns = Horns::kStraight,
        .horn = 0.1f, .fur = kCream, .ear_inner = 0xffc0c8, .muzzle_colour = 0xffc4cc, .tail_colour = kInk,
        .sock_colour = kHoof, .pattern_colour = kInk, .sock = 0.06f, .pattern = Pattern::kSpots, .pattern_size = 0.3f,
        .pattern_edge = 0.2f, .eye = 13}});
  // The wing data matches the cattle row exactly: same chain, position, angles and scale, and also
  // the same back and length, with just the width going from 0.75 to 0.8. A correction to one
  // animal's wing placement probably belongs in both rows, since the position and scale are
  // written out twice.
  k.push_back({.name = "cape_buffalo", .clip_key = "cape_buffalo", .icon = "IconBuffalo", .back = 1.33f,
      .width = 0.8f, .length = 2.2f, .chain = kCowChain, .wing_position = {-0.53f, -0.086f, -0.16f},
      .wing_euler = kBackWings, .wing_scale = 0.489f,
      .body = {.length = 0.7f, .chest = 0.34f, .rump = 0.3f, .leg = 0.5f, .leg_top = 0.11f, .leg_low = 0.065f,
        .neck = 0.16f, .neck_degrees = 12, .neck_radius = 0.22f, .head = {0.21f, 0.21f, 0.23f}, .muzzle = 0.14f,
        .muzzle_radius = 0.11f, .nose = -1, .ear = {0.09f, 0.05f, 0.025f}, .ear_degrees = 100, .ear_point = 0.3f,
        .tail = 0.55f, .tail_radius = 0.02f, .tail_tip = 0.035f, .tail_degrees = -80, .horns = Horns::kBuffalo,
        .horn = 0.3f, .fur = 0x5e5466, .legs = 0x4c4456, .ear_inner = 0x8a7a84, .muzzle_colour = 0x746a7c,
        .tail_colour = 0x3a3440, .sock_colour = 0x3a3440, .horn_colour = 0xc4bccc, .sock = 0.06f, .eye = 12}});
  // Horse and zebra share the chain, wing position, angles and scale, but apart from the chain
  // these are literals repeated in both rows. Change them together if the two animals should keep
  // matching wings.
  k.push_back({.name = "horse", .clip_key = "horse", .icon = "IconHourse", .back = 1.58f, .width = 0.6f,
      .length = 2.2f, .chain = kHorseChain, .wing_position = {-0.3f, -0.14f, 0.03f},
      .wing_euler = {-30.652f, -143.736f, 209.992f}, .wing_scale = 0.5f,
      .body = {.length = 0.72f, .chest = 0.27f, .rump = 0.28f, .leg = 0.75f, .leg_top = 0.09f, .leg_low = 0.045f,
        .neck = 0.55f, .neck_degrees = 58, .neck_radius = 0.12f, .head = {0.15f, 0.16f, 0.2f}, .muzzle = 0.24f,
        .muzzle_radius = 0.09f, .nose = -1, .ear = {0.035f, 0.07f, 0.02f}, .ear_degrees = 20, .ear_point = 1,
        .tail = 0.65f, .tail_radius = 0.06f, .tail_tip = 0.03f, .tail_degrees = -70, .mane = 0.06f, .fur = 0xbc7642,
        .ear_inner = 0xe8b090, .muzzle_colour = 0x8e5c40, .tail_colour = 0x5a3428, .sock_colour = kCream,
        .pattern_colour = 0x5a3428, .sock = 0.2f, .eye = 14, .marks = {{true, {0, 0.15f, 1.0f},
        {0.16f, 0.6f, 0.5f}, kCream}}}});
  // Slightly smaller than the horse in the body, with length 0.68 against 0.72 and leg 0.72
  // against 0.75, while back and width stay equal. Stripes need both .pattern and .pattern_size
  // from this row, and pattern_colour is its own 0x36324a rather than kInk, so editing kInk
  // changes the socks, tail and muzzle but not the stripes.
  k.push_back({.name = "zebra", .clip_key = "zebra", .icon = "IconZebura", .back = 1.58f, .width = 0.6f,
      .length = 2.1f, .chain = kHorseChain, .wing_position = {-0.3f, -0.14f, 0.03f},
      .wing_euler = {-30.652f, -143.736f, 209.992f}, .wing_scale = 0.5f,
      .body = {.length = 0.68f, .chest = 0.27f, .rump = 0.28f, .leg = 0.72f, .leg_top = 0.09f, .leg_low = 0.045f,
        .neck = 0.52f, .neck_degrees = 56, .neck_radius = 0.12f, .head = {0.15f, 0.16f, 0.2f}, .muzzle = 0.22f,
        .muzzle_radius = 0.09f, .nose = -1, .ear = {0.045f, 0.08f, 0.02f}, .ear_degrees = 25, .ear_point = 0.8f,
        .tail = 0.55f, .tail_radius = 0.025f, .tail_tip = 0.04f, .tail_degrees = -70, .mane = 0.06f, .fur = kCream,
        .ear_inner = 0xf0e0e0, .muzzle_colour = kInk, .tail_colour = kInk, .sock_colour = kInk,
        .pattern_colour = 0x36324a, .sock = 0.05f, .pattern = Pattern::kStripes, .pattern_size = 0.11f, .eye = 14}});
  // The second row whose name and clip_key differ: look it up as "deer_male", but expect clips
  // such as "deer_idle". Code that builds a clip name from .name instead of calling ClipName would
  // get this row and wild_boar wrong.
  k.push_back({.name = "deer_male", .clip_key = "deer", .icon = "IconDeer", .back = 0.75f, .width = 0.35f,
      .length = 1.3f,
      .chain = "Deer_MAINSHJnt/Deer_ROOTSHJnt/Deer_Spine_01SHJnt/Deer_Spine_02SHJnt/Deer_Spine_03SHJnt",
      .wing_position = {-0.4f, -0.086f, -0.24f}, .wing_euler = kBackWings,
      .body = {.length = 0.46f, .chest = 0.16f, .rump = 0.16f, .leg = 0.48f, .leg_top = 0.06f, .leg_low = 0.028f,
        .neck = 0.28f, .neck_degrees = 62, .neck_radius = 0.07f, .head = {0.11f, 0.105f, 0.125f}, .muzzle = 0.11f,
        .muzzle_radius = 0.045f, .nose = 0.02f, .ear = {0.04f, 0.07f, 0.015f}, .ear_degrees = 62, .ear_point = 0.6f,
        .tail = 0.08f, .tail_radius = 0.03f, .tail_tip = 0.02f, .tail_degrees = 30, .horns = Horns::kAntlers,
        .horn = 0.26f, .fur = 0xcc8a4c, .ear_inner = 0xf8d8c0, .tail_colour = kCream, .sock_colour = kHoof,
        .pattern_colour = 0xfff0dc, .horn_colour = 0xe8d4ac, .sock = 0.04f, .pattern = Pattern::kSpots,
        .pattern_size = 0.08f, .pattern_edge = 0.38f, .eye = 15, .marks = {{false, {0, -0.85f, 0},
        {0.8f, 0.35f, 1.8f}, 0xf8e8d0}}}});
  k.push_back({.name = "goat", .clip_key = "goat", .icon = "IconYagi", .back = 0.75f, .width = 0.35f, .length = 1.1f,
      .chain = kGoatChain, .wing_position = {-0.28f, -0.086f, -0.1f}, .wing_euler = kBackWings,
      .body = {.length = 0.38f, .chest = 0.17f, .rump = 0.16f, .leg = 0.36f, .leg_top = 0.06f, .leg_low = 0.03f,
        .neck = 0.2f, .neck_degrees = 52, .neck_radius = 0.08f, .head = {0.11f, 0.11f, 0.13f}, .muzzle = 0.1f,
        .muzzle_radius = 0.05f, .nose = -1, .ear = {0.03f, 0.065f, 0.015f}, .ear_degrees = 100, .ear_point = 0.6f,
        .tail = 0.1f, .tail_radius = 0.025f, .tail_tip = 0.02f, .tail_degrees = 55, .horns = Horns::kSwept,
        .horn = 0.16f, .beard = 0.1f, .fur = 0xf4eee4, .ear_inner = 0xffc8c8, .sock_colour = 0x8a7a70,
        .horn_colour = 0xb8a890, .sock = 0.04f, .eye = 14}});
  // The colour 0x5a5468 stands in three places, the legs, the ears and the mark, and all three
  // need the same edit to stay one shade. Unlike the goat, whose chain and wing placement it
  // shares, this row sets .wool and leaves the horns at their default.
  k.push_back({.name = "sheep", .clip_key = "sheep", .icon = "IconHituzi", .back = 0.75f, .width = 0.5f,
      .length = 1.1f, .chain = kGoatChain, .wing_position = {-0.28f, -0.086f, -0.1f}, .wing_euler = kBackWings,
      .body = {.length = 0.36f, .chest = 0.21f, .rump = 0.21f, .leg = 0.3f, .leg_top = 0.05f, .leg_low = 0.03f,
        .neck = 0.1f, .neck_degrees = 38, .neck_radius = 0.11f, .head = {0.11f, 0.11f, 0.13f}, .muzzle = 0.08f,
        .muzzle_radius = 0.05f, .nose = -1, .ear = {0.03f, 0.065f, 0.015f}, .ear_degrees = 100, .ear_point = 0.3f,
        .tail = 0.08f, .tail_radius = 0.04f, .tail_tip = 0.03f, .tail_degrees = -60, .wool = 0.1f, .fur = 0xfff8ec,
        .legs = 0x5a5468, .ear_colour = 0x5a5468, .ear_inner = 0xd8a0a8, .sock_colour = 0x3e3a4c, .sock = 0.04f,
        .eye = 13, .marks = {{true, {0, -0.25f, 0.55f}, {1.15f, 1.1f, 1.7f}, 0x5a5468}}}});
  // The bone names say Horse, yet they are not those of kHorseChain. A chain is chosen by the
  // bones it has to match, not by the animal's name, so don't swap in the horse's constant. This
  // is the one row that sets .hump.
  k.push_back({.name = "camel", .clip_key = "camel", .icon = "IconCamel", .back = 1.66f, .width = 0.7f,
      .length = 2.4f, .chain = "HorsePelvis/HorseSpine1/HorseSpine2/HorseSpine3",
      .wing_position = {-0.11f, -0.1f, 0.06f}, .wing_euler = kSideWings, .wing_scale = 0.3f, .wing_fit = 1.4f,
      .body = {.length = 0.72f, .chest = 0.26f, .rump = 0.25f, .leg = 0.85f, .leg_top = 0.09f, .leg_low = 0.05f,
        .neck = 0.6f, .neck_degrees = 38, .neck_radius = 0.1f, .head = {0.13f, 0.13f, 0.16f}, .muzzle = 0.16f,
        .muzzle_radius = 0.08f, .nose = -1, .ear = {0.03f, 0.04f, 0.015f}, .ear_degrees = 60, .tail = 0.4f,
        .tail_radius = 0.02f, .tail_tip = 0.03f, .tail_degrees = -75, .hump = 0.27f, .fur = 0xdcac6c,
        .ear_inner = 0xf0c898, .muzzle_colour = 0xecc898, .tail_colour = 0x8a6038, .eye = 14}});
  // The one kind with no icon, chain or wing values, so all of these keep their defaults from
  // kinds.h. Code that walks Kinds() must cope with such a row. The horn_colour repeats the fur's
  // 0xffd982, so a new coat colour needs both changed.
  k.push_back({.name = "giraffe", .clip_key = "giraffe", .back = 2.0f, .width = 0.7f, .length = 2.2f,
      .body = {.length = 0.55f, .chest = 0.28f, .rump = 0.25f, .leg = 1.0f, .leg_top = 0.1f, .leg_low = 0.052f,
        .neck = 1.1f, .neck_degrees = 72, .neck_radius = 0.09f, .head = {0.2f, 0.19f, 0.205f}, .muzzle = 0.14f,
        .muzzle_radius = 0.12f, .nose = -1, .ear = {0.05f, 0.1f, 0.025f}, .ear_degrees = 72, .ear_point = 0.9f,
        .tail = 0.55f, .tail_radius = 0.02f, .tail_tip = 0.04f, .tail_degrees = -68, .horns = Horns::kOssicones,
        .horn = 0.17f, .mane = 0.05f, .fur = 0xffd982, .ear_inner = 0xf5a890, .muzzle_colour = 0xfff0d2,
        .tail_colour = 0x7a4a34, .sock_colour = 0x7a4a34, .pattern_colour = 0xcf7f3e, .horn_colour = 0xffd982,
        .sock = 0.09f, .pattern = Pattern::kSpots, .pattern_size = 0.19f, .eye = 18}});
  // The nose is written as 0 on purpose of being explicit: leaving it out would bring in the
  // default from kinds.h, and other rows use -1, which is a different value again. Keep the three
  // cases apart when editing.
  k.push_back({.name = "indian_elephant", .clip_key = "indian_elephant", .icon = "IconElephant", .back = 2.3f,
      .width = 1.5f, .length = 3.4f, .chain = kCatChain, .wing_position = {-0.6f, -0.55f, 0.06f},
      .wing_euler = kSideWings, .wing_scale = 0.482f, .wing_fit = 1.5f,
      .body = {.length = 0.8f, .chest = 0.5f, .rump = 0.48f, .leg = 0.7f, .leg_top = 0.17f, .leg_low = 0.15f,
        .neck = 0.12f, .neck_degrees = 20, .neck_radius = 0.38f, .head = {0.38f, 0.38f, 0.36f}, .muzzle = 0.1f,
        .muzzle_radius = 0.14f, .nose = 0, .ear = {0.3f, 0.34f, 0.045f}, .ear_degrees = 75, .tail = 0.45f,
        .tail_radius = 0.03f, .tail_tip = 0.04f, .tail_degrees = -75, .trunk = 0.75f, .tusk = 0.32f, .fur = 0x9ea0b6,
        .ear_colour = 0x9098b0, .ear_inner = 0xe4b0bc, .tail_colour = 0x6a6c80, .sock_colour = 0xfff0e0,
        .sock = 0.035f, .eye = 10}});
  k.push_back({.name = "rhinoceros", .clip_key = "rhinoceros", .icon = "IconRhino", .back = 1.55f, .width = 1.0f,
      .length = 2.8f, .chain = "Root_M/Spine1_M/Chest_M", .wing_position = {-0.11f, -0.29f, 0.06f},
      .wing_euler = kSideWings, .wing_fit = 1.35f,
      .body = {.length = 0.72f, .chest = 0.4f, .rump = 0.4f, .leg = 0.45f, .leg_top = 0.15f, .leg_low = 0.12f,
        .neck = 0.12f, .neck_degrees = 8, .neck_radius = 0.3f, .head = {0.24f, 0.22f, 0.3f}, .muzzle = 0.2f,
        .muzzle_radius = 0.14f, .nose = -1, .ear = {0.05f, 0.09f, 0.025f}, .ear_degrees = 25, .ear_point = 1,
        .tail = 0.3f, .tail_radius = 0.02f, .tail_tip = 0.03f, .tail_degrees = -80, .horns = Horns::kNose,
        .horn = 0.32f, .fur = 0xaaa6bc, .legs = 0xa0a0b4, .ear_inner = 0xe0c0c8, .tail_colour = 0x6a687a,
        .sock_colour = 0x7a788a, .horn_colour = 0xece4d4, .sock = 0.05f, .eye = 10}});
  // Has its own wing position and angles rather than a shared triple. The bone names contain dots,
  // as in "Spine.1", so the slash is the separator in a chain and a dot is part of a name.
  k.push_back({.name = "hipo", .clip_key = "hipo", .icon = "IconHipo", .back = 1.5f, .width = 1.2f, .length = 3.0f,
      .chain = "Root/Pelvis/Spine.1/Spine.2/Spine.3", .wing_position = {0.07f, 0.32f, -0.04f},
      .wing_euler = {-139.2f, 68.88f, 109.9f}, .wing_fit = 1.5f,
      .body = {.length = 0.85f, .chest = 0.5f, .rump = 0.5f, .leg = 0.32f, .leg_top = 0.18f, .leg_low = 0.15f,
        .neck = 0.1f, .neck_degrees = 5, .neck_radius = 0.4f, .head = {0.34f, 0.3f, 0.36f}, .muzzle = 0.16f,
        .muzzle_radius = 0.24f, .nose = -1, .ear = {0.06f, 0.07f, 0.03f}, .ear_degrees = 30, .tail = 0.15f,
        .tail_radius = 0.04f, .tail_tip = 0.03f, .tail_degrees = -50, .tusk = 0.06f, .fur = 0xa890b8,
        .ear_inner = 0xf0a8b8, .muzzle_colour = 0xdcb0cc, .eye = 11, .eye_height = 0.5f}});
  k.push_back({.name = "leopard", .clip_key = "leopard", .icon = "IconLeopard", .back = 0.9f, .width = 0.4f,
      .length = 1.6f, .chain = kCatChain, .wing_position = {-0.11f, -0.1f, 0.06f}, .wing_euler = kSideWings,
      .body = {.length = 0.5f, .chest = 0.16f, .rump = 0.15f, .leg = 0.42f, .leg_top = 0.07f, .leg_low = 0.04f,
        .neck = 0.15f, .neck_degrees = 35, .neck_radius = 0.09f, .head = {0.13f, 0.12f, 0.13f}, .muzzle = 0.04f,
        .muzzle_radius = 0.06f, .nose = 0.02f, .ear = {0.04f, 0.04f, 0.015f}, .ear_degrees = 45, .tail = 0.65f,
        .tail_radius = 0.04f, .tail_tip = 0.035f, .tail_degrees = -20, .cheek = 0.05f, .fur = 0xf2ba52,
        .ear_inner = 0xfff0d8, .muzzle_colour = 0xfff6e8, .pattern_colour = 0x5a3a2a, .pattern = Pattern::kSpots,
        .pattern_size = 0.075f, .pattern_edge = 0.24f, .eye = 14, .marks = {{false, {0, -0.85f, 0},
        {0.8f, 0.35f, 1.8f}, 0xfff2dc}}}});
  // Uses the leopard's chain, wing position and angles, with a wider and longer body. The marks
  // are a list of any length, and the last number of an entry may be left out, as in both entries
  // here, in which case its default applies.
  k.push_back({.name = "tiger", .clip_key = "tiger", .icon = "IconTiger", .back = 1.05f, .width = 0.55f,
      .length = 2.0f, .chain = kCatChain, .wing_position = {-0.11f, -0.1f, 0.06f}, .wing_euler = kSideWings,
      .body = {.length = 0.6f, .chest = 0.22f, .rump = 0.2f, .leg = 0.46f, .leg_top = 0.09f, .leg_low = 0.055f,
        .neck = 0.17f, .neck_degrees = 30, .neck_radius = 0.13f, .head = {0.18f, 0.16f, 0.17f}, .muzzle = 0.05f,
        .muzzle_radius = 0.08f, .nose = 0.025f, .ear = {0.05f, 0.05f, 0.02f}, .ear_degrees = 45, .tail = 0.75f,
        .tail_radius = 0.05f, .tail_tip = 0.045f, .tail_degrees = -25, .cheek = 0.12f, .fur = 0xf5922e,
        .ear_colour = kInk, .ear_inner = 0xfff0e0, .muzzle_colour = kCream, .tail_colour = kInk,
        .pattern_colour = 0x3a3042, .nose_colour = 0xe87878, .pattern = Pattern::kStripes, .pattern_size = 0.13f,
        .eye = 13, .marks = {{false, {0, -0.9f, 0}, {0.85f, 0.35f, 1.9f}, kCream}, {true, {0.5f, -0.45f, 0.55f},
        {0.6f, 0.42f, 0.7f}, kCream}}}});
  // The one row that sets .hops. It also carries its own wing_scale of 0.364 and wing_fit of 0.55,
  // where the large camel, elephant, rhinoceros and hipo have a wing_fit above 1.
  k.push_back({.name = "rabbit", .clip_key = "rabbit", .icon = "IconRabbit", .back = 0.35f, .width = 0.22f,
      .length = 0.45f,
      .chain = "WildRabbit_MAINSHJnt/WildRabbit_ROOTSHJnt/WildRabbit_Spine_01SHJnt/WildRabbit_Spine_02SHJnt/" "WildRabbit_Spine_03SHJnt",
      .wing_position = {-0.09f, -0.06f, -0.056f}, .wing_euler = kBackWings, .wing_scale = 0.364f, .wing_fit = 0.55f,
      .body = {.length = 0.1f, .chest = 0.09f, .rump = 0.12f, .leg = 0.05f, .leg_top = 0.045f, .leg_low = 0.03f,
        .neck = 0.04f, .neck_degrees = 55, .neck_radius = 0.065f, .head = {0.085f, 0.08f, 0.085f}, .muzzle = 0.03f,
        .muzzle_radius = 0.035f, .nose = 0.012f, .ear = {0.03f, 0.12f, 0.015f}, .ear_degrees = 12, .tail = 0.04f,
        .tail_radius = 0.04f, .tail_tip = 0.035f, .tail_degrees = 40, .fur = 0xfff6ee, .ear_inner = 0xffb8c8,
        .nose_colour = 0xff8aa0, .eye = 16, .hops = true}});
  // ---- Birds
  k.push_back({.name = "chicken", .clip_key = "chicken", .icon = "IconNiwatori", .back = 0.35f, .width = 0.25f,
      .length = 0.4f,
      .chain = "Chicken_MAINSHJnt/Chicken_ROOTSHJnt/Chicken_Chest_01_01SHJnt/Chicken_Chest_01_02SHJnt/" "Chicken_Chest_01_03SHJnt",
      .wing_position = {0.069f, 0.105f, -0.051f}, .wing_euler = {-225.858f, 174.274f, -107.618f}, .wing_scale = 0.323f, .wing_fit = 0.5f,
      .body = {.plan = Plan::kBird, .length = 0.3f, .chest = 0.12f, .rump = 0.12f, .leg = 0.12f, .leg_low = 0.012f,
        .neck = 0.08f, .neck_degrees = 72, .neck_radius = 0.05f, .head = {0.07f, 0.075f, 0.075f}, .tail = 0.15f,
        .tail_radius = 0.08f, .tail_degrees = 55, .fur = kCream, .eye = 13, .beak = 0.045f, .beak_radius = 0.02f,
        .beak_colour = 0xf8b830, .comb = 0xf04848, .wing_colour = 0xf4efe6, .foot_colour = 0xf8b830}});
  // The neck is given as 0, a length the bird plan therefore has to accept, while neck_radius is
  // still 0.04. From the chicken on, each row names its plan, because the default is the one the
  // quadrupeds use.
  k.push_back({.name = "chick", .clip_key = "chick", .icon = "IconHiyoko", .back = 0.2f, .width = 0.16f,
      .length = 0.2f, .chain = "AllosaurPelvis/AllosaurSpine1/AllosaurSpine2/AllosaurSpine3",
      .wing_position = {-0.026f, -0.007f, 0.025f}, .wing_euler = kSideWings, .wing_scale = 0.152f, .wing_fit = 0.45f,
      .body = {.plan = Plan::kBird, .length = 0.12f, .chest = 0.07f, .rump = 0.068f, .leg = 0.04f, .leg_low = 0.006f,
        .neck = 0, .neck_degrees = 80, .neck_radius = 0.04f, .head = {0.058f, 0.056f, 0.058f}, .tail = 0.03f,
        .tail_radius = 0.03f, .tail_degrees = 40, .fur = 0xffe060, .eye = 16, .beak = 0.02f, .beak_radius = 0.012f,
        .beak_colour = 0xf8a030, .wing_colour = 0xffd040, .foot_colour = 0xf8a030}});
  k.push_back({.name = "swan_goose", .clip_key = "swan_goose", .icon = "IconAhiru", .back = 0.35f, .width = 0.3f,
      .length = 0.6f, .chain = "Bone001/Bone002/Bone003/Bone004", .wing_position = {0.108f, -0.082f, -0.044f},
      .wing_euler = {-163.877f, -132.3f, 1.527985f}, .wing_scale = 0.23714f, .wing_fit = 0.6f,
      .body = {.plan = Plan::kBird, .length = 0.4f, .chest = 0.14f, .rump = 0.12f, .leg = 0.06f, .leg_low = 0.012f,
        .neck = 0.22f, .neck_degrees = 78, .neck_radius = 0.045f, .head = {0.065f, 0.065f, 0.075f}, .tail = 0.08f,
        .tail_radius = 0.08f, .tail_degrees = 30, .fur = kCream, .eye = 12, .beak = 0.08f, .beak_radius = 0.025f,
        .beak_colour = 0xf89830, .wing_colour = 0xf0ece4, .foot_colour = 0xf89830}});
  // Bone names may contain spaces, so a chain can be split at slashes only. The odd numbers belong
  // to the names and must stay as written. With .run set to "_fly", asking ClipName for kRun gives
  // "tucano_bird_fly"; the motion itself is still kRun.
  k.push_back({.name = "tucano_bird", .clip_key = "tucano_bird", .icon = "IconOohasi", .back = 0.25f, .width = 0.18f,
      .length = 0.5f,
      .chain = "English DragonPelvis/English DragonSpine1232/English DragonSpine24544/English DragonRibcage4343",
      .wing_position = {0.036f, -0.02f, 0.028f}, .wing_euler = {-153.9f, 38.7f, 18.69699f}, .wing_scale = 0.13f,
      .body = {.plan = Plan::kBird, .length = 0.24f, .chest = 0.08f, .rump = 0.09f, .leg = 0.05f, .leg_low = 0.008f,
        .neck = 0.03f, .neck_degrees = 60, .neck_radius = 0.05f, .head = {0.065f, 0.065f, 0.07f}, .tail = 0.18f,
        .tail_radius = 0.05f, .tail_degrees = -20, .fur = 0x3a3648, .eye = 14, .eye_ring = true, .marks = {{true,
        {0, -0.55f, 0.55f}, {0.9f, 0.55f, 0.7f}, 0xfff0b0}}, .beak = 0.2f, .beak_radius = 0.032f,
        .beak_colour = 0xf89020, .beak_tip = 0x302430, .wing_colour = 0x2e2a3a, .foot_colour = 0x6a8ad0},
        .run = "_fly"});
  // The only row that sets .wing_lift and .home_walk. The latter holds a Motion rather than a clip
  // suffix, so ClipName doesn't look at it: kWalk still yields "penguin_walk". The wing_colour
  // repeats the fur's 0x3e3a52 and has to be changed along with it.
  k.push_back({.name = "penguin", .clip_key = "penguin", .icon = "IconPenguin", .back = 0.88f, .width = 0.45f,
      .length = 0.45f, .chain = "AlienPelvis/AlienSpine1/AlienSpine2", .wing_position = {-0.115f, -0.042f, 0.033f},
      .wing_euler = {-138.641f, -6.94397f, 87.173f}, .wing_scale = 0.15f, .wing_lift = {0, 0.16f, 0},
      .body = {.plan = Plan::kPenguin, .length = 0.36f, .chest = 0.2f, .rump = 0.3f, .leg = 0.03f, .leg_low = 0.02f,
        .neck = 0.02f, .head = {0.14f, 0.14f, 0.14f}, .tail = 0.06f, .fur = 0x3e3a52, .eye = 14, .marks = {{false,
        {0, -0.35f, 0.9f}, {0.72f, 1.9f, 0.55f}, kCream}, {true, {0, -0.35f, 0.6f}, {0.75f, 0.62f, 0.6f}, kCream},
        {true, {0.78f, -0.1f, -0.05f}, {0.28f, 0.38f, 0.3f}, 0xf8c040}}, .beak = 0.06f, .beak_radius = 0.02f,
        .beak_colour = 0xf8a030, .wing_colour = 0x3e3a52, .foot_colour = 0xf8a030}, .home_walk = kRun});
  // ---- Shell and scales
  k.push_back({.name = "box_turtle", .clip_key = "box_turtle", .icon = "IconTurtle", .back = 0.3f, .width = 0.45f,
      .length = 0.65f,
      .chain = "English DragonPelvis/English DragonSpine55454/English DragonRibcage232143/" "English DragonSpine18998",
      .wing_position = {0.03f, 0, 0.02f}, .wing_euler = kSideWings, .wing_scale = 0.14f,
      .body = {.plan = Plan::kTurtle, .length = 0.5f, .chest = 0.2f, .rump = 0.14f, .leg = 0.06f, .leg_top = 0.04f,
        .leg_low = 0.035f, .neck = 0.08f, .neck_radius = 0.035f, .head = {0.055f, 0.05f, 0.065f}, .muzzle = 0.02f,
        .muzzle_radius = 0.03f, .tail = 0.05f, .tail_radius = 0.02f, .tail_tip = 0.005f, .fur = 0x8a6038,
        .legs = 0xb8a060, .pattern_colour = 0xe8b850, .pattern = Pattern::kScutes, .pattern_size = 0.09f, .eye = 14},
        .damage = "_hide"});
  k.push_back({.name = "crocodile", .clip_key = "crocodile", .icon = "IconWani", .back = 0.45f, .width = 0.7f,
      .length = 2.8f,
      .chain = "Crocodile_MAINSHJnt/Crocodile_ROOTSHJnt/Crocodile_Spine_01SHJnt/Crocodile_Spine_02SHJnt/" "Crocodile_Spine_03SHJnt",
      .wing_position = {-0.28f, -0.086f, -0.1f}, .wing_euler = kBackWings,
      .body = {.plan = Plan::kReptile, .length = 0.9f, .chest = 0.26f, .rump = 0.25f, .leg = 0.12f, .leg_top = 0.07f,
        .leg_low = 0.05f, .neck = 0.15f, .neck_radius = 0.17f, .head = {0.16f, 0.1f, 0.2f}, .muzzle = 0.55f,
        .muzzle_radius = 0.11f, .tail = 1.1f, .tail_radius = 0.12f, .tail_tip = 0.02f, .fur = 0x5e9c4e,
        .pattern_colour = 0x3e7a3a, .eye = 12, .marks = {{false, {0, -0.55f, 0}, {0.9f, 0.25f, 3}, 0xd8dca0}},
        .ridge = true, .teeth = true}});
  // No .ridge or .teeth here, unlike the crocodile, which shares the reptile plan, so both stay at
  // their defaults. This row adds spots instead, for which it sets a size of 0.05 and an edge of
  // 0.35.
  k.push_back({.name = "comodo_dragon", .clip_key = "comodo_dragon", .icon = "IconOotokage", .back = 0.4f,
      .width = 0.5f, .length = 2.0f, .chain = "LizardPelvis/LizardSpine13256/LizardSpine276764/LizardSpine345453",
      .wing_position = {-0.19f, -0.053f, 0.014f}, .wing_euler = kSideWings, .wing_scale = 0.172f,
      .body = {.plan = Plan::kReptile, .length = 0.6f, .chest = 0.19f, .rump = 0.18f, .leg = 0.15f, .leg_top = 0.06f,
        .leg_low = 0.045f, .neck = 0.2f, .neck_radius = 0.11f, .head = {0.11f, 0.08f, 0.15f}, .muzzle = 0.14f,
        .muzzle_radius = 0.08f, .tail = 0.9f, .tail_radius = 0.09f, .tail_tip = 0.015f, .fur = 0x9c8c6c,
        .pattern_colour = 0x746650, .pattern = Pattern::kSpots, .pattern_size = 0.05f, .pattern_edge = 0.35f,
        .eye = 12, .marks = {{false, {0, -0.6f, 0}, {0.9f, 0.25f, 3}, 0xcabe9c}}}});
  // clang-format on
  return k;
}

}  // namespace

const std::vector<Kind>& Kinds() {
  // Built once, on the first call, and the language guarantees that threads arriving together wait
  // for that one construction. Because the vector is const and never grows afterwards, the
  // addresses of its rows remain valid until static objects are destroyed at exit.
  static const std::vector<Kind> kinds = MakeKinds();
  return kinds;
}

// Compares the whole name, case included, with .name and not with .clip_key: "wild_boar" finds a
// row, "wildboar" gives null. The result points into the shared table, so the caller must neither
// delete it nor use it without a null check. If two rows had the same name, the earlier one would
// win.
const Kind* FindKind(const std::string& name) {
  for (const Kind& k : Kinds())
    if (k.name == name) return &k;
  return nullptr;
}

// Joins the row's clip_key and a suffix. Idle, walk, attack and jump have fixed suffixes; run,
// damage and dead take theirs from the row, since some kinds name these clips differently. For the
// panda, kDamage gives "panda_damaged" and kDead "panda_death"; for box_turtle, kDamage gives
// "box_turtle_hide".
std::string ClipName(const Kind& kind, Motion motion) {
  switch (motion) {
    case kIdle:
      return kind.clip_key + "_idle";
    case kWalk:
      return kind.clip_key + "_walk";
    case kRun:
      // The row's suffix brings its own underscore, as in "_fly", so none is added here; an
      // override written without one would run straight into the key.
      return kind.clip_key + kind.run;
    case kAttack:
      return kind.clip_key + "_attack";
    case kDamage:
      return kind.clip_key + kind.damage;
    case kDead:
      return kind.clip_key + kind.dead;
    case kJump:
      return kind.clip_key + "_jump";
    // A count, not a motion, listed so that the switch covers the enum without a default label.
    // That lets the compiler warn here when a new Motion has no clip name yet.
    case kMotionCount:
      break;
  }
  // Reached for kMotionCount or a value outside the enum. The empty string means no clip, and
  // differs from every real name, which has at least a suffix after the key.
  return {};
}

}  // namespace bake::animals
