// The physics and render layers the game world puts its objects on. Everything collides with
// everything, except that the player's own colliders pass through what lies on the PlayerUnHit
// layer: the chair it sits on, its tapioca shots, its own rag doll.
#pragma once

namespace GameManager {

constexpr int kPlayerLayer = 27;  // the player's root: its box and its character controller
constexpr int kPlayerUnHitLayer = 28;
constexpr int kSmallObjLayer = 29;
constexpr int kMiddleObjLayer = 30;
constexpr int kCharaLayer = 31;

}  // namespace GameManager
