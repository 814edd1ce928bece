/*
 * Takes objects from the pool, places them and sends them back. The placements build on one
 * another: SpawnUnder sets the parent, Spawn adds the world position, and the effect and enemy
 * versions then reset the rotation. The ready-made effects first turn a catalogue field into a
 * registered template. A null from the pool is passed up through each layer. On the way back, a
 * scene object is resolved to its PoolingObject, whose virtual Despawn ends in ReturnToPool.
 */
#include "combat/SpawnHelpers.h"

#include <string_view>

#include "combat/DamageContract.h"
#include "combat/pooling/ObjectPooler.h"
#include "core/common/PrefabRegistry.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Scene.h"
#include "presentation/MapController.h"
#include "presentation/ResolutionManager.h"
#include "presentation/SoundManager.h"

namespace gorvo::Helper {
namespace {

PoolingObject* TakeFromPool(const engine::Prefab& refPrefabs) {
  ObjectPooler* pooler = ObjectPooler::Instance();
  if (!pooler) {
    engine::Log::Error("Spawn: no ObjectPooler in the scene; '{}' not spawned", refPrefabs.key);
    return nullptr;
  }
  // OnSpawn has already run when this returns, so it sees the parent and pose from before
  // placement.
  return pooler->Spawn(refPrefabs);
}

}  // namespace

namespace spawn_detail {

const DataSprite* Catalogue() {
  const DataManager* data = DataManager::Instance();
  if (!data) engine::Log::Error("Spawn: no DataManager, so no sprite catalogue");
  // Points into the manager, so the result must not be kept beyond the manager's life.
  return data ? &data->dataSprite : nullptr;
}

const engine::Prefab* Template(std::string_view key) {
  const engine::Prefab* prefab = PrefabRegistry::Find(key);
  if (!prefab) engine::Log::Error("Spawn: no template registered under '{}'", key);
  return prefab;
}

}  // namespace spawn_detail

namespace {

using spawn_detail::Catalogue;
using spawn_detail::Template;

// The catalogue's template under `key` as an effect at `pos`, scale `scale`, no parent.
void PlayFx(std::string DataSprite::*key, engine::Vec3 pos, float scale, engine::Transform* parent = nullptr) {
  const DataSprite* data = Catalogue();
  if (!data) return;
  if (const engine::Prefab* fx = Template(data->*key)) spawn_detail::SpawnEffect(*fx, pos, parent, scale);
}

}  // namespace

namespace spawn_detail {

PoolingObject* SpawnUnder(const engine::Prefab& refPrefabs, engine::Transform* parentTransform) {
  PoolingObject* obj = TakeFromPool(refPrefabs);
  // Set even when null, since a reused object still has the parent it was returned with.
  if (obj) obj->transform().SetParent(parentTransform);
  return obj;
}

PoolingObject* SpawnEffect(const engine::Prefab& refPrefabs, engine::Vec3 position, engine::Transform* parentTransform,
                           std::optional<float> fxScale) {
  PoolingObject* obj = Helper::Spawn(refPrefabs, position, parentTransform);
  if (!obj) return nullptr;
  obj->transform().SetRotationZ(0.0f);
  // Without a scale, a reused object keeps the one its last use left.
  if (fxScale) obj->transform().SetLocalScale({*fxScale, *fxScale, *fxScale});
  return obj;
}

PoolingObject* SpawnEnemy(const engine::Prefab& refPrefabs, engine::Vec3 pos, const DayMultipliers* day) {
  EnemyRegistry* registry = EnemyRegistry::Instance();
  PoolingObject* obj = Helper::Spawn(refPrefabs, pos, registry ? &registry->transform() : nullptr);
  if (!obj) return nullptr;
  obj->transform().SetRotationZ(0.0f);
  // An object that is not an EnemyTarget is still returned, but is neither registered nor
  // initialised. SpawnEmptyEnemy passes no day, so its enemy is registered without Init.
  if (auto* enemy = dynamic_cast<EnemyTarget*>(obj)) {
    if (registry) registry->AddSpawned(*enemy);
    if (day) enemy->Init(*day);
  }
  return obj;
}

PoolingObject* SpawnAudioSource(const engine::Prefab& refPrefabs) {
  PoolingObject* obj = TakeFromPool(refPrefabs);
  if (!obj) return nullptr;
  // Without a main camera the source is still returned, with the parent and position the pool gave
  // it.
  if (engine::Camera* camera = engine::RenderRegistry::Of(obj->scene()).mainCamera()) {
    obj->transform().SetPosition(camera->transform().position());
    obj->transform().SetParent(&camera->transform());
  }
  return obj;
}

}  // namespace spawn_detail

PoolingObject* Spawn(const engine::Prefab& refPrefabs, engine::Vec3 position, engine::Transform* parentTransform) {
  PoolingObject* obj = spawn_detail::SpawnUnder(refPrefabs, parentTransform);
  if (obj) obj->transform().SetPosition(position);
  return obj;
}

void SpawnFxHitEnemy(engine::Vec3 pos) { PlayFx(&DataSprite::enemyHit, pos, 1.0f); }
void PlayFxSpark(engine::Vec3 pos, float scale) { PlayFx(&DataSprite::fxHitSpark, pos, scale); }
void PlayFxBlood(engine::Vec3 pos, float scale) { PlayFx(&DataSprite::fxHitBlood, pos, scale); }
void PlayFxReceiveGun(engine::Vec3 pos) { PlayFx(&DataSprite::fxReceiveGun, pos, 1.0f); }

void PlayFxUpgrade() {
  PlayerUnit* player = PlayerUnit::Instance();
  // No player means neither effect nor sound, whereas a missing effect template leaves the sound
  // playing.
  if (!player) return;
  PlayFx(&DataSprite::fxReviceSkill, player->transform().position(), 1.0f, &player->transform());
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(sound->upgradeSfx, false);
}

void Despawn(engine::GameObject* obj) {
  if (!obj) return;
  if (auto* pooled = obj->GetComponent<PoolingObject>()) {
    // Goes through the virtual call rather than straight to the pooler, so overrides run, such as
    // Projectile's, which also returns its carried effect.
    pooled->Despawn();
  } else if (ObjectPooler* pooler = ObjectPooler::Instance()) {
    pooler->Destroy(obj);
  } else {
    obj->scene().Destroy(obj);
  }
}

// Must not call obj->Despawn(): PoolingObject::Despawn ends here, so the two would call each other
// without end.
void Despawn(PoolingObject* obj) { ReturnToPool(obj); }

EnemyTarget* GetEnemy(const engine::GameObject* o) {
  const EnemyRegistry* registry = EnemyRegistry::Instance();
  return registry ? registry->FindEnemy(o) : nullptr;
}

bool IsInScreen(engine::Vec3 pos) {
  const ResolutionManager* screen = ResolutionManager::Instance();
  if (!screen) return false;
  // With a left edge at -5 and the margin of 3, x = -7.9 counts as on screen and x = -8 does not.
  // z plays no part.
  return pos.x > screen->ScreenLeftEdge() - kScreenMargin && pos.x < screen->ScreenRightEdge() + kScreenMargin &&
         pos.y > screen->ScreenBottomEdge() - kScreenMargin && pos.y < screen->ScreenTopEdge() + kScreenMargin;
}

engine::Vec2 GetRandomItemPos() {
  const MapController* map = MapController::Instance();
  if (!map) return {0.0f, 0.0f};
  const engine::Vec3 p = map->GetRandomItemPos();
  return {p.x, p.y};
}

}  // namespace gorvo::Helper
