#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatScene.h"
#include "combat/SpawnHelpers.h"
#include "core/common/PrefabRegistry.h"
#include "defences/Building.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyAttacker.h"
#include "enemies/EnemyTemplates.h"
#include "engine/physics/BoxCollider2D.h"

namespace gorvo::testing {

// A defended line the tests move by hand.
class FakeLine : public DefenceLine {
 public:
  float barrierY = kNoLine;
  float capitalY = kNoLine;
  float HighestBarrierY() const override { return barrierY; }
  float CapitalY() const override { return capitalY; }
};

// Steps every active enemy once a frame, as the spawner does in a battle.
class EnemyDriver : public engine::Component {
 protected:
  void Update() override {
    EnemySpawner* spawner = EnemySpawner::Instance();
    if (!spawner) return;
    step_ = spawner->listActiveEnemy;  // an enemy may leave the list while the others step
    for (Enemy* e : step_) e->OnUpdate(scene().clock().deltaTime());
  }

 private:
  std::vector<Enemy*> step_;
};

// Counts its attacks instead of striking, and keeps where the last one was.
class CountingAttacker : public EnemyAttacker {
 public:
  int performed = 0;
  engine::Vec3 at;
  void ExcuteSkill() override {
    ++performed;
    at = Owner->transform().position();
  }
};

// The combat scene with a hand-moved defended line (none to begin with), the player far below,
// and the enemies stepped every frame. Kinds are built from Grunt(), a plain melee walker with
// round numbers, changed as a test needs.
class EnemyScene : public CombatScene {
 protected:
  static constexpr double kFrame = 1.0 / 60.0;

  void SetUp() override {
    CombatScene::SetUp();
    line = scene.CreateObject("line")->AddComponent<FakeLine>();
    driver = scene.CreateObject("driver")->AddComponent<EnemyDriver>();
    player = AddPlayer({0, -50});
  }
  void TearDown() override { PrefabRegistry::Clear(); }

  // Hp 100, speed 2, mass 1, damage 10 in reach 1, chase 3; four run frames over 0.4 s and two
  // attack frames over 0.5 s striking at 0.25 s; body size 1.
  static EnemyDef Grunt() {
    EnemyDef def;
    def.enemyStats = {
        .Hp = 100, .MoveSpeed = 2, .weight = 1, .Skills = {.skillDamage = 10, .skillRange = 1}, .chaseRange = 3};
    def.animType = EAnimType::FrontBack;
    def.attacker.kind = EEnemyAttacker::MeleAttacker;
    def.runAnimPlayTime = 0.4f;
    def.attackAnimTime = 0.5f;
    def.attackPerformTime = {0.25f};
    def.radius = 0.3f;
    def.sprites.set = "grunt";
    def.sprites.flash = "grunt_flash";
    def.sprites.run.front.normal = {"run_0", "run_1", "run_2", "run_3"};
    def.sprites.run.back.normal = {"back_0", "back_1", "back_2", "back_3"};
    def.sprites.attack.front.normal = {"attack_0", "attack_1"};
    def.sprites.attack.back.normal = {"attack_back_0", "attack_back_1"};
    return def;
  }
  static EnemyLook Look() {
    EnemyLook look;
    look.hpBar.back.size = look.hpBar.trail.size = look.hpBar.fill.size = {1, 0.1f};
    look.burnTint = {1, 0.5f, 0.5f, 1};
    look.coolTint = {0.5f, 0.5f, 1, 1};
    return look;
  }

  // A kind built from `def` and registered as `kind`, then one of it spawned at `pos`.
  template <typename T = Enemy>
  T* Spawn(const EnemyDef& def, engine::Vec2 pos, DayMultipliers day = {}, const std::string& kind = "Grunt") {
    PrefabRegistry::Register(kind, EnemyTemplate(kind, def, Look()));
    return Helper::SpawnEnemy<T>(*PrefabRegistry::Find(kind), {pos.x, pos.y, 0}, day);
  }
  // The same, but its attacks only counted.
  Enemy* SpawnCounting(const EnemyDef& def, engine::Vec2 pos, CountingAttacker** counter) {
    PrefabRegistry::Register("Grunt", EnemyTemplate("Grunt", def, Look()));
    Enemy* e = Helper::SpawnEmptyEnemy(*PrefabRegistry::Find("Grunt"), {pos.x, pos.y, 0});
    *counter = e->AddPart<CountingAttacker>();
    e->attacker = *counter;
    e->Init({});
    return e;
  }

  RecordingBuilding* AddBuilding(const std::string& name, engine::Vec2 pos, engine::Vec2 size,
                                 std::string_view layer = Constant::LAYER_Player) {
    engine::GameObject* o = Place(name, pos, layer);
    o->AddComponent<engine::BoxCollider2D>(size);
    return o->AddComponent<RecordingBuilding>();
  }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) scene.Tick(kFrame);
  }
  void Seconds(double s) { Frames(static_cast<int>(s * 60.0 + 0.5)); }

  FakeLine* line = nullptr;
  EnemyDriver* driver = nullptr;
  RecordingPlayer* player = nullptr;
};

}  // namespace gorvo::testing
