// The maid café and pool populations.
#pragma once

namespace AnimalManager {

void InitCaffe();
void InitPool(bool isPop);

}  // namespace AnimalManager
