/*
 * Checks the helpers that take objects from the pool and put them into the scene: plain objects,
 * effects, interface rows, audio sources, enemies, damage texts, coins, chests and upgrades. The
 * fixture fills a sprite catalogue with template keys and registers a template under each, so a
 * helper goes from catalogue field to key to template to pooled object. Tests then look at the
 * object's parent, position and scale, and at the lists kept by the pooler and the spawner. Keys
 * must be registered before a helper uses them, and helpers that depend on the camera, the pooler
 * or the player need that object in the scene.
 */
#include "combat/SpawnHelpers.h"
#include "pickups/PickupSpawns.h"

#include <gtest/gtest.h>

#include "combat/pooling/PoolTestScene.h"
#include "data/DataManager.h"
#include "enemies/Enemy.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "pickups/BossChestDirection.h"
#include "pickups/IngameObject.h"
#include "pickups/TextDamage.h"
#include "player/Player.h"
#include "presentation/AudioSourcePoolingObj.h"
#include "presentation/ResolutionManager.h"
#include "spawning/EnemySpawner.h"

namespace gorvo::testing {
namespace {

using engine::Vec3;

// Counts the two kinds of start-up call in place of the base class's work, so a test can tell a
// damage text from a miss.
class Text : public TextDamage {
 public:
  int inits = 0;
  int misses = 0;
  void InitText(float, ETextDamageType) override { ++inits; }
  void InitMiss() override { ++misses; }
};

// Counts the lives started and keeps the multipliers of the latest one. It does not call the base
// Init, so nothing else of a life's start takes place.
class Foe : public Enemy {
 public:
  int lives = 0;
  DayMultipliers lastDay;
  void Init(const DayMultipliers& day) override {
    ++lives;
    lastDay = day;
  }
};

// A pickup template: the root with the pickup and a child icon it draws with.
engine::Prefab PickupTemplate(std::string key) {
  // The icon is wired up while the template is built, because the spawn helpers set its sprite and
  // sorting order. The root's name is fixed and does not depend on the key.
  return {key, [](engine::Scene& s, engine::Transform* parent) {
            engine::GameObject* root = s.CreateObject("pickup", parent);
            auto* item = root->AddComponent<IngameObject>();
            item->icon = s.CreateObject("icon", &root->transform())->AddComponent<engine::SpriteRenderer>();
            return root;
          }};
}

// The pool scene plus a sprite catalogue whose templates are registered, and a camera showing
// x and y in [-5, 5] with the resolution service on it.
class SpawnHelpersTest : public PoolTest {
 protected:
  void SetUp() override {
    PoolTest::SetUp();
    data = scene.CreateObject("DataManager")->AddComponent<DataManager>();
    DataSprite& s = data->dataSprite;
    // These fields hold keys, not templates. Each must match a name registered below, or the
    // helper that reads it finds nothing to spawn.
    s.textDamagePrefabs = "Text";
    s.coinItemPrfabs = "Coin";
    s.ingameItemPrefabs = "Item";
    s.chestPrefabs = "Chest";
    s.bossChestDirection = "Arrow";
    s.enemyHit = "EnemyHit";
    s.fxHitSpark = "Spark";
    s.fxReviceSkill = "Skill";
    s.iconSmallCoin = "coin";
    s.dicShopItemIcon[EShopEndWaveItemType::Gun_Upgrade] = "gun";
    s.dicShopItemIcon[EShopEndWaveItemType::Hp_Upgrade] = "heart";
    s.dicShopItemIcon[EShopEndWaveItemType::Move_Speed_Upgrade] = "boots";
    // The two orders differ from each other and from 0, so a 9 on an icon can only have come from
    // bossChestSO.
    s.coinSO = 3;
    s.bossChestSO = 9;
    PrefabRegistry::Register("Text", TemplateOf<Text>("Text"));
    for (const char* key : {"Coin", "Item", "Chest"}) PrefabRegistry::Register(key, PickupTemplate(key));
    PrefabRegistry::Register("Arrow", TemplateOf<BossChestDirection>("Arrow"));
    for (const char* key : {"EnemyHit", "Spark", "Skill"}) PrefabRegistry::Register(key, TemplateOf(key));

    engine::GameObject* cam = scene.CreateObject("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    camera = cam->AddComponent<engine::Camera>();
    // A half height of 5 with an aspect of 1 gives a half width of 5 too, which is the square
    // screen the margin cases are measured from.
    camera->SetOrthographicSize(5.0f);
    camera->SetAspect(1.0f);
    cam->AddComponent<ResolutionManager>();
  }

  DataManager* data = nullptr;
  engine::Camera* camera = nullptr;
};

TEST_F(SpawnHelpersTest, SpawnParentsThenPlacesInTheWorld) {
  engine::GameObject* parent = scene.CreateObject("parent");
  parent->transform().SetPosition({10, 0, 0});
  parent->transform().SetLocalRotationZ(90);
  parent->transform().SetLocalScale({2, 2, 1});
  // The parent is moved, turned and doubled in size so that world and local placement give
  // different results. Local (1, 4.5) doubles to (2, 9), turns to (-9, 2) and moves to (1, 2). Had
  // the point been taken as local, the object would be at (6, 2).
  PoolingObject* o = Helper::Spawn(TemplateOf("Thing"), {1, 2, 0}, &parent->transform());
  ASSERT_NE(o, nullptr);
  EXPECT_EQ(o->transform().parent(), &parent->transform());
  EXPECT_NEAR(o->transform().position().x, 1, 1e-5f);
  EXPECT_NEAR(o->transform().position().y, 2, 1e-5f);
  EXPECT_EQ(Helper::Spawn(TemplateOf("Thing"), {3, 3, 0})->transform().parent(), nullptr) << "no parent: the root";
}

TEST_F(SpawnHelpersTest, AnEffectComesBackUnturnedAtItsScaleWhateverItsLastUse) {
  const engine::Prefab fx = TemplateOf("Boom");
  PoolingObject* first = Helper::SpawnEffect<Probe>(fx, {0, 0, 0}, nullptr, 1.0f);
  first->transform().SetLocalScale({5, 5, 5});
  first->transform().SetLocalRotationZ(30);
  first->Despawn();
  Probe* again = Helper::SpawnEffect<Probe>(fx, {2, 1, 0}, nullptr, 2.0f);
  // Getting the same object back proves that it came from the free list, so the changed scale of 5
  // and turn of 30 degrees really were there to be reset.
  ASSERT_EQ(again, first);
  EXPECT_EQ(again->transform().localScale(), Vec3(2, 2, 2));
  EXPECT_EQ(again->transform().rotationZ(), 0.0f);
  EXPECT_EQ(again->transform().position(), Vec3(2, 1, 0));

  again->transform().SetLocalRotationZ(45);
  again->Despawn();
  again = Helper::SpawnEffect<Probe>(fx, {0, 0, 0}, nullptr);
  EXPECT_EQ(again->transform().localScale(), Vec3(2, 2, 2)) << "the unscaled form leaves the scale";
  EXPECT_EQ(again->transform().rotationZ(), 0.0f);
}

TEST_F(SpawnHelpersTest, AResultOfTheWrongClassIsNothingButStaysSpawned) {
  // The template makes an object without a Text on it, so the typed form returns null. The caller
  // then holds no pointer to an object that is still active.
  EXPECT_EQ(Helper::Spawn<Text>(TemplateOf("Plain"), {0, 0, 0}), nullptr);
  EXPECT_EQ(Active("Plain"), 1u);
}

TEST_F(SpawnHelpersTest, UiAndAudioSpawnsTakeTheirParents) {
  engine::GameObject* panel = scene.CreateObject("panel");
  Probe* row = Helper::SpawnUI<Probe>(TemplateOf("Row"), &panel->transform());
  EXPECT_EQ(row->transform().parent(), &panel->transform());

  // The camera is moved off the origin so that a source placed at the world's origin would be
  // noticed.
  camera->transform().SetPosition({4, -3, -10});
  Probe* source = Helper::SpawnAudioSource<Probe>(TemplateOf("Source"));
  EXPECT_EQ(source->transform().parent(), &camera->transform());
  EXPECT_EQ(source->transform().position(), Vec3(4, -3, -10));

  AudioSourcePoolingObj* effect = Helper::SpawnAudioSource(AudioSourceTemplate());  // typed by default
  ASSERT_NE(effect, nullptr);
  EXPECT_NE(effect->audioSource, nullptr);
  EXPECT_EQ(effect->transform().parent(), &camera->transform());
}

// SpawnEmptyEnemy only places and registers the enemy, while SpawnEnemy also calls Init with the
// day's multipliers. The spawner is moved to y = 20 to show that enemies are placed in world space
// under it.
TEST_F(SpawnHelpersTest, EnemiesAreRegisteredUnderTheSpawnerAndOnlySpawnEnemyStartsALife) {
  EnemySpawner* spawner = scene.CreateObject("EnemySpawner")->AddComponent<EnemySpawner>();
  spawner->transform().SetPosition({0, 20, 0});
  const engine::Prefab orc = TemplateOf<Foe>("Orc");
  Foe* empty = Helper::SpawnEmptyEnemy<Foe>(orc, {1, 2, 0});
  Foe* live = Helper::SpawnEnemy<Foe>(orc, {3, 4, 0}, {.hpMul = 2, .dmgMul = 3});
  ASSERT_TRUE(empty && live);
  EXPECT_EQ(empty->lives, 0);
  EXPECT_EQ(live->lives, 1);
  EXPECT_EQ(live->lastDay.hpMul, 2.0f);
  EXPECT_EQ(live->lastDay.dmgMul, 3.0f);
  EXPECT_EQ(live->transform().parent(), &spawner->transform());
  EXPECT_EQ(live->transform().position(), Vec3(3, 4, 0));
  EXPECT_EQ(spawner->listActiveEnemy, (std::vector<Enemy*>{empty, live}));
  EXPECT_EQ(Helper::GetEnemy(live->gameObject()), live);
  EXPECT_EQ(Helper::GetEnemy(scene.CreateObject("rock")), nullptr) << "only registered objects are enemies";

  live->Despawn();
  EXPECT_EQ(spawner->listActiveEnemy, (std::vector<Enemy*>{empty})) << "a despawned enemy is no longer active";
  // The despawned enemy is reused, so the registry must find it already there; adding it again
  // would make 3 entries for two enemies.
  EXPECT_EQ(Helper::SpawnEnemy<Foe>(orc, {0, 0, 0}, {}), live);
  EXPECT_EQ(spawner->dicE.size(), 2u) << "a pooled enemy is registered once";
}

TEST_F(SpawnHelpersTest, DespawnOfASceneObjectReturnsItsPooledPartOrDestroysIt) {
  engine::GameObject* rock = scene.CreateObject("rock");
  // An object with no pooled part is destroyed, and the check for it waits one frame so that the
  // removal has taken effect.
  Helper::Despawn(rock);
  Probe* p = SpawnProbe(TemplateOf("Pebble"));
  Helper::Despawn(p->gameObject());
  EXPECT_TRUE(p->InFreeList());
  Frames(1);
  EXPECT_EQ(scene.Find("rock"), nullptr);
  // Nothing is checked after this call: a null object must simply be accepted.
  Helper::Despawn(static_cast<engine::GameObject*>(nullptr));
}

// A hit text shows only strictly inside the screen grown by 3 units; the screen is [-5, 5].
struct MarginCase {
  const char* name;
  Vec3 pos;
  bool shown;
};

// The limit is 5 + 3 = 8 on each side and is itself outside: 7.9 shows a text, 8.0 does not.
class TextMarginTest : public SpawnHelpersTest, public ::testing::WithParamInterface<MarginCase> {};

TEST_P(TextMarginTest, HitTextsNeedThePointInsideTheMargin) {
  const MarginCase& c = GetParam();
  Helper::ShowTextDamage(12.7f, c.pos, ETextDamageType::Hit);
  EXPECT_EQ(Active("Text"), c.shown ? 1u : 0u);
  if (c.shown) {
    EXPECT_EQ(Last<Text>("Text")->inits, 1);
    EXPECT_EQ(Last<Text>("Text")->transform().position(), c.pos);
  }
  // A miss takes a fresh text after the hit's, so Last gives the miss whether or not the hit was
  // shown.
  Helper::ShowTextMiss(c.pos);
  EXPECT_EQ(Last<Text>("Text")->misses, 1) << "a miss shows anywhere";
}

INSTANTIATE_TEST_SUITE_P(
    Edges, TextMarginTest,
    ::testing::Values(MarginCase{"left_2_9", {-7.9f, 0, 0}, true}, MarginCase{"left_3", {-8.0f, 0, 0}, false},
                      MarginCase{"left_4", {-9.0f, 0, 0}, false}, MarginCase{"right_2_9", {7.9f, 0, 0}, true},
                      MarginCase{"right_3", {8.0f, 0, 0}, false}, MarginCase{"top_2_9", {0, 7.9f, 0}, true},
                      MarginCase{"top_3", {0, 8.0f, 0}, false}, MarginCase{"bottom_2_9", {0, -7.9f, 0}, true},
                      MarginCase{"bottom_3", {0, -8.0f, 0}, false}, MarginCase{"centre", {0, 0, 0}, true}),
    [](const auto& param) { return std::string(param.param.name); });

// The text's local scale is 1, so under a layer scaled to 0.5 it appears at half size. The parent
// is found by the name in the catalogue.
TEST_F(SpawnHelpersTest, TextsGoUnderTheNamedParentAtUnitScale) {
  engine::GameObject* layer = scene.CreateObject("TextLayer");
  layer->transform().SetLocalScale({0.5f, 0.5f, 1});
  data->dataSprite.textImpactParent = "TextLayer";
  Helper::ShowTextDamage(3, {1, 1, 0}, ETextDamageType::Crit);
  Text* text = Last<Text>("Text");
  EXPECT_EQ(text->transform().parent(), &layer->transform());
  EXPECT_EQ(text->transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(SpawnHelpersTest, ScreenTestFailsWithoutAResolutionService) {
  EXPECT_TRUE(Helper::IsInScreen({0, 0, 0}));
  // The resolution service sits on the camera's object and goes with it, so even the centre of the
  // screen then counts as outside.
  scene.DestroyImmediate(camera->gameObject());
  EXPECT_FALSE(Helper::IsInScreen({0, 0, 0}));
}

// Below the cap each call spawns a coin. At the cap the value is added to a coin already on the
// field, so no money is lost and the number of coins stays the same.
TEST_F(SpawnHelpersTest, PastTheCoinCapAValueGoesToACoinOnTheField) {
  for (int i = 0; i < 49; ++i) Helper::SpawnCoin({0, 0, 0}, 1);
  ASSERT_EQ(pooler->lstCoin.size(), 49u);
  Helper::SpawnCoin({2, 3, 0}, 5);
  ASSERT_EQ(pooler->lstCoin.size(), 50u) << "the 50th still spawns";
  IngameObject* last = static_cast<IngameObject*>(pooler->lstCoin.back().Get());
  EXPECT_EQ(last->type, EItemInGame::Coin);
  EXPECT_EQ(last->value, 5);
  EXPECT_EQ(last->transform().position(), Vec3(2, 3, 0));

  Helper::SpawnCoin({0, 0, 0}, 7);
  EXPECT_EQ(pooler->lstCoin.size(), 50u);
  EXPECT_EQ(Active("Coin"), 50u) << "nothing spawned";
  int total = 0, raised = 0;
  for (const auto& coin : pooler->lstCoin) total += static_cast<IngameObject*>(coin.Get())->value;
  // No coin was worth more than 5 before the last call, so exactly one coin of 7 or more means the
  // whole value went to a single coin and was not shared out.
  for (const auto& coin : pooler->lstCoin) raised += static_cast<IngameObject*>(coin.Get())->value >= 7;
  EXPECT_EQ(total, 49 + 5 + 7);
  EXPECT_EQ(raised, 1);

  // With 50 coins out, raising the cap to 60 lets the next call spawn again.
  pooler->maxCoinInGame = 60;
  Helper::SpawnCoin({0, 0, 0}, 1);
  EXPECT_EQ(pooler->lstCoin.size(), 51u) << "the cap is the pooler's field";
}

// A field chest goes on the item list and not on the coin list, and it brings an arrow that points
// back to it.
TEST_F(SpawnHelpersTest, AFieldChestIsListedWithItsArrow) {
  Helper::SpawnFieldChest({4, 4, 0});
  ASSERT_EQ(pooler->listItemInGames.size(), 1u);
  IngameObject* chest = static_cast<IngameObject*>(pooler->listItemInGames[0].Get());
  EXPECT_EQ(chest->type, EItemInGame::ChestInGame);
  EXPECT_EQ(chest->transform().position(), Vec3(4, 4, 0));
  BossChestDirection* arrow = Last<BossChestDirection>("Arrow");
  ASSERT_NE(arrow, nullptr);
  EXPECT_EQ(arrow->bossChest.Get(), chest);
  EXPECT_TRUE(pooler->lstCoin.empty());
}

// The expected order is 9 where the item takes bossChestSO and 0 where the icon's order is left as
// it was.
struct UpgradeCase {
  EItemInGame type;
  const char* icon;
  int order;
};

TEST_F(SpawnHelpersTest, UpgradesAndFieldWeaponsCarryTheirKindsIconAndOrder) {
  const UpgradeCase cases[] = {
      {EItemInGame::Weapon, "gun", 9}, {EItemInGame::HpBoost, "heart", 9}, {EItemInGame::MoveSpeedBoost, "boots", 0}};
  for (const UpgradeCase& c : cases) {
    SCOPED_TRACE(engine::EnumName(c.type));
    if (c.type == EItemInGame::Weapon)
      Helper::SpawnFieldWeapon({1, 0, 0});
    else
      Helper::SpawnUpgrade({1, 0, 0}, c.type);
    // Each spawn is appended to the item list, so the last entry is the one just made, and the
    // latest arrow must belong to it.
    IngameObject* item = static_cast<IngameObject*>(pooler->listItemInGames.back().Get());
    EXPECT_EQ(item->type, c.type);
    EXPECT_EQ(item->value, 1);
    EXPECT_EQ(item->icon->sprite(), c.icon);
    EXPECT_EQ(item->icon->sortingOrder(), c.order);
    EXPECT_EQ(Last<BossChestDirection>("Arrow")->bossChest.Get(), item);
  }
  EXPECT_EQ(pooler->listItemInGames.size(), 3u);
}

TEST_F(SpawnHelpersTest, ReadyMadeEffectsUseTheCatalogueAndAMissingTemplateIsLogged) {
  Helper::PlayFxSpark({1, 1, 0}, 3.0f);
  EXPECT_EQ(Last<Probe>("Spark")->transform().localScale(), Vec3(3, 3, 3));
  Helper::SpawnFxHitEnemy({2, 2, 0});
  EXPECT_EQ(Last<Probe>("EnemyHit")->transform().localScale(), Vec3(1, 1, 1));

  // PlayFxUpgrade takes no arguments and finds the player by itself, so the player has to exist
  // before the call.
  Player* player = scene.CreateObject("Player")->AddComponent<Player>();
  player->transform().SetPosition({5, 6, 0});
  Helper::PlayFxUpgrade();
  Probe* skill = Last<Probe>("Skill");
  EXPECT_EQ(skill->transform().parent(), &player->transform());
  EXPECT_EQ(skill->transform().position(), Vec3(5, 6, 0));

  engine::LogCapture log;
  // The key is set but no template was registered under it, so the helper has to log this and
  // carry on. The capture must start before the call to see the message.
  data->dataSprite.fxHitBlood = "Blood";
  Helper::PlayFxBlood({0, 0, 0}, 1.0f);
  EXPECT_TRUE(log.Contains("no template registered under 'Blood'"));
}

TEST_F(SpawnHelpersTest, WithoutAPoolerNothingSpawns) {
  // The pooler pointer of the fixture is dead from here on and must not be used again in this
  // test.
  scene.DestroyImmediate(pooler->gameObject());
  engine::LogCapture log;
  EXPECT_EQ(Helper::Spawn(TemplateOf("Thing"), {0, 0, 0}), nullptr);
  // The coin helper also depends on the pooler, for its list and its cap, and must return quietly
  // without it.
  Helper::SpawnCoin({0, 0, 0}, 1);
  EXPECT_TRUE(log.Contains("no ObjectPooler"));
}

}  // namespace
}  // namespace gorvo::testing
