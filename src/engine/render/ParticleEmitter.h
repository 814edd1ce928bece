#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Random.h"
#include "engine/base/Vector.h"
#include "engine/events/Event.h"
#include "engine/render/Renderer.h"

namespace gorvo::engine {

struct ParticleBurst {
  float time = 0.0f;  // seconds into the emitter's cycle
  int count = 1;
};

// A simple particle system with a fixed pool of `capacity` particles, allocated once: when the
// pool is full, emission waits. Particles live in world space from the object's position at
// birth. Every draw comes from the emitter's own generator, seeded from the scene's random
// source when the emitter is created (or by SetSeed), so a scene seed replays the same sparks.
class ParticleEmitter final : public Renderer {
 public:
  struct Particle {
    Vec2 position;
    Vec2 velocity;  // world units per second
    float age = 0.0f;
    float lifetime = 1.0f;
    float startSize = 0.1f;
  };

  explicit ParticleEmitter(int capacity = 64);

  // Settings, read every frame.
  float duration = 1.0f;  // one cycle; a looping emitter starts a new one, else it stops emitting
  bool loop = false;
  float rate = 10.0f;  // particles per second while emitting
  std::vector<ParticleBurst> bursts;
  float lifetimeMin = 0.5f, lifetimeMax = 1.0f;
  float speedMin = 1.0f, speedMax = 2.0f;
  float direction = 90.0f;  // degrees, world, counter-clockwise from +x
  float spread = 360.0f;    // full cone angle in degrees around `direction`
  float radius = 0.0f;      // particles are born on a disc of this radius
  float sizeMin = 0.1f, sizeMax = 0.2f;
  float endSizeFactor = 1.0f;  // size at death relative to birth size
  Color startColor = Color::White();
  Color endColor = Color::White().WithAlpha(0.0f);
  Vec2 gravity{};  // world units per second squared
  // Plays at the first Update after enabling, so settings made right after AddComponent apply.
  bool playOnEnable = true;
  bool useUnscaledTime = false;
  std::string sprite;  // empty: the front end draws a round dot

  // Raised once when the emitter has stopped emitting and its last particle has died. From
  // then until Play, Emit or the next enabling the emitter rests (the frame passes it over).
  Event<> OnStopped;

  void Play();   // restarts the cycle; live particles are kept
  void Stop();   // no more emission; live particles run out
  void Clear();  // kills every live particle
  void Emit(int count);
  void SetSeed(std::uint64_t seed);

  bool isEmitting() const { return emitting_; }
  bool IsAlive() const { return emitting_ || count_ > 0; }
  int capacity() const { return static_cast<int>(particles_.size()); }
  int aliveCount() const { return count_; }
  const Particle& ParticleAt(int i) const { return particles_[static_cast<size_t>(i)]; }
  Color ColorAt(int i) const;
  float SizeAt(int i) const;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Simulate(float dt);
  void EmitOne(Vec2 origin);

  std::vector<Particle> particles_;  // [0, count_) live, in no particular order
  Random random_;
  int count_ = 0;
  float cycleTime_ = 0.0f;
  float emitDebt_ = 0.0f;  // fractional particles owed by `rate`
  bool emitting_ = false;
  bool seeded_ = false;
  bool reportStop_ = false;
  bool autoPlayPending_ = false;
};

}  // namespace gorvo::engine
