/*
 * Checks how a count of weapon upgrades becomes weapons in six hands, and what a rebuild does to
 * the weapons, flashes and probes. SetUpgrades stores the count, then InitWeapon deals it out,
 * replaces the old weapons and flashes at hands that gained a rank. The holder remembers the count
 * of its last build, so several tests build more than once and compare.
 */
#include <gtest/gtest.h>

#include <array>
#include <string>

#include "player/weapons/Weapon.h"
#include "player/weapons/WeaponRange.h"
#include "player/weapons/WeaponScene.h"

namespace gorvo {
namespace {

using testing::CaseName;
using testing::WeaponScene;

struct DealCase {
  std::string name;
  int upgrades;
  // Each hand gets upgrades / 6 ranks, and the first upgrades % 6 hands one more, up to rank 3. 13
  // gives two to each hand and a third to hand 0.
  std::array<int, 6> ranks;  // by hand
};

class WeaponHolderDeals : public WeaponScene, public ::testing::WithParamInterface<DealCase> {};

// The upgrades go to the hands in turn; with three ranks in the table, 18 fill every hand.
TEST_P(WeaponHolderDeals, EachHandTheRankOfItsShare) {
  const DealCase& c = GetParam();
  SetUpgrades(c.upgrades);
  holder->InitWeapon();
  for (int hand = 0; hand < 6; ++hand) {
    EXPECT_EQ(RankOf(hand), c.ranks[static_cast<size_t>(hand)]) << "hand " << hand;
    // The calculation is checked beside the built weapon, so a failure shows which of the two is
    // off.
    EXPECT_EQ(WeaponHolder::RankOfHand(hand, c.upgrades, 3), c.ranks[static_cast<size_t>(hand)]) << "hand " << hand;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Upgrades, WeaponHolderDeals,
    ::testing::Values(DealCase{"none", 0, {0, 0, 0, 0, 0, 0}}, DealCase{"one", 1, {1, 0, 0, 0, 0, 0}},
                      DealCase{"five", 5, {1, 1, 1, 1, 1, 0}}, DealCase{"six", 6, {1, 1, 1, 1, 1, 1}},
                      DealCase{"seven", 7, {2, 1, 1, 1, 1, 1}}, DealCase{"eight", 8, {2, 2, 1, 1, 1, 1}},
                      DealCase{"thirteen", 13, {3, 2, 2, 2, 2, 2}}, DealCase{"full", 18, {3, 3, 3, 3, 3, 3}},
                      // A saved run beyond the table stops at the top rank.
                      DealCase{"beyond_the_table", 40, {3, 3, 3, 3, 3, 3}}),
    CaseName<DealCase>);

TEST_F(WeaponScene, PickupsAndPurchasesCountAlike) {
  // Together 7, which brings hand 0 to rank 2; either count alone would leave it at 1.
  SetUpgrades(4, 3);
  holder->InitWeapon();
  EXPECT_EQ(RankOf(0), 2);
  EXPECT_EQ(RankOf(6 - 1), 1);
}

TEST_F(WeaponScene, HandsThatGainARankFlashCappedAtSix) {
  struct Step {
    int upgrades;
    int flashes;
  };
  // From 0: one; 1 -> 3: two; 3 -> 10: seven gained, six flash; 10 -> 10 (a revival): none;
  // 18 -> 40: nothing more to gain beyond the table.
  const Step steps[] = {{1, 1}, {3, 2}, {10, 6}, {10, 0}, {18, 6}, {40, 0}};
  size_t seen = 0;
  for (const Step& s : steps) {
    SetUpgrades(s.upgrades);
    holder->InitWeapon();
    // Flashes of earlier steps are still listed, so a step's own are the growth since the last.
    // From 10 to 18, eight ranks are gained but six flash.
    const size_t now = Spawned(kFlashKey).size();
    EXPECT_EQ(now - seen, static_cast<size_t>(s.flashes)) << s.upgrades << " upgrades";
    seen = now;
  }
  // The remembered count is capped at six hands times three ranks, not the 40 that was set.
  EXPECT_EQ(holder->lastUpgrade, 18);
}

TEST_F(WeaponScene, FlashesShowAtTheHandsThatGained) {
  SetUpgrades(4);
  holder->InitWeapon();
  // Removes the flashes at hands 0 to 3, so that the next list holds those of the second build
  // alone.
  for (PoolingObject* fx : Spawned(kFlashKey)) fx->Despawn();
  SetUpgrades(7);  // hands 4, 5 and 0 gain
  holder->InitWeapon();
  std::vector<engine::Vec3> at;
  for (PoolingObject* fx : Spawned(kFlashKey)) at.push_back(fx->transform().position());
  ASSERT_EQ(at.size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    // Counted from 0, the new upgrades are 4, 5 and 6, and 6 wraps round to hand 0.
    const int hand = static_cast<int>((4 + i) % 6);
    const engine::Vec3 slot = Arm(hand)->HandSlot->transform().position();
    EXPECT_NEAR(at[i].x, slot.x, 1e-4f) << "hand " << hand;
    EXPECT_NEAR(at[i].y, slot.y, 1e-4f) << "hand " << hand;
  }
}

TEST_F(WeaponScene, ABuildReplacesEveryWeaponAndAClearEmptiesEveryHand) {
  SetUpgrades(6);
  holder->InitWeapon();
  // A Ref turns false once its object is destroyed, where a raw pointer would dangle.
  const engine::Ref<Weapon> first = WeaponOf(0);
  ASSERT_TRUE(first);
  holder->InitWeapon();
  EXPECT_FALSE(first) << "the old weapon is destroyed at once";
  ASSERT_TRUE(WeaponOf(0));
  holder->ClearWeapon();
  for (int hand = 0; hand < 6; ++hand) EXPECT_EQ(WeaponOf(hand), nullptr) << "hand " << hand;
}

TEST_F(WeaponScene, AWeaponPickupRebuildsTheHands) {
  SetUpgrades(6);
  holder->InitWeapon();
  EXPECT_EQ(RankOf(0), 1);
  // The reward itself sets off the rebuild, with no call to InitWeapon here.
  run->ReceiveReward(EItemInGame::Weapon, 1);
  EXPECT_EQ(run->IngameData()->Collected(EItemInGame::Weapon), 1);
  EXPECT_EQ(RankOf(0), 2);
  EXPECT_EQ(RankOf(1), 1);
  EXPECT_EQ(Spawned(kFlashKey).size(), 7u);  // six at the first build, one for the pickup
}

TEST_F(WeaponScene, AnEquippedWeaponSitsInItsHandAndItsProbeOnThePlayer) {
  SetUpgrades(1);
  holder->InitWeapon();
  Weapon* knife = WeaponOf(0);
  ASSERT_NE(knife, nullptr);
  EXPECT_EQ(knife->transform().parent(), &Arm(0)->HandSlot->transform());
  EXPECT_EQ(knife->transform().localPosition(), engine::Vec3{});
  ASSERT_TRUE(knife->weaponRange);
  // The probe hangs on the player and not on the weapon, so clearing the hand has to remove it as
  // well.
  EXPECT_EQ(knife->weaponRange->transform().parent(), &player->transform());
  EXPECT_FLOAT_EQ(knife->weaponRange->Range, 1.5f);
  EXPECT_FLOAT_EQ(knife->UnitRange(), 1.5f);
  holder->ClearWeapon();
  // Gives removals that wait for a frame the time to finish before the children are counted.
  scene.Tick(1.0 / 60.0);
  EXPECT_EQ(player->transform().childCount(), 1) << "only the arm root is left: the probe went with its weapon";
}

}  // namespace
}  // namespace gorvo
