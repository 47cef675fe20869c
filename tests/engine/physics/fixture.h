// A small world for the physics tests: scenery, bodies and a player-like mover, stepped by hand.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/core/guard.h"
#include "engine/core/object.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/layers.h"
#include "engine/physics/queries.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/world.h"

namespace engine::physics::test {

constexpr float kDt = float(time::kFixedStep);
constexpr int kPlayerLayer = 8;

// Counts begins and ends by the other object's name and writes every call into a shared log.
class Counter : public Component {
 public:
  explicit Counter(std::vector<std::string>* log = nullptr, std::string tag = "") : log_(log), tag_(tag) {}
  void OnContactBegin(const Contact& c) override {
    begins[Name(c)]++;
    last = c;
    if (log_) log_->push_back(tag_ + " begin " + Name(c));
  }
  void OnContactEnd(const Contact& c) override {
    ends[Name(c)]++;
    if (log_) log_->push_back(tag_ + " end " + Name(c));
  }
  static std::string Name(const Contact& c) { return c.other ? c.other->name() : "(gone)"; }
  std::map<std::string, int> begins, ends;
  Contact last;

 private:
  std::vector<std::string>* log_;
  std::string tag_;
};

class PhysicsTest : public ::testing::Test {
 public:
  void SetUp() override {
    Install();
    ResetLayerMatrix();
    SetGravity({0, -9.81f, 0});
    errors_ = GuardedErrorCount();
  }
  void TearDown() override {
    DestroyAllObjects();
    Steps(1);
    EXPECT_EQ(GuardedErrorCount(), errors_) << LastGuardedError();
  }

  static void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      StepWorld();
      DeliverContacts();
    }
  }

  static Ref<Object> Box(std::string name, Vec3 pos, Vec3 size, Vec3 euler = Vec3(0)) {
    auto o = CreateObject(std::move(name));
    o->set_position(pos);
    o->set_euler(euler);
    o->Add<BoxCollider>()->set_size(size);
    return o;
  }
  static Ref<Object> Ground() { return Box("Ground", {0, -0.5f, 0}, {200, 1, 200}); }

  static Ref<Rigidbody> Body(Ref<Object> o, float mass = 1) {
    auto rb = o->Add<Rigidbody>();
    rb->set_mass(mass);
    return rb;
  }

  // A character as the game makes one: a thin controller, and a wider kinematic box that pushes and
  // reports contacts with everything. The root stands at the feet.
  static Ref<Object> Player(Vec3 feet) {
    auto o = CreateObject("Player");
    o->set_layer(kPlayerLayer);
    o->set_position(feet);
    auto cc = o->Add<CharacterController>();
    cc->set_center({0, 0.5f, 0});
    auto rb = o->Add<Rigidbody>();
    rb->set_kinematic(true);
    rb->set_reports_all_contacts(true);
    auto box = o->Add<BoxCollider>();
    box->set_size({0.4f, 0.9f, 0.4f});
    box->set_center({0, 0.55f, 0});
    return o;
  }

  // Moves with `velocity` for `seconds`, a step at a time, as a step handler would.
  static uint32_t Walk(Ref<Object> player, Vec3 velocity, float seconds) {
    uint32_t flags = 0;
    for (int i = 0; i < int(seconds / kDt + 0.5f); ++i) {
      flags = player->Get<CharacterController>()->Move(velocity * kDt);
      Steps(1);
    }
    return flags;
  }

  size_t errors_ = 0;
};

}  // namespace engine::physics::test
