/*
 * Pins how ObjectPooler keeps a list of handed-out objects and a list of free ones for each key,
 * and how Spawn and Despawn move an object between them. The free list is first in, first out, and
 * an object may be in it once at most. Probe counts the callbacks it receives, which shows whether
 * an object was really reused, disabled or returned through its own override. A random run
 * compares both lists with a simple model. The last tests cover the separate coin and item lists
 * that the pooler walks on updates and at the end of a wave.
 */
#include "combat/pooling/ObjectPooler.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "PoolTestScene.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "pickups/IngameObject.h"

namespace gorvo::testing {
namespace {

using engine::Vec3;

TEST_F(PoolTest, AFirstSpawnMakesThePoolAndTheNextReusesTheReturnedInstance) {
  const engine::Prefab t = TemplateOf("Spark", {4, 5, 0});
  Probe* first = SpawnProbe(t);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->poolingKey, "Spark") << "instances carry the template's key";
  EXPECT_EQ(first->transform().position(), Vec3(4, 5, 0)) << "a new instance stands where its template says";
  EXPECT_EQ(first->transform().parent(), nullptr);
  EXPECT_EQ(first->spawns, 1);
  EXPECT_EQ(Members(PoolOf("Spark").activeList), std::vector<PoolingObject*>{first});

  // Moved off the template's (4,5,0), so the later position check can tell a kept pose from one
  // applied again by Spawn.
  first->transform().SetPosition({9, 9, 0});
  first->Despawn();
  EXPECT_FALSE(first->gameObject()->activeSelf());
  EXPECT_TRUE(PoolOf("Spark").activeList.empty());
  EXPECT_EQ(Members(PoolOf("Spark").deactiveList), std::vector<PoolingObject*>{first});

