// The whole defence line at its strongest: six towers of mixed kinds at their top level on the
// layout's slots (gun, heavy gun, bomb, rocket, lightning, laser) and every trap striking, in a
// crowd of melee kinds standing within their reach: every shell, bomb, rocket, line, beam, trap
// strike and damage number live. The enemies have hit points to spare so the crowd stays. The
// frame is timed whole; the defence side is that frame less the same crowd's frame with the
// slots empty and the traps down, measured in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BattleBench.h"
#include "core/BattleScene.h"
#include "core/GameAssets.h"
#include "core/GamePlayManager.h"
#include "core/ScenarioDirector.h"
#include "data/DataManager.h"
#include "defences/BuildingManager.h"
#include "defences/TowerSlotRow.h"
#include "enemies/Enemy.h"
#include "engine/scene/Scene.h"
#include "spawning/EnemySpawner.h"

using namespace gorvo;

namespace {

constexpr int kWarmUpFrames = 3000;
constexpr int kBareFrames = 600;
// In front of the slots and short of the line: standing still there, the melee kinds never reach
// the buildings, so the day goes on.
constexpr engine::Vec2 kCrowdMin{-4.5f, -5.0f}, kCrowdMax{4.5f, -2.0f};
const std::vector<ETowerType> kTowers{ETowerType::Gun_Tower,    ETowerType::Heavy_Tower,     ETowerType::Bomb_Tower,
                                      ETowerType::Rocket_Tower, ETowerType::Lightning_Tower, ETowerType::Lazer_Tower};
const std::vector<std::string> kMix{"Walker", "Runner", "Brute", "Bloater"};

Scenario LineDay() {
  Scenario day;
  day.name = "defence-bench";
  day.day = 20;
  day.player.placed = true;
  day.player.at = {0.0f, 8.0f};  // out of the way, up the field
  day.traps = 4;                 // every trap of the layout
  return day;
}

class Line : public bench::StagedBattle {
 public:
  Line(engine::Scene& scene, const GameAssets& assets, int count)
      : StagedBattle(scene, assets, count, LineDay()) {}

  bool Ready() const { return battle_.spawner && battle_.towerSlots && battle_.towerSlots->SlotCount() >= 6; }

  void With() {
    const DataTower& table = battle_.data->dataTower;
    for (size_t slot = 0; slot < kTowers.size(); ++slot) {
      const TowerKindDef* kind = table.GetKind(kTowers[slot]);
      const int top = kind ? static_cast<int>(kind->levels.size()) : 1;
      battle_.towerSlots->SpawnTower(static_cast<int>(slot), kTowers[slot], top);
    }
    battle_.buildings->ActiveTrap(*battle_.run->IngameData(), *battle_.run);
  }
  void Without() {
    battle_.towerSlots->ClearTower();
    battle_.buildings->ClearTrap();
  }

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

void BM_DefenceLine(benchmark::State& state) {
  bench::RunSide<Line>(state, 11, "the battle scene has no spawner or fewer than six tower slots", kWarmUpFrames,
                          kBareFrames, {"frame_bare_us", "frame_defended_us", "defence_side_us"});
}
BENCHMARK(BM_DefenceLine)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
