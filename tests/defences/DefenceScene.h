#pragma once

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "combat/CombatScene.h"
#include "core/GameManager.h"
#include "core/common/Constant.h"
#include "core/records/FakeRunContext.h"
#include "core/records/IngameData.h"
#include "defences/Barrier.h"
#include "defences/BuildingHPBar.h"
#include "defences/BuildingManager.h"
#include "defences/Capital.h"
#include "defences/DefenceBuilder.h"
#include "defences/Trap.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/WorldText.h"
#include "pickups/PickupTestScene.h"
#include "pickups/TextDamage.h"
#include "presentation/BattlefieldLayout.h"
#include "spawning/EnemySpawner.h"

namespace gorvo::testing {

// The defended side as the battle scene builds it, on a small layout inside the camera's view
// (floating numbers show only there): the Capital below, three barriers at different heights,
// three traps of which the first two overlap. The day is being played; the run record and the
// running game are fakes the test sets up before StartDay.
class DefenceTest : public PickupTest {
 protected:
  static constexpr engine::Vec2 kCapitalAt{0.0f, -3.0f};

  void SetUp() override {
    PickupTest::SetUp();
    game = scene.CreateObject("GameManager")->AddComponent<GameManager>();
    game->State = GameState::Gameplay;
    spawner = scene.CreateObject("EnemySpawner")->AddComponent<EnemySpawner>();
    buildings = scene.CreateObject("BuildingManager")->AddComponent<BuildingManager>();
    BattlefieldLayout layout;
    layout.capital = kCapitalAt;
    layout.lstBarrier = {{-3.0f, 0.5f}, {0.0f, 0.0f}, {3.0f, 1.0f}};
    layout.lstTrap = {{-1.0f, 3.0f}, {0.0f, 3.0f}, {3.0f, 3.0f}};
    DataTower& table = data->dataTower;
    table.trapBoxSize = {1.6f, 1.2f};
    BuildDefences(scene, *buildings, layout, table);
    capital = buildings->capital.Get();
    for (const auto& b : buildings->lstBarrier) barriers.push_back(b.Get());
    for (const auto& t : buildings->lstTrap) traps.push_back(t.Get());
    run.capitalConfig = BuildingConfig(EBuildingType::Capital, &run, context);
  }

  void Buy(EShopEndWaveItemType item, int times = 1) {
    for (int i = 0; i < times; ++i) run.OnBuyItem(item, true, context);
  }
  void StartDay() { buildings->StartWave(run, context); }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  // A live enemy with hit points to spare, on the enemy layer and registered with the spawner.
  RecordingEnemy* AddEnemy(engine::Vec2 at) {
    engine::GameObject* o = scene.CreateObject("enemy");
    o->transform().SetPosition(at);
    o->SetLayer(scene.physics().layers().NameToLayer(Constant::LAYER_ENEMY));
    o->AddComponent<engine::CircleCollider2D>(0.25f);
    auto* e = o->AddComponent<RecordingEnemy>();
    e->isAlive = true;
    e->maxHp = e->currentHp = 1e6f;
    spawner->AddEnemyDic(e);
    return e;
  }

  // Counts an event for the rest of the test.
  int* Count(std::string_view event) {
    counters.push_back(std::make_unique<int>(0));
    int* n = counters.back().get();
    scene.events().Subscribe(event, n, [n] { ++*n; });
    return n;
  }

  // The floating numbers on the field, newest last.
  std::vector<std::string> Texts() {
    std::vector<std::string> out;
    if (TextCount() == 0) return out;
    for (PoolingObject* o : PoolOf(data->dataSprite.textDamagePrefabs).activeList)
      if (auto* text = dynamic_cast<TextDamage*>(o)) out.push_back(text->textDamage->text());
    return out;
  }
  size_t TextCount() { return Active(data->dataSprite.textDamagePrefabs); }

  FakeRunContext context;
  IngameData run;
  GameManager* game = nullptr;
  EnemySpawner* spawner = nullptr;
  BuildingManager* buildings = nullptr;
  Capital* capital = nullptr;
  std::vector<Barrier*> barriers;
  std::vector<Trap*> traps;
  std::vector<std::unique_ptr<int>> counters;
};

}  // namespace gorvo::testing
