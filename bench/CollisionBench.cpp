// BM_CollisionStep: one physics step of a battle-sized scene, done three ways on the same
// seeded scene:
//   ours   the engine's PhysicsWorld: colliders on scene objects, events to their components
//   box2d  Box2D 2.4 used the way a game would: bodies moved with SetTransform, sensors for
//          the triggers, begin/end contact events (stays from the contact list), QueryAABB with
//          b2TestOverlap for circle queries, RayCast (plus a point test for rays that start
//          inside a collider, which Box2D does not report and our queries do)
//   brute  every pair and every collider for every query (loads 1 and 4 only)
// Load 1: 2,000 moving enemy circles, 2,000 small fast bullet triggers and 500 resting pickup
// triggers on a 40 x 80 map, 200 circle queries of radius 3 and 50 rays of length 15 a step.
// Load k has k times everything on a map of k times the area.
//
// Before timing, the variants step side by side and must agree on the trigger pairs, the
// enter/stay/exit counts and every query answer (Box2D up to floating-point ties: circles that
// touch to within kTie either way). After timing, the variant's last step is checked against a
// fresh reference. Any disagreement fails the run with SkipWithError.
//
// Sections: scene | ours | box2d | brute | agreement | benchmark
#include <benchmark/benchmark.h>
#include <box2d/box2d.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <iterator>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "AllocationCounter.h"
#include "engine/base/Random.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/PhysicsLayersLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {

// ================================================================ scene

constexpr float kDt = 0.02f;
constexpr int kEnemies = 2000;
constexpr int kBullets = 2000;
constexpr int kPickups = 500;
constexpr int kCircleQueries = 200;
constexpr int kRays = 50;
constexpr float kQueryRadius = 3.0f;
constexpr float kRayLength = 15.0f;

struct Body {
  Vec2 position;
  Vec2 velocity;  // zero for pickups
  float radius;
  int layer;
  bool trigger;
};

struct Ray {
  Vec2 origin;
  Vec2 direction;  // unit
};

// The layer table the game ships; the bench uses its matrix as is.
const Result<PhysicsLayers>& GameLayers() {
  static const Result<PhysicsLayers> layers = LoadPhysicsLayers(GORVO_SOURCE_DIR "/assets");
  return layers;
}

class BenchScene {
 public:
  explicit BenchScene(int load) : layers(GameLayers().value()), rng_(7) {
    const float side = std::sqrt(static_cast<float>(load));
    map = {40 * side, 80 * side};
    const int enemy = layers.NameToLayer("Enemy");
    const int bullet = layers.NameToLayer("PlayerBullet");
    const int pickup = layers.NameToLayer("Default");
    circleMask = layers.GetMask({"Enemy", "FlyingEnemy"});
    rayMask = layers.GetMask({"Enemy"});
    auto add = [&](int count, float rMin, float rMax, float vMin, float vMax, int layer, bool trigger) {
      for (int i = 0; i < count * load; ++i) {
        const float r = rng_.Range(rMin, rMax);
        const Vec2 p{rng_.Range(r, map.x - r), rng_.Range(r, map.y - r)};
        bodies.push_back({p, Rotate({rng_.Range(vMin, vMax), 0}, rng_.Range(0.0f, 360.0f)), r, layer, trigger});
      }
    };
    add(kEnemies, 0.3f, 0.8f, 0.5f, 2.0f, enemy, false);
    add(kBullets, 0.08f, 0.15f, 10.0f, 20.0f, bullet, true);
    add(kPickups, 0.3f, 0.45f, 0.0f, 0.0f, pickup, true);
    circles.resize(static_cast<size_t>(kCircleQueries * load));
    rays.resize(static_cast<size_t>(kRays * load));
    DrawQueries();
  }

  // Moves every body one step (bouncing off the map's edges) and draws the step's queries.
  void Advance() {
    for (Body& b : bodies) {
      b.position += b.velocity * kDt;
      Bounce(b.position.x, b.velocity.x, b.radius, map.x);
      Bounce(b.position.y, b.velocity.y, b.radius, map.y);
    }
    DrawQueries();
  }

  PhysicsLayers layers;
  Vec2 map;
  std::vector<Body> bodies;  // enemies, then bullets, then pickups; index = id = join order
  LayerMask circleMask = 0;
  LayerMask rayMask = 0;
  std::vector<Vec2> circles;  // centres of this step's circle queries
  std::vector<Ray> rays;

