/*
 * Checks the plain stack ObjectPooling and the Pooler, which keeps stacks of returned objects
 * apart by template key. A spawned object carries a PoolElement whose PoolID names its stack, and
 * Despawn uses that ID to find where the object belongs. Position and rotation are set on each
 * Spawn, while switching an object on or off is left to the caller.
 */
#include "combat/pooling/Pooler.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <memory>

#include "core/common/ActiveScene.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"

namespace gorvo {
namespace {

using engine::Vec3;

TEST(ObjectPooling, HandsBackTheLastStoredFirst) {
  int a = 1, b = 2;
  ObjectPooling<int*> stack(4);
  EXPECT_TRUE(stack.IsStackPoolNull());
  EXPECT_EQ(stack.New(), nullptr) << "nothing when empty";
  stack.Store(&a);
  stack.Store(&b);
  EXPECT_EQ(stack.Count(), 2u);
  EXPECT_EQ(stack.New(), &b);
  EXPECT_EQ(stack.New(), &a);
  // Stored again so that RemovePool has something to drop.
  stack.Store(&a);
  stack.RemovePool();
  EXPECT_TRUE(stack.IsStackPoolNull());
}

// The root has no PoolElement, so the pooler has to add one itself.
engine::Prefab Plain(std::string key) {
  return {std::move(key), [](engine::Scene& s, engine::Transform* parent) { return s.CreateObject("plain", parent); }};
}

class PoolerTest : public ::testing::Test {
 protected:
  // The scene must be declared first: the scope and the pooler are built from it and are torn down
  // or let go before it.
  engine::Scene scene;
  ActiveScene::Scope active{scene};
  Pooler* pooler = scene.CreateObject("Pooler")->AddComponent<Pooler>();
};

TEST_F(PoolerTest, ReusesByTemplateIdentityAndLeavesActivationAlone) {
  EXPECT_EQ(Pooler::Instance(), pooler);
  const engine::Prefab sparks = Plain("Fx");
  PoolElement* first = pooler->Spawn(sparks, {1, 2, 0}, 30);
  ASSERT_NE(first, nullptr) << "a PoolElement is added to a template without one";
  EXPECT_EQ(first->transform().position(), Vec3(1, 2, 0));
  EXPECT_EQ(first->transform().rotationZ(), 30.0f);

  first->gameObject()->SetActive(false);
  pooler->Despawn(first);
  EXPECT_EQ(pooler->_pools.at(first->PoolID).Count(), 1u);
  PoolElement* again = pooler->Spawn(sparks, {5, 5, 0}, 0);
  EXPECT_EQ(again, first);
  EXPECT_EQ(again->transform().position(), Vec3(5, 5, 0));
  EXPECT_FALSE(again->gameObject()->activeSelf()) << "the pool does not reactivate";
}

TEST_F(PoolerTest, ASecondReturnListsTheObjectOnce) {
  const engine::Prefab sparks = Plain("Fx");
  PoolElement* first = pooler->Spawn(sparks, {}, 0);
  pooler->Despawn(first);
  // The second return uses the GameObject overload, so the duplicate must be noticed whichever
  // overload is called.
  pooler->Despawn(first->gameObject());
  EXPECT_EQ(pooler->_pools.at(first->PoolID).Count(), 1u);
  EXPECT_EQ(pooler->Spawn(sparks, {}, 0), first);
  EXPECT_NE(pooler->Spawn(sparks, {}, 0), first) << "handed out once only";
}

TEST_F(PoolerTest, PoolsFollowTheTemplateKeyNotItsAddress) {
  // Both templates in the same storage, one after the other.
  alignas(engine::Prefab) std::byte storage[sizeof(engine::Prefab)];
  engine::Prefab* fx = std::construct_at(reinterpret_cast<engine::Prefab*>(storage), Plain("Fx"));
  PoolElement* spark = pooler->Spawn(*fx, {}, 0);
  pooler->Despawn(spark);
  std::destroy_at(fx);
  // Built at the address the "Fx" template had, so a pooler that told templates apart by pointer
  // would hand out the spark here.
  engine::Prefab* smokeTemplate = std::construct_at(reinterpret_cast<engine::Prefab*>(storage), Plain("Smoke"));
  PoolElement* smoke = pooler->Spawn(*smokeTemplate, {}, 0);
  std::destroy_at(smokeTemplate);
  EXPECT_NE(smoke, spark) << "a new template at a freed address gets none of the old one's objects";
  EXPECT_NE(smoke->PoolID, spark->PoolID);

  const engine::Prefab copy = Plain("Fx");
  EXPECT_EQ(pooler->Spawn(copy, {}, 0), spark) << "the same key is the same template";
}

TEST_F(PoolerTest, DespawnIgnoresUnknownStacksAndReportsObjectsWithoutAnElement) {
  engine::LogCapture log;
  pooler->Despawn(scene.CreateObject("stray"));
  EXPECT_TRUE(log.Contains("Despawn Error"));

  auto* orphan = scene.CreateObject("orphan")->AddComponent<PoolElement>();
  // No stack has this ID, and the check on _pools below shows that returning the object does not
  // create one.
  orphan->PoolID = 99;
  pooler->Despawn(orphan->gameObject());
  // The cast selects the PoolElement overload; a bare nullptr would fit both pointer overloads.
  pooler->Despawn(static_cast<PoolElement*>(nullptr));
  EXPECT_TRUE(pooler->_pools.empty());
}

}  // namespace
}  // namespace gorvo
