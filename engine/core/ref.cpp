#include "engine/core/ref.h"

#include <vector>

namespace engine {
namespace {

struct Slot {
  Entity* entity = nullptr;  // null once dead, so Refs turn false at once
  uint32_t generation = 0;
};

// One table for the process; slots are reused once an entity's memory is freed.
struct SlotTable {
  std::vector<Slot> slots{1};  // slot 0 is never used, so a default Ref is null
  std::vector<uint32_t> free;
  // Counts every entity made. Used as the generation of its slot, it puts ids in creation order
  // whichever slot each one gets, so whatever is ordered by id stays in the same order on every run.
  uint32_t made = 0;
};

// Never destroyed: objects held by other statics die after it at exit and still need their slots.
SlotTable& Table() {
  static SlotTable* table = new SlotTable;
  return *table;
}

}  // namespace

Entity* detail::Lookup(uint32_t slot, uint32_t generation) {
  auto& t = Table();
  if (slot >= t.slots.size()) return nullptr;
  const Slot& s = t.slots[slot];
  return s.generation == generation ? s.entity : nullptr;
}

Entity::Entity() {
  auto& t = Table();
  if (!t.free.empty()) {
    slot_ = t.free.back();
    t.free.pop_back();
  } else {
    slot_ = uint32_t(t.slots.size());
    t.slots.emplace_back();
  }
  Slot& s = t.slots[slot_];
  if (++t.made == 0) t.made = 1;  // 0 means "null Ref"
  s.generation = t.made;
  s.entity = this;
  generation_ = s.generation;
}

Entity::~Entity() {
  auto& t = Table();
  Slot& s = t.slots[slot_];
  if (s.generation == generation_) {
    s.entity = nullptr;
    t.free.push_back(slot_);
  }
}

void Entity::MarkDead() {
  alive_ = false;
  auto& t = Table();
  if (t.slots[slot_].generation == generation_) t.slots[slot_].entity = nullptr;
}

}  // namespace engine
