/*
 * Puts floating texts, coins and field items into the scene from the catalogue's templates. A
 * spawn fetches the current pooler and catalogue on its own and returns with nothing placed when
 * one of them, or the template, is absent. Texts are hung under the catalogue's text parent. Coins
 * and field items get their type and value after Spawn and are then entered in the pooler's lists,
 * coins in lstCoin and the rest in listItemInGames.
 */
#include "pickups/PickupSpawns.h"

#include "combat/SpawnHelpers.h"
#include "combat/pooling/ObjectPooler.h"
#include "data/DataSprite.h"
#include "engine/scene/Scene.h"
#include "pickups/BossChestDirection.h"
#include "pickups/IngameObject.h"
#include "pickups/TextDamage.h"

namespace gorvo::Helper {
namespace {

using spawn_detail::Catalogue;
using spawn_detail::Template;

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
  // Set on every spawn, so the text starts at scale one whatever scale the object arrives with.
  spawned->transform().SetLocalScale({1.0f, 1.0f, 1.0f});
  return dynamic_cast<TextDamage*>(spawned);
}

// Every non-coin pickup gets its dressing and a pointer arrow, and is driven from the pooler.
void PlaceFieldItem(IngameObject& item, engine::Vec3 pos, const DataSprite& data, ObjectPooler& pooler) {
  // Callers set the type, and for upgrades the value and sprite too, before handing the item over,
  // so CheckType runs on a configured item.
  item.CheckType();
  if (const engine::Prefab* arrow = Template(data.bossChestDirection))
    if (auto* direction = Spawn<BossChestDirection>(*arrow, pos)) direction->InitItem(&item);
  pooler.listItemInGames.emplace_back(&item);
}

}  // namespace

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
  // Tested before the template lookup, so a full field takes the value even without a coin
  // template. With a cap of 100 and 100 coins listed, a coin of 5 creates no object and hands 5 to
  // AddCoin.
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
  // A non-null chest implies that both data and pooler were found, which is why they are
  // dereferenced below without another test.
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

}  // namespace gorvo::Helper
