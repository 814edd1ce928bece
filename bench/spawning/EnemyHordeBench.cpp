// A horde of the mixed roster on the battlefield: four in five walk (and hop) down the map and
// are sent back to the top before they reach the line, one in five attacks the barriers (blows,
// straight and lobbed bullets, blasts) with telegraphed zones landing among them; the ones that
// die by their own attack are replaced, and the line is mended as it is struck, so it stands
// (taking every hit, number, shake and bar) for as long as the benchmark runs. The whole frame
// is timed: the spawner's pass over every enemy, the physics step with its trigger contacts,
// timers, tweens and pools.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "BattleBench.h"
#include "combat/SpawnHelpers.h"
#include "core/BattleScene.h"
#include "core/GameAssets.h"
#include "core/ScenarioDirector.h"
#include "core/common/ActiveScene.h"
#include "core/common/PrefabRegistry.h"
#include "defences/Barrier.h"
#include "defences/BuildingManager.h"
#include "defences/Capital.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyZoneDamage.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "spawning/EnemySpawner.h"

using namespace gorvo;

namespace {

constexpr double kFrame = 1.0 / 60.0;
constexpr int kAttackerShare = 5;  // one in five at the line
constexpr float kWalkTop = 9.0f, kWalkBottom = -1.0f;
constexpr float kSentBackBelow = -2.0f;  // walkers this low go back to the top
constexpr float kLineDepth = -3.0f;      // below it an enemy counts as one of the line's attackers
constexpr int kZoneEveryFrames = 6;
constexpr int kEnemiesPerZone = 200;  // zones cast each time, per enemy on the field
constexpr int kWarmUpFrames = 3000;
// Off the map above it: no enemy's chase range reaches it, so every enemy goes for the line.
constexpr engine::Vec2 kPlayerAway{0.0f, 40.0f};

const std::vector<std::string> kMix{"Walker", "Runner", "Brute", "Spitter", "Bomber", "Flyer", "Lobber", "Bloater"};

// Every kind of kMix takes an equal share of the horde, at the line and walking alike, so each
// kind's pool stays the size it grew to.
class Horde {
 public:
  Horde(engine::Scene& scene, const GameAssets& assets, int count)
      : scene_(scene), count_(count), battle_(BuildBattleScene(scene, assets)) {
    Scenario day;
    day.name = "horde-bench";
    day.day = 20;
    day.player = {.placed = true, .at = kPlayerAway, .weapons = {}};
    scene.CreateObject("ScenarioDirector")->AddComponent<ScenarioDirector>(day, battle_);
    zone_ = PrefabRegistry::Find("ZoneCircle");
    for (const engine::Ref<Barrier>& b : battle_.buildings->lstBarrier)
      barriers_.push_back(b->transform().position().xy());
    const int kinds = static_cast<int>(kMix.size());
    for (int k = 0; k < kinds; ++k) {
      const int share = count / kinds + (k < count % kinds ? 1 : 0);
      wanted_.push_back({share / kAttackerShare, share - share / kAttackerShare});
    }
    onField_.resize(kMix.size());
    sentBack_.reserve(static_cast<size_t>(count));
  }

  bool Ready() const { return zone_ && !barriers_.empty() && battle_.spawner; }

  void Frame() {
    if (frame_ % kCheckEveryFrames == 0) {
      SendBackAndTopUp();
      MendTheLine();
    }
    if (frame_ % kZoneEveryFrames == 0) CastZones();
    ++frame_;
    scene_.Tick(kFrame);
  }

  int onField() const { return battle_.spawner->CurrentEnemy(); }

 private:
  struct Share {
    int atLine = 0;
    int walking = 0;
  };
  static constexpr int kCheckEveryFrames = 15;  // walkers move well under a unit in the time

  engine::Random& random() { return scene_.random(); }

  engine::Vec3 WalkStart() { return {random().Range(-5.0f, 5.0f), random().Range(kWalkBottom, kWalkTop), 0.0f}; }
  engine::Vec3 AtTheLine() {
    const engine::Vec2 b = barriers_[static_cast<size_t>(random().Range(0, static_cast<int>(barriers_.size())))];
    return {b.x + random().Range(-1.2f, 1.2f), b.y + random().Range(1.0f, 2.2f), 0.0f};
  }

