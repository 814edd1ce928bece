// Six towers at level 3 on the layout's slots (gun, heavy gun, bomb, rocket, lightning, laser) in
// a crowd of melee kinds standing within their reach: every shell, bomb, rocket, line, beam and
// damage number live. The enemies have hit points to spare so the crowd stays. The frame is
// timed whole; the towers' side is that frame less the same crowd's frame without towers,
// measured in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "FrameTiming.h"
#include "core/BattleScene.h"
#include "core/GameAssets.h"
#include "core/ScenarioDirector.h"
#include "core/common/ActiveScene.h"
#include "core/common/PrefabRegistry.h"
#include "defences/TowerSlotRow.h"
#include "enemies/Enemy.h"
#include "engine/scene/Scene.h"
#include "spawning/EnemySpawner.h"

using namespace gorvo;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kStartUpFrames = 120;  // the managers' start-up and the staged day
constexpr int kWarmUpFrames = 3000;
constexpr int kBareFrames = 600;
constexpr int kTopUpEveryFrames = 15;
constexpr int kLevel = 3;
// In front of the slots and short of the line: standing still there, the melee kinds never reach
// the buildings, so the day goes on.
constexpr engine::Vec2 kCrowdMin{-4.5f, -5.0f}, kCrowdMax{4.5f, -2.0f};
constexpr float kEnoughHitPoints = 1e9f;
const std::vector<ETowerType> kTowers{ETowerType::Gun_Tower,    ETowerType::Heavy_Tower,     ETowerType::Bomb_Tower,
                                      ETowerType::Rocket_Tower, ETowerType::Lightning_Tower, ETowerType::Lazer_Tower};
const std::vector<std::string> kMix{"Walker", "Runner", "Brute", "Bloater"};

class Battery {
 public:
  Battery(engine::Scene& scene, const GameAssets& assets, int count)
      : scene_(scene), count_(count), battle_(BuildBattleScene(scene, assets)) {
    Scenario day;
    day.name = "tower-bench";
    day.day = 20;
    day.player.placed = true;
    day.player.at = {0.0f, 8.0f};  // out of the way, up the field
    scene.CreateObject("ScenarioDirector")->AddComponent<ScenarioDirector>(day, battle_);
    for (int i = 0; i < kStartUpFrames; ++i) scene_.Tick(kFrame);
  }

  bool Ready() const { return battle_.spawner && battle_.towerSlots && battle_.towerSlots->SlotCount() >= 6; }

  void Build() {
    for (size_t slot = 0; slot < kTowers.size(); ++slot)
      battle_.towerSlots->SpawnTower(static_cast<int>(slot), kTowers[slot], kLevel);
  }
  void Clear() { battle_.towerSlots->ClearTower(); }

  void Frame() {
    if (frame_++ % kTopUpEveryFrames == 0) TopUp();
    scene_.Tick(kFrame);
  }

  int onField() const { return battle_.spawner->CurrentEnemy(); }
  double DamageDealt() const {
    double dealt = 0.0;
    for (const Enemy* e : battle_.spawner->listActiveEnemy) dealt += e->MaxHP() - e->CurrentHp();
    return dealt;
  }

 private:
  void TopUp() {
    EnemySpawner& spawner = *battle_.spawner;
    for (int n = spawner.CurrentEnemy(); n < count_; ++n) {
      const engine::Vec3 at{scene_.random().Range(kCrowdMin.x, kCrowdMax.x),
                            scene_.random().Range(kCrowdMin.y, kCrowdMax.y), 0.0f};
      if (Enemy* e = spawner.SpawnEnemy(kMix[static_cast<size_t>(n) % kMix.size()], at)) {
        e->maxHp = e->currentHp = kEnoughHitPoints;
        e->moveSpeed = 0.0f;
      }
    }
  }

  engine::Scene& scene_;
  int count_;
  BattleScene battle_;
  int frame_ = 0;
};

void BM_TowerBattery(benchmark::State& state) {
  static const engine::Result<GameAssets> assets = LoadGameAssets(GORVO_SOURCE_DIR "/assets");
  if (!assets) {
    state.SkipWithError(assets.error().c_str());
    return;
  }
  const int count = static_cast<int>(state.range(0));
  {
    engine::Scene scene(11);
    ActiveScene::Scope active(scene);
    Battery battery(scene, assets.value(), count);
    if (!battery.Ready()) {
      state.SkipWithError("the battle scene has no spawner or fewer than six tower slots");
      return;
    }
    battery.Clear();
    for (int i = 0; i < kWarmUpFrames; ++i) battery.Frame();
    const double bare = bench::MicrosPerFrame([&] { battery.Frame(); }, kBareFrames);
    const double bareAllocsPerFrame = bench::SteadyAllocationsPerFrame([&] { battery.Frame(); });

    battery.Build();
    for (int i = 0; i < kWarmUpFrames; ++i) battery.Frame();
    const double allocsPerFrame = bench::SteadyAllocationsPerFrame([&] { battery.Frame(); });

    const double dealtBefore = battery.DamageDealt();
    std::int64_t frames = 0;
    const double armed = bench::TimedMicrosPerFrame(
        state, [&] { battery.Frame(); }, frames);
    state.counters["enemies"] = battery.onField();
    state.counters["frame_bare_us"] = bare;
    state.counters["frame_towers_us"] = armed;
    state.counters["tower_side_us"] = armed - bare;
    state.counters["allocs_per_frame"] = allocsPerFrame;
    state.counters["allocs_per_frame_bare"] = bareAllocsPerFrame;
    state.counters["damage_per_frame"] = (battery.DamageDealt() - dealtBefore) / static_cast<double>(frames);
  }
  PrefabRegistry::Clear();
}
BENCHMARK(BM_TowerBattery)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