 private:
  static void Bounce(float& p, float& v, float r, float size) {
    if (p < r) {
      p = 2 * r - p;
      v = std::fabs(v);
    } else if (p > size - r) {
      p = 2 * (size - r) - p;
      v = -std::fabs(v);
    }
  }

  void DrawQueries() {
    for (Vec2& c : circles) c = {rng_.Range(0.0f, map.x), rng_.Range(0.0f, map.y)};
    for (Ray& r : rays)
      r = {{rng_.Range(0.0f, map.x), rng_.Range(0.0f, map.y)}, Rotate({1, 0}, rng_.Range(0.0f, 360.0f))};
  }

  Random rng_;
};

// What one step produced. The counts always; the rest only when recording, in body ids.
struct StepOutput {
  std::int64_t enters = 0, stays = 0, exits = 0;    // summed over steps
  std::vector<std::uint64_t> touching;              // PairKey of the trigger pairs overlapping now, sorted
  std::vector<std::vector<std::uint32_t>> circles;  // per query, ascending ids
  std::vector<std::vector<std::pair<float, std::uint32_t>>> rays;  // per ray, (distance, id) ascending
};

class Backend {
 public:
  virtual ~Backend() = default;
  // Moves the colliders to the scene's positions, then one physics step and the queries.
  virtual void Step(const BenchScene& scene, bool record) = 0;

  StepOutput out;
  std::uint64_t checksum = 0;  // result sizes, so that no query can be optimised away

 protected:
  void BeginRecord(const BenchScene& scene) {
    out.touching.clear();
    out.circles.assign(scene.circles.size(), {});
    out.rays.assign(scene.rays.size(), {});
  }
  // Each variant orders equal answers its own way; compared in one order.
  void EndRecord() {
    std::sort(out.touching.begin(), out.touching.end());
    for (auto& c : out.circles) std::sort(c.begin(), c.end());
    for (auto& r : out.rays) std::sort(r.begin(), r.end());
  }
};

// ================================================================ ours

class OursBackend;

// On every object, standing for a game's trigger handlers: counts what it hears.
class EventCounter final : public Component {
 public:
  EventCounter(OursBackend& owner, std::uint32_t id) : owner_(owner), id_(id) {}
  std::uint32_t id() const { return id_; }

  void OnTriggerEnter2D(Collider2D& other) override;
  void OnTriggerStay2D(Collider2D& other) override;
  void OnTriggerExit2D(Collider2D& other) override;

 private:
  OursBackend& owner_;
  std::uint32_t id_;
};

std::uint32_t IdOf(const Collider2D& c) { return c.gameObject()->GetComponent<EventCounter>()->id(); }

class OursBackend final : public Backend {
 public:
  explicit OursBackend(const BenchScene& scene) {
    world().SetLayers(scene.layers);
    for (size_t i = 0; i < scene.bodies.size(); ++i) {
      const Body& b = scene.bodies[i];
      GameObject* o = scene_.CreateObject("body");
      o->SetLayer(b.layer);
      o->transform().SetPosition(b.position);
      o->AddComponent<CircleCollider2D>(b.radius, Vec2{}, b.trigger);
      o->AddComponent<EventCounter>(*this, static_cast<std::uint32_t>(i));
      transforms_.push_back(&o->transform());
    }
  }

  void Step(const BenchScene& scene, bool record) override {
    recording_ = record;
    if (record) BeginRecord(scene);
    std::fill(std::begin(heard_), std::end(heard_), 0);
    for (size_t i = 0; i < scene.bodies.size(); ++i)
      if (scene.bodies[i].velocity != Vec2{}) transforms_[i]->SetPosition(scene.bodies[i].position);
    world().FixedStep(kDt);
    // Each pair's events reach both of its objects.
    out.enters += heard_[0] / 2;
    out.stays += heard_[1] / 2;
    out.exits += heard_[2] / 2;

    for (size_t q = 0; q < scene.circles.size(); ++q) {
      checksum += world().OverlapCircleAll(scene.circles[q], kQueryRadius, scene.circleMask, found_);
      if (record)
        for (const Collider2D* c : found_) out.circles[q].push_back(IdOf(*c));
    }
    for (size_t r = 0; r < scene.rays.size(); ++r) {
      checksum += world().RaycastAll(scene.rays[r].origin, scene.rays[r].direction, kRayLength, scene.rayMask, hits_);
      if (record)
        for (const RaycastHit2D& h : hits_) out.rays[r].push_back({h.distance, IdOf(*h.collider)});
    }
    if (record) EndRecord();
  }

