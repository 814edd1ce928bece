/*
 * Checks that a collider's world shape and closest point follow its object's transform, parents
 * included. Each ShapeCase gives poses, a collider and the shape worked out by hand; the
 * parameterised test builds that scene and compares within kEps. The remaining tests cover moved
 * boxes and negative sizes.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsTestScene.h"

using namespace gorvo::engine;
using namespace gorvo::engine::test;

namespace {

constexpr float kEps = 1e-5f;

struct Pose {
  Vec2 position;
  float degrees = 0;
  Vec2 scale{1, 1};
};

struct ShapeCase {
  const char* name;
  bool hasParent;
  Pose parent;
  Pose self;
  bool box;
  Vec2 offset;
  Vec2 size;  // box size, or (radius, unused) for a circle
  Shape2D expected;
};

// The parent's 90 degrees plus the child's 45. These must stay above the table, because
// initialisation within a file runs in order of definition.
const float kCos135 = std::cos(135 * kDegToRad);
const float kSin135 = std::sin(135 * kDegToRad);

// In the "box offset, turn and axis scale" case the offset (0, 1) scales to (0, 3), turns by 90
// degrees to (-3, 0) and lands at (-2, 1) from (1, 1). The size (2, 1) scales to (2, 3), so the
// half size is (1, 1.5).
const ShapeCase kShapeCases[] = {
    {"circle takes the larger scale", false, {}, {{3, 4}, 0, {2, 0.5f}}, false, {}, {1, 0}, Shape2D::Circle({3, 4}, 2)},
    {"circle offset turns and scales",
     false,
     {},
     {{0, 0}, 90, {2, 2}},
     false,
     {1, 0},
     {1, 0},
     Shape2D::Circle({0, 2}, 2)},
    {"mirrored circle offset", false, {}, {{0, 0}, 0, {-2, 1}}, false, {1, 0}, {1, 0}, Shape2D::Circle({-2, 0}, 2)},
    {"box offset, turn and axis scale",
     false,
     {},
     {{1, 1}, 90, {1, 3}},
     true,
     {0, 1},
     {2, 1},
     Shape2D::BoxWithAxis({-2, 1}, {1, 1.5f}, {0, 1})},
    {"box under a turned, scaled parent",
     true,
     {{10, 0}, 90, {2, 2}},
     {{1, 0}, 45, {1, 1}},
     true,
     {},
     {1, 1},
     Shape2D::BoxWithAxis({10, 2}, {1, 1}, {kCos135, kSin135})},
};

class ColliderShape : public testing::TestWithParam<ShapeCase> {};

TEST_P(ColliderShape, FollowsTheWorldTransform) {
  const ShapeCase& c = GetParam();
  Scene scene;
  auto apply = [](GameObject* o, const Pose& p) {
    o->transform().SetLocalPosition(p.position);
    o->transform().SetLocalRotationZ(p.degrees);
    o->transform().SetLocalScale({p.scale.x, p.scale.y, 1});
  };
  Transform* parent = nullptr;
  if (c.hasParent) {
    GameObject* p = scene.CreateObject("parent");
    apply(p, c.parent);
    parent = &p->transform();
  }
  GameObject* o = scene.CreateObject("self", parent);
  // Applied after parenting, so the pose counts as local to the parent.
  apply(o, c.self);
  // The two collider types share only a base, so one branch needs the cast to give the conditional
  // a common type.
  Collider2D* collider = c.box ? static_cast<Collider2D*>(o->AddComponent<BoxCollider2D>(c.size, c.offset))
                               : o->AddComponent<CircleCollider2D>(c.size.x, c.offset);
  const Shape2D s = collider->WorldShape();
  EXPECT_NEAR(s.center.x, c.expected.center.x, kEps);
  EXPECT_NEAR(s.center.y, c.expected.center.y, kEps);
  if (c.box) {
    EXPECT_NEAR(s.halfSize.x, c.expected.halfSize.x, kEps);
    EXPECT_NEAR(s.halfSize.y, c.expected.halfSize.y, kEps);
    EXPECT_NEAR(s.axis.x, c.expected.axis.x, kEps);
    EXPECT_NEAR(s.axis.y, c.expected.axis.y, kEps);
  } else {
    EXPECT_NEAR(s.radius, c.expected.radius, kEps);
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, ColliderShape, testing::ValuesIn(kShapeCases), CaseName<ShapeCase>);

TEST(Collider2D, ClosestPointReadsTheTransformAsItIsNow) {
  Scene scene;
  BoxCollider2D* building = AddBox(scene, "building", {0, 0}, {4, 2});
  EXPECT_EQ(building->ClosestPoint({5, 0}), Vec2(2, 0));
  EXPECT_EQ(building->ClosestPoint({1, 0.5f}), Vec2(1, 0.5f)) << "a point inside is its own closest point";
  // The box is 4 wide, so its left face moves to x = 8, now the nearest point to (5, 0).
  building->transform().SetPosition(Vec3{10, 0});
  EXPECT_EQ(building->ClosestPoint({5, 0}), Vec2(8, 0)) << "no physics step needed";
}

TEST(Collider2D, NegativeSizesCountAsZero) {
  Scene scene;
  CircleCollider2D* c = AddCircle(scene, "c", {0, 0}, -1);
  EXPECT_EQ(c->radius(), 0);
  BoxCollider2D* b = AddBox(scene, "b", {0, 0}, {-2, 3});
  // Each component is clamped by itself: the -2 becomes 0 and the 3 stays.
  EXPECT_EQ(b->size(), Vec2(0, 3));
}

}  // namespace
