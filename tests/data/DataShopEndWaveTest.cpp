/*
 * Checks the rules of the end-of-wave shop: what a card costs, how often it can be bought, when it
 * is shown and when it can be bought. Catalogue builds a fixed price table, the ShopRules fixture
 * holds the purchases, pickups and barriers of one run, and Run packs them into the state that the
 * table and its item configs judge. A test therefore sets the fixture's fields first and calls Run
 * afterwards. Price rows go through a parameterised fixture built on the same base, while limits,
 * visibility and repairs loop over small local tables.
 */
#include "data/DataShopEndWave.h"

#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "core/common/Constant.h"
#include "engine/base/Log.h"

namespace gorvo {
namespace {

using Item = EShopEndWaveItemType;
using Bought = std::map<Item, int>;
using Picked = std::map<EItemInGame, int>;

// The length of a price list picks the rule. One price is a base that grows with each purchase,
// several prices are charged in turn and their number is the purchase limit, and an empty list
// leaves the price to another card's or to 0. Only the base of Capital_Upgrade can be changed, so
// that a case can try an odd amount.
DataShopEndWave Catalogue(int capitalBase = 100) {
  DataShopEndWave table;
  auto add = [&](Item item, std::vector<int> prices) {
    table.dicConfig[item] = {std::string(engine::EnumName(item)) + " card", item, std::move(prices)};
  };
  add(Item::Recover_Hp, {});
  add(Item::Gun_Upgrade, {10});
  add(Item::Capital_Upgrade, {capitalBase});
  add(Item::Repair_Capital, {});
  add(Item::Unlock_Barrier, {100, 200, 300});
  add(Item::Upgrade_Barrier, {60});
  add(Item::Repair_Barrier, {});
  add(Item::Unlock_Tower_Slot, {100, 200, 400});
  add(Item::Random_Tower, {50});
  add(Item::Unlock_Trap, {80, 160});
  add(Item::Upgrade_Trap, {30});
  add(Item::Power_Upgrade, {40});
  add(Item::Hp_Upgrade, {});
  add(Item::Move_Speed_Upgrade, {60, 120, 240, 400});
  return table;
}

// Six hands and five weapon ranks: 30 weapon upgrades in a run, by purchase or pickup.
class ShopRules : public ::testing::Test {
 protected:
  void SetUp() override {
    Constant::SetWeaponCountProvider([] { return 5; });
  }
  // The provider is set on Constant, not on the fixture, so without this reset the count of 5
  // would carry over into later tests of the same process.
  void TearDown() override { Constant::SetWeaponCountProvider(nullptr); }

  // Player and capital start at full health, so healing and capital repair are not buyable until a
  // test lowers the health in the returned state.
  ShopRunState Run() const {
    return ShopRunState{.dicShopItemBought = bought,
                        .dicFieldItem = picked,
                        .playerCurrentHp = 100,
                        .playerMaxHp = 100,
                        .capital = {1000, 1000},
                        .barriers = barriers};
  }
  // Throws for an item without a card, such as No_Ads, where operator[] would add an empty entry
  // and hide the mistake.
  const ShopEndWaveItemConfig& Config(Item item) const { return table.dicConfig.at(item); }