  void Heard(int phase, std::uint32_t self, const Collider2D& other) {
    ++heard_[phase];
    if (recording_ && phase < 2 && self < IdOf(other)) out.touching.push_back(PairKey(self, IdOf(other)));
  }

 private:
  PhysicsWorld& world() { return scene_.physics(); }

  Scene scene_;
  std::vector<Transform*> transforms_;
  std::vector<Collider2D*> found_;
  std::vector<RaycastHit2D> hits_;
  std::int64_t heard_[3] = {};
  bool recording_ = false;
};

void EventCounter::OnTriggerEnter2D(Collider2D& other) { owner_.Heard(0, id_, other); }
void EventCounter::OnTriggerStay2D(Collider2D& other) { owner_.Heard(1, id_, other); }
void EventCounter::OnTriggerExit2D(Collider2D& other) { owner_.Heard(2, id_, other); }

// ================================================================ box2d

class Box2DBackend final : public Backend, private b2ContactListener {
 public:
  explicit Box2DBackend(const BenchScene& scene) : world_(b2Vec2(0, 0)) {
    world_.SetAllowSleeping(false);  // bodies moved by SetTransform must keep their contacts updated
    world_.SetContactListener(this);
    for (size_t i = 0; i < scene.bodies.size(); ++i) {
      const Body& b = scene.bodies[i];
      b2BodyDef def;
      // Contacts need a dynamic body on one side: the triggers are dynamic, the enemies kinematic.
      def.type = b.trigger ? b2_dynamicBody : b2_kinematicBody;
      def.position = {b.position.x, b.position.y};
      def.userData.pointer = i;
      b2Body* body = world_.CreateBody(&def);
      b2CircleShape circle;
      circle.m_radius = b.radius;
      b2FixtureDef fixture;
      fixture.shape = &circle;
      fixture.density = 1;
      fixture.isSensor = b.trigger;
      fixture.filter.categoryBits = static_cast<std::uint16_t>(PhysicsLayers::Bit(b.layer));
      fixture.filter.maskBits = static_cast<std::uint16_t>(scene.layers.CollisionMask(b.layer));
      body->CreateFixture(&fixture);
      bodies_.push_back(body);
    }
  }

  void Step(const BenchScene& scene, bool record) override {
    if (record) BeginRecord(scene);
    beganThisStep_ = 0;
    for (size_t i = 0; i < scene.bodies.size(); ++i)
      if (scene.bodies[i].velocity != Vec2{})
        bodies_[i]->SetTransform({scene.bodies[i].position.x, scene.bodies[i].position.y}, 0);
    world_.Step(kDt, 8, 3);
    std::int64_t touching = 0;
    for (b2Contact* c = world_.GetContactList(); c; c = c->GetNext()) {
      if (!c->IsTouching() || !IsSensorPair(c)) continue;
      ++touching;
      if (record) out.touching.push_back(PairKey(Id(c->GetFixtureA()), Id(c->GetFixtureB())));
    }
    out.stays += touching - beganThisStep_;

    for (size_t q = 0; q < scene.circles.size(); ++q) {
      circleQuery_.Run(world_, scene.circles[q], scene.circleMask);
      checksum += circleQuery_.found.size();
      if (record) out.circles[q] = circleQuery_.found;
    }
    for (size_t r = 0; r < scene.rays.size(); ++r) {
      rayQuery_.Run(world_, scene.rays[r], scene.rayMask);
      checksum += rayQuery_.hits.size();
      if (record) out.rays[r] = rayQuery_.hits;
    }
    if (record) EndRecord();
  }

 private:
  static std::uint32_t Id(b2Fixture* f) { return static_cast<std::uint32_t>(f->GetBody()->GetUserData().pointer); }
  static bool IsSensorPair(b2Contact* c) { return c->GetFixtureA()->IsSensor() || c->GetFixtureB()->IsSensor(); }
  static bool InMask(b2Fixture* f, LayerMask mask) { return (f->GetFilterData().categoryBits & mask) != 0; }

  void BeginContact(b2Contact* c) override {
    if (!IsSensorPair(c)) return;
    ++out.enters;
    ++beganThisStep_;
  }
  void EndContact(b2Contact* c) override {
    if (IsSensorPair(c)) ++out.exits;
  }

