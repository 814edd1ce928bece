/*
 * Follows single tower bullets through their flight: how many enemies they pass, how far they go,
 * how a flame grows, and from when contacts count. The towers' own timers are too slow to fire
 * during a test, so each bullet is launched by hand, through ShotBullet or through a spawn
 * followed by InitBullet. Run then advances the scene in frames of 1/60 s, and the tests look at
 * the enemies' hit counts and at the bullets still handed out.
 */
#include "defences/TowerBullet.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/SpawnHelpers.h"
#include "defences/FlameTowerBullet.h"
#include "defences/TowerScene.h"

namespace gorvo {
namespace {

using engine::Vec2;
using testing::CaseName;
using testing::LevelRow;
using testing::RecordingEnemy;
using testing::TowerKind;
using T = ETowerType;

// A gun whose timer never comes round (the tests fire by hand) with a range of 4 units, and a
// flame tower's growing puff (1 to 4, linear) at 8 units a second.
class TowerBullets : public testing::TowerScene {
 protected:
  // An attack speed of 0.01 a second means one shot in 100 seconds, far beyond the longest run
  // here. Ranges are in hundredths, so 400 is 4 units. TowerKind has already filled the flame's
  // bullet, which is why its fields can be set directly.
  void Adjust(DataTower& table) override {
    table.dicTower[T::Gun_Tower] = TowerKind("GunTower", {LevelRow(10, 0.01f, 400)});
    TowerKindDef flame = TowerKind("FlameTower", {LevelRow(10, 0.01f, 400)}, "FlameTowerBullet");
    flame.bullet->speed = 8.0f;
    flame.bullet->startScale = 1.0f;
    flame.bullet->endScale = 4.0f;
    flame.bullet->scaleCurve = engine::Ease::Linear;
    table.dicTower[T::Flame_Tower] = flame;
  }

  // Enemies one unit apart along +x, from x = 1.
  std::vector<RecordingEnemy*> Line(int count) {
    std::vector<RecordingEnemy*> line;
    for (int i = 0; i < count; ++i) line.push_back(AddEnemy("e" + std::to_string(i), {1.0f + i, 0.0f}));
    return line;
  }
};

struct PierceCase {
  std::string name;
  int piercing;
  bool piercingAll;
  int hits;     // of four enemies in a line
  bool flying;  // after them, half a second in
};

class TowerBulletPiercing : public TowerBullets, public ::testing::WithParamInterface<PierceCase> {};

// With piercing n the bullet ends on hit n + 1: a value of 2 lets it through the enemies at x = 1
// and x = 2 and ends it on the one at x = 3. Half a second at speed 10 is 5 units, past the last
// enemy at x = 4 but short of the 6 units where the flight ends.
TEST_P(TowerBulletPiercing, StopsWhenItsPiercingRunsOut) {
  const PierceCase& c = GetParam();
  const std::vector<RecordingEnemy*> line = Line(4);
  Tower* gun = Place(T::Gun_Tower, 1);
  gun->config.piercing = c.piercing;
  gun->ShotBullet({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f});
  auto* bullet = Bullets(T::Gun_Tower).front();
  bullet->piercingAll = c.piercingAll;
  Run(0.5f);

  int hits = 0;
  for (RecordingEnemy* e : line) hits += e->hitsTaken();
  EXPECT_EQ(hits, c.hits);
  for (int i = 0; i < c.hits; ++i) EXPECT_EQ(line[static_cast<size_t>(i)]->hitsTaken(), 1) << "the nearest first";
  EXPECT_EQ(Bullets(T::Gun_Tower).size(), c.flying ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(Counts, TowerBulletPiercing,
                         ::testing::Values(PierceCase{"none_ends_on_the_first", 0, false, 1, false},
                                           PierceCase{"two_end_on_the_third", 2, false, 3, false},
                                           PierceCase{"more_than_the_line", 9, false, 4, true},
                                           PierceCase{"all_goes_through", 0, true, 4, true}),
                         CaseName<PierceCase>);

TEST_F(TowerBullets, APiercingAllBulletFliesOneAndAHalfTimesTheRange) {
  Line(2);
  Tower* gun = Place(T::Gun_Tower, 1);
  gun->ShotBullet({0.0f, 0.0f, 0.0f}, {0.0f, 1.0f});
  TowerBullet* bullet = Bullets(T::Gun_Tower).front();
  bullet->piercingAll = true;
  EXPECT_FLOAT_EQ(bullet->MaxDistance(), 6.0f);
  // 0.58 s rounds to 35 frames, about 5.83 units; the next 3 frames bring it to 6.33, past the
  // limit of 6.
  Run(0.58f);
  ASSERT_EQ(Bullets(T::Gun_Tower).size(), 1u);
  EXPECT_GT(bullet->transform().position().y, 5.5f);
  Run(0.05f);
  EXPECT_TRUE(Bullets(T::Gun_Tower).empty()) << "6 units at 10 a second";
  EXPECT_FALSE(bullet->IsInitilize);
}

TEST_F(TowerBullets, AFlameGrowsFromOneToFourOverItsFlight) {
  Tower* flame = Place(T::Flame_Tower, 1);
  flame->ShotBullet({0.0f, 0.0f, 0.0f}, {1.0f, 0.0f});
  auto* puff = dynamic_cast<FlameTowerBullet*>(Bullets(T::Flame_Tower).front());
  ASSERT_NE(puff, nullptr);
  EXPECT_FLOAT_EQ(puff->transform().localScale().x, 1.0f);
  // Scale follows the share of the 6 units flown: 2 units give 1 + 3 x 1/3 = 2, and after 0.7 s
  // 5.6 units give 3.8.
  Run(0.25f);
  EXPECT_NEAR(puff->transform().localScale().x, 2.0f, 0.01f);
  Run(0.45f);
  EXPECT_NEAR(puff->transform().localScale().x, 3.8f, 0.01f);
  Run(0.1f);
  EXPECT_TRUE(Bullets(T::Flame_Tower).empty()) << "6 units at 8 a second: 0.75 s";
}

TEST_F(TowerBullets, ContactsBeforeItsLaunchAreIgnored) {
  RecordingEnemy* under = AddEnemy("under", {0.0f, 0.0f});
  RecordingEnemy* ahead = AddEnemy("ahead", {2.0f, 0.0f});
  Tower* gun = Place(T::Gun_Tower, 1);
  const engine::Prefab* prefab = PrefabRegistry::Find(TowerBulletKey(T::Gun_Tower));
  ASSERT_NE(prefab, nullptr);
  TowerBullet* idle = Helper::SpawnTowerBullet(*prefab, {0.0f, 0.0f, 0.0f});
  Run(0.1f);
  EXPECT_EQ(under->hitsTaken(), 0) << "not yet launched";
  // InitBullet is the launch. The enemy under the bullet was already touching it by then, so it
  // stays unhurt, while the one 2 units ahead is reached within the 3 units flown.
  idle->InitBullet(gun);
  Run(0.3f);
  EXPECT_EQ(under->hitsTaken(), 0) << "touched before the launch";
  EXPECT_EQ(ahead->hitsTaken(), 1);
}

}  // namespace
}  // namespace gorvo
