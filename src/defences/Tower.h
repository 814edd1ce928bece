#pragma once

#include <string>
#include <vector>

#include "core/common/ETowerType.h"
#include "data/TowerDataConfig.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo::engine {
struct AudioClip;
class FrameAnimator;
class GameObject;
class SpriteRenderer;
}  // namespace gorvo::engine

namespace gorvo {

class Enemy;
class TowerBullet;

// What a new tower is given: its kind's row for its level, and that level (the run's owned
// count of the kind).
struct TowerConfig {
  const TowerDataConfig* dataConfig = nullptr;
  int currentLevel = 0;
};

// The base of every tower: a turret on a slot that fires on a fixed interval while an enemy is
// within its range, rolling a crit on every shot. What a shot does is its kind's Shot; hits come
// back through OnHit, where the kinds add their effects. Towers live for one day: made on their
// slot when it starts, destroyed when it ends, never pooled.
class Tower : public engine::Component {
 public:
  ETowerType towerType = ETowerType::None;
  engine::Prefab bulletPrefabs;
  float bulletSpeed = 10.0f;  // world units per second, handed to each bullet
  engine::Prefab shotFx;      // at every muzzle on a shot
  float shotFxScale = 1.0f;
  const engine::AudioClip* shotSfx = nullptr;
  engine::Ref<engine::GameObject> gunTransform;             // the part that turns to aim
  std::vector<engine::Ref<engine::GameObject>> lstFirePos;  // the muzzles; each one's x axis fires
  engine::Prefab hitFx;
  float fxScale = 1.0f;
  const engine::AudioClip* hitSfx = nullptr;
  engine::Ref<engine::FrameAnimator> anim;  // the head's, when it has an attack clip
  std::string attackAnim;
  float animDelay = 0.0f;  // seconds between the attack clip and the launch (rocket tower)
  float damge = 0.0f;      // the level's damage, fixed at initialisation
  TowerDataConfig config;
  engine::TimerGroup disposables;  // the firing timer and the launches it starts
  bool isCrit = false;             // the latest roll, kept until the next tick
  // The sprites that take the draw order of the slot the tower stands on.
  engine::Ref<engine::SpriteRenderer> baseSprite, headSprite;

  // damge x the player's GlobalDmgUpgrade, doubled while isCrit.
  float Damage() const;
  // config.range in world units (over the player's rangeRatio).
  float UnitRange() const;

  // The level's damage and row, then the firing timer.
  virtual void InitTower(const TowerConfig& towerConfig);
  // A repeating timer of 1 / attackSpeed seconds; its first tick comes one period in.
  virtual void StartTimer();
  // While the day is played and an enemy is in range: the crit roll, then Shot.
  virtual void OnTimer();
  virtual void Shot() {}
  // A bullet from the pool at `pos`, its x axis along `dir`, launched.
  virtual void ShotBullet(engine::Vec3 pos, engine::Vec2 dir);
  // The hit effect, the damage as it is now (the latest roll counts), then CheckEffect. Nothing
  // for a missing enemy.
  virtual void OnHit(Enemy* e);
  virtual void CheckEffect(Enemy* /*e*/) {}
  virtual void PlayAnimShot();
  // shotFx at every muzzle turned to its x axis, then shotSfx.
  virtual void PlayFxShot();
  virtual void PlayFxHit(engine::Vec3 pos);

  // Draw orders of the spot the tower stands on: the base there, the head just in front.
  void SetSorting(int order);
  // The enemy this tick's search found, or null.
  engine::GameObject* Target() const { return target_.Get(); }

  // `to - from` in the plane, of length 1; zero when shorter than 0.00001.
  static engine::Vec2 Direction(engine::Vec3 from, engine::Vec3 to);

 protected:
  void Awake() override;
  // Destroyed at the end of each day: the timers go with it.
  void OnDisable() override;
  // This tick's one query of the enemy layer within UnitRange; true when it found any. The
  // base takes the first collider the physics world gives (no nearest-first ordering).
  virtual bool FindTarget();
  // Turns the head so that its art's facing (degrees from its x axis) points along `dir`;
  // a zero `dir` leaves it as it is.
  void AimHead(engine::Vec2 dir, float facing = 0.0f);
  // Where the muzzle is, or the tower's own position without one.
  engine::Vec3 MuzzlePosition(size_t index) const;
  // The blast of a landing bomb or rocket: every enemy within half the blast (effectHit, a
  // diameter) takes Damage with pushBack, shown as a plain hit; then hitFx at `fxScale` and
  // hitSfx.
  void Blast(engine::Vec3 pos, float blastFxScale);

  engine::Ref<engine::GameObject> target_;
};

}  // namespace gorvo
