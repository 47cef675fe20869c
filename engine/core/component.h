// Behaviour attached to scene objects. The engine calls the handlers below; each call is guarded
// (see engine/core/guard.h), so a throwing handler is logged and counted and the frame goes on.
#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/ref.h"

namespace engine {

class Collider;

// One touch between two bodies, told to both sides after the physics step.
struct Contact {
  Ref<Object> other;  // the other side's object (the one carrying its collider)
  Ref<Collider> other_collider;
  Ref<Collider> own_collider;
  Vec3 point{0};   // world space, averaged over the manifold
  Vec3 normal{0};  // from the other side towards this one
  float impulse = 0;
  bool trigger = false;  // either side is a trigger: no response, only events
};

class Component : public Entity {
 public:
  Component() = default;
  ~Component() override = default;

  Ref<Object> object() const { return object_; }
  Object& owner() const { return *object_.get(); }
  // Enabled and its object shown.
  bool active() const;
  bool enabled() const { return enabled_; }
  void set_enabled(bool e);
  // A readable name for logs ("Player", "Rigidbody").
  virtual std::string type_name() const { return "Component"; }

  // Life, in the order the engine calls them.
  virtual void OnCreated() {}  // when added, or for a loaded scene after all its objects exist
  virtual void OnStart() {}    // before its first frame, after every OnCreated of the scene
  virtual void OnEnable() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}  // once, when destroyed (at once or at the end of the frame)

  // Per frame and per fixed step (0.02 s of game time). The bare forms note that the type has no such
  // handler, so the loop stops calling them: most of a campus's components have none.
  virtual void OnFrame() { idle_ |= kNoFrame; }
  virtual void OnStep() { idle_ |= kNoStep; }
  virtual void OnLateFrame() { idle_ |= kNoLate; }

  // Physics: exactly one begin and one end a pair, delivered after the step.
  virtual void OnContactBegin(const Contact&) {}
  virtual void OnContactEnd(const Contact&) {}

  // Culling made a renderer on this object (or, for relays, the watched one) visible or invisible.
  virtual void OnVisible() {}
  virtual void OnInvisible() {}

  // The app goes to (true) or returns from (false) the background. A component that answers
  // true from handles_pause() gets one un-pause notice when it starts.
  virtual bool handles_pause() const { return false; }
  virtual void OnPause(bool /*paused*/) {}

  // Internal to the engine.
  void Bind(Ref<Object> o) { object_ = o; }
  bool started() const { return started_; }
  void mark_started() { started_ = true; }
  bool created() const { return created_; }
  void mark_created() { created_ = true; }
  void MarkDestroyed() { MarkDead(); }
  enum Handler : uint8_t { kNoFrame = 1, kNoStep = 2, kNoLate = 4 };
  // False once the bare handler ran: the type has none of that kind.
  bool may_handle(Handler h) const { return !(idle_ & h); }

 private:
  uint8_t idle_ = 0;
  Ref<Object> object_;
  bool enabled_ = true;
  bool started_ = false;
  bool created_ = false;
};

}  // namespace engine