  // Every fixture in the mask whose shape overlaps the circle, in id order.
  struct CircleQuery final : b2QueryCallback {
    void Run(b2World& world, Vec2 center, LayerMask queryMask) {
      found.clear();
      mask = queryMask;
      circle.m_radius = kQueryRadius;
      at.Set({center.x, center.y}, 0);
      world.QueryAABB(this, {{center.x - kQueryRadius, center.y - kQueryRadius},
                             {center.x + kQueryRadius, center.y + kQueryRadius}});
    }
    bool ReportFixture(b2Fixture* f) override {
      if (InMask(f, mask) && b2TestOverlap(f->GetShape(), 0, &circle, 0, f->GetBody()->GetTransform(), at))
        found.push_back(Id(f));
      return true;
    }
    b2CircleShape circle;
    b2Transform at;
    LayerMask mask = 0;
    std::vector<std::uint32_t> found;
  };

  // Every fixture in the mask on the ray, nearest first; ones containing the origin at 0.
  struct RayQuery final : b2RayCastCallback, b2QueryCallback {
    void Run(b2World& world, const Ray& ray, LayerMask queryMask) {
      hits.clear();
      mask = queryMask;
      origin = {ray.origin.x, ray.origin.y};
      world.RayCast(this, origin, origin + kRayLength * b2Vec2(ray.direction.x, ray.direction.y));
      world.QueryAABB(this, {origin, origin});
      std::sort(hits.begin(), hits.end());
    }
    float ReportFixture(b2Fixture* f, const b2Vec2&, const b2Vec2&, float fraction) override {
      if (!InMask(f, mask)) return -1;  // filtered out: the ray goes on unchanged
      hits.push_back({fraction * kRayLength, Id(f)});
      return 1;  // keep going to the full length
    }
    bool ReportFixture(b2Fixture* f) override {
      if (InMask(f, mask) && f->TestPoint(origin)) hits.push_back({0.0f, Id(f)});
      return true;
    }
    b2Vec2 origin;
    LayerMask mask = 0;
    std::vector<std::pair<float, std::uint32_t>> hits;
  };

  b2World world_;
  std::vector<b2Body*> bodies_;
  CircleQuery circleQuery_;
  RayQuery rayQuery_;
  std::int64_t beganThisStep_ = 0;
};

// ================================================================ brute

class BruteBackend final : public Backend {
 public:
  explicit BruteBackend(const BenchScene& scene) {
    for (const Body& b : scene.bodies) {
      shapes_.push_back(Shape2D::Circle(b.position, b.radius));
      layerBits_.push_back(PhysicsLayers::Bit(b.layer));
      collidesWith_.push_back(scene.layers.CollisionMask(b.layer));
      triggers_.push_back(b.trigger);
    }
  }

  void Step(const BenchScene& scene, bool record) override {
    if (record) BeginRecord(scene);
    const size_t n = shapes_.size();
    for (size_t i = 0; i < n; ++i) shapes_[i].center = scene.bodies[i].position;
    current_.clear();
    for (size_t i = 0; i < n; ++i)
      for (size_t j = i + 1; j < n; ++j)
        if ((triggers_[i] || triggers_[j]) && (collidesWith_[i] & layerBits_[j]) && Overlap(shapes_[i], shapes_[j]))
          current_.push_back(PairKey(static_cast<std::uint32_t>(i), static_cast<std::uint32_t>(j)));
    // Both lists are sorted: walk them together.
    size_t a = 0, b = 0;
    while (a < previous_.size() || b < current_.size()) {
      if (b == current_.size() || (a < previous_.size() && previous_[a] < current_[b])) {
        ++out.exits, ++a;
      } else if (a == previous_.size() || current_[b] < previous_[a]) {
        ++out.enters, ++b;
      } else {
        ++out.stays, ++a, ++b;
      }
    }
    previous_.swap(current_);
    if (record) out.touching = previous_;

    for (size_t q = 0; q < scene.circles.size(); ++q) {
      const Shape2D query = Shape2D::Circle(scene.circles[q], kQueryRadius);
      for (size_t i = 0; i < n; ++i) {
        if ((layerBits_[i] & scene.circleMask) == 0 || !Overlap(query, shapes_[i])) continue;
        ++checksum;
        if (record) out.circles[q].push_back(static_cast<std::uint32_t>(i));
      }
    }
    for (size_t r = 0; r < scene.rays.size(); ++r) {
      rayHits_.clear();
      RayHit hit;
      const Vec2 direction = scene.rays[r].direction.Normalized();  // as PhysicsWorld does, to the bit
      for (size_t i = 0; i < n; ++i)
        if ((layerBits_[i] & scene.rayMask) != 0 &&
            RayCast(shapes_[i], scene.rays[r].origin, direction, kRayLength, hit))
          rayHits_.push_back({hit.distance, static_cast<std::uint32_t>(i)});
      std::sort(rayHits_.begin(), rayHits_.end());
      checksum += rayHits_.size();
      if (record) out.rays[r] = rayHits_;
    }
    if (record) EndRecord();
  }

