/*
 * Checks what PhysicsWorld's overlap and ray queries return, in which order, and how soon they
 * notice changes to colliders. The fixture owns one scene and a result vector; its Circle and Box
 * helpers run a query into that vector and hand back object names, so that tests compare plain
 * strings. A Tick or SyncTransforms call separates colliders the world has already taken into its
 * grid from ones changed since, and several expectations depend on where that call stands. One
 * test outside the fixture builds its scene twice to compare complete result traces.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/base/Random.h"

using namespace gorvo::engine;
using namespace gorvo::engine::test;

namespace {

// The values are the positions of the names given to PhysicsLayers in the fixture below, so the
// two lists must keep the same order.
enum Layer { kDefault = 0, kPlayer = 1, kEnemy = 2, kBullet = 3 };

class PhysicsQuery : public testing::Test {
 protected:
  PhysicsQuery() { world().SetLayers(PhysicsLayers({"Default", "Player", "Enemy", "PlayerBullet"})); }

  PhysicsWorld& world() { return scene_.physics(); }

  std::vector<std::string> Circle(Vec2 c, float r, LayerMask mask = kAllLayers) {
    world().OverlapCircleAll(c, r, mask, found_);
    return FoundNames();
  }
  std::vector<std::string> Box(Vec2 c, Vec2 size, float degrees, LayerMask mask = kAllLayers) {
    world().OverlapBoxAll(c, size, degrees, mask, found_);
    return FoundNames();
  }
  std::vector<std::string> FoundNames() const {
    std::vector<std::string> names;
    for (const Collider2D* c : found_) names.push_back(NameOf(c));
    return names;
  }

  Scene scene_;
  std::vector<Collider2D*> found_;
};

using Names = std::vector<std::string>;

TEST_F(PhysicsQuery, MasksPickTheLayersTheyName) {
  AddCircle(scene_, "enemy", {0, 0}, 0.5f, kEnemy);
  AddCircle(scene_, "player", {0.5f, 0}, 0.5f, kPlayer);
  AddCircle(scene_, "pickup", {0, 0.5f}, 0.5f, kDefault, true);
  AddCircle(scene_, "far enemy", {10, 0}, 0.5f, kEnemy);
  // Layer 20 is beyond the four the fixture names, and the kAllLayers case below expects it to
  // stay out although it sits at the query's centre.
  AddCircle(scene_, "unknown layer", {0, 0}, 0.5f, 20);
  struct Case {
    LayerMask mask;
    Names expected;
  };
  const Case cases[] = {
      {PhysicsLayers::Bit(kEnemy), {"enemy"}},
      {world().layers().GetMask({"Enemy", "Player"}), {"enemy", "player"}},
      {kAllLayers, {"enemy", "player", "pickup"}},
      {PhysicsLayers::Bit(kBullet), {}},
      {0, {}},
  };
  // No step has run yet, so the expected order is simply that of creation: the pickup comes last
  // although its layer is the lowest.
  for (const Case& c : cases) EXPECT_EQ(Circle({0, 0}, 1, c.mask), c.expected) << "mask " << c.mask;
}

TEST_F(PhysicsQuery, ResultsComeInGridWalkOrder) {
  // Made right to left on one row: the walk goes left to right, lower layers first, and lists
  // the colliders changed since the last sync last.
  for (int i = 0; i < 12; ++i)
    AddCircle(scene_, "c" + std::to_string(i), {30.0f - 5.0f * static_cast<float>(i), 0}, 0.5f, kEnemy);
  // Its x of 29 would put it next to c0 at the right end; its lower layer brings it to the front
  // instead.
  AddCircle(scene_, "default", {29, 0}, 0.5f, kDefault);
  scene_.Tick(kStep);
  AddCircle(scene_, "late", {-40, 0}, 0.5f, kDefault);
  EXPECT_EQ(Box({0, 0}, {90, 2}, 0),
            (Names{"default", "c11", "c10", "c9", "c8", "c7", "c6", "c5", "c4", "c3", "c2", "c1", "c0", "late"}));
  // Both c11 at -25 and c10 at -20 are within reach, and the single-result query is expected to
  // give the first in walk order.
  EXPECT_EQ(NameOf(world().OverlapCircle({-25, 0}, 6, PhysicsLayers::Bit(kEnemy))), "c11");
}

// The same operations give the same answers in the same order, wherever the allocator put
// the objects.
TEST(PhysicsQueryOrder, RepeatsExactlyWhateverTheAddresses) {
  auto run = [](int padding) {
    std::vector<std::unique_ptr<char[]>> shift;  // moves the scene's allocations elsewhere
    for (int i = 0; i < padding; ++i) shift.push_back(std::make_unique<char[]>(static_cast<size_t>(48 + i % 200)));
    Scene scene;
    scene.physics().SetLayers(PhysicsLayers({"Default", "Other"}));
    // The fixed seed gives both runs the same shapes and queries, which leaves the padding as the
    // only difference.
    Random rng(99);
    for (int i = 0; i < 200; ++i) {
      const Vec2 at{rng.Range(-20.0f, 20.0f), rng.Range(-20.0f, 20.0f)};
      if (i % 3)
        AddCircle(scene, std::to_string(i), at, rng.Range(0.1f, 1.0f), i % 2);
      else
        AddBox(scene, std::to_string(i), at, {rng.Range(0.2f, 2.0f), 1}, rng.Range(0.0f, 90.0f), i % 2);
    }
    scene.Tick(kStep);
    std::vector<std::string> trace;
    std::vector<Collider2D*> found;
    std::vector<RaycastHit2D> hits;
    for (int q = 0; q < 30; ++q) {
      const Vec2 at{rng.Range(-20.0f, 20.0f), rng.Range(-20.0f, 20.0f)};
      scene.physics().OverlapCircleAll(at, 4, kAllLayers, found);
      for (Collider2D* c : found) trace.push_back(NameOf(c));
      scene.physics().RaycastAll(at, Rotate({1, 0}, rng.Range(0.0f, 360.0f)), 30, kAllLayers, hits);
      for (const RaycastHit2D& h : hits) trace.push_back(NameOf(h.collider));
      trace.push_back("|");
    }
    return trace;
  };
  const std::vector<std::string> first = run(0);
  // Two nearly empty traces would match without proving much; the separators account for only 30
  // entries.
  EXPECT_GT(first.size(), 300u);
  EXPECT_EQ(run(997), first);
}

TEST_F(PhysicsQuery, OnlyActiveEnabledCollidersAreFoundAndAtOnce) {
  CircleCollider2D* a = AddCircle(scene_, "a", {0, 0}, 0.5f);
  CircleCollider2D* b = AddCircle(scene_, "b", {0.2f, 0}, 0.5f);
  auto sorted = [](Names n) {
    std::sort(n.begin(), n.end());
    return n;
  };
  EXPECT_EQ(sorted(Circle({0, 0}, 1)), (Names{"a", "b"})) << "found before any step";
  a->SetEnabled(false);
  b->gameObject()->SetActive(false);
  EXPECT_EQ(Circle({0, 0}, 1), Names{});
  scene_.Tick(kStep);
  EXPECT_EQ(Circle({0, 0}, 1), Names{});
  b->gameObject()->SetActive(true);
  a->SetEnabled(true);
  EXPECT_EQ(sorted(Circle({0, 0}, 1)), (Names{"a", "b"}));
}

TEST_F(PhysicsQuery, MovesAreSeenAfterTheNextStepOrSyncAndOwnShapeChangesAtOnce) {
  CircleCollider2D* c = AddCircle(scene_, "c", {0, 0}, 0.5f);
  scene_.Tick(kStep);
  c->transform().SetPosition(Vec3{10, 0});
  EXPECT_EQ(Circle({0, 0}, 1), Names{"c"}) << "still where the world last read it";
  world().SyncTransforms();
  EXPECT_EQ(Circle({0, 0}, 1), Names{});
  EXPECT_EQ(Circle({10, 0}, 1), Names{"c"});

  c->transform().SetPosition(Vec3{20, 0});
  scene_.Tick(kStep);
  EXPECT_EQ(Circle({20, 0}, 1), Names{"c"}) << "a physics step reads the transforms";

  // The circle at x = 20 now reaches 23, and the query starts at 22.5, so it is found without a
  // sync in between.
  c->SetRadius(3);
  EXPECT_EQ(Circle({23.5f, 0}, 1), Names{"c"});
  c->SetOffset({-10, 0});
  EXPECT_EQ(Circle({10, 0}, 1), Names{"c"});
  EXPECT_EQ(Circle({20, 0}, 1), Names{});
}

TEST_F(PhysicsQuery, ScaleGrowsTheShapes) {
  // Scaled by 4, the radius of 0.5 becomes 2, between the probes at 1.9 and 2.1. The box below
  // grows only in height, to a half height of 3, and keeps its half width of 0.5.
  MakeObject(scene_, "circle", {0, 0}, kDefault, 0, {4, 4})->AddComponent<CircleCollider2D>(0.5f);
  MakeObject(scene_, "box", {10, 0}, kDefault, 0, {1, 6})->AddComponent<BoxCollider2D>(Vec2{1, 1});
  EXPECT_EQ(Circle({1.9f, 0}, 0.01f), Names{"circle"});
  EXPECT_EQ(Circle({2.1f, 0}, 0.01f), Names{});
  EXPECT_EQ(Circle({10, 2.9f}, 0.01f), Names{"box"});
  EXPECT_EQ(Circle({10.6f, 0}, 0.01f), Names{});
}

TEST_F(PhysicsQuery, TurnedBoxQueryFollowsItsAngle) {
  AddCircle(scene_, "on diagonal", {2, 2}, 0.2f);
  AddCircle(scene_, "off diagonal", {2, -2}, 0.2f);
  AddBox(scene_, "turned box", {-2, -2}, {0.5f, 0.5f}, 45);
  // The strip lies along y = x with a half length of 4, and (2, 2) is about 2.83 from its centre.
  // Turned to -45 it runs through (2, -2) instead.
  Names turned = Box({0, 0}, {8, 0.2f}, 45);
  std::sort(turned.begin(), turned.end());
  EXPECT_EQ(turned, (Names{"on diagonal", "turned box"}));
  EXPECT_EQ(Box({0, 0}, {8, 0.2f}, -45), Names{"off diagonal"});
}

TEST_F(PhysicsQuery, RaysListHitsNearestFirst) {
  AddCircle(scene_, "far", {9, 0}, 1, kEnemy);
  AddCircle(scene_, "around origin", {0, 0}, 1, kEnemy);
  AddBox(scene_, "near", {4, 0}, {2, 2}, 0, kEnemy);
  AddBox(scene_, "twin", {4, 0}, {2, 2}, 0, kEnemy);
  AddCircle(scene_, "player", {6, 0}, 0.5f, kPlayer);
  AddCircle(scene_, "beside", {5, 3}, 1, kEnemy);
  std::vector<RaycastHit2D> hits;
  // The direction has length 2 but distances are expected in world units: the near box begins at x
  // = 3, which is 2.5 from the start. A ray that starts inside a shape reports distance 0 and a
  // normal against the ray. The two equal boxes tie and keep their order of creation.
  world().RaycastAll({0.5f, 0}, {2, 0}, 20, PhysicsLayers::Bit(kEnemy), hits);
  struct Expect {
    const char* name;
    float distance;
    Vec2 normal;
  };
  const Expect expected[] = {
      {"around origin", 0, {-1, 0}}, {"near", 2.5f, {-1, 0}}, {"twin", 2.5f, {-1, 0}}, {"far", 7.5f, {-1, 0}}};
  ASSERT_EQ(hits.size(), std::size(expected));
  for (size_t i = 0; i < hits.size(); ++i) {
    EXPECT_EQ(NameOf(hits[i].collider), expected[i].name) << i;
    EXPECT_NEAR(hits[i].distance, expected[i].distance, 1e-5f) << i;
    EXPECT_NEAR(hits[i].point.x, 0.5f + expected[i].distance, 1e-5f) << i;
    EXPECT_NEAR(hits[i].normal.x, expected[i].normal.x, 1e-5f) << i;
  }
  world().RaycastAll({0.5f, 0}, {1, 0}, 7, PhysicsLayers::Bit(kEnemy), hits);
  EXPECT_EQ(hits.size(), 3u) << "the far circle starts at 7.5";
  world().RaycastAll({0.5f, 0}, {0, 0}, 7, kAllLayers, hits);
  EXPECT_TRUE(hits.empty()) << "no direction, no ray";
}

TEST_F(PhysicsQuery, LongDiagonalRaysFindEverythingAlongThem) {
  // Many small cells: the walk from cell to cell must not step over any.
  world().SetCellSize(0.5f);
  Names along;
  for (int i = 0; i < 20; ++i) {
    const float t = 1.5f * static_cast<float>(i);
    const std::string name = "on ray " + std::to_string(i);
    AddCircle(scene_, name, {t * 0.6f, t * 0.8f}, 0.05f);
    // Lies 0.5 * 0.8 + 0.3 * 0.6 = 0.58 to the side of the ray, far more than its radius of 0.05.
    AddCircle(scene_, "beside " + std::to_string(i), {t * 0.6f + 0.5f, t * 0.8f - 0.3f}, 0.05f);
    along.push_back(name);
  }
  scene_.Tick(kStep);
  std::vector<RaycastHit2D> hits;
  world().RaycastAll({-0.3f, -0.4f}, {0.6f, 0.8f}, 100, kAllLayers, hits);
  Names names;
  for (const RaycastHit2D& h : hits) names.push_back(NameOf(h.collider));
  EXPECT_EQ(names, along);
}

}  // namespace
