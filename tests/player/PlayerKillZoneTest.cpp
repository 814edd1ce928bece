/*
 * Checks that an enemy dies on entering a circle that carries PlayerKillZone, and lives while it
 * stands outside.
 */
#include "player/PlayerKillZone.h"

#include <gtest/gtest.h>

#include "combat/CombatScene.h"
#include "engine/physics/CircleCollider2D.h"

namespace gorvo::testing {
namespace {

using PlayerKillZoneTest = CombatScene;

TEST_F(PlayerKillZoneTest, AnEnemyWalkingInDiesAtOnceWhateverItsHitPoints) {
  engine::GameObject* zone = Place("KillZone", {0, 0}, Constant::LAYER_Player);
  zone->AddComponent<engine::CircleCollider2D>(1.0f, engine::Vec2{}, true);
  zone->AddComponent<PlayerKillZone>();
  RecordingEnemy* enemy = AddEnemy("enemy", {0, 3});
  // With more than 100000 hit points to lose, a death within one tick can't be put down to
  // ordinary damage.
  ASSERT_GT(enemy->currentHp, 1e5f);
  scene.Tick(1.0 / 30.0);
  EXPECT_TRUE(enemy->IsAlive()) << "outside";
  enemy->transform().SetPosition({0, 0.5f});
  scene.Tick(1.0 / 30.0);
  EXPECT_FALSE(enemy->IsAlive());
}

}  // namespace
}  // namespace gorvo::testing
