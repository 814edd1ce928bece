/*
 * Checks the marked area that warns of a strike and then deals it. A zone is spawned from its
 * template, armed with a caster, damage, delay, size, angle and whether it follows, and then left
 * to the scene's frames. The tests place the player and count hits, to show when the strike lands,
 * which shape it covers and what cancels it. The caster matters throughout: its death calls the
 * strike off, and a following zone moves with it.
 */
#include "enemies/EnemyZoneDamage.h"

#include <gtest/gtest.h>

#include "EnemyScene.h"

namespace gorvo::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

// A caster that stands still, and zones placed by hand as a skill would.
class ZoneTest : public EnemyScene {
 protected:
  void SetUp() override {
    EnemyScene::SetUp();
    // With enemies no longer stepped, the caster neither walks nor attacks, so a hit on the player
    // comes from the zone. Zones still run, since the driver steps enemies alone.
    driver->SetEnabled(false);
    caster = Spawn(Grunt(), {0, 5});
  }
  // Registers the definition anew on each call, so a test can choose its shape. The name hides the
  // inherited Place that takes a name and a layer.
  EnemyZoneDamage* Place(const EnemyZoneDef& def, Vec2 at) {
    PrefabRegistry::Register("Zone", EnemyZoneTemplate("Zone", def));
    return Helper::Spawn<EnemyZoneDamage>(*PrefabRegistry::Find("Zone"), {at.x, at.y, 0});
  }
  static EnemyZoneDef Circle(float radius) {
    EnemyZoneDef def;
    def.circleRadius = radius;
    return def;
  }
  static EnemyZoneDef Box(Vec2 size) {
    EnemyZoneDef def;
    def.boxSize = size;
    return def;
  }
  // The sync carries the move into the physics world at once, so the strike finds the body at its
  // new place.
  void PlayerAt(Vec2 at) {
    player->transform().SetPosition(at);
    scene.physics().SyncTransforms();
  }

  Enemy* caster = nullptr;
};

TEST_F(ZoneTest, ItStrikesOnlyOnceItsMarkerHasGrown) {
  PlayerAt({0.5f, 0});
  EnemyZoneDamage* zone = Place(Circle(1), {0, 0});
  zone->InitKillZone(caster, 12, 0.5f, 1, 0, false);
  EXPECT_EQ(zone->childIcon->transform().localScale().x, 0.0f);
  Seconds(0.25);
  // Halfway through 0.5 s the marker should be at half its size. It grows about 0.033 a tick, so
  // the tolerance allows for one tick either way.
  EXPECT_NEAR(zone->childIcon->transform().localScale().x, 0.5f, 0.05f) << "the marker grows";
  EXPECT_EQ(player->hitsTaken(), 0);
  // The checks fall at 0.45 and 0.55 s, on either side of the strike.
  Seconds(0.2);
  EXPECT_EQ(player->hitsTaken(), 0) << "still telegraphing";
  Seconds(0.1);
  EXPECT_EQ(player->hitsTaken(), 1);
  EXPECT_FLOAT_EQ(player->damageTaken(), 12);
  EXPECT_TRUE(zone->InFreeList());
  Seconds(1);
  EXPECT_EQ(player->hitsTaken(), 1) << "one strike";
}

struct ShapeCase {
  const char* name;
  bool circle;
  float size, angle;
  Vec2 playerAt;
  bool hit;
};

class ZoneShape : public ZoneTest, public ::testing::WithParamInterface<ShapeCase> {};

// A circle of radius 1, or a box 4 wide and 1 tall, both scaled by size; the player's body has
// radius 0.5.
TEST_P(ZoneShape, StrikesInItsShapeAtItsSizeAndAngle) {
  const ShapeCase& c = GetParam();
  PlayerAt(c.playerAt);
  EnemyZoneDamage* zone = Place(c.circle ? Circle(1) : Box({4, 1}), {0, 0});
  zone->InitKillZone(caster, 5, 0.1f, c.size, c.angle, false);
  Seconds(0.2);
  EXPECT_EQ(player->hitsTaken(), c.hit ? 1 : 0);
}

// Reach is the scaled shape plus the player's 0.5. The circle reaches 1.5, or 2.5 at size 2, and
// the box 2.5 along its length but 1.0 across, so 1.1 above it misses. A turn of 90 degrees swaps
// those two.
INSTANTIATE_TEST_SUITE_P(Shapes, ZoneShape,
                         ::testing::Values(ShapeCase{"circle_reaches", true, 1, 0, {1.4f, 0}, true},
                                           ShapeCase{"circle_misses", true, 1, 0, {1.6f, 0}, false},
                                           ShapeCase{"bigger_circle_reaches", true, 2, 0, {2.4f, 0}, true},
                                           ShapeCase{"box_along_x", false, 1, 0, {2.4f, 0}, true},
                                           ShapeCase{"box_misses_above", false, 1, 0, {0, 1.1f}, false},
                                           ShapeCase{"box_turned_up", false, 1, 90, {0, 2.4f}, true},
                                           ShapeCase{"box_turned_away", false, 1, 90, {2.4f, 0}, false}),
                         CaseName<ShapeCase>);

TEST_F(ZoneTest, AStrikeWhoseCasterDiesNeverLands) {
  PlayerAt({0, 0});
  EnemyZoneDamage* zone = Place(Circle(1), {0, 0});
  zone->InitKillZone(caster, 12, 0.5f, 1, 0, false);
  // Half the delay has passed when the caster dies, and the wait after it runs well beyond the
  // planned strike.
  Seconds(0.25);
  caster->Die();
  EXPECT_TRUE(zone->InFreeList());
  Seconds(0.5);
  EXPECT_EQ(player->hitsTaken(), 0);
}

TEST_F(ZoneTest, AFollowingZoneKeepsItsPlaceBesideItsCaster) {
  EnemyZoneDamage* zone = Place(Box({4, 1}), {2, 5});
  zone->InitKillZone(caster, 12, 0.5f, 1, 45, true);
  caster->transform().SetPosition({-3, 1, 0});
  Seconds(0.2);
  // The zone started 2 to the right of the caster at (0, 5), so with the caster at (-3, 1) it
  // belongs at (-1, 1). The offset is kept as it was and not turned by the 45 degrees.
  EXPECT_EQ(zone->transform().position(), Vec3(-1, 1, 0));
  EXPECT_FLOAT_EQ(zone->transform().rotationZ(), 45);
}

}  // namespace
}  // namespace gorvo::testing
