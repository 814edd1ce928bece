// The grid against brute force: a seeded scene of turned, scaled, parented circles and boxes
// that move, switch on and off and change shape; after every step the trigger pairs the
// components heard of and the answers of every query kind (as sets; rays also nearest first)
// must equal an all-pairs check.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/base/Random.h"

using namespace gorvo::engine;
using namespace gorvo::engine::test;

namespace {

using PairSet = std::set<std::pair<int, int>>;  // (hearing body, other body)

// Keeps the pairs its object is inside of, from the hooks alone, and counts hooks that make
// no sense (an enter while inside, a stay or exit while not). An object that goes inactive
// hears no exits of its own, so its log forgets its pairs then.
class PairLog : public Component {
 public:
  // All logs write to one shared set and one fault counter, and recognise their own entries by the
  // first index of the pair.
  PairLog(int index, PairSet& inside, int& faults) : index_(index), inside_(inside), faults_(faults) {}
  int index() const { return index_; }

  void OnDisable() override {
    // Only pairs this body hears are dropped. Those with it in second place belong to the other
    // bodies' logs, which must still hear an exit.
    std::erase_if(inside_, [this](const std::pair<int, int>& p) { return p.first == index_; });
  }

  void OnTriggerEnter2D(Collider2D& other) override {
    // insert reports false when the pair is already there, which makes a second enter a fault.
    // Stay and exit use count and erase in the same way, where 0 means the pair was not inside.
    faults_ += inside_.insert({index_, IndexOf(other)}).second ? 0 : 1;
  }
  void OnTriggerStay2D(Collider2D& other) override { faults_ += inside_.count({index_, IndexOf(other)}) ? 0 : 1; }
  void OnTriggerExit2D(Collider2D& other) override { faults_ += inside_.erase({index_, IndexOf(other)}) ? 0 : 1; }

 private:
  // Relies on each object with a collider also carrying a PairLog, which Build adds.
  static int IndexOf(Collider2D& c) { return c.gameObject()->GetComponent<PairLog>()->index(); }
  int index_;
  PairSet& inside_;
  int& faults_;
};

struct Body {
  GameObject* object;
  Collider2D* collider;
};

class PhysicsCrossCheck : public testing::TestWithParam<float> {
 protected:
  static constexpr int kLayers = 4;

  PhysicsCrossCheck() : rng_(20240611) {
    // Half of the ten possible layer pairings are on. A with itself or B with C stays off, so
    // overlapping bodies that must not report each other occur as well.
    PhysicsLayers layers({"A", "B", "C", "D"});
    layers.SetCollision(0, 1, true);
    layers.SetCollision(0, 2, true);
    layers.SetCollision(1, 1, true);
    layers.SetCollision(2, 3, true);
    layers.SetCollision(3, 3, true);
    world().SetLayers(layers);
    world().SetCellSize(GetParam());
    Build();
  }

  PhysicsWorld& world() { return scene_.physics(); }
  // Braces fix the order of the two draws, x before y, whatever the compiler.
  Vec2 RandomPoint(float half) { return {rng_.Range(-half, half), rng_.Range(-half, half)}; }