 private:
  std::vector<Shape2D> shapes_;
  std::vector<LayerMask> layerBits_;
  std::vector<LayerMask> collidesWith_;
  std::vector<bool> triggers_;
  std::vector<std::uint64_t> previous_, current_;
  std::vector<std::pair<float, std::uint32_t>> rayHits_;
};

// ================================================================ agreement

// Two circles whose gap is within this many world units may overlap in one implementation and
// not in another: float arithmetic of a different shape rounds the other way.
constexpr double kTie = 1e-4;
// Ray distances from different formulas; grazing hits are looser still and count as ties.
constexpr double kRayDistanceTolerance = 1e-3;

double Gap(Vec2 a, float ra, Vec2 b, float rb) {
  return std::hypot(static_cast<double>(a.x) - b.x, static_cast<double>(a.y) - b.y) - (static_cast<double>(ra) + rb);
}

// True when the ray's meeting with the circle is a near-tie: it grazes it, or starts or ends on
// its outline.
bool RayTie(const Ray& ray, const Body& body) {
  const double ox = ray.origin.x, oy = ray.origin.y, dx = ray.direction.x, dy = ray.direction.y;
  const double cx = body.position.x - ox, cy = body.position.y - oy, r = body.radius;
  const double along = cx * dx + cy * dy;
  const double perpendicular = std::fabs(cx * dy - cy * dx);
  const double toStart = std::hypot(cx, cy);
  const double toEnd = std::hypot(cx - dx * kRayLength, cy - dy * kRayLength);
  return std::fabs(perpendicular - r) < kRayDistanceTolerance || std::fabs(toStart - r) < kTie ||
         std::fabs(toEnd - r) < kTie || (along < 0 && toStart < r + kTie);
}

class Agreement {
 public:
  Agreement(const BenchScene& scene, bool exact) : scene_(scene), exact_(exact) {}

  // The empty string when `got` answers as `want` does.
  std::string Compare(const StepOutput& got, const StepOutput& want, bool counts) {
    ties_ = 0;
    std::string e = ComparePairs(got.touching, want.touching);
    for (size_t q = 0; e.empty() && q < want.circles.size(); ++q) e = CompareCircle(q, got.circles[q], want.circles[q]);
    for (size_t r = 0; e.empty() && r < want.rays.size(); ++r) e = CompareRay(r, got.rays[r], want.rays[r]);
    if (e.empty() && counts) {
      // A tie flips a pair's state at most once per step, and each flip moves a count by one.
      const std::int64_t slack = exact_ ? 0 : 2 * (ties_ + lastTies_);
      const std::int64_t diffs[3] = {got.enters - want.enters, got.stays - want.stays, got.exits - want.exits};
      for (std::int64_t d : diffs)
        if (std::llabs(d) > slack)
          e = "event counts differ: enters " + std::to_string(got.enters) + "/" + std::to_string(want.enters) +
              ", stays " + std::to_string(got.stays) + "/" + std::to_string(want.stays) + ", exits " +
              std::to_string(got.exits) + "/" + std::to_string(want.exits);
    }
    lastTies_ = ties_;
    totalTies += ties_;
    return e;
  }

  std::int64_t totalTies = 0;

 private:
  const Body& BodyAt(std::uint32_t id) const { return scene_.bodies[id]; }

  // Ids in one sorted list and not the other must all be ties.
  template <typename T, typename IsTie>
  std::string CompareSorted(const std::vector<T>& got, const std::vector<T>& want, IsTie isTie, const char* what) {
    if (exact_) return got == want ? "" : std::string(what) + " differ";
    std::vector<T> only;
    std::set_symmetric_difference(got.begin(), got.end(), want.begin(), want.end(), std::back_inserter(only));
    for (const T& x : only) {
      if (!isTie(x)) return std::string(what) + " differ beyond a tie";
      ++ties_;
    }
    return "";
  }