  EXPECT_EQ(SpawnProbe(t), first);
  EXPECT_TRUE(first->gameObject()->activeSelf());
  EXPECT_EQ(first->spawns, 2);
  EXPECT_EQ(first->transform().position(), Vec3(9, 9, 0)) << "reuse keeps the pose it was returned with";
  EXPECT_TRUE(PoolOf("Spark").deactiveList.empty());
}

TEST_F(PoolTest, FreeObjectsAreHandedOutInTheOrderTheyWereReturned) {
  const engine::Prefab t = TemplateOf("Bullet");
  Probe* a = SpawnProbe(t);
  Probe* b = SpawnProbe(t);
  Probe* c = SpawnProbe(t);
  // The return order b, c, a differs from the creation order and, read backwards, from itself, so
  // neither a stack nor a search by age would pass.
  for (Probe* p : {b, c, a}) p->Despawn();
  EXPECT_EQ(SpawnProbe(t), b);
  EXPECT_EQ(SpawnProbe(t), c);
  EXPECT_EQ(SpawnProbe(t), a);
  Probe* fresh = SpawnProbe(t);
  EXPECT_TRUE(fresh != a && fresh != b && fresh != c) << "no free object left: a new one";
  EXPECT_EQ(PoolOf("Bullet").activeList.size(), 4u);
}

TEST_F(PoolTest, TwoTemplatesWithOneKeyShareAPool) {
  Probe* fromA = SpawnProbe(TemplateOf("Shared", {1, 0, 0}));
  fromA->Despawn();
  // The second template is a different object with another start position, yet it gets the first
  // one's instance: the key alone selects the pool.
  EXPECT_EQ(SpawnProbe(TemplateOf("Shared", {2, 0, 0})), fromA);
}

TEST_F(PoolTest, ADontNeedDespawnObjectStaysActiveParkedUnderThePooler) {
  const engine::Prefab t = TemplateOf("Trail");
  Probe* p = SpawnProbe(t);
  p->dontNeedDespawn = true;
  engine::GameObject* holder = scene.CreateObject("holder");
  // A foreign parent and an offset position make both effects of the return visible: the object
  // moves under the pooler and its local position is reset to zero.
  p->transform().SetParent(&holder->transform());
  p->transform().SetPosition({7, 3, 0});
  p->Despawn();
  EXPECT_TRUE(p->gameObject()->activeInHierarchy());
  // The object was not deactivated at any point, so OnDisable must not have run.
  EXPECT_EQ(p->disables, 0);
  EXPECT_EQ(p->transform().parent(), &pooler->transform());
  EXPECT_EQ(p->transform().localPosition(), Vec3(0, 0, 0));
  EXPECT_TRUE(p->InFreeList());
  EXPECT_EQ(SpawnProbe(t), p);
}

TEST_F(PoolTest, AHandPlacedObjectJoinsTheFreeListOfItsKey) {
  Probe* placed = scene.CreateObject("placed")->AddComponent<Probe>();
  placed->poolingKey = "Barrel";
  // No "Barrel" pool exists yet, because the object did not come from Spawn; returning it has to
  // create the pool from its key.
  placed->Despawn();
  EXPECT_FALSE(placed->gameObject()->activeSelf());
  EXPECT_EQ(Members(PoolOf("Barrel").deactiveList), std::vector<PoolingObject*>{placed});
  EXPECT_EQ(SpawnProbe(TemplateOf("Barrel")), placed);
  EXPECT_EQ(placed->spawns, 1);
}

TEST_F(PoolTest, ASecondDespawnDoesNothing) {
  const engine::Prefab t = TemplateOf("Text");
  Probe* p = SpawnProbe(t);
  Probe* q = SpawnProbe(t);
  p->Despawn();
  q->Despawn();
  // p is already first in the free list with q behind it. Adding it again would list it twice or
  // move it behind q. The next call goes straight to the pooler, past Probe's override, so the
  // guard cannot live in the object alone.
  p->Despawn();
  pooler->Despawn(p);
  pooler->Despawn(nullptr);
  EXPECT_EQ(Members(PoolOf("Text").deactiveList), (std::vector<PoolingObject*>{p, q})) << "listed once, in place";
  EXPECT_EQ(p->disables, 1);
  EXPECT_EQ(SpawnProbe(t), p);
  EXPECT_EQ(SpawnProbe(t), q);
  // p and q are both out again and have two spawns each, so a count of 1 proves that this is a new
  // instance.
  EXPECT_EQ(SpawnProbe(t)->spawns, 1) << "never handed to two spawns";

  // An object with this flag stays active when returned, so being inactive cannot serve as the
  // sign that it is already in the free list.
  p->dontNeedDespawn = true;
  p->Despawn();
  p->Despawn();
  EXPECT_EQ(PoolOf("Text").deactiveList.size(), 1u);
}

TEST_F(PoolTest, AnObjectOnItsWayToBeingDestroyedIsNeverHandedOutAgain) {
  const engine::Prefab t = TemplateOf("Zone");
  Probe* freed = SpawnProbe(t);
  freed->Despawn();
  // Destroy takes effect at the end of the frame, so the object still exists, listed as free, when
  // the next Spawn runs. Spawn has to pass over it.
  scene.Destroy(freed->gameObject());
  EXPECT_NE(SpawnProbe(t), freed);

  Probe* dying = SpawnProbe(t);
  scene.Destroy(dying->gameObject());
  // The opposite order: the object is marked for destruction while handed out, and returning it
  // must not put it in the free list.
  dying->Despawn();
  EXPECT_TRUE(PoolOf("Zone").deactiveList.empty());
  Frames(1);
  // The one left is the instance spawned in place of the freed one.
  EXPECT_EQ(PoolOf("Zone").activeList.size(), 1u) << "the destroyed ones left their lists";
}

TEST_F(PoolTest, HidingAParentStopsTimersTweensAndRoutinesButKeepsTheObjectHandedOut) {
  Probe* p = SpawnProbe(TemplateOf("Enemy"));
  engine::GameObject* parent = scene.CreateObject("parent");
  p->transform().SetParent(&parent->transform());
  bool fired = false;
  p->disposable.After(0.5, [&] { fired = true; });
  const engine::TweenId move = scene.tweens().Move(*p->gameObject(), {5, 0, 0}, 1.0f).id();
  // The lambda captures nothing, so the coroutine can go on after the temporary lambda object is
  // gone.
  p->StartRoutine([]() -> engine::Routine { co_await engine::WaitForSeconds{10}; }());

  // This disables the object without a Despawn. Its timers and tweens must stop, but it stays in
  // the active list, since its user has not given it back.
  parent->SetActive(false);
  EXPECT_EQ(p->disposable.activeCount(), 0u);
  EXPECT_FALSE(scene.tweens().IsActive(move));
  EXPECT_TRUE(p->InActiveList());
  EXPECT_TRUE(PoolOf("Enemy").deactiveList.empty());
  // 40 frames of 1/60 s are about 0.67 s, enough to pass the 0.5 s timer had it survived.
  Frames(40);
  EXPECT_FALSE(fired);
}

TEST_F(PoolTest, ClearPoolReturnsEveryObjectThenDestroysThemAll) {
  {
    engine::LogCapture log;
    pooler->ClearPool();
    EXPECT_TRUE(log.Contains("Clear Poll"));
    EXPECT_TRUE(pooler->poolingDict.empty());
  }
  const engine::Prefab a = TemplateOf("A"), b = TemplateOf("B");
  // The three objects cover the states ClearPool can meet: handed out, free but still active, and
  // free and inactive.
  Probe* active = SpawnProbe(a);
  Probe* parked = SpawnProbe(b);
  parked->dontNeedDespawn = true;
  parked->Despawn();
  Probe* freed = SpawnProbe(b);
  freed->Despawn();
  // A Ref turns false once its object is destroyed, so the check after the frame does not touch
  // freed memory through the raw pointers.
  const engine::Ref<Probe> refs[] = {active, parked, freed};

  pooler->ClearPool();
  EXPECT_EQ(active->despawns, 1) << "each handed-out object's own Despawn runs";
  EXPECT_TRUE(pooler->poolingDict.empty());
  Frames(1);
  for (const auto& ref : refs) EXPECT_FALSE(ref) << "destroyed at the end of the frame";
  Probe* next = SpawnProbe(a);
  ASSERT_NE(next, nullptr);
  // The spawn count is used because a new object may land at the address of a destroyed one, which
  // would make a pointer comparison meaningless.
  EXPECT_EQ(next->spawns, 1) << "a new instance";
}

TEST_F(PoolTest, ATemplateWithoutAPoolingObjectGivesNothing) {
  engine::LogCapture log;
  const engine::Prefab bare{"Bare",
                            [](engine::Scene& s, engine::Transform* parent) { return s.CreateObject("bare", parent); }};
  EXPECT_EQ(pooler->Spawn(bare), nullptr);
  EXPECT_TRUE(log.Contains("'Bare' has no PoolingObject"));
  Frames(1);
  // Spawn had already built the object when it found no PoolingObject on it, so it must also get
  // rid of it.
  EXPECT_EQ(scene.Find("bare"), nullptr);
}

// The lists against a plain model on random spawns and despawns over more keys than the
// pooler keeps at hand: order, reuse and membership must match however the holes fall.
TEST_F(PoolTest, ListsMatchAReferenceModelOnRandomTraffic) {
  std::vector<engine::Prefab> templates;
  for (int k = 0; k < 12; ++k) templates.push_back(TemplateOf("k" + std::to_string(k)));
  struct Model {
    std::vector<PoolingObject*> active;
    std::deque<PoolingObject*> free;
  };
  std::map<std::string, Model> model;
  // The fixed seed makes a failing step repeatable.
  engine::Random random(11);
  for (int step = 0; step < 20000; ++step) {
    const engine::Prefab& t = templates[static_cast<size_t>(random.Range(0, static_cast<int>(templates.size())))];
    Model& m = model[t.key];
    // With nothing handed out there is nothing to return, so a spawn is forced. Otherwise spawns
    // slightly outnumber returns, and the lists grow while their members keep changing.
    if (m.active.empty() || random.Chance(0.55f)) {
      // Null here means that the pool has no free object, so Spawn must create one whose address
      // cannot be predicted.
      PoolingObject* expected = m.free.empty() ? nullptr : m.free.front();
      PoolingObject* got = pooler->Spawn(t);
      if (expected) {
        ASSERT_EQ(got, expected) << "step " << step;
        m.free.pop_front();
      }
      m.active.push_back(got);
    } else {
      // The upper bound of Range must be exclusive here, as an index equal to the size would give
      // end(). Picking anywhere in the list tests removal from the middle as well as from the
      // ends.
      const auto at = m.active.begin() + random.Range(0, static_cast<int>(m.active.size()));
      PoolingObject* back = *at;
      m.active.erase(at);
      back->Despawn();
      m.free.push_back(back);
    }
    ObjectPooler::Pool& pool = PoolOf(t.key);
    ASSERT_EQ(Members(pool.activeList), m.active) << "step " << step;
    ASSERT_EQ(Members(pool.deactiveList), std::vector<PoolingObject*>(m.free.begin(), m.free.end())) << "step " << step;
  }
}

// ---- The pickup lists

class Pickup : public IngameObject {
 public:
  // Points at the fixture's list and is set by Place; it must be set before the pooler walks the
  // pickups, because both callbacks use it unchecked.
  std::vector<std::string>* calls = nullptr;
  bool despawnOnUpdate = false;

