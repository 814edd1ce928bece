#pragma once

// The Helper spawn family: the one way game code takes scene objects from their templates and
// gives them back. Each placement operation takes an object from ObjectPooler::Spawn (its
// OnSpawn has run), places it and hands it back typed. A typed result is null when the object
// is not a T, though the object stays spawned; every result is null when the scene has no
// ObjectPooler or the template builds nothing. The default T of a typed operation names the
// class the caller includes to use it.
//
// The ready-made spawns find their templates through the sprite catalogue (DataSprite, a key per
// template) in the PrefabRegistry, and do nothing, with an error logged, when one is missing.

#include <optional>
#include <string_view>
#include <type_traits>

#include "combat/pooling/PoolingObject.h"
#include "engine/base/Vector.h"
#include "engine/scene/Prefab.h"

namespace gorvo::engine {
class GameObject;
class Transform;
}  // namespace gorvo::engine

namespace gorvo {
class AnimationEffect;
class AudioSourcePoolingObj;
struct DataSprite;
struct DayMultipliers;
class Enemy;
class EnemyBullet;
class EnemyTarget;
class TowerBullet;
class WeaponBullet;
}  // namespace gorvo

namespace gorvo::Helper {

// The untyped placements behind the typed family below.
namespace spawn_detail {
// Parent only.
PoolingObject* SpawnUnder(const engine::Prefab& refPrefabs, engine::Transform* parentTransform);
// Parent, position, no rotation, and a uniform local scale when one is given.
PoolingObject* SpawnEffect(const engine::Prefab& refPrefabs, engine::Vec3 position, engine::Transform* parentTransform,
                           std::optional<float> fxScale);
// Under the enemy registry (the spawner), at pos with no rotation; an enemy joins its active list
// and registry, and with a day starts its life on it.
PoolingObject* SpawnEnemy(const engine::Prefab& refPrefabs, engine::Vec3 pos, const DayMultipliers* day);
// At the main camera, then parented to it.
PoolingObject* SpawnAudioSource(const engine::Prefab& refPrefabs);

// The sprite catalogue (DataSprite), logged when the scene has none.
const DataSprite* Catalogue();
// The template registered under `key`, logged when missing.
const engine::Prefab* Template(std::string_view key);

template <typename T>
T* As(PoolingObject* spawned) {
  static_assert(std::is_base_of_v<PoolingObject, T>, "pooled classes derive from PoolingObject");
  return dynamic_cast<T*>(spawned);
}
}  // namespace spawn_detail

// ---- Placement family

// Parent (keeping the world pose), then the world position.
PoolingObject* Spawn(const engine::Prefab& refPrefabs, engine::Vec3 position,
                     engine::Transform* parentTransform = nullptr);
template <typename T>
T* Spawn(const engine::Prefab& refPrefabs, engine::Vec3 position, engine::Transform* parentTransform = nullptr) {
  return spawn_detail::As<T>(Spawn(refPrefabs, position, parentTransform));
}

template <typename T>
T* SpawnUI(const engine::Prefab& refPrefabs, engine::Transform* parentTransform) {
  return spawn_detail::As<T>(spawn_detail::SpawnUnder(refPrefabs, parentTransform));
}

// Parent, position, no rotation, local scale (fxScale, fxScale, fxScale).
template <typename T = AnimationEffect>
T* SpawnEffect(const engine::Prefab& refPrefabs, engine::Vec3 position, engine::Transform* parentTransform,
               float fxScale) {
  return spawn_detail::As<T>(spawn_detail::SpawnEffect(refPrefabs, position, parentTransform, fxScale));
}
// The same with the scale left as it is.
template <typename T>
T* SpawnEffect(const engine::Prefab& refPrefabs, engine::Vec3 position, engine::Transform* parentTransform) {
  return spawn_detail::As<T>(spawn_detail::SpawnEffect(refPrefabs, position, parentTransform, std::nullopt));
}

template <typename T = TowerBullet>
T* SpawnTowerBullet(const engine::Prefab& refPrefabs, engine::Vec3 position,
                    engine::Transform* parentTransform = nullptr) {
  return Spawn<T>(refPrefabs, position, parentTransform);
}
template <typename T = WeaponBullet>
T* SpawnBullet(const engine::Prefab& refPrefabs, engine::Vec3 position, engine::Transform* parentTransform = nullptr) {
  return Spawn<T>(refPrefabs, position, parentTransform);
}
template <typename T = EnemyBullet>
T* SpawnEnemyBullet(const engine::Prefab& refPrefabs, engine::Vec3 position,
                    engine::Transform* parentTransform = nullptr) {
  return Spawn<T>(refPrefabs, position, parentTransform);
}

// Placed under the enemy registry (the spawner) and registered with it; SpawnEnemy then calls
// Init(day), which scales the kind's hit points and damage by the day's multipliers.
template <typename T = Enemy>
T* SpawnEmptyEnemy(const engine::Prefab& refPrefabs, engine::Vec3 pos) {
  return spawn_detail::As<T>(spawn_detail::SpawnEnemy(refPrefabs, pos, nullptr));
}
template <typename T = Enemy>
T* SpawnEnemy(const engine::Prefab& refPrefabs, engine::Vec3 pos, const DayMultipliers& day) {
  return spawn_detail::As<T>(spawn_detail::SpawnEnemy(refPrefabs, pos, &day));
}

template <typename T = AudioSourcePoolingObj>
T* SpawnAudioSource(const engine::Prefab& refPrefabs) {
  return spawn_detail::As<T>(spawn_detail::SpawnAudioSource(refPrefabs));
}

// ---- Ready-made spawns (no parent unless said)

void SpawnFxHitEnemy(engine::Vec3 pos);           // enemyHit, scale 1
void PlayFxSpark(engine::Vec3 pos, float scale);  // fxHitSpark
void PlayFxBlood(engine::Vec3 pos, float scale);  // fxHitBlood
void PlayFxReceiveGun(engine::Vec3 pos);          // fxReceiveGun, scale 1: a hand gained a rank
void PlayFxUpgrade();                             // fxReviceSkill on the player, and upgradeSfx
// The pickups and floating numbers are in pickups/PickupSpawns.h.

// ---- Return and lookup

// A scene object carrying a PoolingObject despawns it; any other is destroyed outright.
void Despawn(engine::GameObject* obj);
// Back to the pooler; what PoolingObject::Despawn ends with (game code calls that instead).
void Despawn(PoolingObject* obj);
// The enemy registered with the spawner for a scene object (a collider's), or null.
EnemyTarget* GetEnemy(const engine::GameObject* o);

// ---- Placement helpers (GetSorting, the draw order by height, is in util/Helper.h)

// World units kept around the visible rectangle by IsInScreen.
inline constexpr float kScreenMargin = 3.0f;
// Strictly inside the resolution service's screen edges grown by kScreenMargin on every side;
// false without a resolution service.
bool IsInScreen(engine::Vec3 pos);
// The map controller's random item position: uniform over the map one unit inside its border;
// the origin without a map.
engine::Vec2 GetRandomItemPos();

}  // namespace gorvo::Helper