  std::string ComparePairs(const std::vector<std::uint64_t>& got, const std::vector<std::uint64_t>& want) {
    return CompareSorted(
        got, want,
        [&](std::uint64_t key) {
          const Body& a = BodyAt(PairLow(key));
          const Body& b = BodyAt(PairHigh(key));
          return std::fabs(Gap(a.position, a.radius, b.position, b.radius)) < kTie;
        },
        "trigger pairs");
  }

  std::string CompareCircle(size_t q, const std::vector<std::uint32_t>& got, const std::vector<std::uint32_t>& want) {
    return CompareSorted(
        got, want,
        [&](std::uint32_t id) {
          return std::fabs(Gap(scene_.circles[q], kQueryRadius, BodyAt(id).position, BodyAt(id).radius)) < kTie;
        },
        ("circle query " + std::to_string(q)).c_str());
  }

  std::string CompareRay(size_t r, const std::vector<std::pair<float, std::uint32_t>>& got,
                         const std::vector<std::pair<float, std::uint32_t>>& want) {
    const std::string what = "ray " + std::to_string(r);
    if (exact_) return got == want ? "" : what + " differs";
    for (size_t i = 1; i < got.size(); ++i)
      if (got[i].first < got[i - 1].first) return what + " is not nearest first";
    std::map<std::uint32_t, float> a, b;
    for (const auto& [d, id] : got) a[id] = d;
    for (const auto& [d, id] : want) b[id] = d;
    for (const auto& [id, d] : a) {
      const auto it = b.find(id);
      const bool tie = RayTie(scene_.rays[r], BodyAt(id));
      if (it == b.end() || std::fabs(it->second - d) > kRayDistanceTolerance) {
        if (!tie) return what + " differs at body " + std::to_string(id);
        ++ties_;
      }
    }
    for (const auto& [id, d] : b) {
      if (a.count(id)) continue;
      if (!RayTie(scene_.rays[r], BodyAt(id))) return what + " misses body " + std::to_string(id);
      ++ties_;
    }
    return "";
  }

  const BenchScene& scene_;
  bool exact_;
  std::int64_t ties_ = 0;
  std::int64_t lastTies_ = 0;
};

// ================================================================ benchmark

enum class Variant { Ours, Box2D, Brute };

const char* NameOf(Variant v) { return v == Variant::Ours ? "ours" : v == Variant::Box2D ? "box2d" : "brute"; }

std::unique_ptr<Backend> MakeBackend(Variant v, const BenchScene& scene) {
  switch (v) {
    case Variant::Ours:
      return std::make_unique<OursBackend>(scene);
    case Variant::Box2D:
      return std::make_unique<Box2DBackend>(scene);
    case Variant::Brute:
      return std::make_unique<BruteBackend>(scene);
  }
  return nullptr;
}

bool BruteRuns(int load) { return load <= 4; }

// Steps every variant side by side from the same scene; empty when they agree. Once per load.
const std::string& Disagreement(int load) {
  static std::map<int, std::string> verdicts;
  if (auto it = verdicts.find(load); it != verdicts.end()) return it->second;
  BenchScene scene(load);
  // The reference goes last: brute force where it runs, else ours. Box2D is held to it up to
  // ties; ours and brute share the geometry code and must agree exactly.
  const std::vector<Variant> variants = BruteRuns(load)
                                            ? std::vector<Variant>{Variant::Ours, Variant::Box2D, Variant::Brute}
                                            : std::vector<Variant>{Variant::Box2D, Variant::Ours};
  std::vector<std::unique_ptr<Backend>> backends;
  for (Variant v : variants) backends.push_back(MakeBackend(v, scene));
  Backend& reference = *backends.back();
  std::vector<Agreement> agreements;
  for (Variant v : variants) agreements.emplace_back(scene, v != Variant::Box2D);
  std::string verdict;
  const int steps = load == 1 ? 30 : load <= 4 ? 8 : 4;
  for (int step = 0; step < steps && verdict.empty(); ++step) {
    scene.Advance();
    for (auto& b : backends) b->Step(scene, true);
    for (size_t i = 0; i + 1 < backends.size() && verdict.empty(); ++i) {
      const std::string e = agreements[i].Compare(backends[i]->out, reference.out, true);
      if (!e.empty())
        verdict = std::string(NameOf(variants[i])) + " vs " + NameOf(variants.back()) + ", step " +
                  std::to_string(step) + ": " + e;
    }
  }
  return verdicts[load] = verdict;
}

