#include "combat/SpawnHelpers.h"

#include <string_view>

#include "combat/ObjectPooler.h"
#include "core/common/PrefabRegistry.h"
#include "data/DataManager.h"
#include "enemies/Enemy.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Scene.h"
#include "pickups/BossChestDirection.h"
#include "pickups/IngameObject.h"
#include "pickups/TextDamage.h"
#include "player/Player.h"
#include "presentation/MapController.h"
#include "presentation/ResolutionManager.h"
#include "presentation/SoundManager.h"
#include "spawning/EnemySpawner.h"

namespace gorvo::Helper {
namespace {

PoolingObject* TakeFromPool(const engine::Prefab& refPrefabs) {
  ObjectPooler* pooler = ObjectPooler::Instance();
  if (!pooler) {
    engine::Log::Error("Spawn: no ObjectPooler in the scene; '{}' not spawned", refPrefabs.key);
    return nullptr;
  }
  return pooler->Spawn(refPrefabs);
}

const DataSprite* Catalogue() {
  const DataManager* data = DataManager::Instance();
  if (!data) engine::Log::Error("Spawn: no DataManager, so no sprite catalogue");
  return data ? &data->dataSprite : nullptr;
}

const engine::Prefab* Template(std::string_view key) {
  const engine::Prefab* prefab = PrefabRegistry::Find(key);
  if (!prefab) engine::Log::Error("Spawn: no template registered under '{}'", key);
  return prefab;
}

// The catalogue's template under `key` as an effect at `pos`, scale `scale`, no parent.
void PlayFx(std::string DataSprite::*key, engine::Vec3 pos, float scale, engine::Transform* parent = nullptr) {
  const DataSprite* data = Catalogue();
  if (!data) return;
  if (const engine::Prefab* fx = Template(data->*key)) spawn_detail::SpawnEffect(*fx, pos, parent, scale);
}

// The text parent named by the catalogue; the root when unnamed or not in the scene.
engine::Transform* TextParent(const engine::Scene& scene, const DataSprite& data) {
  if (data.textImpactParent.empty()) return nullptr;
  engine::GameObject* parent = scene.Find(data.textImpactParent);
  return parent ? &parent->transform() : nullptr;
}

TextDamage* SpawnText(engine::Vec3 pos) {
  const DataSprite* data = Catalogue();
  const engine::Prefab* text = data ? Template(data->textDamagePrefabs) : nullptr;
  ObjectPooler* pooler = ObjectPooler::Instance();
  if (!text || !pooler) return nullptr;
  PoolingObject* spawned = Spawn(*text, pos, TextParent(pooler->scene(), *data));
  if (!spawned) return nullptr;
  spawned->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  return dynamic_cast<TextDamage*>(spawned);
}

// Every non-coin pickup gets its dressing and a pointer arrow, and is driven from the pooler.
void PlaceFieldItem(IngameObject& item, engine::Vec3 pos, const DataSprite& data, ObjectPooler& pooler) {
  item.CheckType();
  if (const engine::Prefab* arrow = Template(data.bossChestDirection))
    if (auto* direction = Spawn<BossChestDirection>(*arrow, pos)) direction->InitItem(&item);
  pooler.listItemInGames.emplace_back(&item);
}

}  // namespace

namespace spawn_detail {

PoolingObject* SpawnUnder(const engine::Prefab& refPrefabs, engine::Transform* parentTransform) {
  PoolingObject* obj = TakeFromPool(refPrefabs);
  if (obj) obj->transform().SetParent(parentTransform);
  return obj;
}

PoolingObject* SpawnEffect(const engine::Prefab& refPrefabs, engine::Vec3 position, engine::Transform* parentTransform,
                           std::optional<float> fxScale) {
  PoolingObject* obj = Helper::Spawn(refPrefabs, position, parentTransform);
  if (!obj) return nullptr;
  obj->transform().SetRotationZ(0.0f);
  if (fxScale) obj->transform().SetLocalScale({*fxScale, *fxScale, *fxScale});
  return obj;
}

PoolingObject* SpawnEnemy(const engine::Prefab& refPrefabs, engine::Vec3 pos, bool init) {
  EnemySpawner* spawner = EnemySpawner::Instance();
  PoolingObject* obj = Helper::Spawn(refPrefabs, pos, spawner ? &spawner->transform() : nullptr);
  if (!obj) return nullptr;
  obj->transform().SetRotationZ(0.0f);
  if (auto* enemy = dynamic_cast<Enemy*>(obj)) {
    if (spawner) {
      spawner->listActiveEnemy.push_back(enemy);
      spawner->AddEnemyDic(enemy);
    }
    if (init) enemy->Init();
  }
  return obj;
}

PoolingObject* SpawnAudioSource(const engine::Prefab& refPrefabs) {
  PoolingObject* obj = TakeFromPool(refPrefabs);
  if (!obj) return nullptr;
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

void PlayFxUpgrade() {
  Player* player = Player::Instance();
  if (!player) return;
  PlayFx(&DataSprite::fxReviceSkill, player->transform().position(), 1.0f, &player->transform());
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(sound->upgradeSfx, false);
}

void ShowTextDamage(float damage, engine::Vec3 pos, ETextDamageType dmgType) {
  if (!IsInScreen(pos)) return;
  if (TextDamage* text = SpawnText(pos)) text->InitText(damage, dmgType);
}

void ShowTextMiss(engine::Vec3 pos) {
  if (TextDamage* text = SpawnText(pos)) text->InitMiss();
}

void SpawnCoin(engine::Vec3 pos, int value) {
  ObjectPooler* pooler = ObjectPooler::Instance();
  const DataSprite* data = Catalogue();
  if (!pooler || !data) return;
  if (static_cast<int>(pooler->lstCoin.size()) >= pooler->maxCoinInGame) {
    pooler->AddCoin(value);
    return;
  }
  const engine::Prefab* coinTemplate = Template(data->coinItemPrfabs);
  IngameObject* coin = coinTemplate ? Spawn<IngameObject>(*coinTemplate, pos) : nullptr;
  if (!coin) return;
  coin->type = EItemInGame::Coin;
  coin->value = value;
  pooler->lstCoin.emplace_back(coin);
}

void SpawnFieldChest(engine::Vec3 pos) {
  ObjectPooler* pooler = ObjectPooler::Instance();
  const DataSprite* data = Catalogue();
  const engine::Prefab* chestTemplate = data ? Template(data->chestPrefabs) : nullptr;
  IngameObject* chest = chestTemplate && pooler ? Spawn<IngameObject>(*chestTemplate, pos) : nullptr;
  if (!chest) return;
  chest->type = EItemInGame::ChestInGame;
  PlaceFieldItem(*chest, pos, *data, *pooler);
}

void SpawnFieldWeapon(engine::Vec3 pos) { SpawnUpgrade(pos, EItemInGame::Weapon); }

void SpawnUpgrade(engine::Vec3 pos, EItemInGame type) {
  ObjectPooler* pooler = ObjectPooler::Instance();
  const DataSprite* data = Catalogue();
  const engine::Prefab* itemTemplate = data ? Template(data->ingameItemPrefabs) : nullptr;
  IngameObject* item = itemTemplate && pooler ? Spawn<IngameObject>(*itemTemplate, pos) : nullptr;
  if (!item) return;
  item->type = type;
  item->value = 1;
  item->SetSprite(data->GetSpriteItemInGame(type), data->GetSortingOder(type));
  PlaceFieldItem(*item, pos, *data, *pooler);
}

void Despawn(engine::GameObject* obj) {
  if (!obj) return;
  if (auto* pooled = obj->GetComponent<PoolingObject>()) {
    pooled->Despawn();
  } else if (ObjectPooler* pooler = ObjectPooler::Instance()) {
    pooler->Destroy(obj);
  } else {
    obj->scene().Destroy(obj);
  }
}

void Despawn(PoolingObject* obj) {
  if (!obj) return;
  if (ObjectPooler* pooler = ObjectPooler::Instance())
    pooler->Despawn(obj);
  else
    engine::Log::Error("Despawn: no ObjectPooler in the scene; '{}' is not taken back", obj->poolingKey);
}

Enemy* GetEnemy(const engine::GameObject* o) {
  const EnemySpawner* spawner = EnemySpawner::Instance();
  return spawner ? spawner->GetEnemy(o) : nullptr;
}

bool IsInScreen(engine::Vec3 pos) {
  const ResolutionManager* screen = ResolutionManager::Instance();
  if (!screen) return false;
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