  void Build() {
    for (int p = 0; p < 6; ++p) {
      GameObject* parent = MakeObject(scene_, "parent", RandomPoint(25), 0, rng_.Range(0.0f, 360.0f));
      const float s = rng_.Range(0.5f, 2.0f);
      parent->transform().SetLocalScale({s, s, 1});  // uniform: world shapes stay exact
      parents_.push_back(parent);
    }
    for (int i = 0; i < 300; ++i) {
      GameObject* o = scene_.CreateObject("body" + std::to_string(i));
      // The index must stay below 6, so this relies on the integer Range leaving out its upper
      // bound; the layer draws rely on the same with kLayers. The parent is set before the local
      // pose, so position and rotation below are relative to it.
      if (rng_.Chance(0.2f)) o->transform().SetParent(&parents_[rng_.Range(0, 6)]->transform(), false);
      // Bodies 0 and 1 start far out, at (500, -400) and (500, -410) when they have no parent, so
      // the world also has to cope with distant outliers. Of the others, two in three crowd into
      // the inner 10 units and the rest spread over 30.
      o->transform().SetLocalPosition(i < 2 ? Vec2(500, -400 - 10.0f * i) : RandomPoint(i % 3 ? 10 : 30));
      o->transform().SetLocalRotationZ(rng_.Range(0.0f, 360.0f));
      // Scales that differ by axis are given only to bodies without a parent. A child under a
      // turned parent could otherwise be sheared into something that is neither a circle nor a
      // box.
      if (!o->transform().parent()) o->transform().SetLocalScale({rng_.Range(0.5f, 2.0f), rng_.Range(0.5f, 2.0f), 1});
      o->SetLayer(rng_.Range(0, kLayers));
      const bool trigger = rng_.Chance(0.5f);
      Collider2D* c = rng_.Chance(0.6f)
                          ? static_cast<Collider2D*>(o->AddComponent<CircleCollider2D>(rng_.Range(0.1f, 1.5f)))
                          : o->AddComponent<BoxCollider2D>(Vec2{rng_.Range(0.2f, 3.0f), rng_.Range(0.2f, 3.0f)});
      c->SetIsTrigger(trigger);
      if (rng_.Chance(0.2f)) c->SetOffset(RandomPoint(1));
      o->AddComponent<PairLog>(i, inside_, faults_);
      bodies_.push_back({o, c});
    }
  }

  // One step's worth of random change, made before the tick. With 300 bodies, about 90 are nudged,
  // 6 jump elsewhere, 12 have their collider switched, 6 their object and 3 change layer.
  void Stir() {
    for (Body& b : bodies_) {
      Transform& t = b.object->transform();
      if (rng_.Chance(0.3f)) t.SetLocalPosition(t.localPosition() + Vec3(RandomPoint(0.6f)));
      if (rng_.Chance(0.02f)) t.SetLocalPosition(RandomPoint(15));
      if (rng_.Chance(0.1f)) t.SetLocalRotationZ(rng_.Range(0.0f, 360.0f));
      // Switching only the collider leaves the PairLog active, so its pairs must go through exit
      // hooks. Switching the object, below, clears them through OnDisable.
      if (rng_.Chance(0.04f)) b.collider->SetEnabled(!b.collider->enabled());
      if (rng_.Chance(0.02f)) b.object->SetActive(!b.object->activeSelf());
      if (rng_.Chance(0.01f)) b.object->SetLayer(rng_.Range(0, kLayers));
    }
    // Turning a parent moves its children although none of their own local values change, so the
    // world has to notice movement that comes from above.
    if (rng_.Chance(0.3f)) parents_[rng_.Range(0, 6)]->transform().SetLocalRotationZ(rng_.Range(0.0f, 360.0f));
  }

  // Changes that reach the world at once, without a sync: joins, leaves and own shape edits.
  void ChangeWithoutSync() {
    for (Body& b : bodies_) {
      if (rng_.Chance(0.03f)) b.collider->SetEnabled(!b.collider->enabled());
      if (rng_.Chance(0.03f)) {
        // Just one of the two casts succeeds for a given body, so it is resized once.
        if (auto* circle = dynamic_cast<CircleCollider2D*>(b.collider)) circle->SetRadius(rng_.Range(0.1f, 2.0f));
        if (auto* box = dynamic_cast<BoxCollider2D*>(b.collider)) box->SetSize({rng_.Range(0.2f, 3.0f), 1});
      }
    }
  }

  // Gives text such as "12TL1 with 40L3 off": body 12 is a trigger on layer 1, body 40 is a solid
  // on layer 3 and not live.
  std::string Describe(std::pair<int, int> p) const {
    auto one = [&](int i) {
      const Body& b = bodies_[static_cast<size_t>(i)];
      return std::to_string(i) + (b.collider->isTrigger() ? "T" : "") + "L" + std::to_string(b.object->layer()) +
             (Live(b) ? "" : " off");
    };
    return one(p.first) + " with " + one(p.second);
  }

