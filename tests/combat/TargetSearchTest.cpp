/*
 * Exercises the static Helper queries that pick an enemy target, test reach to the player and to
 * the defence line, and draw random points inside the camera view. The tests build objects in a
 * scene and then ask Helper, whose calls take no scene argument, so the active scene decides what
 * is searched. Several tests ask once before a needed object exists, which fixes the answer for an
 * incomplete scene. Many inputs sit just on either side of a limit, so a change in rounding or in
 * a comparison shows up.
 */
#include "combat/TargetSearch.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CombatScene.h"
#include "defences/BuildingManager.h"
#include "defences/Capital.h"
#include "engine/base/Random.h"
#include "engine/render/Camera.h"
#include "presentation/ResolutionManager.h"

namespace gorvo::testing {
namespace {

using engine::Vec2;
using engine::Vec3;

class TargetSearchTest : public CombatScene {
 protected:
  // Nearly points, so a distance decides a ring exactly.
  Enemy* Dot(const std::string& name, Vec2 pos) { return AddEnemy(name, pos, false, 0.01f); }
  std::string Target(Vec3 from, float maxRange) {
    // A miss comes back as null and is turned into "none", so hits and misses compare as plain
    // strings and no enemy here may carry that name.
    const engine::GameObject* o = Helper::GetInRangeTarget(from, maxRange, Mask(Constant::LAYER_ENEMY));
    return o ? o->name() : "none";
  }
};

// The search widens in steps of one unit up to the limit rounded down. The enemy at 3.005 has
// radius 0.01, so its edge at 2.995 touches ring 3, while a limit of 0.9 leaves no ring to try.
// "near" at distance 1.5 is met by ring 2, before ring 5 can reach "far", although "far" was
// created first.
TEST_F(TargetSearchTest, TheNearestWholeUnitRingWins) {
  struct Case {
    const char* name;
    std::vector<std::pair<const char*, Vec2>> enemies;  // in creation order
    float maxRange;
    std::string expected;
  };
  const Case cases[] = {
      {"beyond_the_last_ring", {{"e", {2.5f, 0}}}, 2, "none"},
      {"in_the_third_ring", {{"e", {2.5f, 0}}}, 3, "e"},
      {"a_ring_reaches_the_collider_not_its_centre", {{"e", {0, 3.005f}}}, 3, "e"},
      {"below_one_finds_nothing", {{"e", {0.5f, 0}}}, 0.9f, "none"},
      {"nearer_ring_beats_creation_order", {{"far", {4.5f, 0}}, {"near", {-1.5f, 0}}}, 5, "near"},
      {"fractional_limit_rounds_down", {{"e", {0, 3.5f}}}, 3.9f, "none"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (const auto& [name, pos] : c.enemies) Dot(name, pos);
    EXPECT_EQ(Target({0, 0}, c.maxRange), c.expected);
    // Cases reuse the name "e" and no frame runs between them, so the enemies must go at once or
    // they would be found by the next case.
    for (const auto& [name, pos] : c.enemies) scene.DestroyImmediate(scene.Find(name));
  }
}

TEST_F(TargetSearchTest, OnlyTheGivenLayersCount) {
  // The player stands at distance 1, several rings before the enemy at 3.5, so a search that
  // ignored the mask would return "player".
  Place("player", {1, 0}, Constant::LAYER_Player)->AddComponent<engine::CircleCollider2D>(0.1f);
  Dot("enemy", {0, 3.5f});
  EXPECT_EQ(Target({0, 0}, 5), "enemy");
}

// Within a ring the world's result order decides, so the nearer enemy need not win; that order
// comes from the building steps alone, so a scene built the same way, wherever its objects
// land in memory, picks the same target.
TEST_F(TargetSearchTest, TiesInARingFollowTheWorldsStableOrder) {
  // Both edges, at 2.89 and 2.09, lie outside ring 2 and inside ring 3, so the two enemies tie in
  // the same ring.
  Dot("wide", {2.9f, 0});
  Dot("close", {0, 2.1f});
  const std::string picked = Target({0, 0}, 5);
  EXPECT_EQ(picked, scene.physics().OverlapCircle({0, 0}, 3, Mask(Constant::LAYER_ENEMY))->gameObject()->name());

  std::vector<std::unique_ptr<int>> padding;  // moves the second scene's objects elsewhere
  for (int i = 0; i < 64; ++i) padding.push_back(std::make_unique<int>(i));
  engine::Scene other{99};
  // Target below searches this second scene until the scope ends.
  ActiveScene::Scope otherActive{other};
  other.physics().SetLayers(scene.physics().layers());
  for (const auto& [name, pos] : {std::pair{"wide", Vec2{2.9f, 0}}, std::pair{"close", Vec2{0, 2.1f}}}) {
    engine::GameObject* o = other.CreateObject(name);
    o->transform().SetPosition(pos);
    o->SetLayer(Layer(Constant::LAYER_ENEMY));
    o->AddComponent<engine::CircleCollider2D>(0.01f);
  }
  EXPECT_EQ(Target({0, 0}, 5), picked);
}

TEST_F(TargetSearchTest, PlayerInRangeIsStrictAndCountsDepth) {
  EXPECT_FALSE(Helper::PlayerInRange({0, 0, 0}, 100)) << "no player";
  AddPlayer({0, 0});
  struct Case {
    Vec3 pos;
    float range;
    bool inRange;
  };
  const Case cases[] = {
      {{3, 4, 0}, 5, false},                               // exactly at range
      {{3, 4, 0}, 5.01f, true}, {{0, 0, 2}, 1.5f, false},  // depth counts
      {{0, 0, 2}, 2.5f, true},  {{-1, 0, 0}, 0, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Helper::PlayerInRange(c.pos, c.range), c.inRange) << c.pos.x << "," << c.pos.y << "," << c.pos.z;
}

TEST_F(TargetSearchTest, TheDefenceLineIsInReachThreeQuartersOfTheRangeBelow) {
  EXPECT_FALSE(Helper::BarrierInRange({0, 10, 0}, 4, false)) << "no building manager";
  auto* buildings = scene.CreateObject("BuildingManager")->AddComponent<BuildingManager>();
  // The huge range rules out distance as the reason for the refusal.
  EXPECT_FALSE(Helper::BarrierInRange({0, 10, 0}, 400, true)) << "no Capital to fly to";
  engine::GameObject* capitalObject = Place("capital", {0, 0}, Constant::LAYER_Player);
  buildings->capital = capitalObject->AddComponent<Capital>();
  struct Case {
    const char* name;
    float capitalY;
    bool flying;
    bool inReach;
  };
  // An enemy at y = 10 with range 4 reaches a line at 7 or above. With no barrier bought the
  // walkers' line is just above the Capital; flyers go for the Capital itself.
  const Case cases[] = {
      {"walker_line_at_7", 6, false, true},          {"walker_line_at_6.9", 5.9f, false, false},
      {"flyer_capital_at_7", 7, true, true},         {"flyer_capital_at_6.9", 6.9f, true, false},
      {"flyer_ignores_the_line", 6.5f, true, false},
  };
  // The enemy stands at x = 3, so a line at 7 is about 4.24 away in a straight line, beyond the
  // range of 4, yet it counts as reached: only the height difference matters.
  for (const Case& c : cases) {
    capitalObject->transform().SetPosition({0, c.capitalY, 0});
    EXPECT_EQ(Helper::BarrierInRange({3, 10, 0}, 4, c.flying), c.inReach) << c.name;
  }
}

TEST_F(TargetSearchTest, RandomScreenPointsCoverTheCameraView) {
  EXPECT_EQ(Helper::GetRandomPosInScreen(), Vec3()) << "no resolution service";
  engine::GameObject* camObject = scene.CreateObject("MainCamera");
  camObject->transform().SetPosition({1.0f, 2.0f, -10.0f});
  auto* cam = camObject->AddComponent<engine::Camera>();
  cam->SetOrthographicSize(4.0f);
  cam->SetAspect(0.5f);  // x in [-1, 3], y in [-2, 6]
  const auto* screen = camObject->AddComponent<ResolutionManager>();

  // Starting far outside on the wrong sides makes the first point replace both corners.
  Vec2 lo{100, 100}, hi{-100, -100};
  for (int i = 0; i < 2000; ++i) {
    const Vec3 p = Helper::GetRandomPosInScreen();
    ASSERT_EQ(p.z, 0.0f);
    ASSERT_TRUE(p.x >= screen->ScreenLeftEdge() && p.x <= screen->ScreenRightEdge()) << p.x;
    ASSERT_TRUE(p.y >= screen->ScreenBottomEdge() && p.y <= screen->ScreenTopEdge()) << p.y;
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
  }
  // The corners must come within 0.1 of each edge. That strip is 1/40 of the width and 1/80 of the
  // height, so 2000 evenly spread points practically cannot miss it.
  EXPECT_LT(lo.x, -0.9f);
  EXPECT_GT(hi.x, 2.9f);
  EXPECT_LT(lo.y, -1.9f);
  EXPECT_GT(hi.y, 5.9f);

  // From the scene's own source, x first, then y.
  engine::Random copy = scene.random();
  // The copy was taken before this draw, so replaying the two Range calls on it must give exactly
  // the same floats.
  const Vec3 p = Helper::GetRandomPosInScreen();
  EXPECT_EQ(p.x, copy.Range(screen->ScreenLeftEdge(), screen->ScreenRightEdge()));
  EXPECT_EQ(p.y, copy.Range(screen->ScreenBottomEdge(), screen->ScreenTopEdge()));
}

}  // namespace
}  // namespace gorvo::testing
