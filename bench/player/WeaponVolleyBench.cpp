// The hero with six weapons of the top ranks (Mjolnir, photon cannon, laser, plasma rifle,
// thunder staff, timer bomb) in a crowd of the mixed roster all within their reach: every
// projectile, chain, beam, bomb and damage number live. The enemies have hit points to spare so
// the crowd stays, and the hero is immortal. The frame is timed whole; the weapon side is that
// frame less the same crowd's frame with the hands empty, measured in the same run.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "BattleBench.h"
#include "core/BattleScene.h"
#include "core/GameAssets.h"
#include "core/ScenarioDirector.h"
#include "data/DataManager.h"
#include "enemies/Enemy.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "player/weapons/WeaponArm.h"
#include "player/weapons/WeaponHolder.h"
#include "spawning/EnemySpawner.h"

using namespace gorvo;

namespace {

constexpr int kWarmUpFrames = 3000;
constexpr int kUnarmedFrames = 600;
constexpr float kCrowdInner = 1.2f, kCrowdOuter = 4.0f;  // world units around the hero
const std::vector<int> kRanks{21, 20, 19, 18, 17, 16};
const std::vector<std::string> kMix{"Walker", "Runner", "Brute", "Spitter", "Flyer", "Lobber"};

Scenario VolleyDay() {
  Scenario day;
  day.name = "volley-bench";
  day.day = 20;
  day.player.placed = true;
  return day;
}

class Volley : public bench::StagedBattle {
 public:
  Volley(engine::Scene& scene, const GameAssets& assets, int count) : StagedBattle(scene, assets, count, VolleyDay()) {
    battle_.player->isImortal = true;
  }

  bool Ready() const { return battle_.spawner && battle_.weapons && battle_.data->dataWeapon.Count() >= kRanks[0]; }

  void With() {
    for (size_t hand = 0; hand < kRanks.size(); ++hand)
      if (WeaponArm* arm = battle_.weapons->lstArm[hand].Get())
        arm->SetWeapon(*battle_.data->dataWeapon.GetDataConfig(kRanks[hand]));
  }
  void Without() { battle_.weapons->ClearWeapon(); }

 protected:
  // Enemies that died (the hero's weapons cannot kill them; a few kinds still die by their own
  // attack) are replaced inside the ring, with hit points to spare.
  void TopUp() override {
    EnemySpawner& spawner = *battle_.spawner;
    const engine::Vec2 hero = battle_.player->transform().position().xy();
    for (int n = spawner.CurrentEnemy(); n < count_; ++n) {
      const float radius = scene_.random().Range(kCrowdInner, kCrowdOuter);
      const engine::Vec2 at = hero + engine::Rotate({radius, 0.0f}, scene_.random().Range(0.0f, 360.0f));
      if (Enemy* e = spawner.SpawnEnemy(kMix[static_cast<size_t>(n) % kMix.size()], {at.x, at.y, 0.0f}))
        e->maxHp = e->currentHp = bench::kEnoughHitPoints;
    }
  }
};

void BM_WeaponVolley(benchmark::State& state) {
  bench::RunSide<Volley>(state, 11, "the battle scene has no spawner, weapon arms or top weapon ranks", kWarmUpFrames,
                         kUnarmedFrames, {"frame_unarmed_us", "frame_armed_us", "weapon_side_us"});
}
BENCHMARK(BM_WeaponVolley)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