  bool Live(const Body& b) const { return b.collider->isActiveAndEnabled(); }

  PairSet BrutePairs() {
    PairSet pairs;
    const PhysicsLayers& layers = world().layers();
    for (size_t i = 0; i < bodies_.size(); ++i) {
      // Each pair of bodies is tested once, then entered in both directions, because both sides
      // have a log that should hear of it. Two solids are passed over, as only pairs with a
      // trigger count here.
      for (size_t j = i + 1; j < bodies_.size(); ++j) {
        const Body& a = bodies_[i];
        const Body& b = bodies_[j];
        if (!Live(a) || !Live(b) || !(a.collider->isTrigger() || b.collider->isTrigger())) continue;
        if (!layers.Collide(a.object->layer(), b.object->layer())) continue;
        if (!Overlap(a.collider->WorldShape(), b.collider->WorldShape())) continue;
        pairs.insert({static_cast<int>(i), static_cast<int>(j)});
        pairs.insert({static_cast<int>(j), static_cast<int>(i)});
      }
    }
    return pairs;
  }

  // Queries answer in grid-walk order; brute force in body order. Compared as body indices.
  std::vector<int> Indices(const std::vector<Collider2D*>& colliders) const {
    std::vector<int> out;
    for (Collider2D* c : colliders) out.push_back(c->gameObject()->GetComponent<PairLog>()->index());
    // Sorting keeps duplicates, so a collider returned twice, for instance from two grid cells,
    // makes the comparison fail.
    std::sort(out.begin(), out.end());
    return out;
  }

  std::vector<int> BruteOverlaps(const Shape2D& query, LayerMask mask) const {
    std::vector<int> out;
    for (size_t i = 0; i < bodies_.size(); ++i) {
      const Body& b = bodies_[i];
      // Queries filter by the mask alone; the layer collision matrix plays no part. Indices come
      // out ascending, so no sort is needed.
      if (Live(b) && (PhysicsLayers::Bit(b.object->layer()) & mask) && Overlap(query, b.collider->WorldShape()))
        out.push_back(static_cast<int>(i));
    }
    return out;
  }

  using RayHits = std::vector<std::pair<float, int>>;  // (distance, body), ascending

  RayHits BruteRay(Vec2 origin, Vec2 dir, float distance, LayerMask mask) const {
    RayHits hits;
    for (size_t i = 0; i < bodies_.size(); ++i) {
      const Body& b = bodies_[i];
      RayHit hit;
      if (Live(b) && (PhysicsLayers::Bit(b.object->layer()) & mask) &&
          RayCast(b.collider->WorldShape(), origin, dir, distance, hit))
        hits.push_back({hit.distance, static_cast<int>(i)});
    }
    // Equal distances are ordered by body index, the same tie-break as the sort of got in
    // CheckQueries.
    std::sort(hits.begin(), hits.end());
    return hits;
  }

