/*
 * Turns a loaded scenario into a running battle. The constructor merges enemy entries and zones
 * into one list of cues in time order. Start applies the player and camera settings and launches a
 * routine that waits for the managers, opens the day and then plays the cues in turn. Bringing an
 * entry records its first enemy in a table that the zone casts read later, so an entry has to come
 * before the zones it casts. Timed deaths and repeated casts run on a timer group beside the
 * routine.
 */
#include "core/ScenarioDirector.h"

#include <algorithm>
#include <utility>

#include "combat/SpawnHelpers.h"
#include "core/GameManager.h"
#include "core/GamePlayManager.h"
#include "core/TimerSystem.h"
#include "core/common/PrefabRegistry.h"
#include "data/DataManager.h"
#include "defences/BuildingManager.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyZoneDamage.h"
#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "player/Player.h"
#include "player/weapons/WeaponArm.h"
#include "player/weapons/WeaponHolder.h"
#include "spawning/EnemySpawner.h"

namespace gorvo {

ScenarioDirector::ScenarioDirector(Scenario scenario, BattleScene battle)
    : scenario_(std::move(scenario)), battle_(battle), firstOfEntry_(scenario_.enemies.size()) {
  for (std::size_t i = 0; i < scenario_.enemies.size(); ++i) cues_.push_back({scenario_.enemies[i].after, false, i});
  for (std::size_t i = 0; i < scenario_.zones.size(); ++i) cues_.push_back({scenario_.zones[i].after, true, i});
  // Entries are pushed first and the sort is stable, so when an enemy and its zone share a time,
  // the caster is brought before the zone looks for it.
  std::ranges::stable_sort(cues_, {}, &Cue::at);
}

void ScenarioDirector::Awake() { timers_.Bind(scene().timers()); }

void ScenarioDirector::Start() {
  if (scenario_.player.placed) battle_.player->transform().SetPosition(scenario_.player.at);
  if (scenario_.camera.fixed) {
    // The follow rig goes off first; left on, it would keep moving the camera away from the fixed
    // point.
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
  for (const Cue& cue : cues_) {
    // Waits only for the gap since the previous cue: cues at 1, 1 and 2.5 s wait 1 s, not at all,
    // then 1.5 s.
    if (cue.at > clock) {
      co_await engine::WaitForSeconds{cue.at - clock};
      clock = cue.at;
    }
    if (cue.zone)
      StartZone(cue.index);
    else
      Bring(cue.index);
  }
}

void ScenarioDirector::StartDay() {
  GamePlayManager& run = *battle_.run;
  run.NewData();
  // Day 28 is stored as wave 27, before StartGame runs.
  run.IngameData()->currentWave = scenario_.day - 1;
  // The day's start puts up what the run has bought.
  const std::size_t barriers = battle_.buildings->lstBarrier.size();
  // With four barriers in the layout, -1 gives 4, 1 gives 1 and 9 is cut to 4.
  const std::size_t standing =
      scenario_.barriers < 0 ? barriers : std::min(barriers, static_cast<std::size_t>(scenario_.barriers));
  for (std::size_t i = 0; i < standing; ++i) run.OnBuyItem(EShopEndWaveItemType::Unlock_Barrier);
  for (int i = 0; i < scenario_.traps; ++i) run.OnBuyItem(EShopEndWaveItemType::Unlock_Trap);
  for (const auto& [slot, tower] : scenario_.towers) {
    run.IngameData()->dicOwnedTower[tower.kind] = tower.level;
    run.IngameData()->SetTower(tower.kind, slot);
  }
  battle_.game->StartGame();
  // Has to follow StartGame, so that it is the new day's own spawning that gets cancelled.
  if (!scenario_.runDay) battle_.spawner->spawnDispose.Dispose();
  ArmTheHero();
  staged_ = true;
}

// The hands hold the ranks the scenario names instead of what the run's upgrades earned.
void ScenarioDirector::ArmTheHero() {
  const std::vector<int>& ranks = scenario_.player.weapons;
  // No ranks named: the hands keep what they hold. Going on would clear every one of them.
  if (ranks.empty() || !battle_.weapons) return;
  const DataWeapon& table = battle_.data->dataWeapon;
  for (std::size_t hand = 0; hand < battle_.weapons->lstArm.size(); ++hand) {
    WeaponArm* arm = battle_.weapons->lstArm[hand].Get();
    if (!arm) continue;
    // Hands past the end of the list get no config: two ranks leave the third hand and those after
    // it empty.
    const WeaponDataConfig* config = hand < ranks.size() ? table.GetDataConfig(ranks[hand]) : nullptr;
    if (config)
      arm->SetWeapon(*config);
    else
      arm->ClearWeapon();
  }
}

void ScenarioDirector::Bring(std::size_t index) {
  const ScenarioEnemy& entry = scenario_.enemies[index];
  EnemySpawner& spawner = *battle_.spawner;
  // New enemies are told apart by position: with 7 active before a pack of 5, indices 7 to 11 are
  // the pack and 7 is its first. If nothing was added, the entry's reference stays null and its
  // zones cast nothing.
  const std::size_t before = spawner.listActiveEnemy.size();
  if (!entry.placed)
    spawner.SpawnPackEnemy(entry.kind, entry.count);
  else if (entry.count == 1)
    spawner.SpawnEnemy(entry.kind, engine::Vec3(entry.at));
  else
    spawner.SpawnPackEnemy(entry.kind, engine::Vec3(entry.at), entry.count);
  if (spawner.listActiveEnemy.size() > before) firstOfEntry_[index] = spawner.listActiveEnemy[before];
  if (entry.dieAfter <= 0.0f) return;
  for (std::size_t i = before; i < spawner.listActiveEnemy.size(); ++i) {
    const engine::Ref<Enemy> enemy = spawner.listActiveEnemy[i];
    // The reference is resolved when the timer fires, so an enemy gone or killed by then is
    // skipped.
    timers_.After(entry.dieAfter, [enemy] {
      if (Enemy* e = enemy.Get(); e && e->IsAlive()) e->Die();
    });
  }
}

void ScenarioDirector::StartZone(std::size_t index) {
  CastZone(index);
  // The first cast has just been made, so a zone with after 1 and every 3 strikes its casts at 1,
  // 4, 7 s. The timer outlives the caster; CastZone then returns early.
  if (const float every = scenario_.zones[index].every; every > 0.0f)
    timers_.Every(every, [this, index] { CastZone(index); });
}

void ScenarioDirector::CastZone(std::size_t index) {
  const ScenarioZone& z = scenario_.zones[index];
  Enemy* caster = firstOfEntry_[static_cast<std::size_t>(z.caster)].Get();
  // A zone dies with its caster, as a skill's would.
  if (!caster || !caster->IsAlive()) return;
  const engine::Prefab* prefab = PrefabRegistry::Find(z.templateKey);
  if (!prefab) return;
  if (auto* zone = Helper::Spawn<EnemyZoneDamage>(*prefab, engine::Vec3(z.at)))
    zone->InitKillZone(caster, z.damage, z.delay, z.size, z.angle, false);
}

}  // namespace gorvo
