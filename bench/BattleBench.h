#pragma once

// What the benchmarks of a whole battle share: the authored assets, and the timing of frames
// for those that measure one side of a battle (the weapons, the towers) against the same crowd's
// frame without it.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "AllocationCounter.h"
#include "core/BattleScene.h"
#include "core/GameAssets.h"
#include "core/Scenario.h"
#include "core/ScenarioDirector.h"
#include "core/common/ActiveScene.h"
#include "core/common/PrefabRegistry.h"
#include "defences/BuildingManager.h"
#include "defences/Capital.h"
#include "enemies/Enemy.h"
#include "engine/scene/Scene.h"
#include "spawning/EnemySpawner.h"

namespace gorvo::bench {

// The authored assets, loaded once for the run; null, with `state` skipped, when they do not load.
inline const GameAssets* BattleAssets(benchmark::State& state) {
  static const engine::Result<GameAssets> assets = LoadGameAssets(GORVO_SOURCE_DIR "/assets");
  if (assets) return &assets.value();
  state.SkipWithError(assets.error().c_str());
  return nullptr;
}

// The same assets with walls a crowd's blows between two mends cannot bring down: a fallen
// Capital would end the run and leave an empty line.
inline const GameAssets* SturdyBattleAssets(benchmark::State& state) {
  const GameAssets* authored = BattleAssets(state);
  if (!authored) return nullptr;
  static const GameAssets sturdy = [authored] {
    GameAssets a = *authored;
    a.tables.dataTower.startCapitalHp = a.tables.dataTower.startBarrierHp = 1e6f;
    return a;
  }();
  return &sturdy;
}

// Wall time of `frames` calls of `frame`, per call, in microseconds.
template <typename Frame>
double MicrosPerFrame(Frame frame, int frames) {
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < frames; ++i) frame();
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return spent.count() / frames;
}

// One call of `frame` per iteration of the benchmark's loop; the wall time per call in
// microseconds, and the number of calls in `frames`.
template <typename Frame>
double TimedMicrosPerFrame(benchmark::State& state, Frame frame, std::int64_t& frames) {
  frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    frame();
    ++frames;
  }
  const std::chrono::duration<double, std::micro> spent = std::chrono::steady_clock::now() - start;
  return frames > 0 ? spent.count() / static_cast<double>(frames) : 0.0;
}

inline constexpr double kFrame = 1.0 / 60.0;
inline constexpr int kStartUpFrames = 120;  // the managers' start-up and the staged day
inline constexpr int kTopUpEveryFrames = 15;
inline constexpr float kEnoughHitPoints = 1e9f;  // the crowd stays: nothing dies of the side's hits

// A battle scene with `day` staged on it (the managers started up), whose crowd of `count` the
// subclass keeps up (TopUp, every kTopUpEveryFrames frames), and whose Capital stands.
class StagedBattle {
 public:
  StagedBattle(engine::Scene& scene, const GameAssets& assets, int count, const Scenario& day)
      : scene_(scene), count_(count), battle_(BuildBattleScene(scene, assets)) {
    scene.CreateObject("ScenarioDirector")->AddComponent<ScenarioDirector>(day, battle_);
    for (int i = 0; i < kStartUpFrames; ++i) scene_.Tick(kFrame);
  }
  virtual ~StagedBattle() = default;
  StagedBattle(const StagedBattle&) = delete;
  StagedBattle& operator=(const StagedBattle&) = delete;

  void Frame() {
    if (frame_++ % kTopUpEveryFrames == 0) {
      TopUp();
      // The day must go on: a fallen Capital would end the game and every side would stop.
      if (Capital* capital = battle_.buildings->capital.Get()) capital->SetCurrentHP(capital->MaxHP());
    }
    scene_.Tick(kFrame);
  }
  int onField() const { return battle_.spawner->CurrentEnemy(); }
  // What the crowd on the field has lost so far.
  double DamageDealt() const {
    double dealt = 0.0;
    for (const Enemy* e : battle_.spawner->listActiveEnemy) dealt += e->MaxHP() - e->CurrentHp();
    return dealt;
  }

 protected:
  virtual void TopUp() = 0;

  engine::Scene& scene_;
  int count_;
  BattleScene battle_;
  int frame_ = 0;
};

// The counters of one side's measurement: the frame without the side, with it, and the side's
// share (their difference), in microseconds.
struct SideCounters {
  const char* without;
  const char* with;
  const char* side;
};

// One side of a battle measured against the same battle without it. `battle` offers Frame(),
// Without(), With(), onField() and DamageDealt(). It warms up and is timed without the side,
// warms up with it and has its allocations a frame counted, then the benchmark's loop times it.
// Counters: the enemies on the field, the three times, allocations a frame with and without
// the side, and the damage dealt a frame.
template <typename Battle>
void MeasureSide(benchmark::State& state, Battle& battle, int warmUpFrames, int timedWithoutFrames,
                 const SideCounters& names) {
  const auto frame = [&battle] { battle.Frame(); };
  battle.Without();
  for (int i = 0; i < warmUpFrames; ++i) battle.Frame();
  const double without = MicrosPerFrame(frame, timedWithoutFrames);
  const double allocsWithout = SteadyAllocationsPerFrame(frame);

  battle.With();
  for (int i = 0; i < warmUpFrames; ++i) battle.Frame();
  const double allocsWith = SteadyAllocationsPerFrame(frame);

  const double dealtBefore = battle.DamageDealt();
  std::int64_t frames = 0;
  const double with = TimedMicrosPerFrame(state, frame, frames);
  state.counters["enemies"] = battle.onField();
  state.counters[names.without] = without;
  state.counters[names.with] = with;
  state.counters[names.side] = with - without;
  state.counters["allocs_per_frame"] = allocsWith;
  state.counters["allocs_per_frame_without"] = allocsWithout;
  state.counters["damage_per_frame"] =
      (battle.DamageDealt() - dealtBefore) / static_cast<double>(std::max<std::int64_t>(frames, 1));
}

// A side's benchmark on a battle scene of its own (seeded `seed`): `Battle(scene, assets,
// state.range(0))` builds the battle, `Ready()` says it has what the side needs (else the
// benchmark is skipped with `notReady`), then MeasureSide.
template <typename Battle>
void RunSide(benchmark::State& state, std::uint64_t seed, const char* notReady, int warmUpFrames,
             int timedWithoutFrames, const SideCounters& names) {
  const GameAssets* assets = SturdyBattleAssets(state);
  if (!assets) return;
  {
    engine::Scene scene(seed);
    ActiveScene::Scope active(scene);
    Battle battle(scene, *assets, static_cast<int>(state.range(0)));
    if (battle.Ready())
      MeasureSide(state, battle, warmUpFrames, timedWithoutFrames, names);
    else
      state.SkipWithError(notReady);
  }
  PrefabRegistry::Clear();
}

}  // namespace gorvo::bench