  // Walkers that came too near the line leave for a fresh one of their kind at the top; those
  // that died are replaced, so each kind keeps its share at the line and walking (the line's
  // first comers are its attackers).
  void SendBackAndTopUp() {
    EnemySpawner& spawner = *battle_.spawner;
    for (Share& s : onField_) s = {};
    sentBack_.clear();
    for (Enemy* e : spawner.listActiveEnemy) {
      const size_t kind = static_cast<size_t>(std::ranges::find(kMix, e->poolingKey) - kMix.begin());
      const float y = e->transform().position().y;
      // A walker that slipped past the check into the line leaves it again.
      if (y < kLineDepth && onField_[kind].atLine < wanted_[kind].atLine)
        ++onField_[kind].atLine;
      else if (y < kSentBackBelow)
        sentBack_.push_back(e);
      else
        ++onField_[kind].walking;
    }
    for (Enemy* e : sentBack_) e->Despawn();
    for (size_t k = 0; k < kMix.size(); ++k) {
      for (int n = onField_[k].atLine; n < wanted_[k].atLine; ++n) spawner.SpawnEnemy(kMix[k], AtTheLine());
      for (int n = onField_[k].walking; n < wanted_[k].walking; ++n) spawner.SpawnEnemy(kMix[k], WalkStart());
    }
  }

  // Back to full hit points: the line stands however long the benchmark runs.
  void MendTheLine() {
    BuildingManager& buildings = *battle_.buildings;
    if (Capital* capital = buildings.capital.Get()) capital->SetCurrentHP(capital->MaxHP());
    for (const engine::Ref<Barrier>& b : buildings.lstBarrier) b->SetCurrentHP(b->MaxHP());
  }

  // Zones cast by enemies on the field, landing at the line a second later.
  void CastZones() {
    const std::vector<Enemy*>& field = battle_.spawner->listActiveEnemy;
    for (int i = 0; i < count_ / kEnemiesPerZone && !field.empty(); ++i) {
      // In turn, as skills would: a caster has one zone at a time.
      Enemy* caster = field[nextCaster_++ % field.size()];
      if (auto* zone = Helper::Spawn<EnemyZoneDamage>(*zone_, AtTheLine()))
        zone->InitKillZone(caster, 5.0f, 1.0f, 1.0f, 0.0f, false);
    }
  }

  engine::Scene& scene_;
  int count_;
  BattleScene battle_;
  const engine::Prefab* zone_ = nullptr;
  std::vector<engine::Vec2> barriers_;
  std::vector<Share> wanted_, onField_;  // by kind of kMix
  std::vector<Enemy*> sentBack_;
  size_t nextCaster_ = 0;
  int frame_ = 0;
};

void BM_EnemyHorde(benchmark::State& state) {
  const GameAssets* assets = bench::SturdyBattleAssets(state);
  if (!assets) return;
  const int count = static_cast<int>(state.range(0));
  {
    engine::Scene scene(7);
    ActiveScene::Scope active(scene);
    Horde horde(scene, *assets, count);
    if (!horde.Ready()) {
      state.SkipWithError("the battle scene has no zone template, barrier or spawner");
      return;
    }
    // The day starts after the managers' start-up; then the pools and lists grow to their size
    // (every enemy has cast a zone once, so its handler list has room for one).
    for (int i = 0; i < kWarmUpFrames; ++i) horde.Frame();
    const double allocsPerFrame = bench::SteadyAllocationsPerFrame([&] { horde.Frame(); });

    std::int64_t frames = 0;
    for (auto _ : state) {
      horde.Frame();
      ++frames;
    }
    state.counters["enemies"] = horde.onField();
    state.counters["ns_per_enemy_per_frame"] = bench::NanosPer(static_cast<double>(frames) * count);
    state.counters["allocs_per_frame"] = allocsPerFrame;
  }
  PrefabRegistry::Clear();
}
BENCHMARK(BM_EnemyHorde)->Arg(250)->Arg(1000)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
