/*
 * Builds the lists of empty nodes that give a student or a costume rig its named joints. The two
 * public functions write rows of slash-separated paths and girl-size points, then hand them with
 * two anchors to one placing step. That step scales the points to the body, splits the paths into
 * names and, where an anchor's path equals a row's, replaces that row's point and turn. Output
 * follows row order, so parents have to be listed before their children.
 */
#include "tools/bake/students/bones.h"

#include <sstream>
#include <string>

#include "tools/bake/animals/animal.h"

namespace bake::students {

namespace {

const vec3 kWingTurn = animals::kStudentWingEuler;

// Where the wings and the armband belong on the modelled body (girl size).
const vec3 kWingsAt(0, 1.13f, -0.085f);
// Four tenths of the way down the left upper arm: 0.084 of its 0.21, about (-0.164, 1.099,
// -0.008).
vec3 ArmbandAt() { return glm::mix(Shoulder(-1), Elbow(-1), 0.4f); }

// The game puts wings and armbands at a fixed offset and turn from the last node of their chain, so
// that node sits at the point less the offset, turned so that the piece stands as on a student.
struct Anchor {
  // Has to equal a row's path character for character; an anchor that matches no row changes
  // nothing.
  std::string path;
  vec3 target;  // girl-size point
  vec3 offset;  // the game's offset, metres
  vec3 euler;   // the game's turn for this rig, degrees
  vec3 worn;    // the turn the piece takes on a student
};

std::vector<NodeChain> Place(const Student& body, const std::vector<std::pair<std::string, vec3>>& rows,
                             const std::vector<Anchor>& anchors) {
  std::vector<NodeChain> out;
  // Widens the boy and brings girl size up to human size. Anchor offsets are already in metres, so
  // they are not multiplied by this.
  const vec3 scale = BodyScale(body) * kHumanScale;
  for (const auto& [path, at] : rows) {
    NodeChain chain{.position = at * scale};
    for (const Anchor& a : anchors) {
      if (a.path != path) continue;
      // Solves rotation * Euler(euler) = Euler(worn). When the two turns are equal the node stays
      // unturned.
      chain.rotation = Euler(a.worn) * glm::inverse(Euler(a.euler));
      // The offset turns with the node, so the rotation has to be set first. For wings on an
      // unturned node, 1.13 * 1.06 - 0.203 puts the node at a height of about 0.995, and the
      // game's offset brings the piece back up to 1.198.
      chain.position = a.target * scale - chain.rotation * a.offset;
    }
    std::stringstream names(path);
    for (std::string name; std::getline(names, name, '/');) chain.names.push_back(name);
    out.push_back(chain);
  }
  return out;
}

}  // namespace

std::vector<NodeChain> StudentBoneChains(const Student& st) {
  const std::string spine = "PelvisRoot/Hips/Spine/Spine1/Spine2";
  const std::string top = spine + "/Spine3";
  const vec3 d = ArmDirection(1);
  std::vector<std::pair<std::string, vec3>> rows = {
      {"PelvisRoot", {0, 0, 0}},
      {"PelvisRoot/Hips", {0, 0.86f, 0}},
      {"PelvisRoot/Hips/Spine", {0, 0.99f, 0}},
      {"PelvisRoot/Hips/Spine/Spine1", {0, 1.045f, -0.003f}},
      {spine, {0, 1.1f, -0.005f}},
      {top, {0, 1.17f, -0.007f}},
      {top + "/Neck", {0, 1.24f, -0.008f}},
      {top + "/Neck/Head", {0, 1.3f, -0.005f}},
      {top + "/Neck/Head/Head_null", kHead},
      // The root of a ponytail: the back of the head.
      {top + "/Neck/Head/Head_null/BackHair1", kHead + vec3(0, -0.02f, -0.13f)},
  };
  for (const char* side : {"Left", "Right"}) {
    const float s = side[0] == 'L' ? -1 : 1;
    const std::string arm = top + "/" + side + "Shoulder/" + side + "Arm";
    const std::string fore = arm + "/" + side + "ArmRoll/" + side + "ForeArm";
    // A unit vector mirrored to this side, so the factors on it below are distances: the finger
    // nodes lie 0.06 and 0.085 past the wrist.
    const vec3 dir = vec3(s * d.x, d.y, 0);
    rows.push_back({top + "/" + side + "Shoulder", {s * 0.05f, 1.19f, -0.008f}});
    rows.push_back({arm, Shoulder(s)});
    rows.push_back({arm + "/" + side + "ArmRoll", glm::mix(Shoulder(s), Elbow(s), 0.5f)});
    rows.push_back({fore, Elbow(s)});
    rows.push_back({fore + "/" + side + "ForeArmRoll", glm::mix(Elbow(s), Wrist(s), 0.5f)});
    rows.push_back({fore + "/" + side + "ForeArmRoll/" + side + "Hand", Wrist(s)});
    rows.push_back({fore + "/" + side + "ForeArmRoll/" + side + "Hand/" + side + "HandIndex1",
                    Wrist(s) + dir * 0.06f + vec3(0, 0, 0.02f)});
    rows.push_back(
        {fore + "/" + side + "ForeArmRoll/" + side + "Hand/" + side + "HandIndex1/" + side + "HandIndex2",
         Wrist(s) + dir * 0.085f + vec3(0, 0, 0.02f)});
    rows.push_back({std::string("PelvisRoot/Hips/") + side + "UpLeg", HipJoint(s)});
    rows.push_back({std::string("PelvisRoot/Hips/") + side + "UpLeg/" + side + "Leg", Knee(s)});
  }
  // Both anchors move a node already listed above. Rows are placed independently, so the nodes
  // under the spine and the left arm keep their own points.
  return Place(st, rows,
               {{spine, kWingsAt, {-0.062f, 0.203f, -0.039f}, kWingTurn, kWingTurn},
                {top + "/LeftShoulder/LeftArm",
                 ArmbandAt(),
                 {-0.1f, -0.017f, -0.017f},
                 kStudentArmbandEuler,
                 kStudentArmbandEuler}});
}

// The frog man's rig takes precedence: astronaut has no effect when frog_man is set. The right arm
// runs on to the index finger, while the left ends at the node that carries the armband.
std::vector<NodeChain> CostumeBoneChains(const Student& body, bool frog_man, bool astronaut) {
  const vec3 d = ArmDirection(1);
  const vec3 index = Wrist(1) + d * 0.06f + vec3(0, 0, 0.02f);
  std::vector<std::pair<std::string, vec3>> rows;
  if (frog_man) {
    const std::string spine = "Hips/Spine/Spine1/Spine2";
    const std::string right = spine + "/RightShoulder/RightArm";
    rows = {{"Hips", {0, 0.86f, 0}},
            {"Hips/Spine", {0, 0.99f, 0}},
            {"Hips/Spine/Spine1", {0, 1.045f, -0.003f}},
            {spine, {0, 1.1f, -0.005f}},
            {spine + "/LeftShoulder", {-0.05f, 1.19f, -0.008f}},
            {spine + "/LeftShoulder/LeftArm", Shoulder(-1)},
            {spine + "/RightShoulder", {0.05f, 1.19f, -0.008f}},
            {right, Shoulder(1)},
            {right + "/RightForeArm", Elbow(1)},
            {right + "/RightForeArm/RightHand", Wrist(1)},
            {right + "/RightForeArm/RightHand/RightHandIndex1", index}};
  } else {
    const std::string spine = "Main/DeformationSystem/Root_M/Spine1_M";
    const std::string right = spine + "/Chest_M/Scapula_R/Shoulder_R";
    rows = {{"Main", {0, 0, 0}},
            {"Main/DeformationSystem", {0, 0, 0}},
            {"Main/DeformationSystem/Root_M", {0, 0.86f, 0}},
            {spine, {0, 1.0f, 0}},
            {spine + "/Chest_M", {0, 1.1f, -0.005f}},
            {spine + "/Chest_M/Scapula_L", {-0.05f, 1.19f, -0.008f}},
            {spine + "/Chest_M/Scapula_L/Shoulder_L", Shoulder(-1)},
            {spine + "/Chest_M/Scapula_R", {0.05f, 1.19f, -0.008f}},
            {right, Shoulder(1)},
            {right + "/Elbow_R", Elbow(1)},
            {right + "/Elbow_R/Wrist_R", Wrist(1)},
            {right + "/Elbow_R/Wrist_R/IndexFinger1_R", index}};
  }
  // The wings take the same numbers as on a student, but the armband's game turn differs from the
  // worn one, so its node gets a rotation.
  if (frog_man)
    return Place(body, rows,
                 {{"Hips/Spine/Spine1/Spine2", kWingsAt, {-0.062f, 0.203f, -0.039f}, kWingTurn, kWingTurn},
                  {"Hips/Spine/Spine1/Spine2/LeftShoulder/LeftArm",
                   ArmbandAt(),
                   {0.005f, 0.131f, -0.017f},
                   {-180.48f, -471.03f, 359.218f},
                   kStudentArmbandEuler}});
  // The astronaut's sleeve takes the armband at an offset of its own.
  const Anchor arm = astronaut ? Anchor{"",
                                        ArmbandAt(),
                                        {0.07646388f, 0.001474055f, 0.01385698f},
                                        {-118.243f, -9.140015f, 102.491f},
                                        kStudentArmbandEuler}
                               : Anchor{"",
                                        ArmbandAt(),
                                        {0.073f, -0.003f, 0.006f},
                                        {-117.382f, -354.519f, -273.623f},
                                        kStudentArmbandEuler};
  // A copy, because the chosen anchor is const and has an empty path that matches no row. The path
  // filled in here must equal the Shoulder_L row.
  Anchor arm_at = arm;
  arm_at.path = "Main/DeformationSystem/Root_M/Spine1_M/Chest_M/Scapula_L/Shoulder_L";
  return Place(body, rows,
               {{"Main/DeformationSystem/Root_M/Spine1_M",
                 kWingsAt,
                 {-0.304f, -0.053f, 0.062f},
                 {-41.359f, 173.056f, -92.827f},
                 kWingTurn},
                arm_at});
}

}  // namespace bake::students
