/*
 * Reads the names, sorting orders and text styles used to show pickups, effects and hit numbers,
 * and answers lookups by pickup type. Most pickups borrow the icon of a matching shop item, so
 * dicShopItemIcon serves both the shop and GetSpriteItemInGame. The constructor gives that map an
 * entry for every item, which the lookups count on. SpriteUses then lists the sprite names with
 * their pointers for checking.
 */
#include "data/DataSprite.h"

#include <array>
#include <string_view>

#include "data/TableReading.h"

namespace gorvo {
namespace {

using Item = EShopEndWaveItemType;

// Pairs a JSON key with a pointer to the member it fills, so one loop in ReadJson can read all
// these fields.
struct TemplateField {
  std::string_view key;
  std::string DataSprite::*field;
};

// The size is written out, so it must change together with the rows. A row too many does not
// compile, but a missing one leaves an entry with an empty key and a null member pointer, which
// the loop in ReadJson would then use.
constexpr std::array<TemplateField, 13> kTemplateFields{{
    {"textDamagePrefabs", &DataSprite::textDamagePrefabs},
    {"coinItemPrfabs", &DataSprite::coinItemPrfabs},
    {"ingameItemPrefabs", &DataSprite::ingameItemPrefabs},
    {"chestPrefabs", &DataSprite::chestPrefabs},
    {"bossChestDirection", &DataSprite::bossChestDirection},
    {"fxHitSpark", &DataSprite::fxHitSpark},
    {"fxHitBlood", &DataSprite::fxHitBlood},
    {"enemyHit", &DataSprite::enemyHit},
    {"fxReviceSkill", &DataSprite::fxReviceSkill},
    {"fxUpgrade", &DataSprite::fxUpgrade},
    {"fxUiUpgare", &DataSprite::fxUiUpgare},
    {"fxReceiveGun", &DataSprite::fxReceiveGun},
    {"fxItem", &DataSprite::fxItem},
}};

// Emptiness is tested only after a successful read, so a missing field is not reported a second
// time as empty.
void RequireName(engine::JsonReader& r, std::string_view key, std::string& out, std::string_view what) {
  if (r.Required(key, out) && out.empty()) r.ExpectedAt(key, what);
}

// Lives at namespace scope because GetSpriteItemInGame returns it by reference.
const std::string kNoSprite;

}  // namespace

DataSprite::DataSprite() {
  // Indexing creates an empty string for each item. Without these entries, at() in
  // GetSpriteItemInGame would throw on a table that was never loaded.
  for (Item item : engine::EnumValues<Item>()) dicShopItemIcon[item];
}

const std::string& DataSprite::GetSpriteItemInGame(EItemInGame type) const {
  // The switch has no default label, so a compiler can warn when a new pickup type is not handled.
  // The return after it covers values outside the enum.
  switch (type) {
    case EItemInGame::Coin:
      return iconSmallCoin;
    case EItemInGame::Weapon:
      return dicShopItemIcon.at(Item::Gun_Upgrade);
    case EItemInGame::RecoverHp:
      return dicShopItemIcon.at(Item::Recover_Hp);
    case EItemInGame::DmgBoost:
      return dicShopItemIcon.at(Item::Power_Upgrade);
    case EItemInGame::ChestInGame:
      // A chest has no icon here, and callers get an empty name for it.
      return kNoSprite;
    case EItemInGame::MoveSpeedBoost:
      return dicShopItemIcon.at(Item::Move_Speed_Upgrade);
    case EItemInGame::HpBoost:
      return dicShopItemIcon.at(Item::Hp_Upgrade);
  }
  return kNoSprite;
}

int DataSprite::GetSortingOder(EItemInGame type) const {
  // Weapon, DmgBoost and HpBoost share the chest's order: with bossChestSO at 3 they sort at 3,
  // while RecoverHp and MoveSpeedBoost stay at 0.
  switch (type) {
    case EItemInGame::Coin:
      return coinSO;
    case EItemInGame::Weapon:
    case EItemInGame::DmgBoost:
    case EItemInGame::ChestInGame:
    case EItemInGame::HpBoost:
      return bossChestSO;
    case EItemInGame::RecoverHp:
    case EItemInGame::MoveSpeedBoost:
      return 0;
  }
  return 0;
}

void ReadJson(engine::JsonReader& r, DataSprite& table) {
  r.Field("textImpactParent", table.textImpactParent);
  for (const TemplateField& t : kTemplateFields) RequireName(r, t.key, table.*t.field, "a template key, not empty");

  r.Required("itemFlySpeed", table.itemFlySpeed, engine::AboveUpTo(0, range::kMaxSpeed));
  r.Required("itemFlySpeedIncrease", table.itemFlySpeedIncrease, range::Speed());
  RequireName(r, "iconSmallCoin", table.iconSmallCoin, "a sprite name, not empty");
  // Indexing turns an item missing from the map into an empty string, so missing and empty icons
  // are refused alike. No_Ads is skipped before it is looked up.
  if (r.Required("dicShopItemIcon", table.dicShopItemIcon))
    for (Item item : engine::EnumValues<Item>())
      if (item != Item::No_Ads && table.dicShopItemIcon[item].empty()) {
        r.ExpectedAt("dicShopItemIcon",
                     fmt::format("a sprite name for every shop item but No_Ads ({} has none)", engine::EnumName(item)));
        // One report is enough; later items without an icon show up once this one is filled in.
        break;
      }
  // Above the icons' own order 0, so a pickup never hides under its peers' shadows and markers.
  r.Required("coinSO", table.coinSO, engine::Between(0, range::kMaxSortingOrder));
  r.Required("bossChestSO", table.bossChestSO, engine::Between(0, range::kMaxSortingOrder));

  // An empty list never enters the loop, so a list gets either the report of its first empty entry
  // or the one for having no frames, not both.
  if (r.Required("ElectricShockSprite", table.ElectricShockSprite)) {
    const auto& frames = table.ElectricShockSprite;
    for (size_t i = 0; i < frames.size(); ++i)
      if (frames[i].empty()) {
        r.ExpectedAt("ElectricShockSprite", fmt::format("sprite names, none empty (entry {} is)", i));
        break;
      }
    if (frames.empty()) r.ExpectedAt("ElectricShockSprite", "at least one sprite name");
  }

  r.Field("fadeTime", table.fadeTime, range::Seconds());
  ReadColor(r, "normalHitColor", table.normalHitColor);
  ReadColor(r, "critHitColor", table.critHitColor);
  ReadColor(r, "healTextColor", table.healTextColor);
  ReadColor(r, "playerHitTextColor", table.playerHitTextColor);
  ReadColor(r, "missTextColor", table.missTextColor);
  // The first element sets the pair type and the others convert to it, so a size added here must
  // have the same field type as missTextSize.
  for (auto [key, size] : {std::pair{"missTextSize", &table.missTextSize},
                           {"normalTextSize", &table.normalTextSize},
                           {"critTextSize", &table.critTextSize},
                           {"healTextSize", &table.healTextSize},
                           {"playerHitTextSize", &table.playerHitTextSize}})
    r.Field(key, *size, range::FontSize());
  for (auto [key, time] : {std::pair{"normalTextTime", &table.normalTextTime},
                           {"critTextTime", &table.critTextTime},
                           {"missTextTime", &table.missTextTime}})
    r.Field(key, *time, range::Seconds());
  r.Field("textRandomOffset", table.textRandomOffset, range::Distance());
}

std::vector<NameUse> SpriteUses(const DataSprite& table) {
  std::vector<NameUse> uses{{"/iconSmallCoin", table.iconSmallCoin}};
  // No_Ads may have no icon, and an empty name is not a use to look up. Other entries get pointers
  // such as /dicShopItemIcon/Gun_Upgrade.
  for (const auto& [item, icon] : table.dicShopItemIcon)
    if (!icon.empty()) uses.push_back({JsonPointer("/dicShopItemIcon", {engine::EnumName(item)}), icon});
  for (size_t i = 0; i < table.ElectricShockSprite.size(); ++i)
    uses.push_back({JsonPointer("/ElectricShockSprite", {std::to_string(i)}), table.ElectricShockSprite[i]});
  return uses;
}

}  // namespace gorvo
