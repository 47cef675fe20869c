// A simple billboard particle emitter: soft round sprites (or a texture) that rise, fall and fade.
#pragma once

#include <vector>

#include "engine/core/component.h"
#include "engine/core/props.h"
#include "engine/render/texture.h"

namespace engine::render {

class ParticleEmitter : public Component {
 public:
  ParticleEmitter();
  ~ParticleEmitter() override;
  std::string type_name() const override { return "ParticleEmitter"; }
  void Load(const Props& p);
  void OnFrame() override;

  float rate = 10;                             // particles a second while emitting
  float lifetime = 1.5f;                       // seconds
  float speed = 1;                             // m/s along the emitter's up, spread by `spread`
  float spread = 0.4f;                         // 0: straight up, 1: any direction of the upper half
  Vec3 gravity{0, -2, 0};                      // m/s^2
  float size_start = 0.15f, size_end = 0.05f;  // metres
  Color color_start{1, 1, 1, 1}, color_end{1, 1, 1, 0};
  Texture texture;  // none: a soft disc
  int max_particles = 256;
  bool emitting = true;
  bool world_space = true;  // particles stay where they were born when the emitter moves

  void Burst(int count);
  void Clear();

  struct Particle {
    Vec3 position{0}, velocity{0};
    float age = 0, life = 1;
  };
  const std::vector<Particle>& particles() const { return particles_; }
  // Advances by dt seconds (OnFrame uses the game clock's delta).
  void Simulate(float dt);

 private:
  void Spawn();
  std::vector<Particle> particles_;
  float carry_ = 0;
  uint32_t seed_ = 12345;
};

}  // namespace engine::render
