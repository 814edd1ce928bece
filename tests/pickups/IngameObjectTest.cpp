/*
 * Follows pickups from spawn to hand-over, along with the things tied to them: the marker under a
 * drop, the breaking effect of a chest and the arrow that points at a pickup. Pickups come from
 * the spawn helpers, are found again at the end of the pooler's lists, and move as frames are
 * advanced. Hand-overs are counted through OnReceived, so a test can tell a pickup that was
 * collected from one that merely despawned. The arrow tests build on the same fixture and look
 * arrows up by the pickup they point at.
 */
#include "pickups/IngameObject.h"

#include <gtest/gtest.h>

#include <vector>

#include "PickupTestScene.h"
#include "combat/SpawnHelpers.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "pickups/AnimationEffect.h"
#include "pickups/BossChestDirection.h"
#include "pickups/ChestInGame.h"
#include "pickups/PickupSpawns.h"

namespace gorvo::testing {
namespace {

using engine::Vec3;

class IngameObjectTest : public PickupTest {
 protected:
  // The helper returns nothing, so the new coin is taken from the back of the pooler's coin list.
  // Call this right after nothing else but the spawn, as a later coin would be picked up instead.
  IngameObject* Coin(Vec3 at, int value = 1) {
    Helper::SpawnCoin(at, value);
    return static_cast<IngameObject*>(pooler->lstCoin.back().Get());
  }
  // Drops and field chests share listItemInGames, separate from the coins.
  IngameObject* Drop(Vec3 at, EItemInGame type) {
    Helper::SpawnUpgrade(at, type);
    return static_cast<IngameObject*>(pooler->listItemInGames.back().Get());
  }
  // Counts the hand-overs of `item` into `count`.
  static void CountHandOvers(IngameObject& item, int& count) {
    // The counter's address serves as the subscriber key. The counter is captured by reference, so
    // it must outlive the frames that may raise the event.
    item.OnReceived.Add(&count, [&count](IngameObject*) { ++count; });
  }
};

struct AbsorbCase {
  const char* name;
  Vec3 pickup;
  Vec3 player;
  bool flies;
};

// Both conditions must hold. With a range of 1.5, a pickup at 1.35 flies and one at 1.65 does not.
// The third one is only 0.3 from the player, but its y of 8.5 lies outside the screen test's limit
// of 8.
TEST_F(IngameObjectTest, OnlyAPickupOnScreenAndWithinAbsorbRangeStartsFlying) {
  const float r = 1.5f;
  const AbsorbCase cases[] = {
      {"at 0.9 x range", {0.9f * r, 0, 0}, {0, 0, 0}, true},
      {"at 1.1 x range", {1.1f * r, 0, 0}, {0, 0, 0}, false},
      {"off screen, right beside the player", {0, 8.5f, 0}, {0, 8.2f, 0}, false},
  };
  player->AbsorbRange = r;
  for (const AbsorbCase& c : cases) {
    SCOPED_TRACE(c.name);
    player->transform().SetPosition(c.player);
    IngameObject* coin = Coin(c.pickup);
    IngameObject* drop = Drop(c.pickup, EItemInGame::DmgBoost);
    Frames(1);
    EXPECT_EQ(coin->reviced, c.flies);
    EXPECT_EQ(drop->reviced, c.flies);
    EXPECT_EQ(coin->icon->enabled(), Helper::IsInScreen(c.pickup)) << "drawn only on screen";
    // Empties and rebuilds the pools so that pickups of one case cannot linger into the next.
    pooler->ClearPool();
    pooler->Init();
  }
}

TEST_F(IngameObjectTest, AFlyingPickupSpeedsUpAndIsHandedOverOnceTheFrameAfterItArrives) {
  player->transform().SetPosition({0, 0, 0});
  IngameObject* coin = Coin({1.2f, 0, 0}, 4);
  int handOvers = 0;
  CountHandOvers(*coin, handOvers);
  std::vector<float> steps;
  int arrivedAt = -1, handedOverAt = -1;
  float last = 1.2f;
  // Limited to 60 frames, so a coin that is never handed over fails the checks below instead of
  // hanging the test.
  for (int frame = 0; frame < 60 && handedOverAt < 0; ++frame) {
    Frames(1);
    // Leaves before the position is sampled, which keeps anything after the hand-over out of the
    // steps.
    if (handOvers > 0) {
      handedOverAt = frame;
      break;
    }
    const float distance = Vec3::Distance(coin->transform().position(), {0, 0, 0});
    // Recorded before arrivedAt is set, so the step of the arrival frame is included as the last
    // one. That step ends on the player and may be cut short, which is why the comparison below
    // stops one entry early.
    if (coin->reviced && arrivedAt < 0) steps.push_back(last - distance);
    if (coin->revicedFrame && arrivedAt < 0) arrivedAt = frame;
    last = distance;
  }
  ASSERT_GE(arrivedAt, 0);
  EXPECT_EQ(handedOverAt, arrivedAt + 1) << "arrival and hand-over are a frame apart";
  EXPECT_EQ(coin->transform().position(), Vec3(0, 0, 0)) << "placed on the player on arrival";
  // The first frame only notices the player; every flying step is longer than the one before.
  for (size_t i = 2; i + 1 < steps.size(); ++i) EXPECT_GT(steps[i], steps[i - 1]) << "step " << i;
  // More frames after the hand-over would reveal a second one.
  Frames(5);
  EXPECT_EQ(handOvers, 1);
  EXPECT_TRUE(coin->InFreeList());
  EXPECT_TRUE(pooler->lstCoin.empty());
}

TEST_F(IngameObjectTest, TouchAndDistanceInOneFrameHandItOverOnce) {
  IngameObject* drop = Drop({0.5f, 0, 0}, EItemInGame::HpBoost);
  int handOvers = 0;
  CountHandOvers(*drop, handOvers);
  // Calls the touch handler directly and then Recevied, with no frame in between, so both routes
  // compete for the same drop. The 60 frames that follow also give the distance check its chance,
  // as the drop lies 0.5 from the player.
  drop->OnTriggerEnter2D(*drop->_collider.Get());
  drop->Recevied(false);
  Frames(60);
  EXPECT_EQ(handOvers, 1);
}

TEST_F(IngameObjectTest, APausedFlightStandsStill) {
  IngameObject* coin = Coin({1.0f, 0, 0});
  // The first frame notices the player and the second moves the coin, so the position stored below
  // is taken during the flight.
  Frames(2);
  ASSERT_TRUE(coin->reviced);
  const Vec3 at = coin->transform().position();
  scene.clock().SetTimeScale(0.0f);
  Frames(30);
  EXPECT_EQ(coin->transform().position(), at);
  EXPECT_FALSE(coin->InFreeList());
}

// The three near items lie 5 or more units from the player and the chest 30, so none comes in by
// itself. After EndWave neither the range nor the screen limit holds them back.
TEST_F(IngameObjectTest, AtTheDaysEndEveryPickupFliesInAndIsHandedOver) {
  int handOvers = 0;
  std::vector<IngameObject*> items = {Coin({4, 4, 0}, 3), Drop({-4, 3, 0}, EItemInGame::Weapon),
                                      Drop({3, -4, 0}, EItemInGame::RecoverHp)};
  Helper::SpawnFieldChest({-30, 0, 0});  // far off screen
  items.push_back(static_cast<IngameObject*>(pooler->listItemInGames.back().Get()));
  for (IngameObject* item : items) CountHandOvers(*item, handOvers);
  Frames(5);
  EXPECT_EQ(handOvers, 0) << "out of reach";
  pooler->EndWave();
  // Four seconds, enough for the chest to cross its 30 units as well.
  Frames(240);
  EXPECT_EQ(handOvers, 4);
  EXPECT_TRUE(pooler->lstCoin.empty());
  EXPECT_TRUE(pooler->listItemInGames.empty());
}

// Three pickups lie on the field but only two markers, as the coin gets none. The two drops then
// leave by different routes, Recevied and Despawn, and each must release its marker at once,
// without a frame passing.
TEST_F(IngameObjectTest, AMarkerLiesUnderADropUntilItIsCollectedOrGone) {
  const std::string& marker = data->dataSprite.fxItem;
  IngameObject* collected = Drop({4, 0, 0}, EItemInGame::Weapon);
  IngameObject* cleared = Drop({-4, 0, 0}, EItemInGame::MoveSpeedBoost);
  Coin({0, 4, 0});
  EXPECT_EQ(Active(marker), 2u) << "none under a coin";
  AnimationEffect* under = collected->fxItem.Get();
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->transform().position(), Vec3(4, 0, 0));
  collected->Recevied(false);
  EXPECT_TRUE(under->InFreeList());
  cleared->Despawn();
  EXPECT_EQ(Active(marker), 0u) << "a drop that leaves uncollected takes its marker along";
}

// A touch breaks the chest within the call itself: it is back in its pool and the effect stands at
// its position before any frame runs. The 30 frames afterwards make sure no hand-over follows
// late.
TEST_F(IngameObjectTest, ABreakableChestBreaksWithItsEffectAndGivesNothing) {
  auto* chest = Helper::Spawn<ChestInGame>(*PrefabRegistry::Find("BreakableChest"), {1, 1, 0});
  ASSERT_NE(chest, nullptr);
  int handOvers = 0;
  CountHandOvers(*chest, handOvers);
  chest->OnTriggerEnter2D(*chest->_collider.Get());
  EXPECT_TRUE(chest->InFreeList());
  EXPECT_EQ(Active("FxChestExplose"), 1u);
  EXPECT_EQ(Last<AnimationEffect>("FxChestExplose")->transform().position(), Vec3(1, 1, 0));
  Frames(30);
  EXPECT_EQ(handOvers, 0);
}

// ---- The pointer arrow

class BossChestDirectionTest : public IngameObjectTest {
 protected:
  // Searches the arrows currently in use for the one tied to this pickup, and returns null if
  // there is none. An arrow back in its pool is not found.
  BossChestDirection* ArrowOf(const IngameObject* item) {
    for (PoolingObject* o : PoolOf(data->dataSprite.bossChestDirection).activeList)
      if (auto* arrow = dynamic_cast<BossChestDirection*>(o); arrow && arrow->bossChest.Get() == item) return arrow;
    return nullptr;
  }
};

TEST_F(BossChestDirectionTest, ItHidesNearThePickupAndOtherwiseStandsOnTheCircleTowardsIt) {
  Helper::SpawnFieldChest({0, 6, 0});
  IngameObject* chest = static_cast<IngameObject*>(pooler->listItemInGames.back().Get());
  BossChestDirection* arrow = ArrowOf(chest);
  ASSERT_NE(arrow, nullptr);
  const float offset = arrow->offsetPlayer;
  player->transform().SetPosition({0, 6.0f - (offset - 0.1f), 0});
  Frames(1);
  EXPECT_FALSE(arrow->icon->activeSelf()) << "within offsetPlayer";

  // The arrow stands offsetPlayer - 1 from the player on the line to the chest. If offsetPlayer
  // were 3, the player would be at x = -5 and the arrow at x = -3. The chest lies straight along
  // +x, hence a rotation of 0.
  player->transform().SetPosition({-(offset + 2.0f), 6, 0});
  Frames(1);
  ASSERT_TRUE(arrow->icon->activeSelf());
  const Vec3 at = arrow->transform().position();
  EXPECT_NEAR(at.x, -(offset + 2.0f) + (offset - 1.0f), 1e-4f);
  EXPECT_NEAR(at.y, 6.0f, 1e-4f);
  EXPECT_NEAR(arrow->direction->transform().rotationZ(), 0.0f, 1e-3f) << "x axis towards the chest";
}

TEST_F(BossChestDirectionTest, ItDespawnsWithItsPickupHandedOverOrNot) {
  IngameObject* handed = Drop({1, 0, 0}, EItemInGame::DmgBoost);
  IngameObject* cleared = Drop({-20, 0, 0}, EItemInGame::HpBoost);
  auto* broken = Helper::Spawn<ChestInGame>(*PrefabRegistry::Find("BreakableChest"), {20, 0, 0});
  auto* brokenArrow =
      Helper::Spawn<BossChestDirection>(*PrefabRegistry::Find(data->dataSprite.bossChestDirection), {20, 0, 0});
  // The two drops received their arrows when spawned; this chest was spawned directly, so its
  // arrow is tied to it by hand.
  brokenArrow->InitItem(broken);
  BossChestDirection* arrows[] = {ArrowOf(handed), ArrowOf(cleared), brokenArrow};
  for (BossChestDirection* arrow : arrows) ASSERT_NE(arrow, nullptr);

  // Time for the drop 1 unit away to fly in. The other two pickups are 20 units off and stay where
  // they are.
  Frames(30);
  EXPECT_TRUE(handed->InFreeList());
  EXPECT_TRUE(arrows[0]->InFreeList()) << "handed over";
  cleared->Despawn();
  EXPECT_TRUE(arrows[1]->InFreeList()) << "despawned without a hand-over (as the pools' clean-up does)";
  broken->Hit();
  EXPECT_TRUE(arrows[2]->InFreeList()) << "a broken chest";
}

// The first pickup outlives its arrow's first use. If the arrow still listened to it after being
// reused, despawning that pickup would take away the arrow now pointing at the second one.
TEST_F(BossChestDirectionTest, AReusedArrowForgetsItsOldPickup) {
  IngameObject* first = Drop({-20, 0, 0}, EItemInGame::Weapon);
  BossChestDirection* arrow = ArrowOf(first);
  arrow->Despawn();  // returned by other means while the pickup stays
  IngameObject* second = Drop({20, 0, 0}, EItemInGame::Weapon);
  ASSERT_EQ(ArrowOf(second), arrow) << "the same arrow, reused";
  first->Despawn();
  EXPECT_TRUE(arrow->InActiveList()) << "the old pickup no longer reaches it";
  EXPECT_EQ(arrow->bossChest.Get(), second);
}

}  // namespace
}  // namespace gorvo::testing
