// The physics and render layers the game world puts its objects on. Everything collides with
// everything, except that the player's own colliders, while they are on the player's layer, pass
// through what lies on the PlayerUnHit layer. They are there while the player is a rag doll, whose
// limbs they would otherwise push out of the body; the rest of the time they keep the scene's
// default layer, and the chair it sits on and its tapioca shots (on PlayerUnHit too) stay solid to
// it as the game has always played.
#pragma once

namespace GameManager {

constexpr int kDefaultLayer = 0;
constexpr int kPlayerLayer = 27;  // the player's root, its box and its controller, while limp
constexpr int kPlayerUnHitLayer = 28;
constexpr int kSmallObjLayer = 29;
constexpr int kMiddleObjLayer = 30;
constexpr int kCharaLayer = 31;

}  // namespace GameManager
