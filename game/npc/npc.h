// A non-player character: one component per live character, kept apart from its model.
#pragma once

#include <string>

#include "engine/core/object.h"
#include "game/characters/chara.h"

class NPC : public Chara {
 public:
  std::string type_name() const override { return "NPC"; }
  engine::Ref<engine::Object> _m;  // the model
  engine::Ref<engine::Object> _t;  // the model's transform
  int _hp = 0;
  bool _isBeastMaster = false;  // the beast-master boss: its attack cube stays out after an attack
};

class NPCHuman : public NPC {
 public:
  std::string type_name() const override { return "NPCHuman"; }
};
