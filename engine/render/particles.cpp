/*
 * Moves each emitter's particles on the CPU and leaves the drawing to whoever reads the list. A
 * step ages and moves the living, drops the expired, then spawns what the rate has earned. Bursts
 * share the same spawn path, so the cap holds for them too, but they work even while emitting is
 * off.
 */
#include "engine/render/particles.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/render/gpu.h"

namespace engine::render {

ParticleEmitter::ParticleEmitter() { All<ParticleEmitter>().Add(this); }
ParticleEmitter::~ParticleEmitter() = default;

void ParticleEmitter::Load(const Props& p) {
  rate = p.Float("rate", rate);
  lifetime = p.Float("lifetime", lifetime);
  speed = p.Float("speed", speed);
  spread = p.Float("spread", spread);
  gravity = p.GetVec3("gravity", gravity);
  size_start = p.Float("size_start", size_start);
  size_end = p.Float("size_end", size_end);
  color_start = p.GetColor("color_start", color_start);
  color_end = p.GetColor("color_end", color_end);
  max_particles = p.Int("max_particles", max_particles);
  emitting = p.Bool("emitting", emitting);
  world_space = p.Bool("world_space", world_space);
  if (p.Has("texture")) texture = Texture::Load(p.String("texture"));
}

void ParticleEmitter::OnFrame() { Simulate(float(time::Delta())); }

void ParticleEmitter::Burst(int count) {
  for (int i = 0; i < count; i++) Spawn();
}

void ParticleEmitter::Clear() { particles_.clear(); }

void ParticleEmitter::Spawn() {
  if (int(particles_.size()) >= max_particles) return;
  auto next = [this] {
    seed_ = seed_ * 1664525u + 1013904223u;
    // The top 24 bits fit a float exactly, so the result stays below 1.
    return float(seed_ >> 8) / float(1u << 24);
  };
  // A direction in a cone about the emitter's up: spread 1 opens it to the horizon.
  float az = next() * 2 * float(M_PI), tilt = next() * spread * float(M_PI) / 2;
  Vec3 local_dir(std::sin(tilt) * std::cos(az), std::cos(tilt), std::sin(tilt) * std::sin(az));
  Particle p;
  // Lives vary by a fifth either way: a lifetime of 1.5 gives 1.2 to 1.8 seconds.
  p.life = lifetime * (0.8f + 0.4f * next());
  if (world_space) {
    p.position = owner().position();
    p.velocity = owner().TransformDirection(local_dir) * speed;
  } else {
    // Position stays at the local origin; drawing applies the owner's matrix, so these particles
    // follow the emitter.
    p.velocity = local_dir * speed;
  }
  particles_.push_back(p);
}

void ParticleEmitter::Simulate(float dt) {
  if (dt <= 0) return;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
  }
  // Expired particles go before spawning, which frees their places under max_particles.
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.life; });
  if (!emitting || rate <= 0) return;
  // The fraction carries over: rate 10 and dt 0.25 earn 2.5, so two spawn and 0.5 waits.
  carry_ += rate * dt;
  while (carry_ >= 1) {
    carry_ -= 1;
    Spawn();
  }
}

}  // namespace engine::render
