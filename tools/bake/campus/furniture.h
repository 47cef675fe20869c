// Furniture and street things as meshes around their own origin, on the floor under their middle,
// facing +z. The same meshes dress the scenery and the prop templates.
#pragma once

#include "tools/bake/kit/mesh.h"

namespace bake::campus {

Mesh SchoolDesk();    // pupil's desk, top 0.7 high; its middle 0.45 towards -z of the origin
Mesh SchoolChair();   // seat 0.44 high, origin under the seat
Mesh TeacherDesk();   // 1.2 x 0.7, 0.76 high
Mesh Blackboard();    // 4 m wide green board with a chalk tray, mounted 0.8 .. 2.0
Mesh Lockers(int n);  // a row of n grey-blue lockers, 1.8 high
Mesh ShoeLockers();   // pigeon-hole cabinet for shoes, 1.8 long
Mesh Bookshelf();     // 1.2 wide, 1.8 high, coloured spines
Mesh Piano();         // an upright piano, 1.5 wide
Mesh DrumSet();       // bass drum, snare, cymbal
Mesh Bed();           // 1.0 x 2.0
Mesh Table(float w, float d, float h, uint32_t colour);
Mesh Bench(float length);
Mesh Counter(float length, float height, uint32_t colour);
Mesh VendingMachine();  // red, 1.0 wide, 1.8 high
Mesh Atm();
Mesh PostBox();  // red, 1.3 high
Mesh NoticeBoard();
Mesh Bathtub();
Mesh Toilet();
Mesh Pump();  // petrol pump
Mesh StreetLamp();
Mesh Bin();
Mesh Globe();
Mesh Sword();
Mesh Chest(uint32_t colour);

// Trees: a trunk and a canopy of distance-shape lumps. Variants: 0 green, 1 blossom, 2 dark round.
struct TreeMeshes {
  Mesh trunk, canopy, far_canopy;  // the far one is a few dozen triangles
};
const TreeMeshes& Tree(int variant);
const Mesh& Hedge();  // 2 m of clipped hedge with flowers

}  // namespace bake::campus
