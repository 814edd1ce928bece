/*
 * Checks an enemy's health bar by dealing damage by hand and reading the scale and alpha of its
 * sprites. The fill jumps to the health left, while a trail catches up with it over 0.2 s; a boss
 * taken from the pool again must show a full bar with no trail.
 */
#include "enemies/BossHpBar.h"

#include <gtest/gtest.h>

#include "EnemyScene.h"
#include "enemies/Boss.h"
#include "engine/render/SpriteRenderer.h"

namespace gorvo::testing {
namespace {

class BossHpBarTest : public EnemyScene {
 protected:
  void SetUp() override {
    EnemyScene::SetUp();
    // With the driver off the enemies are not stepped, so health changes only through the tests'
    // own calls.
    driver->SetEnabled(false);
    EnemyDef def = Grunt();
    def.boss = true;
    boss = Spawn<Boss>(def, {0, 0});
    bar = boss->hpBar;
  }
  float Fill() const { return bar->bar->transform().localScale().x; }
  float Trail() const { return bar->whiteFlash->transform().localScale().x; }
  float TrailAlpha() const { return bar->whiteFlash->color().a; }

  Boss* boss = nullptr;
  BossHpBar* bar = nullptr;
};

TEST_F(BossHpBarTest, AHitDropsTheFillAtOnceAndTheTrailFollowsInAFifthOfASecond) {
  EXPECT_EQ(Fill(), 1.0f);
  EXPECT_EQ(Trail(), 1.0f);
  EXPECT_EQ(TrailAlpha(), 0.0f) << "a new life shows no trail";
  boss->TakeDamage(40, 0, nullptr, false, false);
  EXPECT_FLOAT_EQ(Fill(), 0.6f);
  EXPECT_EQ(TrailAlpha(), 1.0f);
  // 0.1 s is halfway through the 0.2 s the trail takes; the 0.15 s after it go past the end.
  Seconds(0.1);
  EXPECT_GT(Trail(), 0.6f);
  EXPECT_LT(Trail(), 1.0f);
  Seconds(0.15);
  EXPECT_FLOAT_EQ(Trail(), 0.6f);

  boss->TakeDamage(-20, 0, nullptr, false, false);
  EXPECT_FLOAT_EQ(Fill(), 0.8f) << "healing grows the fill at once";
  Seconds(0.25);
  EXPECT_FLOAT_EQ(Trail(), 0.8f);
}

TEST_F(BossHpBarTest, ItHidesWhenTheBossLeavesAndStartsFullInItsNextLife) {
  boss->TakeDamage(40, 0, nullptr, false, false);
  boss->Despawn();
  EXPECT_FALSE(bar->root->activeSelf());
  EnemyDef def = Grunt();
  def.boss = true;
  Boss* again = Spawn<Boss>(def, {0, 0});
  // Only a reused object can carry over an old fill or trail, so the checks below mean something
  // only if the pool hands back the same boss.
  ASSERT_EQ(again, boss);
  EXPECT_TRUE(bar->root->activeInHierarchy());
  EXPECT_EQ(Fill(), 1.0f);
  EXPECT_EQ(Trail(), 1.0f);
  EXPECT_EQ(TrailAlpha(), 0.0f);
  again->TakeDamage(50, 0, nullptr, false, false);
  EXPECT_FLOAT_EQ(Fill(), 0.5f) << "it follows the new life's hits, once each";
}

TEST_F(BossHpBarTest, EveryEnemyCarriesOne) {
  Enemy* grunt = Spawn(Grunt(), {2, 0}, {}, "Plain");
  ASSERT_NE(grunt->hpBar, nullptr);
  grunt->TakeDamage(25, 0, nullptr, false, false);
  EXPECT_FLOAT_EQ(grunt->hpBar->bar->transform().localScale().x, 0.75f);
}

}  // namespace
}  // namespace gorvo::testing
