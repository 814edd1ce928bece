// The hero with six weapons of the top ranks (Mjolnir, photon cannon, laser, plasma rifle,
// thunder staff, timer bomb) in a crowd of the mixed roster all within their reach: every
// projectile, chain, beam, bomb and damage number live. The enemies have hit points to spare so
// the crowd stays, and the hero is immortal. The frame is timed whole; the weapon side is that
// frame less the same crowd's frame with the hands empty, measured in the same run.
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
#include "data/DataManager.h"
#include "enemies/Enemy.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "player/weapons/WeaponArm.h"
#include "player/weapons/WeaponHolder.h"
#include "spawning/EnemySpawner.h"

using namespace gorvo;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kStartUpFrames = 120;  // the managers' start-up and the staged day
constexpr int kWarmUpFrames = 3000;
constexpr int kUnarmedFrames = 600;
constexpr int kTopUpEveryFrames = 15;
constexpr float kCrowdInner = 1.2f, kCrowdOuter = 4.0f;  // world units around the hero
constexpr float kEnoughHitPoints = 1e9f;
const std::vector<int> kRanks{21, 20, 19, 18, 17, 16};
const std::vector<std::string> kMix{"Walker", "Runner", "Brute", "Spitter", "Flyer", "Lobber"};

class Volley {
 public:
  Volley(engine::Scene& scene, const GameAssets& assets, int count)
      : scene_(scene), count_(count), battle_(BuildBattleScene(scene, assets)) {
    Scenario day;
    day.name = "volley-bench";
    day.day = 20;
    day.player.placed = true;
    scene.CreateObject("ScenarioDirector")->AddComponent<ScenarioDirector>(day, battle_);
    for (int i = 0; i < kStartUpFrames; ++i) scene_.Tick(kFrame);
    battle_.player->isImortal = true;
  }

  bool Ready() const { return battle_.spawner && battle_.weapons && battle_.data->dataWeapon.Count() >= kRanks[0]; }

  void Arm() {
    for (size_t hand = 0; hand < kRanks.size(); ++hand)
      if (WeaponArm* arm = battle_.weapons->lstArm[hand].Get())
        arm->SetWeapon(*battle_.data->dataWeapon.GetDataConfig(kRanks[hand]));
  }
  void Disarm() { battle_.weapons->ClearWeapon(); }

  void Frame() {
    if (frame_++ % kTopUpEveryFrames == 0) TopUp();
    scene_.Tick(kFrame);
  }

  int onField() const { return battle_.spawner->CurrentEnemy(); }
  // What the weapons have taken off the crowd on the field so far.
  double DamageDealt() const {
    double dealt = 0.0;
    for (const Enemy* e : battle_.spawner->listActiveEnemy) dealt += e->MaxHP() - e->CurrentHp();
    return dealt;
  }

 private:
  // Enemies that died (the hero's weapons cannot kill them; a few kinds still die by their own
  // attack) are replaced inside the ring, with hit points to spare.
  void TopUp() {
    EnemySpawner& spawner = *battle_.spawner;
    const engine::Vec2 hero = battle_.player->transform().position().xy();
    for (int n = spawner.CurrentEnemy(); n < count_; ++n) {
      const float radius = scene_.random().Range(kCrowdInner, kCrowdOuter);
      const engine::Vec2 at = hero + engine::Rotate({radius, 0.0f}, scene_.random().Range(0.0f, 360.0f));
      if (Enemy* e = spawner.SpawnEnemy(kMix[static_cast<size_t>(n) % kMix.size()], {at.x, at.y, 0.0f}))
        e->maxHp = e->currentHp = kEnoughHitPoints;
    }
  }

  engine::Scene& scene_;
  int count_;
  BattleScene battle_;
  int frame_ = 0;
};

void BM_WeaponVolley(benchmark::State& state) {
  static const engine::Result<GameAssets> assets = LoadGameAssets(GORVO_SOURCE_DIR "/assets");
  if (!assets) {
    state.SkipWithError(assets.error().c_str());
    return;
  }
  const int count = static_cast<int>(state.range(0));
  {
    engine::Scene scene(11);
    ActiveScene::Scope active(scene);
    Volley volley(scene, assets.value(), count);
    if (!volley.Ready()) {
      state.SkipWithError("the battle scene has no spawner, weapon arms or top weapon ranks");
      return;
    }
    volley.Disarm();
    for (int i = 0; i < kWarmUpFrames; ++i) volley.Frame();
    const double unarmed = bench::MicrosPerFrame([&] { volley.Frame(); }, kUnarmedFrames);

    volley.Arm();
    for (int i = 0; i < kWarmUpFrames; ++i) volley.Frame();
    const double allocsPerFrame = bench::SteadyAllocationsPerFrame([&] { volley.Frame(); });

    const double dealtBefore = volley.DamageDealt();
    std::int64_t frames = 0;
    const double armed = bench::TimedMicrosPerFrame(
        state, [&] { volley.Frame(); }, frames);
    state.counters["enemies"] = volley.onField();
    state.counters["frame_unarmed_us"] = unarmed;
    state.counters["frame_armed_us"] = armed;
    state.counters["weapon_side_us"] = armed - unarmed;
    state.counters["allocs_per_frame"] = allocsPerFrame;
    state.counters["damage_per_frame"] = (volley.DamageDealt() - dealtBefore) / static_cast<double>(frames);
  }
  PrefabRegistry::Clear();
}
BENCHMARK(BM_WeaponVolley)->Arg(500)->Arg(2000)->Unit(benchmark::kMillisecond);

}  // namespace
