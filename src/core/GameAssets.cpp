#include "core/GameAssets.h"

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "data/CrossTableChecks.h"
#include "data/SpriteFiles.h"
#include "defences/TowerTableCheck.h"
#include "engine/audio/AudioClipRegistry.h"
#include "engine/physics/PhysicsLayersLoader.h"
#include "player/weapons/WeaponTableCheck.h"

namespace gorvo {
namespace {

using Item = EShopEndWaveItemType;

constexpr std::string_view kPhysicsFile = "data/physics.json";

template <typename T>
bool Take(engine::Result<T> loaded, T& out, TableErrors& errors) {
  if (!loaded) {
    errors.Add(loaded.error());
    return false;
  }
  out = std::move(loaded).value();
  return true;
}

// Each purchase of an unlock opens the place of the same number in the scene, so a price list
// longer than the places would sell nothing.
void CheckPlacesForSale(const GameAssets& a, TableErrors& errors) {
  struct Places {
    Item item;
    std::string_view list;
    size_t count;
  };
  const Places places[] = {
      {Item::Unlock_Barrier, "lstBarrier", a.layout.lstBarrier.size()},
      {Item::Unlock_Trap, "lstTrap", a.layout.lstTrap.size()},
      {Item::Unlock_Tower_Slot, "lstTowerSlot", a.layout.lstTowerSlot.size()},
  };
  for (const Places& p : places) {
    const auto entry = a.tables.dataShopEndWave.dicConfig.find(p.item);
    if (entry == a.tables.dataShopEndWave.dicConfig.end() || entry->second.itemCost.size() <= p.count) continue;
    errors.Expected(
        DataShopEndWave::kFile, JsonPointer("/dicConfig", {engine::EnumName(p.item), "itemCost"}),
        fmt::format("at most {} prices, one per place in {} /{}", p.count, BattlefieldLayout::kFile, p.list));
  }
}

// The effect templates of data/pickups.json, and the clips of sounds/.
NameLookup EffectTemplates(const GameAssets& a) {
  return [&templates = a.pickupTemplates.templates](std::string_view key) {
    const auto found = templates.find(std::string(key));
    return found != templates.end() && std::holds_alternative<EffectDef>(found->second.values);
  };
}
NameLookup Clips(const GameAssets& a) {
  return [&a](std::string_view name) { return a.clips.Find(name) != nullptr; };
}

// The roster and its parts name effects of data/pickups.json and clips of sounds/, and share
// the template registry with the pickups.
void CheckEnemyReferences(const GameAssets& a, TableErrors& errors) {
  const auto& templates = a.pickupTemplates.templates;
  const NameLookup isEffect = EffectTemplates(a);
  const NameLookup isClip = Clips(a);
  const NameLookup notAPickup = [&templates](std::string_view key) { return !templates.contains(std::string(key)); };
  const std::string effect = fmt::format("an effect template of {}", PickupTemplateTable::kFile);
  const std::string clip = "a clip of sounds/";
  const std::string ownKey = fmt::format("a template key that {} does not use", PickupTemplateTable::kFile);
  const DataEnemy& roster = a.tables.dataEnemy;
  const DataEnemyParts& parts = a.tables.dataEnemyParts;
  errors.CheckNames(DataEnemy::kFile, EffectUses(roster), isEffect, effect);
  errors.CheckNames(DataEnemyParts::kFile, EffectUses(parts), isEffect, effect);
  errors.CheckNames(DataEnemy::kFile, SoundUses(roster), isClip, clip);
  errors.CheckNames(DataEnemyParts::kFile, SoundUses(parts), isClip, clip);
  errors.CheckNames(DataEnemy::kFile, TemplateKeys(roster), notAPickup, ownKey);
  errors.CheckNames(DataEnemyParts::kFile, TemplateKeys(parts), notAPickup, ownKey);
}

// The weapon rows name effects of data/pickups.json and clips of sounds/, and their classes and
// class values must be ones the weapon builders know.
void CheckWeaponReferences(const GameAssets& a, const NameLookup& isSprite, TableErrors& errors) {
  const NameLookup isEffect = EffectTemplates(a);
  const NameLookup isClip = Clips(a);
  const DataWeapon& weapons = a.tables.dataWeapon;
  errors.CheckNames(DataWeapon::kFile, EffectUses(weapons), isEffect,
                    fmt::format("an effect template of {}", PickupTemplateTable::kFile));
  errors.CheckNames(DataWeapon::kFile, SoundUses(weapons), isClip, "a clip of sounds/");
  const auto& templates = a.pickupTemplates.templates;
  const NameLookup isTemplate = [&templates](std::string_view key) { return templates.contains(std::string(key)); };
  CheckWeaponTable(weapons, {isSprite, isEffect, isTemplate, isClip}, errors);
}

// The tower kinds name effects of data/pickups.json (the lightning line a LightningTrail) and
// clips of sounds/, and their classes and own values must be ones the towers know.
void CheckTowerReferences(const GameAssets& a, TableErrors& errors) {
  const DataTower& towers = a.tables.dataTower;
  errors.CheckNames(DataTower::kFile, EffectUses(towers), EffectTemplates(a),
                    fmt::format("an effect template of {}", PickupTemplateTable::kFile));
  errors.CheckNames(DataTower::kFile, SoundUses(towers), Clips(a), "a clip of sounds/");
  const auto& templates = a.pickupTemplates.templates;
  CheckTowerTable(
      towers,
      [&templates](std::string_view key) {
        const auto found = templates.find(std::string(key));
        return found != templates.end() && found->second.kind == ETemplateClass::LightningTrail;
      },
      errors);
}

void CheckAcrossFiles(const GameAssets& a, const NameLookup& isSprite, TableErrors& errors) {
  if (engine::Result<void> fits = CheckCatalogueTemplates(a.pickupTemplates, a.tables.dataSprite); !fits)
    errors.Add(fits.error());
  errors.CheckNames(PickupTemplateTable::kFile, SpriteUses(a.pickupTemplates), isSprite, kExpectedSprite);
  errors.CheckNames(
      PickupTemplateTable::kFile, LayerUses(a.pickupTemplates),
      [&a](std::string_view layer) { return a.physics.NameToLayer(layer) >= 0; },
      fmt::format("a layer of {} /layers", kPhysicsFile));
  errors.CheckNames(WeatherData::kFile, SpriteUses(a.weather), isSprite, kExpectedSprite);
  CheckEnemyReferences(a, errors);
  CheckWeaponReferences(a, isSprite, errors);
  CheckTowerReferences(a, errors);
  CheckPlacesForSale(a, errors);
}

}  // namespace

engine::Result<GameAssets> LoadGameAssets(const std::filesystem::path& assetsDir, const NameLookup& isSprite) {
  GameAssets a;
  TableErrors errors;
  // Every file is read, so one run lists every broken one.
  bool ok = Take(DataManager::LoadTables(assetsDir, isSprite), a.tables, errors);
  ok = Take(LoadPickupTemplateTable(assetsDir), a.pickupTemplates, errors) && ok;
  ok = Take(LoadBattlefieldLayout(assetsDir), a.layout, errors) && ok;
  ok = Take(LoadWeatherData(assetsDir), a.weather, errors) && ok;
  ok = Take(engine::LoadPhysicsLayers(assetsDir, kPhysicsFile), a.physics, errors) && ok;
  if (Take(engine::LoadClipBank(assetsDir), a.clips, errors)) {
    engine::AudioClipRegistry clips;  // a scratch registry: checking touches nothing global
    engine::RegisterClips(a.clips, clips);
    ok = Take(LoadSoundTable(assetsDir, clips), a.sounds, errors) && ok;
  } else {
    ok = false;
  }
  if (ok) CheckAcrossFiles(a, isSprite, errors);
  if (!errors.empty()) return engine::Failure{errors.Joined()};
  return a;
}

engine::Result<GameAssets> LoadGameAssets(const std::filesystem::path& assetsDir) {
  engine::Result<NameLookup> sprites = SpriteFilesOf(assetsDir);
  if (sprites) return LoadGameAssets(assetsDir, sprites.value());
  // Without the art every sprite name would be refused; say once why, with the other files' faults.
  engine::Result<GameAssets> rest = LoadGameAssets(assetsDir, [](std::string_view) { return true; });
  return engine::Failure{rest ? sprites.error() : fmt::format("{}\n{}", sprites.error(), rest.error())};
}

}  // namespace gorvo
