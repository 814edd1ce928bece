/*
 * Checks what area casts do to the objects inside them: player-side casts against enemies and
 * chests, enemy strikes against the player and buildings, and a sweep that ends enemy bullets. A
 * test lays out a small field of colliders, makes the cast, then reads the counters of the
 * recording doubles, the list the cast fills, the effects handed out by the pool and the voices of
 * a silent audio backend. Shapes run through case tables whose expected hits follow from the sizes
 * and angles. The fixture must install its audio backend before a cast plays a sound and remove it
 * before the backend is destroyed.
 */
#include "combat/DamageCast.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "CombatScene.h"
#include "defences/Building.h"
#include "enemies/EnemyBullet.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/SilentAudioBackend.h"
#include "engine/physics/BoxCollider2D.h"
#include "pickups/ChestInGame.h"
#include "presentation/AudioSourcePoolingObj.h"
#include "presentation/SoundManager.h"

namespace gorvo::testing {
namespace {

using engine::Vec2;
using Names = std::vector<std::string>;

// Adds a sound manager and builders for chests and buildings to the combat scene. The two effect
// templates have different keys, so Spawned can count enemy hits and chest bursts apart.
class DamageCastTest : public CombatScene {
 protected:
  void SetUp() override {
    CombatScene::SetUp();
    // The backend is a member of this class while the scene belongs to the base class, so the
    // backend is destroyed first. TearDown has to clear this pointer before then, or the scene's
    // own teardown could reach a dead object.
    engine::SetAudioBackend(&backend);
    sound = scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
    sound->audioPrefabs = AudioSourceTemplate();
  }
  void TearDown() override { engine::SetAudioBackend(nullptr); }

  // A chest lies on the enemy layer, where casts at enemies will meet it, but unlike AddEnemy this
  // does not add it to the spawner's registry.
  ChestInGame* AddChest(Vec2 pos) {
    engine::GameObject* o = Place("chest", pos, Constant::LAYER_ENEMY);
    o->AddComponent<engine::CircleCollider2D>(0.25f);
    auto* chest = o->AddComponent<ChestInGame>();
    chest->fxChestExplose = chestFx;
    return chest;
  }
  // The size is the full width and height around pos: {2, 2} at (3, 0) covers x from 2 to 4. The
  // layer is the same one AddPlayer uses.
  RecordingBuilding* AddBuilding(const std::string& name, Vec2 pos, Vec2 size) {
    engine::GameObject* o = Place(name, pos, Constant::LAYER_Player);
    o->AddComponent<engine::BoxCollider2D>(size);
    return o->AddComponent<RecordingBuilding>();
  }
  // Matches voices by the clip's address, so the cast must be given the very object that is passed
  // here; a second clip with equal contents would not count.
  int Voices(const engine::AudioClip& clip) const {
    return static_cast<int>(std::count_if(backend.voices().begin(), backend.voices().end(),
                                          [&](const auto& v) { return v.clip == &clip; }));
  }
  // Keeps duplicates, so an enemy listed once per collider appears that many times. Sorting frees
  // the expectations from the order in which the colliders were met.
  static Names Sorted(const std::vector<EnemyTarget*>& enemies) {
    Names names;
    for (const EnemyTarget* e : enemies) names.push_back(e->gameObject()->name());
    std::sort(names.begin(), names.end());
    return names;
  }

