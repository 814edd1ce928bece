/*
 * Ticks scenes holding particle emitters and checks the pool limit, repeatable randomness, the
 * stop report and the resting state. An emitter starts through Play or by itself when enabled,
 * gives out particles by rate and by timed bursts, and lets them die by age. Once a non-looping
 * emitter has finished and its last particle is gone, it reports the stop and rests until it has
 * work again.
 */
#include "engine/render/ParticleEmitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {

constexpr double kFrame = 1.0 / 60.0;

ParticleEmitter* MakeSparks(Scene& scene, int capacity) {
  auto* e = scene.CreateObject("sparks")->AddComponent<ParticleEmitter>(capacity);
  return e;
}

// With 400 particles a second living one second on average, demand is near 400 at once, well above
// the capacities used here. Settings come before Play so that the burst at time 0 uses them.
void Configure(ParticleEmitter& e) {
  e.loop = true;
  e.rate = 400.0f;
  e.bursts = {{0.0f, 10}, {0.5f, 30}};
  e.lifetimeMin = 0.5f;
  e.lifetimeMax = 1.5f;
  e.gravity = {0, -9.8f};
  e.radius = 0.3f;
  e.Play();
}

// Flattens positions and lifetimes into plain floats, so that two runs can be compared exactly
// with ==.
std::vector<float> Snapshot(const ParticleEmitter& e) {
  std::vector<float> out;
  for (int i = 0; i < e.aliveCount(); ++i) {
    out.push_back(e.ParticleAt(i).position.x);
    out.push_back(e.ParticleAt(i).position.y);
    out.push_back(e.ParticleAt(i).lifetime);
  }
  return out;
}

TEST(ParticleEmitter, NeverExceedsCapacity) {
  Scene scene;
  ParticleEmitter* e = MakeSparks(scene, 50);
  Configure(*e);
  for (int i = 0; i < 180; ++i) {
    scene.Tick(kFrame);
    ASSERT_LE(e->aliveCount(), 50);
  }
  EXPECT_EQ(e->aliveCount(), 50);  // the rate keeps a full pool full
  // Asking for more than the pool has room for must leave the count at the capacity.
  e->Emit(100);
  EXPECT_EQ(e->aliveCount(), 50);
}

TEST(ParticleEmitter, SameSceneSeedSameParticlesOtherSeedOthers) {
  std::vector<float> runs[3];
  // The first two runs share a seed and must match float for float; the third must differ.
  const std::uint64_t seeds[] = {7, 7, 8};
  for (int r = 0; r < 3; ++r) {
    Scene scene(seeds[r]);
    ParticleEmitter* e = MakeSparks(scene, 200);
    Configure(*e);
    for (int i = 0; i < 90; ++i) scene.Tick(kFrame);
    runs[r] = Snapshot(*e);
  }
  // Two empty snapshots would be equal too, so the comparison only means something once particles
  // exist.
  ASSERT_FALSE(runs[0].empty());
  EXPECT_EQ(runs[0], runs[1]);
  EXPECT_NE(runs[0], runs[2]);
}

TEST(ParticleEmitter, OnceEmitterStopsAndReportsWhenTheLastParticleDies) {
  Scene scene;
  ParticleEmitter* e = MakeSparks(scene, 64);
  // Emission ends at 0.2 s and the burst's particles die at 0.5 s, both well within the 60 ticks,
  // or one second, run below.
  e->duration = 0.2f;
  e->rate = 0.0f;
  e->bursts = {{0.0f, 12}};
  e->lifetimeMin = e->lifetimeMax = 0.5f;
  int stopped = 0;
  e->OnStopped.Add(&stopped, [&] { ++stopped; });
  e->Play();
  EXPECT_EQ(e->aliveCount(), 12);  // a burst at 0 shows on the first frame
  for (int i = 0; i < 60; ++i) scene.Tick(kFrame);
  EXPECT_FALSE(e->isEmitting());
  EXPECT_EQ(e->aliveCount(), 0);
  EXPECT_EQ(stopped, 1);
}

// A spent emitter leaves the frame passes; whatever gives it work again brings it back.
TEST(ParticleEmitter, RestsOnceSpentAndWakesForPlayEmitOrEnabling) {
  Scene scene;
  ParticleEmitter* e = MakeSparks(scene, 16);
  // The emitter is done after 3 ticks and its particles after about 6, so each run of 20 ticks is
  // ample to reach rest.
  e->duration = 0.05f;
  e->rate = 0.0f;
  e->bursts = {{0.0f, 4}};
  e->lifetimeMin = e->lifetimeMax = 0.1f;
  int stopped = 0;
  e->OnStopped.Add(&stopped, [&] { ++stopped; });
  const auto run = [&](int frames) {
    for (int i = 0; i < frames; ++i) scene.Tick(kFrame);
  };
  // Nothing has called Play here: being enabled starts the emitter on the first tick.
  run(1);
  EXPECT_EQ(e->aliveCount(), 4);
  EXPECT_FALSE(e->resting());
  run(20);
  EXPECT_EQ(stopped, 1);
  EXPECT_TRUE(e->resting());

  e->Emit(3);
  EXPECT_FALSE(e->resting());
  // Taken before the tick, as a baseline: a pass that still skipped the emitter would leave this
  // age unchanged.
  const float born = e->ParticleAt(0).age;
  run(1);
  EXPECT_GT(e->ParticleAt(0).age, born) << "awake again, its particles age";
  run(20);
  EXPECT_EQ(e->aliveCount(), 0);
  EXPECT_TRUE(e->resting());
  EXPECT_EQ(stopped, 1) << "reported once per Play";

  e->Play();
  run(20);
  EXPECT_EQ(stopped, 2);
  EXPECT_TRUE(e->resting());

  e->gameObject()->SetActive(false);
  e->gameObject()->SetActive(true);
  run(1);
  EXPECT_EQ(e->aliveCount(), 4) << "played on enabling";
}

TEST(ParticleEmitter, PlayOnEnableHonoursSettingsMadeAfterAddComponent) {
  Scene scene;
  ParticleEmitter* idle = MakeSparks(scene, 16);
  // AddComponent has already returned when this is set, so the choice to play has to wait for the
  // first tick.
  idle->playOnEnable = false;
  ParticleEmitter* autoPlay = MakeSparks(scene, 16);
  autoPlay->bursts = {{0.0f, 5}};
  autoPlay->rate = 0.0f;
  scene.Tick(kFrame);
  EXPECT_FALSE(idle->isEmitting());
  EXPECT_EQ(idle->aliveCount(), 0);
  EXPECT_EQ(autoPlay->aliveCount(), 5);
}

}  // namespace
