// The player character. Most of its state is static, so every topic reads it without a reference.
#pragma once

#include <string>

#include "engine/animation/clip.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "game/characters/chara.h"

class NPC;

class Player : public Chara {
 public:
  std::string type_name() const override { return "Player"; }

  static inline engine::Ref<Player> _this;
  static inline engine::Ref<engine::Object> _t;    // the player's root
  static inline engine::Ref<engine::Object> _fbx;  // the avatar model, a child of the root
  // The see-through-walls shader of the avatar, also given to the yandere girl.
  static inline std::string _shader_silhouette_toon = "silhouette";
  // The player's own box: the touch relays that filter for the player compare against it.
  static inline engine::Ref<engine::Collider> _Collider;
  static inline int _hp = 0, _maxHp = 0;
  static inline std::string _anime_force_label;
  static inline engine::Ref<engine::Clip> _anime_liedown, _anime_hug;
  // Cleared at every scene start; nothing else uses it.
  static inline std::string _shader_fusion_temp;
  static inline engine::Ref<engine::Object> _preGetItem;  // the fusion candidate
  static inline engine::Ref<engine::Object> _getItem;     // the leading carried object
  static inline engine::Ref<NPC> _rideNPC;

  int _tapiocaShell = 0;

  // Puts the player at a world position.
  void Warp(engine::Vec3 pos);
  // false: fuses with _preGetItem; true: throws the first carried object.
  static void GetAndThrow(bool isThrow);
};
