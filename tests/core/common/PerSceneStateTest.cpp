// What the game's leaf keeps for a battle (manager instances, templates, preferences, the
// tester flag and the weapon count) is kept by each scene: two scenes never see each other's.
#include <gtest/gtest.h>

#include "core/common/ActiveScene.h"
#include "core/common/Constant.h"
#include "core/common/GamePrefs.h"
#include "core/common/PrefabRegistry.h"
#include "core/common/Singleton.h"
#include "core/common/StaticInstance.h"
#include "engine/storage/PreferencesStore.h"

namespace gorvo {
namespace {

class Service : public StaticInstance<Service> {};
class Shared : public Singleton<Shared> {};

// Makes a template whose copy is a bare object; the test below only looks it up by key.
engine::Prefab Empty(const std::string& key) {
  return {key, [](engine::Scene& s, engine::Transform* parent) { return s.CreateObject("made", parent); }};
}

TEST(PerSceneState, ManagersAreFoundInTheCurrentScene) {
  engine::Scene a;
  engine::Scene b;
  Service* inA = a.CreateObject("service")->AddComponent<Service>();
  // Created while a is current, yet it must count for b: a manager belongs to the scene of its
  // object.
  Service* inB = b.CreateObject("service")->AddComponent<Service>();
  Shared* sharedInB = b.CreateObject("shared")->AddComponent<Shared>();
  EXPECT_EQ(Service::Instance(), inA) << "the first scene is current";
  EXPECT_EQ(Shared::Instance(), nullptr) << "no Shared in this scene, and no template to make one";
  {
    ActiveScene::Scope scope(b);
    EXPECT_EQ(Service::Instance(), inB);
    EXPECT_EQ(Shared::Instance(), sharedInB);
    EXPECT_TRUE(Shared::Instantiated());
  }
  // The scope has closed and a is current again, so b's Shared, found a moment ago, must not show
  // here.
  EXPECT_FALSE(Shared::Instantiated());
  b.DestroyImmediate(inB->gameObject());
  EXPECT_EQ(Service::Instance(), inA) << "another scene's manager going leaves this one's";
}

TEST(PerSceneState, TemplatesPreferencesAndFlagsAreKeptPerScene) {
  // Declared before the scenes so that it is destroyed after them, since a is given a pointer to
  // it.
  engine::PreferencesStore storeOfA{std::filesystem::path(engine::PreferencesStore::kInMemory)};
  engine::Scene a;
  engine::Scene b;
  {
    ActiveScene::Scope scope(a);
    PrefabRegistry::Register("Coin", Empty("Coin"));
    SetGamePrefs(&storeOfA);
    Constant::SetTester(true);
    Constant::SetWeaponCountProvider([] { return 5; });
  }
  {
    // Nothing was set up in b, so the reads here give a fresh scene's defaults: no template, no
    // tester flag, rank 0.
    ActiveScene::Scope scope(b);
    EXPECT_EQ(PrefabRegistry::Find("Coin"), nullptr);
    EXPECT_NE(&GamePrefs(), &storeOfA) << "an in-memory store of its own";
    GamePrefs().SetInt("only_in_b", 1);
    EXPECT_FALSE(Constant::IS_TESTER());
    EXPECT_EQ(Constant::MAX_WEAPON_RANK(), 0);
  }
  // Back in a after the write made under b: what was set first must still stand, and b's key must
  // not have reached a's store.
  ActiveScene::Scope scope(a);
  ASSERT_NE(PrefabRegistry::Find("Coin"), nullptr);
  EXPECT_EQ(&GamePrefs(), &storeOfA);
  EXPECT_FALSE(storeOfA.HasKey("only_in_b"));
  EXPECT_TRUE(Constant::IS_TESTER());
  EXPECT_EQ(Constant::MAX_WEAPON_RANK(), 5);
}

}  // namespace
}  // namespace gorvo