  engine::SilentAudioBackend backend;
  SoundManager* sound = nullptr;
  engine::Prefab hitFx = EffectPrefab("fxHit");
  engine::Prefab chestFx = EffectPrefab("fxChestExplose");
  const engine::AudioClip boom{"boom", 0.5, 9};
};

// ---- Player side

enum class Form { Circle, Box, Ground };

// The size of the damaged list is also the expected return value of the cast, so it has to name
// dead enemies too, although they record no hit.
struct PlayerSideCase {
  const char* name;
  Form form;
  Vec2 size;  // x is the radius of a circle
  float angle;
  Names damaged;  // sorted; a name twice = hit twice
};

// Runs one table of shapes through the three player-side casts, always centred on the origin. A
// circle reads only size.x and ignores the angle.
class PlayerSideCast : public DamageCastTest, public ::testing::WithParamInterface<PlayerSideCase> {
 protected:
  int Cast(const PlayerSideCase& c, const Helper::DamageCastArgs& args, std::vector<EnemyTarget*>* out) {
    switch (c.form) {
      case Form::Circle:
        return Helper::CastDamage(scene, {0, 0}, c.size.x, args, out);
      case Form::Box:
        return Helper::CastDamage(scene, {0, 0}, c.size, c.angle, args, out);
      case Form::Ground:
        return Helper::CastGroundDamage(scene, {0, 0}, c.size, c.angle, args, out);
    }
    return 0;
  }
};

// The field: enemies on the x axis (one flies, one owns two colliders, one is dead), one up the
// y axis, one far off, and a player on the player layer inside every shape.
TEST_P(PlayerSideCast, HitsEveryEnemyColliderInTheShapeWithTheCastsArguments) {
  const PlayerSideCase& c = GetParam();
  AddEnemy("a", {0.5f, 0});
  AddEnemy("flyer", {-1.5f, 0}, true);
  RecordingEnemy* twin = AddEnemy("twin", {1.5f, 0});
  // The second collider spans x from 1.45 to 1.95, still within the reach of 2 that the circle and
  // the long box have, so both find this enemy twice.
  twin->gameObject()->AddComponent<engine::CircleCollider2D>(0.25f, Vec2{0.2f, 0});
  // AddEnemy marks its enemy alive, so the flag is cleared afterwards. The enemy keeps its
  // collider and its place in the registry.
  AddEnemy("dead", {-0.5f, 0})->isAlive = false;
  AddEnemy("up", {0, 1.5f});
  AddEnemy("far", {8, 0});
  RecordingPlayer* player = AddPlayer({0, 0});
  engine::GameObject* pusher = scene.CreateObject("tower");

  // The values checked on the enemy differ from the initial values of EnemyHit, so an argument
  // lost on the way cannot pass unnoticed.
  const Helper::DamageCastArgs args{.damage = 12.5f,
                                    .force = 3,
                                    .target = &pusher->transform(),
                                    .fxHit = &hitFx,
                                    .fxScale = 2,
                                    .shocked = true,
                                    .crit = true};
  std::vector<EnemyTarget*> damaged;
  // For the circle this is 6: one each for "a", "dead", "flyer" and "up", and two for "twin".
  EXPECT_EQ(Cast(c, args, &damaged), static_cast<int>(c.damaged.size()));
  EXPECT_EQ(Sorted(damaged), c.damaged);

  for (EnemyTarget* target : damaged) {
    auto* e = static_cast<RecordingEnemy*>(target);
    // "twin" is in the list twice, so it is visited twice and must show 2 hits each time. "dead"
    // is listed but must show 0, because RecordingEnemy counts only while alive.
    const int expectedHits = e->IsAlive() ? static_cast<int>(std::count(damaged.begin(), damaged.end(), e)) : 0;
    EXPECT_EQ(e->hitsTaken(), expectedHits) << e->gameObject()->name();
    if (!e->IsAlive()) continue;
    const EnemyHit& hit = e->lastHit();
    EXPECT_EQ(hit.value, 12.5f);
    EXPECT_EQ(hit.pushBackForce, 3.0f);
    EXPECT_EQ(hit.target.Get(), pusher);
    EXPECT_TRUE(hit.shock);
    EXPECT_TRUE(hit.crit);
  }
  // One hit effect per listing, at the enemy, scale 2, dead enemies included.
  const std::vector<PoolingObject*> effects = Spawned("fxHit");
  ASSERT_EQ(effects.size(), damaged.size());
  // Pairing by index relies on the pool's active list and the damaged list both following the
  // order of the hits, so damaged itself must stay unsorted.
  for (size_t i = 0; i < effects.size(); ++i) {
    EXPECT_EQ(effects[i]->transform().position(), damaged[i]->transform().position());
    EXPECT_EQ(effects[i]->transform().localScale(), engine::Vec3(2, 2, 2));
  }
  EXPECT_EQ(player->hitsTaken(), 0) << "the player's side is not on the enemy layer";
}

// The long box reaches 2 along its axis and 0.15 across it. Turned by 90 degrees it misses "a",
// whose collider starts at x = 0.25, and reaches "up" at y = 1.5. For the 45 degree box, the
// centre of "a" is 0.354 from the long axis and so 0.304 from the box's side, more than the radius
// of 0.25, while the box's bounds reach about 0.46 along x.
INSTANTIATE_TEST_SUITE_P(
    Forms, PlayerSideCast,
    ::testing::Values(PlayerSideCase{"circle", Form::Circle, {2, 0}, 0, {"a", "dead", "flyer", "twin", "twin", "up"}},
                      PlayerSideCase{"box_along_x", Form::Box, {4, 0.3f}, 0, {"a", "dead", "flyer", "twin", "twin"}},
                      PlayerSideCase{"box_turned_up", Form::Box, {4, 0.3f}, 90, {"up"}},
                      // Its bounds reach "a" and "dead"; the turned box itself passes between them.
                      PlayerSideCase{"box_turned_45", Form::Box, {1.2f, 0.1f}, 45, {}},
                      PlayerSideCase{
                          "ground_skips_the_flyer", Form::Ground, {4, 0.3f}, 0, {"a", "dead", "twin", "twin"}},
                      PlayerSideCase{"ground_turned_up", Form::Ground, {4, 0.3f}, 90, {"up"}}),
    CaseName<PlayerSideCase>);

TEST_F(DamageCastTest, ThreeEnemiesAndAChestTakeThreeHitsAndBreakTheChest) {
  AddEnemy("e1", {0.5f, 0});
  AddEnemy("e2", {-0.5f, 0});
  AddEnemy("e3", {0, -0.5f});
  ChestInGame* chest = AddChest({0, 0.8f});
  std::vector<EnemyTarget*> damaged;
  // The chest is inside the circle as well, but it adds nothing to the count, the list or the hit
  // effects.
  EXPECT_EQ(Helper::CastDamage(scene, {0, 0}, 1.5f, {.damage = 5, .fxHit = &hitFx}, &damaged), 3);
  EXPECT_EQ(Sorted(damaged), (Names{"e1", "e2", "e3"}));
  EXPECT_EQ(Spawned("fxHit").size(), 3u);

  EXPECT_TRUE(chest->InFreeList()) << "a broken chest goes back to the pool";
  EXPECT_FALSE(chest->gameObject()->activeSelf());
  const std::vector<PoolingObject*> burst = Spawned("fxChestExplose");
  ASSERT_EQ(burst.size(), 1u);
  EXPECT_EQ(burst[0]->transform().position(), engine::Vec3(0, 0.8f, 0));
  EXPECT_EQ(burst[0]->transform().localScale(), engine::Vec3(1, 1, 1));
}

TEST_F(DamageCastTest, AChestCaughtThroughTwoCollidersBreaksOnce) {
  ChestInGame* chest = AddChest({0, 0});
  // Both colliders lie in the cast and lead to the same chest. If the second find were not
  // ignored, there would be two bursts.
  chest->gameObject()->AddComponent<engine::CircleCollider2D>(0.25f, Vec2{0.2f, 0});
  Helper::CastDamage(scene, {0, 0}, 1, {.damage = 5});
  EXPECT_TRUE(chest->InFreeList());
  EXPECT_EQ(Spawned("fxChestExplose").size(), 1u);
}

TEST_F(DamageCastTest, TheGroundCastSkipsFlyersButStillBreaksChests) {
  ChestInGame* chest = AddChest({0, 0});
  RecordingEnemy* flyer = AddEnemy("flyer", {0.3f, 0}, true);
  // The box covers both objects, yet the result is 0: the flyer is skipped and a chest is not
  // counted. No list is passed here, so the cast must also work without one.
  EXPECT_EQ(Helper::CastGroundDamage(scene, {0, 0}, {2, 2}, 0, {.damage = 5, .fxHit = &hitFx}), 0);
  EXPECT_EQ(flyer->hitsTaken(), 0);
  EXPECT_TRUE(Spawned("fxHit").empty());
  EXPECT_TRUE(chest->InFreeList());
}

struct SoundCase {
  const char* name;
  int enemies;
  bool withSound;
};

class CastSound : public DamageCastTest, public ::testing::WithParamInterface<SoundCase> {};

TEST_P(CastSound, PlaysOncePerCastWhetherOrNotAnythingIsHit) {
  const SoundCase& c = GetParam();
  // The enemies stand at x = 0, 0.4 and 0.8, within the radius of 1, so the expected count equals
  // the number placed.
  for (int i = 0; i < c.enemies; ++i) AddEnemy("e" + std::to_string(i), {0.4f * static_cast<float>(i), 0});
  EXPECT_EQ(Helper::CastDamage(scene, {0, 0}, 1, {.damage = 1, .sfx = c.withSound ? &boom : nullptr}), c.enemies);
  // Three hits still make one voice, since the sound belongs to the cast and not to the enemies;
  // with a null clip there is none.
  EXPECT_EQ(Voices(boom), c.withSound ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, CastSound,
                         ::testing::Values(SoundCase{"nothing_hit", 0, true}, SoundCase{"three_hit", 3, true},
                                           SoundCase{"no_sound_given", 3, false}),
                         CaseName<SoundCase>);

// ---- Enemy side

struct EnemyStrikeCase {
  const char* name;
  bool rectangle;
  Vec2 size;  // x is the radius of a circle
  float angle;
  bool playerHit;
  bool capitalHit;
  bool barrierHit;
};

class EnemyStrike : public DamageCastTest, public ::testing::WithParamInterface<EnemyStrikeCase> {};

// The strike is centred on the origin: the player stands 2 up, the Capital (a 2 x 2 box) 3 to
// the right, a barrier 3 down, and an enemy at the centre, which enemy strikes never touch.
TEST_P(EnemyStrike, HitsThePlayerAndEveryBuildingInTheShape) {
  const EnemyStrikeCase& c = GetParam();
  RecordingPlayer* player = AddPlayer({0, 2});
  RecordingBuilding* capital = AddBuilding("capital", {3, 0}, {2, 2});
  RecordingBuilding* barrier = AddBuilding("barrier", {0, -3}, {4, 1});
  RecordingEnemy* bystander = AddEnemy("bystander", {0, 0});
  // The circle form takes no angle and reads only size.x, so those cases leave the rest at 0.
  if (c.rectangle)
    Helper::CastEnemyRectangleDamage(scene, {0, 0}, c.size, 7, c.angle);
  else
    Helper::CastEnemyCircleDamage(scene, {0, 0}, c.size.x, 7);

  EXPECT_EQ(player->hitsTaken(), c.playerHit ? 1 : 0);
  if (c.playerHit) {
    EXPECT_EQ(player->damageTaken(), 7.0f);
  }
  EXPECT_EQ(capital->hitsTaken(), c.capitalHit ? 1 : 0);
  if (c.capitalHit) {
    EXPECT_EQ(capital->lastHitValue(), 7.0f);
    EXPECT_EQ(capital->lastHitPos(), Vec2(2, 0)) << "the collider's point nearest to the centre";
  }
  EXPECT_EQ(barrier->hitsTaken(), c.barrierHit ? 1 : 0);
  // The barrier is 1 high and centred on y = -3, so its top edge at -2.5 is the nearest point to
  // the origin.
  if (c.barrierHit) {
    EXPECT_EQ(barrier->lastHitPos(), Vec2(0, -2.5f));
  }
  EXPECT_EQ(bystander->hitsTaken(), 0);
}

// The nearest points lie 1.5 away for the player, 2 for the Capital and 2.5 for the barrier. A
// radius of 1.6 therefore reaches only the player and 2.6 reaches the three of them. The box of 5
// ends at 2.5 along x, and the one of 5.2 turned up ends at 2.6, just past the barrier's edge. The
// big square reaches at least 3 in every direction, whatever its angle.
INSTANTIATE_TEST_SUITE_P(Shapes, EnemyStrike,
                         ::testing::Values(EnemyStrikeCase{"small_circle", false, {1, 0}, 0, false, false, false},
                                           EnemyStrikeCase{
                                               "circle_to_the_player", false, {1.6f, 0}, 0, true, false, false},
                                           EnemyStrikeCase{"wide_circle", false, {2.6f, 0}, 0, true, true, true},
                                           EnemyStrikeCase{"box_along_x", true, {5, 1}, 0, false, true, false},
                                           EnemyStrikeCase{"box_turned_up", true, {5.2f, 1}, 90, true, false, true},
                                           EnemyStrikeCase{"big_square", true, {6, 6}, 30, true, true, true}),
                         CaseName<EnemyStrikeCase>);

TEST_F(DamageCastTest, AStrikeReachesThePlayerOnlyWhileAliveMortalAndInGameplay) {
  struct Case {
    const char* name;
    bool alive;
    bool immortal;
    GameState state;
    bool hit;
  };
  const Case cases[] = {
      {"in_play", true, false, GameState::Gameplay, true},  {"dead", false, false, GameState::Gameplay, false},
      {"immortal", true, true, GameState::Gameplay, false}, {"paused", true, false, GameState::Pause, false},
      {"home", true, false, GameState::MainUi, false},
  };
  RecordingPlayer* player = AddPlayer({0, 0});
  // The barrier covers y from 0.5 to 1.5, so both strike shapes reach it in every case.
  RecordingBuilding* barrier = AddBuilding("barrier", {0, 1}, {2, 1});
  int barrierHits = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    player->isAlive = c.alive;
    player->isImortal = c.immortal;
    game->State = c.state;
    // The player is shared by the cases and its counter keeps growing, so each case compares
    // against the count before its own two strikes.
    const int before = player->hitsTaken();
    for (bool rectangle : {false, true}) {
      if (rectangle)
        Helper::CastEnemyRectangleDamage(scene, {0, 0}, {3, 3}, 4, 10);
      else
        Helper::CastEnemyCircleDamage(scene, {0, 0}, 1.5f, 4);
    }
    EXPECT_EQ(player->hitsTaken() - before, c.hit ? 2 : 0);
    barrierHits += 2;
    EXPECT_EQ(barrier->hitsTaken(), barrierHits) << "buildings are struck whatever the player's state";
  }
}

TEST_F(DamageCastTest, ClearingBulletsEndsTheNonPiercingOnesOnTheGivenLayers) {
  struct BulletCase {
    const char* name;
    Vec2 pos;
    std::string_view layer;
    bool piercing;
    bool ends;
  };
  // "beyond" has a collider that starts at x = 2.8, outside the radius of 1.5. "other_layer" is
  // inside the circle, so only the mask can spare it.
  const BulletCase bullets[] = {
      {"plain", {0.5f, 0}, Constant::LAYER_EnemyBullet, false, true},
      {"piercing", {0, 0.5f}, Constant::LAYER_EnemyBullet, true, false},
      {"beyond", {3, 0}, Constant::LAYER_EnemyBullet, false, false},
      {"other_layer", {0, -0.5f}, Constant::LAYER_PlayerBullet, false, false},
  };
  std::vector<EnemyBullet*> made;
  for (const BulletCase& b : bullets) {
    engine::GameObject* o = Place(b.name, b.pos, b.layer);
    o->AddComponent<engine::CircleCollider2D>(0.2f);
    made.push_back(o->AddComponent<EnemyBullet>());
    made.back()->piecring = b.piercing;
  }
  Helper::CastEnemyBullet(scene, {0, 0}, 1.5f, Mask(Constant::LAYER_EnemyBullet));
  for (size_t i = 0; i < made.size(); ++i) {
    // A bullet that ends is both in the free list and inactive; one that is spared is neither.
    EXPECT_EQ(made[i]->InFreeList(), bullets[i].ends) << bullets[i].name;
    EXPECT_EQ(made[i]->gameObject()->activeSelf(), !bullets[i].ends) << bullets[i].name;
  }
}

// A hit that sets off another cast (a death explosion) must not disturb the outer cast's walk.
class ChainEnemy : public RecordingEnemy {
 public:
  // The flag is cleared before the inner cast starts, so this enemy sets off one cast at most,
  // even if it is hit again.
  void TakeDamage(float value, float force, engine::Transform* target, bool shock, bool crit) override {
    RecordingEnemy::TakeDamage(value, force, target, shock, crit);
    if (std::exchange(armed, false)) Helper::CastDamage(scene(), {20, 0}, 1, {.damage = 1});
  }
  bool armed = true;
};

// Six enemies stand 0.3 apart from x = 0 to 1.5, and the outer circle covers x from -0.25 to 1.75.
// The four remote ones are near x = 20, where only the inner cast reaches. If the two casts shared
// their list of found colliders, the inner one would replace the outer one's entries halfway
// through.
TEST_F(DamageCastTest, ACastInsideAHitLeavesTheOuterCastWhole) {
  std::vector<EnemyTarget*> expected;
  for (int i = 0; i < 6; ++i) {
    const std::string name = "e" + std::to_string(i);
    if (i == 0)
      AddEnemy<ChainEnemy>(name, {0.0f, 0}, false, 0.1f);
    else
      AddEnemy(name, {0.3f * static_cast<float>(i), 0}, false, 0.1f);
  }
  for (int i = 0; i < 4; ++i) AddEnemy("remote" + std::to_string(i), {20.0f + 0.2f * static_cast<float>(i), 0});
  std::vector<EnemyTarget*> damaged;
  EXPECT_EQ(Helper::CastDamage(scene, {0.75f, 0}, 1, {.damage = 2}, &damaged), 6);
  EXPECT_EQ(Sorted(damaged), (Names{"e0", "e1", "e2", "e3", "e4", "e5"}));
  // One hit each shows that the inner cast ran in full, and ran once.
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(scene.Find("remote" + std::to_string(i))->GetComponent<RecordingEnemy>()->hitsTaken(), 1);
}

}  // namespace
}  // namespace gorvo::testing