using Clock = std::chrono::steady_clock;

double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

struct StepCost {
  double seconds;
  std::uint64_t allocations;  // through operator new (Box2D's own allocator is not counted)
};

// One step of `backend` on the next state of `scene`.
StepCost TimedStep(BenchScene& scene, Backend& backend) {
  const auto start = Clock::now();
  const std::uint64_t before = gorvo::bench::AllocationCount();
  scene.Advance();
  backend.Step(scene, false);
  return {Seconds(Clock::now() - start), gorvo::bench::AllocationCount() - before};
}

// The ours runs also step a Box2D peer on a scene of its own, one step every kPeerEvery,
// outside the framework's timing: the speed-up then compares steps taken under the same load
// of this (shared, noisy) machine.
constexpr int kPeerEvery = 8;

void BM_CollisionStep(benchmark::State& state, Variant variant) {
  const int load = static_cast<int>(state.range(0));
  if (!GameLayers().ok()) return state.SkipWithError(GameLayers().error().c_str());
  if (const std::string& e = Disagreement(load); !e.empty()) return state.SkipWithError(e.c_str());

  BenchScene scene(load);
  std::unique_ptr<Backend> backend = MakeBackend(variant, scene);
  std::unique_ptr<BenchScene> peerScene;
  std::unique_ptr<Backend> peer;
  if (variant == Variant::Ours) {
    peerScene = std::make_unique<BenchScene>(load);
    peer = MakeBackend(Variant::Box2D, *peerScene);
  }
  for (int i = 0; i < 30; ++i) {  // warm up: every buffer reaches its steady size
    TimedStep(scene, *backend);
    if (peer) TimedStep(*peerScene, *peer);
  }
  backend->out = {};
  std::uint64_t allocations = 0;
  std::int64_t steps = 0, peerSteps = 0;
  double seconds = 0, peerSeconds = 0;
  for (auto _ : state) {
    const StepCost cost = TimedStep(scene, *backend);
    seconds += cost.seconds;
    allocations += cost.allocations;
    if (peer && ++steps % kPeerEvery == 0) {
      state.PauseTiming();
      peerSeconds += TimedStep(*peerScene, *peer).seconds;
      ++peerSteps;
      state.ResumeTiming();
    }
    if (!peer) ++steps;
  }
  benchmark::DoNotOptimize(backend->checksum);

  // The last state once more, against a fresh reference (pairs and queries; counts need history).
  const StepOutput totals = backend->out;
  scene.Advance();
  backend->Step(scene, true);
  const Variant refVariant = BruteRuns(load) && variant != Variant::Brute ? Variant::Brute
                             : variant == Variant::Ours                   ? Variant::Box2D
                                                                          : Variant::Ours;
  std::unique_ptr<Backend> reference = MakeBackend(refVariant, scene);
  reference->Step(scene, true);
  Agreement agreement(scene, variant != Variant::Box2D && refVariant != Variant::Box2D);
  if (const std::string e = agreement.Compare(backend->out, reference->out, false); !e.empty())
    return state.SkipWithError((std::string("after timing, against ") + NameOf(refVariant) + ": " + e).c_str());

  const double colliders = static_cast<double>(scene.bodies.size());
  state.counters["colliders"] = colliders;
  state.counters["ns_per_collider"] = seconds / static_cast<double>(steps) / colliders * 1e9;
  state.counters["trigger_pairs"] = static_cast<double>(totals.enters + totals.stays) / static_cast<double>(steps);
  state.counters["allocs_per_step"] = static_cast<double>(allocations) / static_cast<double>(steps);
  if (peerSteps > 0)
    state.counters["x_faster_than_box2d"] =
        (peerSeconds / static_cast<double>(peerSteps)) / (seconds / static_cast<double>(steps));
}

BENCHMARK_CAPTURE(BM_CollisionStep, box2d, Variant::Box2D)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CollisionStep, brute, Variant::Brute)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CollisionStep, ours, Variant::Ours)->Arg(1)->Arg(4)->Arg(16)->Unit(benchmark::kMicrosecond);

}  // namespace
