/*
 * Builds props as meshes from axis-aligned boxes in metres, one function per prop. Boxes go in
 * through B, or straight through AddBox for tree trunks and the hedge, while Globe and the tree
 * canopies model a Shape and turn it into triangles with SurfaceNet. Tree and Hedge build their
 * meshes once, on the first call, and hand out references to function statics. The other builders
 * share no state and return a new mesh by value on every call, so a caller may change what it
 * gets.
 */
#include "tools/bake/campus/furniture.h"

#include <cmath>
#include <mutex>

#include "tools/bake/kit/colour.h"
#include "tools/bake/kit/shape.h"
#include "tools/bake/kit/solid.h"

namespace bake::campus {

namespace {

constexpr uint32_t kSteel = 0x9cacc4;
constexpr uint32_t kDeskTop = 0xe8c89c;
constexpr uint32_t kDark = palette::kBlack;

// Small flat marks such as chalk strokes, cans and papers pass 1 for bottom in place of the
// default.
void B(Mesh& m, vec3 lo, vec3 hi, uint32_t colour, float bottom = 0.92f) {
  AddBox(m, lo, hi, {.colour = colour, .bottom = bottom});
}

// Takes the outer faces of the four legs, not their centres: the posts grow inwards by t. With hx
// 0.28 and t 0.03 they span x -0.28 to -0.25 and 0.25 to 0.28. h is where the legs stop, so pass
// the underside of whatever rests on them.
void Legs(Mesh& m, float hx, float z0, float z1, float h, float t, uint32_t colour) {
  for (float x : {-hx, hx - t})
    for (float z : {z0, z1 - t}) B(m, {x, 0, z}, {x + t, h, z + t}, colour, 0.8f);
}

}  // namespace

Mesh SchoolDesk() {
  Mesh m;
  // The desk spans z -0.675 to -0.225, and the seat of SchoolChair starts at -0.2, so a desk and a
  // chair placed at the same point and angle fit together without overlapping.
  const float z0 = -0.45f - 0.225f, z1 = -0.45f + 0.225f;
  B(m, {-0.3f, 0.68f, z0}, {0.3f, 0.7f, z1}, kDeskTop);
  B(m, {-0.28f, 0.56f, z0 + 0.02f}, {0.28f, 0.68f, z1 - 0.02f}, 0x8c9cb4);  // book shelf under the top
  Legs(m, 0.28f, z0 + 0.02f, z1 - 0.02f, 0.68f, 0.03f, kSteel);
  return m;
}

Mesh SchoolChair() {
  Mesh m;
  B(m, {-0.2f, 0.42f, -0.2f}, {0.2f, 0.44f, 0.2f}, kDeskTop);
  B(m, {-0.2f, 0.62f, 0.17f}, {0.2f, 0.86f, 0.2f}, kDeskTop);  // the back, behind a pupil facing -z
  Legs(m, 0.19f, -0.19f, 0.19f, 0.42f, 0.025f, kSteel);
  // Two uprights bridge the gap between the seat's top at 0.44 and the foot of the back at 0.62.
  // Their outer faces, at x and z 0.19, line up with the legs below.
  for (float x : {-0.19f, 0.165f}) B(m, {x, 0.44f, 0.165f}, {x + 0.025f, 0.62f, 0.19f}, kSteel);
  return m;
}

Mesh TeacherDesk() {
  Mesh m;
  B(m, {-0.6f, 0.72f, -0.35f}, {0.6f, 0.76f, 0.35f}, 0xc8d0dc);
  // The drawer block fills the -x side from the floor up. Between it and the thin side panel at
  // 0.52 the knee space stays open towards -z, where the teacher sits.
  B(m, {-0.58f, 0, -0.33f}, {-0.2f, 0.72f, 0.33f}, 0x9cacc4);
  B(m, {0.52f, 0, -0.33f}, {0.58f, 0.72f, 0.33f}, 0x9cacc4);
  B(m, {-0.2f, 0.3f, 0.28f}, {0.52f, 0.72f, 0.33f}, 0x9cacc4);  // modesty panel
  return m;
}

Mesh Blackboard() {
  Mesh m;
  // The origin lies on the board's rear plane, not in its middle, so it can be placed right at a
  // wall. Frame, board and chalk each start at the z where the layer behind ends (0.05, then
  // 0.07), so no two front faces share a plane.
  B(m, {-2.1f, 0.75f, 0}, {2.1f, 2.1f, 0.05f}, 0xb89068);
  B(m, {-2.0f, 0.85f, 0.05f}, {2.0f, 2.0f, 0.07f}, 0x3c7c5c);
  B(m, {-2.0f, 0.8f, 0.05f}, {2.0f, 0.85f, 0.16f}, 0xb89068);  // chalk tray
  // A few chalk words, drawn as strokes.
  for (int k = 0; k < 5; k++) {
    const float x = -1.6f + k * 0.45f, y = 1.6f - (k % 2) * 0.2f;
    B(m, {x, y, 0.07f}, {x + 0.3f, y + 0.03f, 0.075f}, 0xfffaf0, 1);
  }
  return m;
}

// Zero or a negative n gives an empty mesh. The row is n * 0.45 wide: 12 lockers make 5.4 m, which
// is the width of the Blocker that ClassroomFurniture sets in front of the back wall, so change
// both together.
Mesh Lockers(int n) {
  Mesh m;
  const float w = 0.45f;
  for (int k = 0; k < n; k++) {
    // Centres the row on the origin: for n = 12 the first locker starts at -2.7 and the last ends
    // at 2.7.
    const float x = -n * w / 2 + k * w;
    // Taking 0.01 off both sides leaves a 2 cm slot between neighbours, which keeps them apart to
    // the eye.
    B(m, {x + 0.01f, 0, -0.25f}, {x + w - 0.01f, 1.8f, 0.25f}, k % 2 ? 0x98b4cc : 0x8cacc8);
    B(m, {x + w - 0.09f, 0.95f, 0.25f}, {x + w - 0.05f, 1.1f, 0.27f}, 0x5c6c84);
  }
  return m;
}

Mesh ShoeLockers() {
  Mesh m;
  B(m, {-0.9f, 0, -0.18f}, {0.9f, 1.8f, 0.18f}, 0xd8b088);
  // Shelves and dividers in front of a dark back read as pigeon-holes.
  B(m, {-0.86f, 0.08f, 0.15f}, {0.86f, 1.76f, 0.16f}, 0x9c7454);
  for (int r = 0; r <= 5; r++)
    B(m, {-0.9f, 0.06f + r * 0.34f, 0.16f}, {0.9f, 0.1f + r * 0.34f, 0.18f}, 0xd8b088, 1);
  for (int c = 1; c < 6; c++)
    B(m, {-0.9f + c * 0.3f, 0.1f, 0.16f}, {-0.87f + c * 0.3f, 1.76f, 0.18f}, 0xd8b088, 1);
  return m;
}

Mesh Bookshelf() {
  Mesh m;
  B(m, {-0.6f, 0, -0.18f}, {0.6f, 1.8f, 0.15f}, 0xc89a6c);
  const uint32_t spines[] = {0xe86c6c, 0x6ca8e8, 0xf0c850, 0x78c878, 0xb888d8, 0xf0a060};
  // Books in runs of one colour, three runs a shelf.
  for (int r = 0; r < 4; r++)
    for (int k = 0; k < 3; k++) {
      // The case is a solid box, so the books show by standing 2 cm out of its front at z 0.15.
      // Heights cycle through 0.28, 0.34 and 0.40, and must stay under the shelf pitch of 0.44 or
      // a run would cut into the one above.
      const float x = -0.55f + k * 0.37f, y = 0.08f + r * 0.44f, h = 0.28f + 0.06f * ((k * 7 + r) % 3);
      // Moving on two colours per shelf keeps a run from standing over one of its own colour: the
      // first runs use spines 0, 2, 4 and 0 again.
      B(m, {x, y, -0.1f}, {x + 0.35f, y + h, 0.17f}, spines[(k + r * 2) % 6]);
    }
  return m;
}

Mesh Piano() {
  Mesh m;
  B(m, {-0.75f, 0.6f, -0.3f}, {0.75f, 1.3f, 0.05f}, 0x3c3850);
  // The lower case stops at z -0.1 while the upper one reaches 0.05, which leaves room for knees
  // under the keys.
  B(m, {-0.75f, 0, -0.3f}, {0.75f, 0.6f, -0.1f}, 0x3c3850);
  B(m, {-0.7f, 0.72f, 0.05f}, {0.7f, 0.76f, 0.22f}, 0xfffaf0);  // keys
  for (int k = 0; k < 20; k++) {
    const float x = -0.66f + k * 0.068f;
    // Leaves out slots 2 and 6 of every seven, so the black keys fall into groups of two and three
    // as on a real keyboard. Of the 20 slots, 15 get a key.
    if (k % 7 == 2 || k % 7 == 6) continue;
    B(m, {x, 0.76f, 0.1f}, {x + 0.035f, 0.79f, 0.22f}, 0x2c2838, 1);
  }
  for (float x : {-0.75f, 0.69f}) B(m, {x, 0, 0.05f}, {x + 0.06f, 0.76f, 0.25f}, 0x3c3850);
  return m;
}

Mesh DrumSet() {
  Mesh m;
  B(m, {-0.3f, 0, -0.2f}, {0.3f, 0.55f, 0.2f}, 0xe05c6c);
  B(m, {-0.28f, 0.1f, 0.2f}, {0.28f, 0.5f, 0.22f}, 0xfffaf0);
  B(m, {0.35f, 0, 0.1f}, {0.38f, 0.6f, 0.13f}, 0x9cacc4);
  B(m, {0.2f, 0.6f, -0.05f}, {0.55f, 0.75f, 0.3f}, 0xe05c6c);
  B(m, {-0.6f, 0, 0}, {-0.57f, 1.1f, 0.03f}, 0x9cacc4);
  B(m, {-0.85f, 1.1f, -0.25f}, {-0.35f, 1.12f, 0.25f}, 0xf0c850);
  return m;
}

Mesh Bed() {
  Mesh m;
  B(m, {-0.5f, 0, -1}, {0.5f, 0.3f, 1}, 0xc89a6c);
  B(m, {-0.48f, 0.3f, -0.98f}, {0.48f, 0.45f, 0.98f}, 0xfffaf0);
  B(m, {-0.49f, 0.45f, -0.5f}, {0.49f, 0.5f, 0.9f}, 0x8cc4f0);  // quilt
  // The pillow and the headboard put the head of the bed at -z. The quilt starts at -0.5, so a
  // strip of sheet shows below the pillow.
  B(m, {-0.35f, 0.45f, -0.95f}, {0.35f, 0.56f, -0.65f}, 0xfff0f4);
  B(m, {-0.5f, 0, -1.05f}, {0.5f, 0.9f, -0.98f}, 0xc89a6c);
  return m;
}

Mesh Table(float w, float d, float h, uint32_t colour) {
  Mesh m;
  B(m, {-w / 2, h - 0.04f, -d / 2}, {w / 2, h, d / 2}, colour);
  Legs(m, w / 2 - 0.04f, -d / 2 + 0.04f, d / 2 - 0.04f, h - 0.04f, 0.05f, Scaled(colour, 0.8f));
  return m;
}

Mesh Bench(float length) {
  Mesh m;
  B(m, {-length / 2, 0.4f, -0.2f}, {length / 2, 0.45f, 0.2f}, palette::kWood);
  B(m, {-length / 2, 0.55f, 0.16f}, {length / 2, 0.85f, 0.2f}, palette::kWood);
  // Both supports stand 0.1 in from the ends. The second offset is 0.15 because x is the support's
  // lower edge and it is 0.05 thick: for a length of 1.8 they span -0.8 to -0.75 and 0.75 to 0.8.
  for (float x : {-length / 2 + 0.1f, length / 2 - 0.15f})
    B(m, {x, 0, -0.18f}, {x + 0.05f, 0.4f, 0.18f}, 0x5c6c74);
  return m;
}

// length and height are those of the body with its top on; the worktop overhangs by 2 cm all
// round, so the mesh is length + 0.04 long.
Mesh Counter(float length, float height, uint32_t colour) {
  Mesh m;
  B(m, {-length / 2, 0, -0.3f}, {length / 2, height - 0.04f, 0.3f}, colour);
  B(m, {-length / 2 - 0.02f, height - 0.04f, -0.32f}, {length / 2 + 0.02f, height, 0.32f}, 0xf4efe8);
  return m;
}

Mesh VendingMachine() {
  Mesh m;
  B(m, {-0.5f, 0, -0.4f}, {0.5f, 1.83f, 0.4f}, 0xe04850);
  B(m, {-0.42f, 0.95f, 0.4f}, {0.42f, 1.7f, 0.42f}, 0xe8f4fc);  // window of cans
  const uint32_t cans[] = {0xf0a030, 0x58b8e8, 0x78c878, 0xf05c6c, 0xfff0a0};
  for (int r = 0; r < 3; r++)
    for (int k = 0; k < 5; k++) {
      // The cans stand in front of the pane, because inside its solid box they would be hidden.
      // The last column ends at x 0.34 and the top row at y 1.65, both within the pane.
      const float x = -0.38f + k * 0.155f, y = 1.0f + r * 0.24f;
      B(m, {x, y, 0.42f}, {x + 0.1f, y + 0.17f, 0.45f}, cans[(k + r) % 5], 1);
    }
  B(m, {-0.3f, 0.15f, 0.4f}, {0.3f, 0.35f, 0.43f}, 0x3c3850);
  return m;
}

Mesh Atm() {
  Mesh m;
  B(m, {-0.4f, 0, -0.35f}, {0.4f, 1.6f, 0.3f}, 0x6c9cd8);
  B(m, {-0.3f, 1.0f, 0.3f}, {0.3f, 1.35f, 0.32f}, 0x2c4c6c);
  B(m, {-0.3f, 0.85f, 0.2f}, {0.3f, 0.95f, 0.45f}, 0xd8dce8);
  return m;
}

Mesh PostBox() {
  Mesh m;
  B(m, {-0.1f, 0, -0.1f}, {0.1f, 0.5f, 0.1f}, 0x5c5c6c);
  B(m, {-0.25f, 0.5f, -0.22f}, {0.25f, 1.25f, 0.22f}, 0xe04040);
  B(m, {-0.27f, 1.25f, -0.24f}, {0.27f, 1.32f, 0.24f}, 0xc83030);
  B(m, {-0.15f, 1.0f, 0.22f}, {0.15f, 1.04f, 0.24f}, 0x3c3850);
  return m;
}

Mesh NoticeBoard() {
  Mesh m;
  for (float x : {-0.9f, 0.84f}) B(m, {x, 0, -0.04f}, {x + 0.06f, 1.9f, 0.04f}, 0x9c7454);
  B(m, {-0.9f, 0.8f, -0.03f}, {0.9f, 1.9f, 0.03f}, 0xc89a6c);
  B(m, {-0.85f, 0.85f, 0.03f}, {0.85f, 1.85f, 0.04f}, 0xe8c89c);
  const uint32_t papers[] = {0xfffaf0, 0xfff0a0, 0xd8ecff, 0xffd8e4};
  for (int k = 0; k < 6; k++) {
    // Integer division picks the row and the remainder the column: k = 4 lands in the middle of
    // the upper row, at x -0.25, y 1.4.
    const float x = -0.8f + (k % 3) * 0.55f, y = 0.95f + (k / 3) * 0.45f;
    B(m, {x, y, 0.04f}, {x + 0.42f, y + 0.36f, 0.05f}, papers[k % 4], 1);
  }
  B(m, {-1.0f, 1.9f, -0.15f}, {1.0f, 2.0f, 0.15f}, palette::kRoof);
  return m;
}

Mesh Bathtub() {
  Mesh m;
  B(m, {-0.8f, 0, -0.4f}, {0.8f, 0.55f, -0.32f}, 0xfffaf0);
  B(m, {-0.8f, 0, 0.32f}, {0.8f, 0.55f, 0.4f}, 0xfffaf0);
  B(m, {-0.8f, 0, -0.32f}, {-0.72f, 0.55f, 0.32f}, 0xfffaf0);
  B(m, {0.72f, 0, -0.32f}, {0.8f, 0.55f, 0.32f}, 0xfffaf0);
  // The water is a solid block from the floor up, so the tub needs no bottom of its own. It stops
  // 0.15 below the rim.
  B(m, {-0.72f, 0, -0.32f}, {0.72f, 0.4f, 0.32f}, 0x8cd4f0);
  return m;
}

Mesh Toilet() {
  Mesh m;
  B(m, {-0.18f, 0, -0.25f}, {0.18f, 0.4f, 0.2f}, 0xfffaf0);
  B(m, {-0.2f, 0.4f, -0.28f}, {0.2f, 0.44f, 0.22f}, 0xe8f0f8);
  B(m, {-0.22f, 0.4f, 0.2f}, {0.22f, 0.85f, 0.35f}, 0xfffaf0);
  return m;
}

Mesh Pump() {
  Mesh m;
  B(m, {-0.35f, 0, -0.25f}, {0.35f, 0.15f, 0.25f}, 0xd8d4cc);
  B(m, {-0.3f, 0.15f, -0.2f}, {0.3f, 1.6f, 0.2f}, 0xf0f0f4);
  B(m, {-0.3f, 1.3f, -0.21f}, {0.3f, 1.6f, 0.21f}, 0xe04850);
  B(m, {-0.2f, 0.8f, 0.2f}, {0.2f, 1.1f, 0.22f}, 0x3c3850);
  return m;
}

Mesh StreetLamp() {
  Mesh m;
  B(m, {-0.06f, 0, -0.06f}, {0.06f, 3.2f, 0.06f}, 0x3c6858);
  B(m, {-0.18f, 3.2f, -0.18f}, {0.18f, 3.55f, 0.18f}, 0xfff4c8);
  B(m, {-0.22f, 3.55f, -0.22f}, {0.22f, 3.65f, 0.22f}, 0x3c6858);
  return m;
}

Mesh Bin() {
  Mesh m;
  B(m, {-0.2f, 0, -0.2f}, {0.2f, 0.75f, 0.2f}, 0x6cb878);
  B(m, {-0.22f, 0.75f, -0.22f}, {0.22f, 0.8f, 0.22f}, 0x4c9858);
  return m;
}

Mesh Globe() {
  Mesh m;
  B(m, {-0.12f, 0, -0.12f}, {0.12f, 0.05f, 0.12f}, 0xb89068);
  B(m, {-0.02f, 0.05f, -0.02f}, {0.02f, 0.3f, 0.02f}, 0xb89068);
  Shape s;
  // The ball reaches down to 0.28 and the post up to 0.3, so they overlap and no gap shows at the
  // joint.
  s.Sphere({0, 0.5f, 0}, 0.22f, {.colour = 0x4c9ce8});
  s.PaintEllipsoid({0.12f, 0.58f, 0.12f}, {0.12f, 0.1f, 0.12f}, 0x78c868);
  s.PaintEllipsoid({-0.15f, 0.42f, 0.05f}, {0.1f, 0.12f, 0.12f}, 0x78c868);
  m.Append(SurfaceNet(s, {.cell = 0.03f, .outline_width = 0}));
  return m;
}

Mesh Sword() {
  Mesh m;
  B(m, {-0.03f, 0, -0.01f}, {0.03f, 0.2f, 0.01f}, 0x6c4c3c);
  B(m, {-0.1f, 0.2f, -0.02f}, {0.1f, 0.24f, 0.02f}, 0xf0c850);
  B(m, {-0.025f, 0.24f, -0.005f}, {0.025f, 1.0f, 0.005f}, 0xdce8f4);
  return m;
}

Mesh Chest(uint32_t colour) {
  Mesh m;
  B(m, {-0.3f, 0, -0.2f}, {0.3f, 0.3f, 0.2f}, colour);
  B(m, {-0.31f, 0.3f, -0.21f}, {0.31f, 0.42f, 0.21f}, Scaled(colour, 1.1f));
  // The clasp straddles the seam at 0.3 and reaches z 0.22, so it still stands 1 cm out from the
  // overhanging lid.
  B(m, {-0.05f, 0.22f, 0.2f}, {0.05f, 0.34f, 0.22f}, 0xf0c850);
  return m;
}

// The first call builds all three variants, and call_once makes other threads wait until they are
// done. After that the meshes are only read, and the reference stays good for the rest of the
// process. Variants from 3 up wrap round, so 4 gives the blossom tree; variant must not be
// negative.
const TreeMeshes& Tree(int variant) {
  static std::once_flag once;
  static TreeMeshes trees[3];
  std::call_once(once, [] {
    const uint32_t leaves[3] = {0x78c058, 0xffbcd2, 0x5ca850};
    for (int v = 0; v < 3; v++) {
      Shape s;
      s.tone = v == 1 ? Tone::kWarm : Tone::kGrass;
      const float h = v == 2 ? 3.4f : 4.0f, r = v == 2 ? 1.5f : 1.9f;
      const Part leaf{.colour = leaves[v], .blend = 0.45f};
      s.Sphere({0, h + 0.4f, 0}, r, leaf);
      for (int k = 0; k < 6; k++) {
        // Six lumps about 60 degrees apart (1.047 radians) form a ring, every second one 0.35
        // higher. Adding v turns the ring by a radian per variant, so the trees do not share one
        // outline.
        const float a = k * 1.047f + v, d = r * 0.75f;
        s.Sphere({d * std::cos(a), h + 0.1f + 0.35f * (k % 2), d * std::sin(a)}, r * 0.62f, leaf);
      }
      s.Sphere({0, h + r * 0.9f, 0}, r * 0.6f, leaf);
      if (v == 1) s.PaintEllipsoid({0, h + r, 0}, {r, r * 0.6f, r}, 0xfff0f4);
      TreeMeshes& t = trees[v];
      t.canopy = Simplify(SurfaceNet(s, {.cell = 0.25f, .outline_width = 0}), 0.1f);
      // Made from the same shape as the near canopy, just with coarser cells, so the outline stays
      // close when a tree changes detail.
      t.far_canopy = Simplify(SurfaceNet(s, {.cell = 0.7f, .outline_width = 0}), 0.35f);
      // Normals bent towards the cluster's centre, so the canopy shades as one soft mass.
      for (Mesh* m : {&t.canopy, &t.far_canopy})
        for (auto& vert : m->vertices) {
          // The first sphere encloses this centre, so no vertex lies on it and normalize does not
          // get a zero vector. Keep that true when changing h or r.
          const vec3 out = glm::normalize(vert.position - vec3(0, h, 0));
          vert.normal = glm::normalize(glm::mix(vert.normal, out, 0.6f));
        }
      const uint32_t bark = 0x8c5c48;
      // The trunk ends at h, well inside the canopy, whose lowest point over the trunk is h + 0.4
      // - r (2.5 for the green tree), so its cut top stays hidden.
      AddBox(t.trunk, {-0.16f, 0, -0.16f}, {0.16f, h, 0.16f},
             {.colour = bark, .bottom = 0.8f, .tone = Tone::kWarm});
      AddBox(t.trunk, {-0.06f, h - 1.2f, -0.5f}, {0.06f, h - 0.3f, 0.2f},
             {.colour = bark, .tone = Tone::kWarm});
    }
  });
  return trees[variant % 3];
}

// Built once and shared in the same way as the trees.
const Mesh& Hedge() {
  static std::once_flag once;
  static Mesh hedge;
  std::call_once(once, [] {
    AddBox(hedge, {-1, 0, -0.4f}, {1, 0.75f, 0.4f},
           {.colour = 0x6cb450, .bottom = 0.8f, .tone = Tone::kGrass});
    const uint32_t petals[] = {0xffbcd2, 0xfffaf0, 0xf888a8};
    for (int k = 0; k < 7; k++) {
      // Flowers alternate between the two long sides and poke 2 to 3 cm out of the leaves. The
      // product with 0.3f comes before the division by 2, so it is done in floats: the remainders
      // 0, 1 and 2 give heights of 0.35, 0.5 and 0.65.
      const float x = -0.85f + k * 0.28f, z = (k % 2 ? 0.38f : -0.42f), y = 0.35f + 0.3f * ((k * 5) % 3) / 2;
      AddBox(hedge, {x, y, z}, {x + 0.1f, y + 0.1f, z + 0.05f}, {.colour = petals[k % 3], .bottom = 1});
    }
  });
  return hedge;
}

}  // namespace bake::campus
