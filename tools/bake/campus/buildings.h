// One builder per place on the campus; each is a short description over the building kit.
#pragma once

#include "tools/bake/campus/world.h"

namespace bake::campus {

void BuildHighSchool(World& w);
void BuildYard(World& w);
void BuildStreet(World& w);  // the road loop, dojo, maid cafe, store, tapioca stall, petrol station
void BuildUniversity(World& w);
void BuildPool(World& w);
void BuildHome(World& w);
void BuildElectricTown(World& w);
void BuildHorizon(World& w);  // low hills and a tree belt that hide the world's edge
void PlaceProps(World& w);    // the named props and templates the game looks up
// What is drawn until EndRoom lies outdoors: hidden from inside the high school, whose walls and
// windows are opaque, but where its doorways out are in view.
void BeginOutdoors(World& w);
// A tree with a trunk collider; the canopy turns by a stable random yaw.
void PlaceTree(World& w, float x, float z, int variant, float ground = -1.3f);

}  // namespace bake::campus
