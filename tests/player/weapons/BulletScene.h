#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/CombatScene.h"
#include "combat/SpawnHelpers.h"
#include "core/common/PrefabRegistry.h"
#include "pickups/AnimationEffect.h"
#include "pickups/LightningTrail.h"
#include "player/weapons/RangeWeapon.h"
#include "player/weapons/WeaponBullet.h"
#include "player/weapons/WeaponTemplates.h"

namespace gorvo::testing {

// The combat scene with the player at the origin (range ratio 100) and the effect templates the
// projectiles' rows below name: bare effects that stay until despawned, and a lightning line
// that ends after kLineSeconds.
class BulletScene : public CombatScene {
 protected:
  static constexpr float kLineSeconds = 0.15f;
  static constexpr float kFrame = 1.0f / 60.0f;

  void SetUp() override {
    CombatScene::SetUp();
    player = AddPlayer({0.0f, 0.0f});
    for (const char* key : {"TestBlast", "TestBurst", "TestFire", "TestFade", "TestScorch"})
      PrefabRegistry::Register(key, EffectTemplate(key));
    PrefabRegistry::Register("TestLine", {"TestLine", [](engine::Scene& s, engine::Transform* parent) {
                                            engine::GameObject* o = s.CreateObject("TestLine", parent);
                                            auto* line = o->AddComponent<LightningTrail>();
                                            line->autoDespawn = true;
                                            line->timeDespawn = kLineSeconds;
                                            return o;
                                          }});
  }
  void TearDown() override { PrefabRegistry::Clear(); }

  static engine::Prefab EffectTemplate(std::string key) {
    return {key, [key](engine::Scene& s, engine::Transform* parent) {
              engine::GameObject* o = s.CreateObject(key, parent);
              o->AddComponent<AnimationEffect>();
              return o;
            }};
  }

  // A row whose projectile is `bulletClass` with `values`: speed 10, a trigger of radius 0.15.
  static WeaponDataConfig BulletRow(const std::string& bulletClass, WeaponValues values = {}) {
    WeaponDataConfig row;
    row.rank = 1;
    row.ID = "test_" + bulletClass;
    row.WeaponName = row.ID;
    row.bullet.emplace();
    row.bullet->bulletClass = bulletClass;
    row.bullet->sprite.sprite = "bullet_pistol";
    row.bullet->speed = 10.0f;
    row.bullet->radius = 0.15f;
    row.bullet->values = std::move(values);
    return row;
  }
  static WeaponValue Name(std::string text) { return {std::nullopt, std::move(text)}; }
  static WeaponValue Number(float number) { return {number, {}}; }

  // The fired-from weapon: a bare ranged weapon on its own object with damage 10.
  RangeWeapon* AddRangeWeapon(float range, int piercing = 0, int effectHit = 0, float bulletSpeed = 10.0f) {
    auto* weapon = scene.CreateObject("weapon")->AddComponent<RangeWeapon>();
    weapon->damageBase = 10.0f;
    weapon->rangeBase = range;
    weapon->piecrcingBase = piercing;
    weapon->effectHitBase = effectHit;
    weapon->bulletSpeed = bulletSpeed;
    return weapon;
  }

  // A projectile of `prefab` at `at`, turned `degrees` and launched by `weapon`.
  template <typename T = WeaponBullet>
  T* Fire(const engine::Prefab& prefab, RangeWeapon& weapon, engine::Vec2 at, float degrees = 0.0f) {
    auto* bullet = Helper::SpawnBullet<T>(prefab, at);
    if (!bullet) return nullptr;
    bullet->transform().SetRotationZ(degrees);
    bullet->InitBullet(&weapon, false);
    return bullet;
  }

  // Spawned and not yet returned.
  static bool Live(const PoolingObject* o) { return o && o->InActiveList(); }

  void Run(float seconds) {
    const int frames = static_cast<int>(seconds * 60.0f + 0.5f);
    for (int i = 0; i < frames; ++i) scene.Tick(kFrame);
  }

  Player* player = nullptr;
};

}  // namespace gorvo::testing
