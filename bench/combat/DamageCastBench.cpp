// Area damage over a field of 300 enemies, beside the bare overlap query it is built on, and
// the heap allocations of a cast once the lists have grown (expected: none).
#include <benchmark/benchmark.h>

#include <limits>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "combat/DamageCast.h"
#include "core/GameManager.h"
#include "core/common/Constant.h"
#include "defences/Building.h"
#include "enemies/Enemy.h"
#include "engine/base/Random.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayersLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "spawning/EnemySpawner.h"

using namespace gorvo;

namespace {

// Times single area casts against a fixed field of enemies, without ticking the scene. RunCasts
// builds the Field, then feeds its drawn centres in turn to the cast that each benchmark passes in
// as a lambda. It warms up and counts allocations before the timed loop starts.
constexpr int kEnemies = 300;
constexpr float kField = 20.0f;  // enemies stand in [-kField, kField]^2
// Away from the edges a circle this size holds about five enemy centres on average: 300 enemies
// over 40 by 40 units, times an area of 28.3, gives 5.3.
constexpr float kRadius = 3.0f;

struct Field {
  engine::Scene scene{5};
  engine::LayerMask enemyMask = 0;
  std::vector<engine::Vec2> centres;  // where the casts land, drawn once

  Field() {
    auto layers = engine::LoadPhysicsLayers(GORVO_SOURCE_DIR "/assets");
    // The layers go in before the mask and the layer names are looked up, since both lookups read
    // them from the physics world.
    if (layers) scene.physics().SetLayers(std::move(layers).value());
    enemyMask = scene.physics().layers().GetMask({Constant::LAYER_ENEMY});
    scene.CreateObject("GameManager")->AddComponent<GameManager>()->State = GameState::Gameplay;
    auto* spawner = scene.CreateObject("EnemySpawner")->AddComponent<EnemySpawner>();
    // A fixed seed gives every benchmark the same positions and centres, so their times can be
    // compared.
    engine::Random random(17);
    auto place = [&](const char* name, std::string_view layer) {
      engine::GameObject* o = scene.CreateObject(name);
      o->transform().SetPosition({random.Range(-kField, kField), random.Range(-kField, kField), 0});
      o->SetLayer(scene.physics().layers().NameToLayer(layer));
      return o;
    };
    for (int i = 0; i < kEnemies; ++i) {
      engine::GameObject* o = place("enemy", Constant::LAYER_ENEMY);
      o->AddComponent<engine::CircleCollider2D>(0.4f);
      auto* e = o->AddComponent<Enemy>();
      e->isAlive = true;
      // Neighbouring floats at this size lie about 2e31 apart, so subtracting 1 leaves the value
      // unchanged however many casts run.
      e->maxHp = e->currentHp = std::numeric_limits<float>::max();  // every cast finds them alive
      e->flyingEnemy = i % 5 == 0;
      spawner->AddEnemyDic(e);
    }
    engine::GameObject* player = place("player", Constant::LAYER_Player);
    player->AddComponent<engine::CircleCollider2D>(0.5f);
    player->AddComponent<Player>()->isAlive = true;
    for (int i = 0; i < 8; ++i)
      place("barrier", Constant::LAYER_Player)
          ->AddComponent<engine::BoxCollider2D>(engine::Vec2{3, 1})
          ->gameObject()
          ->AddComponent<Building>();
    // The objects were placed through their transforms and no frame runs before the casts, so
    // physics takes up the positions here.
    scene.physics().SyncTransforms();
    for (int i = 0; i < 256; ++i) centres.push_back({random.Range(-kField, kField), random.Range(-kField, kField)});
  }
};

template <typename Cast>
void RunCasts(benchmark::State& state, Cast cast) {
  Field field;
  size_t next = 0;
  // The index wraps over 256 centres, so the warm-up visits each one twice and the allocation
  // count covers four full rounds.
  auto once = [&] { cast(field, field.centres[next++ % field.centres.size()]); };
  for (int i = 0; i < 512; ++i) once();  // the lists reach their size
  const bench::AllocationScope allocations;
  for (int i = 0; i < 1024; ++i) once();
  const double allocsPerCast = static_cast<double>(allocations.Count()) / 1024.0;
  for (auto _ : state) once();
  state.counters["allocs_per_cast"] = allocsPerCast;
}

void BM_OverlapCircleAllOnly(benchmark::State& state) {
  std::vector<engine::Collider2D*> found;
  RunCasts(state, [&found](Field& f, engine::Vec2 c) {
    benchmark::DoNotOptimize(f.scene.physics().OverlapCircleAll(c, kRadius, f.enemyMask, found));
  });
}
BENCHMARK(BM_OverlapCircleAllOnly);

void BM_CastDamageCircle(benchmark::State& state) {
  std::vector<EnemyTarget*> damaged;
  RunCasts(state, [&damaged](Field& f, engine::Vec2 c) {
    // Clearing keeps the capacity, so the list grown in the warm-up is reused, and hits do not
    // pile up from cast to cast.
    damaged.clear();
    benchmark::DoNotOptimize(Helper::CastDamage(f.scene, c, kRadius, {.damage = 1, .force = 1}, &damaged));
  });
}
BENCHMARK(BM_CastDamageCircle);

void BM_CastGroundDamageBox(benchmark::State& state) {
  RunCasts(state, [](Field& f, engine::Vec2 c) {
    benchmark::DoNotOptimize(Helper::CastGroundDamage(f.scene, c, {6, 2}, 30, {.damage = 1}));
  });
}
BENCHMARK(BM_CastGroundDamageBox);

void BM_CastEnemyRectangleDamage(benchmark::State& state) {
  RunCasts(state, [](Field& f, engine::Vec2 c) { Helper::CastEnemyRectangleDamage(f.scene, c, {6, 2}, 1, 30); });
}
BENCHMARK(BM_CastEnemyRectangleDamage);

}  // namespace
