// The outdoor populations of the campus.
#pragma once

namespace AnimalManager {

void InitHighSchoolOutNPCs();
void InitHighSchoolRoofTopNPCs();
void InitColleageRoofTopNPCs();
void InitGroundNPCs();
void InitColleageMainGateNPCs();
void InitColleageEntranceNPCs();

}  // namespace AnimalManager
