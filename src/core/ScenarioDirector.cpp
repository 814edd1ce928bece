#include "core/ScenarioDirector.h"

#include <algorithm>
#include <utility>

#include "core/GameManager.h"
#include "core/GamePlayManager.h"
#include "core/TimerSystem.h"
#include "defences/BuildingManager.h"
#include "enemies/Enemy.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "spawning/EnemySpawner.h"

namespace gorvo {

ScenarioDirector::ScenarioDirector(Scenario scenario, BattleScene battle)
    : scenario_(std::move(scenario)), battle_(battle) {
  // Entries come in the order of their times; those of one time in the file's order.
  std::ranges::stable_sort(scenario_.enemies, {}, &ScenarioEnemy::after);
}

void ScenarioDirector::Awake() { deaths_.Bind(scene().timers()); }

void ScenarioDirector::Start() {
  if (scenario_.player.placed) battle_.player->transform().SetPosition(scenario_.player.at);
  if (scenario_.camera.fixed) {
    battle_.cameraRig->SetEnabled(false);
    battle_.camera->transform().SetPosition({scenario_.camera.center.x, scenario_.camera.center.y, -10.0f});
    battle_.camera->SetOrthographicSize(scenario_.camera.camSize);
  }
  StartRoutine(Stage());
}

engine::Routine ScenarioDirector::Stage() {
  // The profile load at start-up clears the pools: nothing goes on the field before it.
  co_await engine::WaitUntil{[] { return TimerSystem::Instance() && TimerSystem::Instance()->startedUp(); }};
  StartDay();
  float clock = 0.0f;
  for (const ScenarioEnemy& entry : scenario_.enemies) {
    if (entry.after > clock) {
      co_await engine::WaitForSeconds{entry.after - clock};
      clock = entry.after;
    }
    Bring(entry);
  }
}

void ScenarioDirector::StartDay() {
  GamePlayManager& run = *battle_.run;
  run.NewData();
  run.IngameData()->currentWave = scenario_.day - 1;
  const int standing =
      scenario_.barriers < 0 ? static_cast<int>(battle_.buildings->lstBarrier.size()) : scenario_.barriers;
  for (int i = 0; i < standing; ++i) run.OnBuyItem(EShopEndWaveItemType::Unlock_Barrier);
  for (size_t i = static_cast<size_t>(standing); i < battle_.buildings->lstBarrier.size(); ++i)
    if (Building* barrier = battle_.buildings->lstBarrier[i].Get()) {
      barrier->isAlive = false;
      barrier->gameObject()->SetActive(false);
    }
  battle_.game->StartGame();
  if (!scenario_.runDay) battle_.spawner->spawnDispose.Dispose();
  staged_ = true;
}

void ScenarioDirector::Bring(const ScenarioEnemy& entry) {
  EnemySpawner& spawner = *battle_.spawner;
  const size_t before = spawner.listActiveEnemy.size();
  if (!entry.placed)
    spawner.SpawnPackEnemy(entry.kind, entry.count);
  else if (entry.count == 1)
    spawner.SpawnEnemy(entry.kind, engine::Vec3(entry.at));
  else
    spawner.SpawnPackEnemy(entry.kind, engine::Vec3(entry.at), entry.count);
  if (entry.dieAfter <= 0.0f) return;
  for (size_t i = before; i < spawner.listActiveEnemy.size(); ++i) {
    const engine::Ref<Enemy> enemy = spawner.listActiveEnemy[i];
    deaths_.After(entry.dieAfter, [enemy] {
      if (Enemy* e = enemy.Get(); e && e->IsAlive()) e->Die();
    });
  }
}

}  // namespace gorvo
