// The temporary in-game save: where the player stands, HP, tapioca shots, the bosses' HP and places
// and what the player carries, written before the game may be interrupted and restored by the next
// game scene.
#pragma once

namespace Com {

// false: write the temporary save (game scene only); true: delete its keys.
void SaveTemp(bool isRem);
void RemoveTemp();
// Restores what the store holds into the running game scene.
void ResumeTemp();
// A parked reward, kept with the temporary save.
void SaveTempReward(int coin, int gem);
void RemoveTempReward();

}  // namespace Com
