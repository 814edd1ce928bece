/*
 * Checks how a manager is found, created and dropped by the two ways of publishing one. Singleton
 * searches the scene on the first read of Instance(), removes extra copies, and can build the
 * manager from a registered template when none exists; StaticInstance simply publishes the latest
 * one created. The Singleton tests share a fixture that makes its own scene the active one,
 * because Instance() and the template registry work on the current scene.
 */
#include "core/common/Singleton.h"

#include <gtest/gtest.h>

#include "core/common/ActiveScene.h"
#include "core/common/StaticInstance.h"

namespace gorvo {
namespace {

// Has no kSingletonAttribute and so no template: reading it in a scene without one gives null. The
// counter shows that OnAwake ran even for a copy about to be removed.
class PlainManager : public Singleton<PlainManager> {
 public:
  int awakeCalls = 0;

 protected:
  void OnAwake() override { ++awakeCalls; }
};

class TemplatedManager : public Singleton<TemplatedManager> {
 public:
  // The path under which Instance() looks for the template in PrefabRegistry.
  static constexpr SingletonAttribute kSingletonAttribute{"test/TemplatedManager"};
};

class SingletonTest : public ::testing::Test {
 protected:
  void TearDown() override { PrefabRegistry::Clear(); }

  static engine::Prefab TemplateWith(bool holdsManager) {
    // The flag is captured by value because the lambda runs after TemplateWith has returned.
    return {"templated", [holdsManager](engine::Scene& s, engine::Transform* parent) {
              engine::GameObject* o = s.CreateObject("template copy", parent);
              if (holdsManager) o->AddComponent<TemplatedManager>();
              return o;
            }};
  }

  engine::Scene scene;
  // Declared after scene, so it is destroyed first and never refers to a scene already gone.
  ActiveScene::Scope active{scene};
};

TEST_F(SingletonTest, FirstReadKeepsTheFirstAndRemovesDuplicatesAtOnce) {
  auto* first = scene.CreateObject("first")->AddComponent<PlainManager>();
  auto* second = scene.CreateObject("second")->AddComponent<PlainManager>();
  EXPECT_FALSE(first->isDestroy);
  EXPECT_TRUE(second->isDestroy);  // it saw another one when created
  EXPECT_EQ(first->awakeCalls, 1);
  EXPECT_EQ(second->awakeCalls, 1);  // OnAwake runs for a removed copy too
  // Taken before the read below, which destroys the object and leaves `second` dangling; a Ref
  // turns false instead.
  engine::Ref<engine::GameObject> secondObject = second->gameObject();

  EXPECT_EQ(PlainManager::Instance(), first);
  EXPECT_FALSE(secondObject);  // gone now, not at the end of the frame
  EXPECT_EQ(scene.objectCount(), 1u);
  EXPECT_TRUE(PlainManager::Instantiated());
}

TEST_F(SingletonTest, DuplicateCreatedLaterRemovesItselfAtTheEndOfTheFrame) {
  auto* first = scene.CreateObject("first")->AddComponent<PlainManager>();
  ASSERT_EQ(PlainManager::Instance(), first);
  engine::Ref<engine::GameObject> late = scene.CreateObject("late");
  late->AddComponent<PlainManager>();
  scene.Tick(1.0 / 60);
  EXPECT_FALSE(late);
  EXPECT_EQ(PlainManager::Instance(), first);
}

TEST_F(SingletonTest, NullIsNeverCached) {
  // Read twice, so that a first failed search remembered as an answer would show.
  EXPECT_EQ(PlainManager::Instance(), nullptr);
  EXPECT_EQ(PlainManager::Instance(), nullptr);
  EXPECT_FALSE(PlainManager::Instantiated());
  auto* created = scene.CreateObject("late")->AddComponent<PlainManager>();
  EXPECT_EQ(PlainManager::Instance(), created);
}

TEST_F(SingletonTest, DestroyingTheInstanceMakesTheNextReadSearchAgain) {
  engine::GameObject* first = scene.CreateObject("first");
  first->AddComponent<PlainManager>();
  ASSERT_NE(PlainManager::Instance(), nullptr);
  scene.DestroyImmediate(first);
  EXPECT_FALSE(PlainManager::Instantiated());
  EXPECT_EQ(PlainManager::Instance(), nullptr);
}

TEST_F(SingletonTest, SetterDecidesInstantiatedByNullness) {
  auto* manager = scene.CreateObject("m")->AddComponent<PlainManager>();
  PlainManager::SetInstance(manager);
  EXPECT_TRUE(PlainManager::Instantiated());
  // The manager still lives in the scene; Instantiated() tells only whether an instance is held
  // and does not search.
  PlainManager::SetInstance(nullptr);
  EXPECT_FALSE(PlainManager::Instantiated());
}

TEST_F(SingletonTest, MakesACopyOfTheTemplateNamedAfterTheType) {
  EXPECT_EQ(TemplatedManager::Instance(), nullptr);  // path not registered yet: nothing cached
  PrefabRegistry::Register("test/TemplatedManager", TemplateWith(true));
  TemplatedManager* made = TemplatedManager::Instance();
  ASSERT_NE(made, nullptr);
  EXPECT_EQ(made->gameObject()->name(), "TemplatedManager");
  EXPECT_EQ(TemplatedManager::Instance(), made);
  // One object after two reads: the second returned the first copy and made no other.
  EXPECT_EQ(scene.objectCount(), 1u);
}

TEST_F(SingletonTest, TemplateWithoutTheComponentGivesNullAndLeavesNothingBehind) {
  PrefabRegistry::Register("test/TemplatedManager", TemplateWith(false));
  engine::LogCapture log;
  EXPECT_EQ(TemplatedManager::Instance(), nullptr);
  EXPECT_FALSE(TemplatedManager::Instantiated());
  // The copy had been made before the component was found missing, so it has to be destroyed
  // again.
  EXPECT_EQ(scene.objectCount(), 0u);
  EXPECT_TRUE(log.Contains("holds no TemplatedManager"));
}

class SomeService : public StaticInstance<SomeService> {};

TEST(StaticInstance, LatestCreatedIsPublishedAndClearedWhenDestroyed) {
  engine::Scene scene;
  EXPECT_EQ(SomeService::Instance(), nullptr);
  scene.CreateObject("a")->AddComponent<SomeService>();
  engine::GameObject* b = scene.CreateObject("b");
  auto* service = b->AddComponent<SomeService>();
  EXPECT_EQ(SomeService::Instance(), service);
  scene.DestroyImmediate(b);
  // The object "a" still holds a SomeService, but destroying the published one does not fall back
  // to it.
  EXPECT_EQ(SomeService::Instance(), nullptr);
}

}  // namespace
}  // namespace gorvo