  void OnUpdate(float) override {
    calls->push_back("update " + gameObject()->name());
    if (despawnOnUpdate) Despawn();
  }
  void Recevied(bool) override { calls->push_back("received " + gameObject()->name()); }
};

class PickupListTest : public PoolTest {
 protected:
  // The name selects the template key and the type selects the pooler's list, so a coin has to be
  // given both the name "coin" and the type Coin. The cast holds because both templates put a
  // Pickup on the object.
  Pickup* Place(const std::string& name, EItemInGame type) {
    auto* p = pooler->Spawn(TemplateOf<Pickup>(name == "coin" ? "Coin" : "Item"));
    auto* pickup = static_cast<Pickup*>(p);
    pickup->gameObject()->SetName(name);
    pickup->type = type;
    pickup->calls = &calls;
    (type == EItemInGame::Coin ? pooler->lstCoin : pooler->listItemInGames).emplace_back(pickup);
    return pickup;
  }
  std::vector<std::string> calls;
};

TEST_F(PickupListTest, UpdatesGoToItemsThenCoinsAndTheDaysEndToCoinsThenItems) {
  Place("coin", EItemInGame::Coin);
  Place("chest", EItemInGame::ChestInGame);
  pooler->OnUpdate(0.1f);
  pooler->EndWave();
  EXPECT_EQ(calls, (std::vector<std::string>{"update chest", "update coin", "received coin", "received chest"}));
  calls.clear();
  pooler->SuchCoin();
  EXPECT_EQ(calls, std::vector<std::string>{"received coin"});
}

TEST_F(PickupListTest, APickupThatLeavesDuringTheWalkLetsItsSuccessorWaitAFrame) {
  Pickup* first = Place("a", EItemInGame::Weapon);
  Place("b", EItemInGame::HpBoost);
  Place("c", EItemInGame::DmgBoost);
  first->despawnOnUpdate = true;
  pooler->OnUpdate(0.1f);
  // Once a has left, b moves into its place while the walk goes on to the next position, which now
  // holds c.
  EXPECT_EQ(calls, (std::vector<std::string>{"update a", "update c"}));
  EXPECT_EQ(pooler->listItemInGames.size(), 2u) << "a despawned item leaves the list";
  calls.clear();
  pooler->OnUpdate(0.1f);
  EXPECT_EQ(calls, (std::vector<std::string>{"update b", "update c"}));
}

TEST_F(PickupListTest, ADespawnedCoinLeavesTheCoinList) {
  Pickup* coin = Place("coin", EItemInGame::Coin);
  coin->Despawn();
  EXPECT_TRUE(pooler->lstCoin.empty());
}

TEST_F(PickupListTest, AddCoinRaisesExactlyOneCoin) {
  std::vector<Pickup*> coins;
  for (int i = 0; i < 50; ++i) coins.push_back(Place("coin", EItemInGame::Coin));
  pooler->AddCoin(7);
  int raised = 0;
  // Which coin is raised is left open; the comparison adds 1 for each coin worth 7.
  for (Pickup* c : coins) raised += c->value == 7;
  EXPECT_EQ(raised, 1);
}

TEST_F(PickupListTest, InitEmptiesTheListsAndMovesThePoolerBack) {
  Place("coin", EItemInGame::Coin);
  Place("chest", EItemInGame::ChestInGame);
  // SetUp has already run Init once, so the pooler is moved away to show that a second Init puts
  // it back.
  pooler->transform().SetPosition({1, 1, 1});
  pooler->Init();
  EXPECT_TRUE(pooler->lstCoin.empty());
  EXPECT_TRUE(pooler->listItemInGames.empty());
  EXPECT_EQ(pooler->transform().position(), Vec3(0, 0, -100));
}

}  // namespace
}  // namespace gorvo::testing
