/*
 * Keeps live particles packed at the front of a fixed array. Each Update starts a pending
 * automatic play, then Simulate ages, removes and moves the particles before it emits new ones, so
 * those born there begin at age 0. Bursts, rate and Emit all go through EmitOne, which does
 * nothing when the array is full. Once emission and the last particle are gone, Update reports it
 * and rests the component, so Play and Emit must wake it first.
 */
#include "engine/render/ParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scene.h"

namespace gorvo::engine {

ParticleEmitter::ParticleEmitter(int capacity)
    : Renderer(RenderKind::Particles), particles_(static_cast<size_t>(capacity > 1 ? capacity : 1)) {}

void ParticleEmitter::Awake() {
  // A seed set before Awake is kept.
  if (!seeded_) SetSeed(scene().random().NextU32());
}

void ParticleEmitter::SetSeed(std::uint64_t seed) {
  random_.Seed(seed);
  seeded_ = true;
}

void ParticleEmitter::OnEnable() {
  RenderRegistry::Of(scene()).Add(this);
  autoPlayPending_ = true;
  // Update must run at least once to see the pending play, so rest ends here.
  SetResting(false);
}

void ParticleEmitter::OnDisable() {
  RenderRegistry::Of(scene()).Remove(this);
  emitting_ = false;
  // An effect cut off by disabling does not raise OnStopped.
  reportStop_ = false;
  count_ = 0;
}

void ParticleEmitter::Play() {
  SetResting(false);
  autoPlayPending_ = false;
  emitting_ = true;
  reportStop_ = true;
  cycleTime_ = 0.0f;
  emitDebt_ = 0.0f;
  // Bursts at time 0 go out at once, so a one-frame effect shows on its first frame.
  const Vec2 origin = transform().position().xy();
  for (const ParticleBurst& b : bursts)
    if (b.time <= 0.0f)
      for (int i = 0; i < b.count; ++i) EmitOne(origin);
}

void ParticleEmitter::Stop() {
  autoPlayPending_ = false;
  emitting_ = false;
}

void ParticleEmitter::Clear() { count_ = 0; }

void ParticleEmitter::Emit(int count) {
  SetResting(false);
  const Vec2 origin = transform().position().xy();
  for (int i = 0; i < count; ++i) EmitOne(origin);
}

void ParticleEmitter::EmitOne(Vec2 origin) {
  if (count_ >= capacity()) return;
  Particle& p = particles_[static_cast<size_t>(count_++)];
  // A direction of 90 with a spread of 40 gives angles from 70 to 110.
  const float angle = direction + random_.Range(-0.5f, 0.5f) * spread;
  const Vec2 dir = Rotate({1, 0}, angle);
  Vec2 offset{};
  if (radius > 0.0f) {
    // sqrt keeps the density even over the disc.
    offset = Rotate({1, 0}, random_.Range(0.0f, 360.0f)) * (radius * std::sqrt(random_.Value01()));
  }
  p.position = origin + offset;
  p.velocity = dir * random_.Range(speedMin, speedMax);
  p.age = 0.0f;
  // The floor keeps age / lifetime in ColorAt and SizeAt from dividing by zero.
  p.lifetime = std::max(random_.Range(lifetimeMin, lifetimeMax), 1e-3f);
  p.startSize = random_.Range(sizeMin, sizeMax);
}

void ParticleEmitter::Update() {
  if (autoPlayPending_) {
    autoPlayPending_ = false;
    if (playOnEnable) Play();
  }
  const Clock& clock = scene().clock();
  const float dt = useUnscaledTime ? clock.unscaledDeltaTime() : clock.deltaTime();
  if (dt > 0.0f) Simulate(dt);
  if (reportStop_ && !IsAlive()) {
    // Cleared before the raise, so a handler that calls Play can set it again and the test below
    // then keeps the emitter awake.
    reportStop_ = false;
    OnStopped.Raise();
  }
  // Nothing left to do until Play, Emit or the next enabling: spent effects wait out their
  // fade without a frame's work.
  if (!autoPlayPending_ && !reportStop_ && !IsAlive()) SetResting(true);
}

void ParticleEmitter::Simulate(float dt) {
  for (int i = 0; i < count_;) {
    Particle& p = particles_[static_cast<size_t>(i)];
    p.age += dt;
    if (p.age >= p.lifetime) {
      // The last live particle fills the gap, and i stays put because that particle has not been
      // aged in this step yet.
      p = particles_[static_cast<size_t>(--count_)];
      continue;
    }
    p.velocity += gravity * dt;
    p.position += p.velocity * dt;
    ++i;
  }
  if (!emitting_) return;

  const Vec2 origin = transform().position().xy();
  const float from = cycleTime_;
  const float to = cycleTime_ + dt;
  // The window leaves out its start and takes in its end, so a burst on the border of two frames
  // fires once. Bursts at 0 fall outside it and are sent by Play and at the wrap below.
  for (const ParticleBurst& b : bursts)
    if (b.time > from && b.time <= to)
      for (int k = 0; k < b.count; ++k) EmitOne(origin);
  // A rate of 10 over 0.25 s owes 2.5: two are born and 0.5 is carried, so the next such frame
  // gives three.
  emitDebt_ += rate * dt;
  const int due = static_cast<int>(emitDebt_);
  emitDebt_ -= static_cast<float>(due);
  for (int k = 0; k < due; ++k) EmitOne(origin);

  cycleTime_ = to;
  if (cycleTime_ >= duration) {
    if (!loop) {
      emitting_ = false;
      return;
    }
    // Keeps the overshoot, so cycles do not drift: 1.1 s into a 1 s cycle becomes 0.1.
    cycleTime_ = std::fmod(cycleTime_, duration > 0.0f ? duration : 1.0f);
    for (const ParticleBurst& b : bursts)
      if (b.time <= 0.0f)
        for (int k = 0; k < b.count; ++k) EmitOne(origin);
  }
}

Color ParticleEmitter::ColorAt(int i) const {
  const Particle& p = ParticleAt(i);
  return Color::Lerp(startColor, endColor, p.age / p.lifetime);
}

float ParticleEmitter::SizeAt(int i) const {
  const Particle& p = ParticleAt(i);
  const float t = p.age / p.lifetime;
  // A birth size of 0.2 with factor 0.5 is 0.15 at half its life.
  return p.startSize * (1.0f + (endSizeFactor - 1.0f) * t);
}

}  // namespace gorvo::engine
