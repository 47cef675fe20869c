// Game code holds Ref<T> (slot + generation), never a raw pointer, across a call or a frame.
// A Ref to a destroyed thing is false; using it throws DeadRef.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <type_traits>

namespace engine {

class Entity;

struct DeadRef : std::runtime_error {
  using std::runtime_error::runtime_error;
};

namespace detail {
// Slot table shared by every object and component. Slots are reused; generations tell incarnations apart.
Entity* Lookup(uint32_t slot, uint32_t generation);
}  // namespace detail

// Base of everything a Ref can name: scene objects, components and assets that scenes share.
class Entity {
 public:
  Entity();
  Entity(const Entity&) = delete;
  Entity& operator=(const Entity&) = delete;
  virtual ~Entity();

  uint32_t slot() const { return slot_; }
  uint32_t generation() const { return generation_; }
  // False from the moment it is destroyed, even before its memory is freed at the end of the frame.
  bool alive() const { return alive_; }
  // Unique for the process, never reused, and rising in creation order: use it as a map key instead of
  // an address.
  uint64_t id() const { return (uint64_t(generation_) << 32) | slot_; }

 protected:
  // Marks dead at once: every Ref to it turns false from here on.
  void MarkDead();

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
  bool alive_ = true;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* p) {
    if (p && p->alive()) {
      slot_ = p->slot();
      generation_ = p->generation();
    }
  }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& o) : Ref(o.get_or_null()) {}

  // Null when dead.
  T* get_or_null() const {
    if (!generation_) return nullptr;
    return static_cast<T*>(detail::Lookup(slot_, generation_));
  }
  T* get() const {
    T* p = get_or_null();
    if (!p) throw DeadRef(generation_ ? "use of a destroyed object" : "use of a null reference");
    return p;
  }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get_or_null() != nullptr; }

  // Identity compares slot and generation, so two Refs to one dead thing stay equal.
  bool operator==(const Ref& o) const { return slot_ == o.slot_ && generation_ == o.generation_; }
  bool operator==(std::nullptr_t) const { return !get_or_null(); }
  uint64_t id() const { return (uint64_t(generation_) << 32) | slot_; }

  // Checked down-cast: null when it is not a U.
  template <class U>
  Ref<U> As() const {
    return Ref<U>(dynamic_cast<U*>(get_or_null()));
  }

 private:
  uint32_t slot_ = 0;
  uint32_t generation_ = 0;
};

}  // namespace engine
