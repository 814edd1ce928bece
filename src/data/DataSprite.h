#pragma once

// The sprite catalogue: the shared templates every Part spawns (by template key, looked up in
// the PrefabRegistry), the pickups' icons, draw orders and flight, the floating-text style and
// the electric-shock frames. Loaded from data/sprites.json (DataManager); constant during play.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/common/EItemInGame.h"
#include "core/common/EShopEndWaveItemType.h"
#include "data/TableErrors.h"
#include "engine/base/Color.h"

namespace gorvo::engine {
class JsonReader;
}

namespace gorvo {

struct DataSprite {
  static constexpr std::string_view kFile = "data/sprites.json";  // under the assets folder

  // Name of the scene object that parents floating texts; empty: the scene root.
  std::string textImpactParent;

  // Template keys, never empty.
  std::string textDamagePrefabs;   // TextDamage: damage and miss numbers
  std::string coinItemPrfabs;      // IngameObject: coins
  std::string ingameItemPrefabs;   // IngameObject: weapon and boost pickups
  std::string chestPrefabs;        // IngameObject: the boss chest on the field
  std::string bossChestDirection;  // BossChestDirection: the arrow to an off-screen pickup
  std::string fxHitSpark;          // hit effects
  std::string fxHitBlood;
  std::string enemyHit;
  std::string fxReviceSkill;  // on the player when a pickup upgrade is received
  std::string fxUpgrade;      // on the player when a shop or global upgrade is bought
  std::string fxUiUpgare;     // on the end-wave screen's tower slot when one is unlocked
  std::string fxReceiveGun;   // at a weapon hand that gained a rank
  std::string fxItem;         // marker under a non-coin pickup

  // Pickups.
  float itemFlySpeed = 0.0f;          // starting speed of a collected pickup, world units/s, > 0
  float itemFlySpeedIncrease = 0.0f;  // its acceleration, world units/s², >= 0
  std::string iconSmallCoin;          // a sprite of the art catalogue
  // Every shop item; each but No_Ads has a sprite of the art catalogue.
  std::map<EShopEndWaveItemType, std::string> dicShopItemIcon;
  int coinSO = 0;  // draw orders, >= 0
  int bossChestSO = 0;

  std::vector<std::string> ElectricShockSprite;  // sprites of the art catalogue, at least one

  // Floating texts: sizes are font sizes, times seconds, the offset world units.
  float fadeTime = 0.2f;
  engine::Color normalHitColor = engine::Color::White();
  engine::Color critHitColor{1, 0, 0, 1};
  engine::Color healTextColor{0, 1, 0, 1};
  engine::Color playerHitTextColor{1, 0, 0, 1};
  engine::Color missTextColor{1, 0, 0, 1};
  float missTextSize = 25.0f;
  float normalTextSize = 18.0f;
  float critTextSize = 25.0f;
  float healTextSize = 20.0f;
  float playerHitTextSize = 20.0f;
  float normalTextTime = 1.5f;  // every text's lifetime
  float critTextTime = 2.5f;
  float missTextTime = 2.5f;
  float textRandomOffset = 0.25f;

  DataSprite();

  // A pickup kind's picture: the coin icon, a shop item's icon, or none for the chest.
  const std::string& GetSpriteItemInGame(EItemInGame type) const;
  // A pickup kind's draw order.
  int GetSortingOder(EItemInGame type) const;
};

void ReadJson(engine::JsonReader& r, DataSprite& table);

// Every sprite name of the table with its JSON pointer in data/sprites.json (the template keys
// are checked against data/pickups.json instead).
std::vector<NameUse> SpriteUses(const DataSprite& table);

}  // namespace gorvo