  DataShopEndWave table = Catalogue();
  Bought bought;
  Picked picked;
  std::vector<BuildingHp> barriers;
};

// Rows are filled by position, so the two fields with defaults stand last and most rows leave them
// out. A row that changes only capitalBase must still write {} for picked. The name becomes part
// of the test's name and has to be unique, with letters, digits and underscores only.
struct PriceCase {
  const char* name;
  Item item;
  Bought bought;
  int expected;
  Picked picked = {};
  int capitalBase = 100;
};

class ShopPrice : public ShopRules, public ::testing::WithParamInterface<PriceCase> {};

TEST_P(ShopPrice, CostsWhatTheRulesSay) {
  const PriceCase& c = GetParam();
  // The fixture's table was built with base 100, so it is replaced before the price is asked for.
  table = Catalogue(c.capitalBase);
  bought = c.bought;
  picked = c.picked;
  EXPECT_EQ(table.GetItemCost(c.item, Run()), c.expected);
}

// Growth steps up after every five purchases: gun_last starts at 10 and adds 5 x 10, 5 x 20, 5 x
// 40, 5 x 80 and 5 x 160, which gives 1560. With 4 weapons picked up that is the last of 26 sales,
// and one purchase more gives 0. Repairs cost half the matching upgrade's current price, rounded
// down: 300 gives 150, and 101 gives 50. After 1000 purchases the sum no longer fits an int and
// must stop at INT_MAX instead of wrapping.
INSTANTIATE_TEST_SUITE_P(
    Cases, ShopPrice,
    ::testing::Values(
        // A base price c grows by c x 2^(i / 5) per purchase: 2c, 3c ... 6c after five, 8c after six.
        PriceCase{"base", Item::Capital_Upgrade, {}, 100},
        PriceCase{"once", Item::Capital_Upgrade, {{Item::Capital_Upgrade, 1}}, 200},
        PriceCase{"twice", Item::Capital_Upgrade, {{Item::Capital_Upgrade, 2}}, 300},
        PriceCase{"five", Item::Capital_Upgrade, {{Item::Capital_Upgrade, 5}}, 600},
        PriceCase{"six", Item::Capital_Upgrade, {{Item::Capital_Upgrade, 6}}, 800},
        PriceCase{"ten", Item::Capital_Upgrade, {{Item::Capital_Upgrade, 10}}, 1600},
        PriceCase{"eleven", Item::Capital_Upgrade, {{Item::Capital_Upgrade, 11}}, 2000},
        PriceCase{"saturates", Item::Capital_Upgrade, {{Item::Capital_Upgrade, 1000}}, INT_MAX},
        // Repairs and healing follow the upgrade's price, whatever their own counts.
        PriceCase{"repair_capital", Item::Repair_Capital, {{Item::Capital_Upgrade, 2}, {Item::Repair_Capital, 7}}, 150},
        PriceCase{"recover_hp", Item::Recover_Hp, {{Item::Capital_Upgrade, 2}, {Item::Recover_Hp, 3}}, 150},
        PriceCase{"repair_capital_odd", Item::Repair_Capital, {}, 50, {}, 101},
        PriceCase{"recover_hp_odd", Item::Recover_Hp, {}, 50, {}, 101},
        PriceCase{"repair_barrier", Item::Repair_Barrier, {{Item::Upgrade_Barrier, 1}, {Item::Repair_Barrier, 4}}, 60},
        // A price per purchase, then sold out.
        PriceCase{"slot_1", Item::Unlock_Tower_Slot, {}, 100},
        PriceCase{"slot_2", Item::Unlock_Tower_Slot, {{Item::Unlock_Tower_Slot, 1}}, 200},
        PriceCase{"slot_3", Item::Unlock_Tower_Slot, {{Item::Unlock_Tower_Slot, 2}}, 400},
        PriceCase{"slot_sold_out", Item::Unlock_Tower_Slot, {{Item::Unlock_Tower_Slot, 3}}, 0},
        PriceCase{"gun_last", Item::Gun_Upgrade, {{Item::Gun_Upgrade, 25}}, 1560, {{EItemInGame::Weapon, 4}}},
        PriceCase{"gun_sold_out", Item::Gun_Upgrade, {{Item::Gun_Upgrade, 26}}, 0, {{EItemInGame::Weapon, 4}}},
        PriceCase{"empty_list", Item::Hp_Upgrade, {{Item::Hp_Upgrade, 3}}, 0},
        PriceCase{"no_entry", Item::No_Ads, {}, 0}),
    [](const auto& param) { return std::string(param.param.name); });

// Two purchases mean two additions, 100 to 200 and 200 to 300, each logged with the price before
// and after. The whole list is compared, so an extra line or another order fails too.
TEST_F(ShopRules, EachAdditionWritesTwoDebugLines) {
  bought[Item::Capital_Upgrade] = 2;
  engine::LogCapture log;
  ASSERT_EQ(table.GetItemCost(Item::Capital_Upgrade, Run()), 300);
  EXPECT_EQ(log.Lines(), (std::vector<std::string>{"Capital_Upgrade before 100", "Capital_Upgrade After 200",
                                                   "Capital_Upgrade before 200", "Capital_Upgrade After 300"}));
}

// A limit of 0 means unlimited, not sold out: cards with a single growing price and repairs return
// it. Gun_Upgrade is the exception among single prices, limited to 6 x 5 = 30 ranks less the 4
// picked up, so 26.
TEST_F(ShopRules, PurchaseLimits) {
  picked[EItemInGame::Weapon] = 4;
  const std::pair<Item, int> limits[] = {
      {Item::Gun_Upgrade, 26},  {Item::Unlock_Barrier, 3},     {Item::Unlock_Tower_Slot, 3},
      {Item::Unlock_Trap, 2},   {Item::Move_Speed_Upgrade, 4}, {Item::Capital_Upgrade, 0},
      {Item::Power_Upgrade, 0}, {Item::Random_Tower, 0},       {Item::Repair_Barrier, 0},
  };
  for (const auto& [item, limit] : limits) EXPECT_EQ(Config(item).GetMaxBuy(Run()), limit) << engine::EnumName(item);
}

TEST_F(ShopRules, GunUpgradeSellsTheRanksNotYetPickedUp) {
  picked[EItemInGame::Weapon] = 4;
  int purchases = 0;
  // The bound of 100 ends the loop should the card never hide, so that a broken limit shows as a
  // failed count and not as a hang.
  while (Config(Item::Gun_Upgrade).CanShow(Run()) && purchases < 100) {
    EXPECT_GT(table.GetItemCost(Item::Gun_Upgrade, Run()), 0);
    bought[Item::Gun_Upgrade] = ++purchases;
  }
  EXPECT_EQ(purchases, 26);
  EXPECT_EQ(table.GetItemCost(Item::Gun_Upgrade, Run()), 0);
}

// Each dependent card needs its own unlock: a tower slot brings up Random_Tower but not
// Upgrade_Barrier. Capital_Upgrade stays visible after 40 purchases because it has no limit.
// Nothing is picked up here, so Gun_Upgrade hides only at the full 30.
TEST_F(ShopRules, CardsNeedTheirPrerequisiteAndHideWhenSoldOut) {
  struct Case {
    Item item;
    Bought bought;
    bool shown;
  };
  for (const Case& c : {
           Case{Item::Random_Tower, {}, false},
           Case{Item::Random_Tower, {{Item::Unlock_Tower_Slot, 1}}, true},
           Case{Item::Upgrade_Barrier, {{Item::Unlock_Tower_Slot, 1}}, false},
           Case{Item::Upgrade_Barrier, {{Item::Unlock_Barrier, 1}}, true},
           Case{Item::Repair_Barrier, {}, false},
           Case{Item::Repair_Barrier, {{Item::Unlock_Barrier, 2}}, true},
           Case{Item::Upgrade_Trap, {}, false},
           Case{Item::Upgrade_Trap, {{Item::Unlock_Trap, 1}}, true},
           Case{Item::Unlock_Tower_Slot, {{Item::Unlock_Tower_Slot, 2}}, true},
           Case{Item::Unlock_Tower_Slot, {{Item::Unlock_Tower_Slot, 3}}, false},
           Case{Item::Move_Speed_Upgrade, {{Item::Move_Speed_Upgrade, 4}}, false},
           Case{Item::Capital_Upgrade, {{Item::Capital_Upgrade, 40}}, true},
           Case{Item::Gun_Upgrade, {{Item::Gun_Upgrade, 29}}, true},
           Case{Item::Gun_Upgrade, {{Item::Gun_Upgrade, 30}}, false},
       }) {
    SCOPED_TRACE(engine::EnumName(c.item));
    bought = c.bought;
    EXPECT_EQ(Config(c.item).CanShow(Run()), c.shown);
  }
}

// Health is measured against the maxima set by Run, 100 for the player and 1000 for the capital,
// and a single missing point is enough. One damaged barrier makes the repair buyable even if the
// others are whole.
TEST_F(ShopRules, RepairsAndHealingNeedSomethingHurt) {
  struct Case {
    const char* name;
    Item item;
    float playerHp;
    float capitalHp;
    int barriersUnlocked;
    std::vector<BuildingHp> barriers;
    bool buyable;
  };
  for (const Case& c : {
           Case{"hurt player", Item::Recover_Hp, 90, 1000, 0, {}, true},
           Case{"full player", Item::Recover_Hp, 100, 1000, 0, {}, false},
           Case{"hurt capital", Item::Repair_Capital, 100, 999, 0, {}, true},
           Case{"full capital", Item::Repair_Capital, 100, 1000, 0, {}, false},
           Case{"no barrier", Item::Repair_Barrier, 100, 1000, 0, {{10, 400}}, false},
           Case{"barriers full", Item::Repair_Barrier, 100, 1000, 2, {{400, 400}, {400, 400}}, false},
           Case{"one barrier hurt", Item::Repair_Barrier, 100, 1000, 2, {{400, 400}, {0, 400}}, true},
           Case{"upgrades always", Item::Power_Upgrade, 100, 1000, 0, {}, true},
       }) {
    SCOPED_TRACE(c.name);
    // A count of 0 still leaves an entry in the map, so the rule has to read the count and not the
    // mere presence of the key. That is why the barrier at 10 of 400 cannot be repaired in the "no
    // barrier" row.
    bought = {{Item::Unlock_Barrier, c.barriersUnlocked}};
    barriers = c.barriers;
    ShopRunState run = Run();
    run.playerCurrentHp = c.playerHp;
    run.capital.currentHp = c.capitalHp;
    EXPECT_EQ(Config(c.item).CanBuy(run), c.buyable);
  }
  // Shown (a barrier is unlocked) yet not buyable while every barrier is whole.
  bought = {{Item::Unlock_Barrier, 1}};
  barriers = {{400, 400}};
  EXPECT_TRUE(Config(Item::Repair_Barrier).CanShow(Run()));
  EXPECT_FALSE(Config(Item::Repair_Barrier).CanBuy(Run()));
}

// An item without a card gives an empty name and no error, just as its price is 0.
TEST_F(ShopRules, NamesComeFromTheCatalogue) {
  EXPECT_EQ(table.GetItemName(Item::Random_Tower), "Random_Tower card");
  EXPECT_EQ(table.GetItemName(Item::No_Ads), "");
}

}  // namespace
}  // namespace gorvo
