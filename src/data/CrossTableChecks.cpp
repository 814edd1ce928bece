/*
 * Checks names and limits that span more than one loaded table and reports refusals to a
 * TableErrors. For names, CheckAcrossTables hands TableErrors::CheckNames a list of uses gathered
 * from one table and a predicate saying which names are acceptable; starting purchases are
 * compared by number instead. Nothing is returned, so the caller learns the outcome from errors.
 */
#include "data/CrossTableChecks.h"

#include <fmt/format.h>

#include "core/common/Constant.h"
#include "engine/base/Enum.h"

namespace gorvo {
namespace {

// A check point's starting purchases go through the same limits as the shop's: more barriers
// or tower slots than the shop sells would have no building or slot to open.
void CheckStartingPurchases(const DataTables& t, TableErrors& errors) {
  const auto& checkPoints = t.dataWave.lstCheckPointConfig;
  for (size_t i = 0; i < checkPoints.size(); ++i) {
    for (const auto& [item, count] : checkPoints[i].dicCheckPointUpgrade) {
      auto entry = t.dataShopEndWave.dicConfig.find(item);
      if (entry == t.dataShopEndWave.dicConfig.end()) continue;  // No_Ads: not a coin purchase
      const int limit = entry->second.PurchaseLimit(t.dataWeapon.Count(), 0);
      // With a limit of 5, a count of 5 passes and 6 is refused. A limit of 0 sets no bound here,
      // so any count passes.
      if (limit == 0 || count <= limit) continue;
      errors.Expected(
          DataWave::kFile,
          JsonPointer("/lstCheckPointConfig", {std::to_string(i), "dicCheckPointUpgrade", engine::EnumName(item)}),
          fmt::format("at most {}, the item's purchase limit ({})", limit,
                      item == EShopEndWaveItemType::Gun_Upgrade
                          ? fmt::format("{} hands x the ranks of {}", Constant::MAX_HAND_ACTIVE, DataWeapon::kFile)
                          : fmt::format("its price list in {}", DataShopEndWave::kFile)));
    }
  }
}

}  // namespace

NameLookup EnemyKinds(const DataTables& tables) {
  const DataEnemy& roster = tables.dataEnemy;
  return [&roster](std::string_view name) { return roster.Find(name) != nullptr; };
}

NameLookup BossKinds(const DataTables& tables) {
  const DataEnemy& roster = tables.dataEnemy;
  return [&roster](std::string_view name) {
    // An unknown name and a known kind that is no boss both give false, so they are refused with
    // the same message.
    const EnemyDef* kind = roster.Find(name);
    return kind && kind->boss;
  };
}

void CheckAcrossTables(const DataTables& tables, const NameLookup& isSprite, TableErrors& errors) {
  // Of the predicates below, only the one for template keys is turned round: it accepts a key
  // exactly when EnemyKinds does not know it, so a clash is what gets refused.
  const DataEnemyParts& parts = tables.dataEnemyParts;
  errors.CheckNames(DataSpawn::kFile, EnemyUses(tables.dataSpawn), EnemyKinds(tables),
                    fmt::format("an enemy kind of {}", DataEnemy::kFile));
  errors.CheckNames(DataSpawn::kFile, BossUses(tables.dataSpawn), BossKinds(tables),
                    fmt::format("a boss of {} (a kind with \"boss\": true)", DataEnemy::kFile));
  errors.CheckNames(
      DataEnemy::kFile, BulletUses(tables.dataEnemy),
      [&parts](std::string_view key) { return parts.bullets.contains(std::string(key)); },
      fmt::format("a bullet of {} /bullets", DataEnemyParts::kFile));
  // Kinds, bullets and zones share the template registry.
  errors.CheckNames(
      DataEnemyParts::kFile, TemplateKeys(parts), [&tables](std::string_view key) { return !EnemyKinds(tables)(key); },
      fmt::format("a template key that is not also an enemy kind of {}", DataEnemy::kFile));
  // Sprites are files rather than table entries, so the caller supplies the test for them. A table
  // that gains sprite names needs its own line here.
  errors.CheckNames(DataSprite::kFile, SpriteUses(tables.dataSprite), isSprite, kExpectedSprite);
  errors.CheckNames(DataEnemy::kFile, SpriteUses(tables.dataEnemy), isSprite, kExpectedSprite);
  errors.CheckNames(DataEnemyParts::kFile, SpriteUses(parts), isSprite, kExpectedSprite);
  errors.CheckNames(DataWeapon::kFile, SpriteUses(tables.dataWeapon), isSprite, kExpectedSprite);
  errors.CheckNames(DataTower::kFile, SpriteUses(tables.dataTower), isSprite, kExpectedSprite);
  CheckStartingPurchases(tables, errors);
}

}  // namespace gorvo