  void CheckQueries(int step) {
    const LayerMask masks[] = {kAllLayers, PhysicsLayers::Bit(0), PhysicsLayers::Bit(1) | PhysicsLayers::Bit(2),
                               PhysicsLayers::Bit(3)};
    std::vector<Collider2D*> found;
    std::vector<RaycastHit2D> hits;
    for (int q = 0; q < 40; ++q) {
      const LayerMask mask = masks[rng_.Range(0, 4)];
      // Every fourth query may land far out, where the scene is sparse; the others aim at the
      // crowd.
      const Vec2 at = RandomPoint(q % 4 ? 12 : 40);
      const Shape2D circle = Shape2D::Circle(at, rng_.Range(0.0f, 5.0f));
      world().OverlapCircleAll(circle.center, circle.radius, mask, found);
      EXPECT_EQ(Indices(found), BruteOverlaps(circle, mask)) << "circle, step " << step << " query " << q;
      // The single-result query must return the very collider that comes first in the full answer,
      // so both have to walk the grid in the same order.
      EXPECT_EQ(world().OverlapCircle(circle.center, circle.radius, mask), found.empty() ? nullptr : found[0]);

      const Vec2 size{rng_.Range(0.0f, 8.0f), rng_.Range(0.0f, 8.0f)};
      const float degrees = rng_.Range(0.0f, 360.0f);
      world().OverlapBoxAll(at, size, degrees, mask, found);
      EXPECT_EQ(Indices(found), BruteOverlaps(Shape2D::Box(at, size, degrees), mask))
          << "box, step " << step << " query " << q;

      const Vec2 dir = Rotate({1, 0}, rng_.Range(0.0f, 360.0f));
      // Every fifth ray is a million units long, far past all bodies, so the walk has to cope with
      // a ray that leaves the populated area.
      const float distance = q % 5 ? rng_.Range(0.0f, 30.0f) : 1e6f;
      world().RaycastAll(at, dir, distance, mask, hits);  // turns dir into a unit vector again
      RayHits got;
      for (const RaycastHit2D& h : hits) {
        if (!got.empty()) {
          // Checked before got is sorted, since sorting would hide a wrong order. Equal distances
          // are allowed.
          EXPECT_LE(got.back().first, h.distance) << "nearest first";
        }
        got.push_back({h.distance, h.collider->gameObject()->GetComponent<PairLog>()->index()});
      }
      std::sort(got.begin(), got.end());
      // Distances are compared exactly, so brute force must use the same normalised direction as
      // the world; passing dir itself could differ in the last bits.
      EXPECT_EQ(got, BruteRay(at, dir.Normalized(), distance, mask)) << "ray, step " << step << " query " << q;
    }
  }

  PairSet inside_;  // before the scene: the logs clear their entries as the scene goes
  int faults_ = 0;
  Scene scene_;
  Random rng_;
  std::vector<GameObject*> parents_;
  std::vector<Body> bodies_;
};

TEST_P(PhysicsCrossCheck, GridAgreesWithBruteForceStepAfterStep) {
  size_t pairsSeen = 0;
  for (int step = 0; step < 40; ++step) {
    Stir();
    scene_.Tick(kStep);
    // Taken straight after the tick, while inside_ and the transforms describe the same moment.
    // inside_ builds up over the steps, so one missed hook would spoil later comparisons, and the
    // assertion stops at the first difference.
    const PairSet expected = BrutePairs();
    std::vector<std::pair<int, int>> missing, extra;
    std::set_difference(expected.begin(), expected.end(), inside_.begin(), inside_.end(), std::back_inserter(missing));
    std::set_difference(inside_.begin(), inside_.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    ASSERT_TRUE(missing.empty() && extra.empty())
        << "step " << step << ": " << missing.size() << " pairs not heard of, " << extra.size() << " heard of wrongly"
        << (missing.empty() ? "" : ", first missing " + Describe(missing[0]))
        << (extra.empty() ? "" : ", first extra " + Describe(extra[0]));
    pairsSeen += expected.size();
    CheckQueries(step);
    ChangeWithoutSync();
    // No tick lies between the changes and these queries, so the world must answer from its
    // updated state.
    CheckQueries(step);
  }
  EXPECT_EQ(faults_, 0) << "hooks out of sequence";
  // Touching pairs count in both directions and again in each step, so 400 over 40 steps is an
  // average of five touching pairs per step.
  EXPECT_GT(pairsSeen, 400u) << "the scene should be crowded enough to test something";
}

// At 0.4 a box 6 units across covers some 15 cells in a row, while at 9 many bodies share one
// cell. The answers must not depend on the size.
INSTANTIATE_TEST_SUITE_P(CellSizes, PhysicsCrossCheck, testing::Values(0.4f, 2.0f, 9.0f));

}  // namespace
