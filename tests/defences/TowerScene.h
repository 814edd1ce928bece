#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatScene.h"
#include "core/common/Constant.h"
#include "core/common/PrefabRegistry.h"
#include "data/DataManager.h"
#include "defences/Tower.h"
#include "defences/TowerBaseGround.h"
#include "defences/TowerBullet.h"
#include "defences/TowerSlotRow.h"
#include "defences/TowerTemplates.h"
#include "pickups/AnimationEffect.h"
#include "pickups/LightningTrail.h"

namespace gorvo::testing {

// One level row: the numbers a test does not set are those of a plain tower.
inline TowerDataConfig LevelRow(float damageBase, float attackSpeed, float range) {
  TowerDataConfig row;
  row.damageBase = damageBase;
  row.attackSpeed = attackSpeed;
  row.range = range;
  return row;
}

// A kind of `towerClass` with one muzzle half a unit along the head, a TowerBullet (speed 10,
// trigger 0.15) when the class fires one of those, and `levels` numbered from 1.
inline TowerKindDef TowerKind(std::string towerClass, std::vector<TowerDataConfig> levels,
                              std::string bulletClass = "TowerBullet") {
  TowerKindDef kind;
  kind.towerClass = std::move(towerClass);
  kind.icon = "tower_icon_gun";
  kind.base.sprite = "tower_gun_base";
  kind.head.sprite = "tower_gun_head";
  kind.muzzles = {{{0.5f, 0.0f}, 0.0f}};
  if (!bulletClass.empty()) {
    kind.bullet.emplace();
    kind.bullet->bulletClass = std::move(bulletClass);
    kind.bullet->sprite.sprite = "tower_bullet_shell";
    kind.bullet->speed = 10.0f;
    kind.bullet->radius = 0.15f;
  }
  for (size_t i = 0; i < levels.size(); ++i) {
    levels[i].level = static_cast<int>(i) + 1;
    kind.levels[levels[i].level] = levels[i];
  }
  return kind;
}

// The combat scene with what the towers reach: the player far off (range ratio 100, global
// damage 1), a data registry whose tower table the test fills (Adjust), the tower templates
// registered, bare effects (kShot at the muzzles, kHit on hits, kBlast for bursts, kLine the
// lightning) and a row of tower slots at `SlotPoints()`.
class TowerScene : public CombatScene {
 protected:
  static constexpr const char* kShot = "TestShot";
  static constexpr const char* kHit = "TestHit";
  static constexpr const char* kBlast = "TestBlast";
  static constexpr const char* kLine = "TestLine";
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    CombatScene::SetUp();
    player = AddPlayer({50.0f, 50.0f});
    for (const char* key : {kShot, kHit, kBlast})
      PrefabRegistry::Register(key, {key, [key](engine::Scene& s, engine::Transform* parent) {
                                       engine::GameObject* o = s.CreateObject(key, parent);
                                       o->AddComponent<AnimationEffect>();
                                       return o;
                                     }});
    PrefabRegistry::Register(kLine, {kLine, [](engine::Scene& s, engine::Transform* parent) {
                                       engine::GameObject* o = s.CreateObject(kLine, parent);
                                       o->AddComponent<LightningTrail>();
                                       return o;
                                     }});
    DataTables tables;
    Adjust(tables.dataTower);
    data = scene.CreateObject("DataManager")->AddComponent<DataManager>();
    data->SetTables(std::move(tables));
    RegisterTowerTemplates(data->dataTower);
    slots = TowerSlotRow::Build(scene, SlotPoints());
  }
  void TearDown() override { PrefabRegistry::Clear(); }

  // The kinds of the test's table.
  virtual void Adjust(DataTower& /*table*/) {}
  virtual std::vector<engine::Vec2> SlotPoints() const { return {{0.0f, 0.0f}}; }

  // A fresh tower of `type` at `level` on slot `slot`.
  Tower* Place(ETowerType type, int level, int slot = 0) {
    slots->SpawnTower(slot, type, level);
    return Slot(slot)->CurrentTower();
  }
  TowerBaseGround* Slot(int slot) const { return slots->lstTowerSlot[static_cast<size_t>(slot)].Get(); }

  // The live (handed out, not returned) pooled objects of a template key.
  std::vector<PoolingObject*> Live(const std::string& key) const { return Spawned(key); }
  std::vector<TowerBullet*> Bullets(ETowerType type) const {
    std::vector<TowerBullet*> out;
    for (PoolingObject* o : Spawned(TowerBulletKey(type))) out.push_back(dynamic_cast<TowerBullet*>(o));
    return out;
  }

  void Run(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) Frame();
  }
  // One frame, with the per-frame event the timer system sends (the laser turns on it).
  void Frame() {
    scene.Tick(kFrame);
    scene.events().Emit(Constant::TIMER_UPDATE_EVENT);
  }

  Player* player = nullptr;
  DataManager* data = nullptr;
  TowerSlotRow* slots = nullptr;
};

}  // namespace gorvo::testing
