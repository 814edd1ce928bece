// Six towers at level 3 on the layout's slots (gun, heavy gun, bomb, rocket, lightning, laser) in
// a crowd of melee kinds standing within their reach: every shell, bomb, rocket, line, beam and
// damage number live. The enemies have hit points to spare so the crowd stays. The frame is
// timed whole; the towers' side is that frame less the same crowd's frame without towers,
// measured in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BattleBench.h"
#include "core/BattleScene.h"
#include "core/GameAssets.h"
#include "core/ScenarioDirector.h"
#include "defences/TowerSlotRow.h"
#include "enemies/Enemy.h"
#include "engine/scene/Scene.h"
#include "spawning/EnemySpawner.h"

using namespace gorvo;

namespace {

constexpr int kWarmUpFrames = 3000;
constexpr int kBareFrames = 600;
constexpr int kLevel = 3;
// In front of the slots and short of the line: standing still there, the melee kinds never reach
// the buildings, so the day goes on.
constexpr engine::Vec2 kCrowdMin{-4.5f, -5.0f}, kCrowdMax{4.5f, -2.0f};
const std::vector<ETowerType> kTowers{ETowerType::Gun_Tower,    ETowerType::Heavy_Tower,     ETowerType::Bomb_Tower,
                                      ETowerType::Rocket_Tower, ETowerType::Lightning_Tower, ETowerType::Lazer_Tower};
const std::vector<std::string> kMix{"Walker", "Runner", "Brute", "Bloater"};

Scenario BatteryDay() {
  Scenario day;
  day.name = "tower-bench";
  day.day = 20;
  day.player.placed = true;
  day.player.at = {0.0f, 8.0f};  // out of the way, up the field
  return day;
}

class Battery : public bench::StagedBattle {
 public:
  Battery(engine::Scene& scene, const GameAssets& assets, int count)
      : StagedBattle(scene, assets, count, BatteryDay()) {}

  bool Ready() const { return battle_.spawner && battle_.towerSlots && battle_.towerSlots->SlotCount() >= 6; }

  void With() {
    for (size_t slot = 0; slot < kTowers.size(); ++slot)
      battle_.towerSlots->SpawnTower(static_cast<int>(slot), kTowers[slot], kLevel);
  }
  void Without() { battle_.towerSlots->ClearTower(); }

 protected:
  void TopUp() override {
    EnemySpawner& spawner = *battle_.spawner;
    for (int n = spawner.CurrentEnemy(); n < count_; ++n) {
      const engine::Vec3 at{scene_.random().Range(kCrowdMin.x, kCrowdMax.x),
                            scene_.random().Range(kCrowdMin.y, kCrowdMax.y), 0.0f};
      if (Enemy* e = spawner.SpawnEnemy(kMix[static_cast<size_t>(n) % kMix.size()], at)) {
        e->maxHp = e->currentHp = bench::kEnoughHitPoints;
        e->moveSpeed = 0.0f;
      }
    }
  }
};

void BM_TowerBattery(benchmark::State& state) {
  bench::RunSide<Battery>(state, 11, "the battle scene has no spawner or fewer than six tower slots", kWarmUpFrames,
                          kBareFrames, {"frame_bare_us", "frame_towers_us", "tower_side_us"});
}
BENCHMARK(BM_TowerBattery)->Arg(100)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace
