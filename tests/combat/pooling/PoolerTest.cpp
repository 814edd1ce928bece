#include "combat/pooling/Pooler.h"

#include <gtest/gtest.h>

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
  stack.Store(&a);
  stack.RemovePool();
  EXPECT_TRUE(stack.IsStackPoolNull());
}

engine::Prefab Plain(std::string key) {
  return {std::move(key), [](engine::Scene& s, engine::Transform* parent) { return s.CreateObject("plain", parent); }};
}

class PoolerTest : public ::testing::Test {
 protected:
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

  pooler->Despawn(again);
  const engine::Prefab sameKey = Plain("Fx");
  PoolElement* other = pooler->Spawn(sameKey, {0, 0, 0}, 0);
  EXPECT_NE(other, first) << "another template, another stack, whatever its key";
  EXPECT_NE(other->PoolID, first->PoolID);
}

TEST_F(PoolerTest, DespawnIgnoresUnknownStacksAndReportsObjectsWithoutAnElement) {
  engine::LogCapture log;
  pooler->Despawn(scene.CreateObject("stray"));
  EXPECT_TRUE(log.Contains("Despawn Error"));

  auto* orphan = scene.CreateObject("orphan")->AddComponent<PoolElement>();
  orphan->PoolID = 99;
  pooler->Despawn(orphan->gameObject());
  pooler->Despawn(static_cast<PoolElement*>(nullptr));
  EXPECT_TRUE(pooler->_pools.empty());
}

}  // namespace
}  // namespace gorvo
