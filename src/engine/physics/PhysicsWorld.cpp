#include "engine/physics/PhysicsWorld.h"

#include <bit>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/physics/Collider2D.h"

namespace gorvo::engine {

namespace {

// x - x is 0 for every finite x and NaN for infinities and NaN; cheaper than four isfinite.
bool Finite(Vec2 center, Vec2 half) {
  return (center.x - center.x) + (center.y - center.y) + (half.x - half.x) + (half.y - half.y) == 0.0f;
}

// Insertion sort: stable, allocates nothing, and linear on the nearly sorted input it gets here
// (ray hits walked along the ray, pair keys already grouped by low slot).
template <typename T, typename Less>
void InsertionSort(std::vector<T>& items, Less less) {
  for (size_t i = 1; i < items.size(); ++i) {
    const T item = items[i];
    size_t j = i;
    for (; j > 0 && less(item, items[j - 1]); --j) items[j] = items[j - 1];
    items[j] = item;
  }
}

// Sorts pair keys: a counting pass on the low slot, then insertion sort, which only has the
// few pairs of each low slot left to order.
void SortPairKeys(std::vector<std::uint64_t>& keys, std::vector<std::uint64_t>& scratch,
                  std::vector<std::uint32_t>& counts, size_t slots) {
  counts.assign(slots + 1, 0);
  for (std::uint64_t k : keys) ++counts[PairLow(k) + 1];
  for (size_t s = 0; s < slots; ++s) counts[s + 1] += counts[s];
  scratch.resize(keys.size());
  for (std::uint64_t k : keys) scratch[counts[PairLow(k)]++] = k;
  InsertionSort(scratch, [](std::uint64_t a, std::uint64_t b) { return a < b; });
  keys.swap(scratch);
}

}  // namespace

// ---- membership

void PhysicsWorld::Add(Collider2D& collider) {
  std::uint32_t id;
  if (!freeSlots_.Take(id)) {
    id = static_cast<std::uint32_t>(proxies_.size());
    proxies_.emplace_back();
    shapes_.emplace_back();
    bounds_.emplace_back();
    objects_.push_back(nullptr);
    state_.push_back(0);
  }
  collider.world_ = this;
  collider.proxy_ = id;
  proxies_[id] = {&collider, collider.gameObject(), collider.shape(), 0, 0, collider.isTrigger()};
  objects_[id] = collider.gameObject();
  state_[id] = kLive | kLoose;
  Capture(id);
  loose_.push_back(id);
  ++colliderCount_;
}

void PhysicsWorld::Leave(Collider2D& collider, bool exits) {
  const std::uint32_t id = collider.proxy_;
  // Unlinked first: a callback below may enable the collider again, into a fresh slot.
  collider.world_ = nullptr;
  state_[id] &= static_cast<std::uint8_t>(~kLive);
  --colliderCount_;
  if (exits)
    triggers_.EndPairsOf(id);
  else
    triggers_.DropPairsOf(id);
  // The old grid may still list the slot; it is reused only once the grid has been rebuilt.
  proxies_[id].collider = nullptr;
  released_.push_back(id);
}

void PhysicsWorld::BeginTeardown() {
  tearingDown_ = true;
  triggers_.Clear();
}

void PhysicsWorld::Refresh(Collider2D& collider) {
  const std::uint32_t id = collider.proxy_;
  proxies_[id].trigger = collider.isTrigger();
  proxies_[id].local = collider.shape();
  Capture(id);
  if ((state_[id] & kLoose) == 0) {
    state_[id] |= kLoose;
    loose_.push_back(id);
  }
}

void PhysicsWorld::SetLayers(PhysicsLayers layers) {
  layers_ = std::move(layers);
  for (int l = 0; l < PhysicsLayers::kMaxLayers; ++l) {
    bitOf_[static_cast<size_t>(l)] = l < layers_.count() ? PhysicsLayers::Bit(l) : 0;
    collidesOf_[static_cast<size_t>(l)] = layers_.CollisionMask(l);
  }
}

void PhysicsWorld::Capture(std::uint32_t id) {
  ColliderProxy& p = proxies_[id];
  shapes_[id] = p.local.ToWorld(p.object->transform());
  bounds_[id] = shapes_[id].Bounds();
  ReadLayer(p);
}

void PhysicsWorld::ReadLayer(ColliderProxy& p) const {
  const auto layer = static_cast<unsigned>(p.object->layer());  // a negative one wraps past the table
  const bool known = layer < static_cast<unsigned>(PhysicsLayers::kMaxLayers);
  const LayerMask bit = known ? bitOf_[layer] : 0;
  const LayerMask collides = known ? collidesOf_[layer] : 0;
  // Written only on a change: most steps would dirty every proxy's cache line for nothing.
  if (p.layerBit != bit || p.collidesWith != collides) {
    p.layerBit = bit;
    p.collidesWith = collides;
  }
}

void PhysicsWorld::SyncTransforms() {
  freeSlots_.GiveAll(released_);
  released_.clear();
  loose_.clear();
  grid_.BeginBuild(cellSize_);
  const auto slots = static_cast<std::uint32_t>(proxies_.size());
  for (std::uint32_t id = 0; id < slots; ++id) {
    state_[id] &= static_cast<std::uint8_t>(~kLoose);
    if ((state_[id] & kLive) == 0) continue;
    // Reads the object only: what the collider holds is copied in proxies_. A circle's shape
    // lives in its grid entry alone; shapes_ and bounds_ are kept for boxes and loose slots.
    ColliderProxy& p = proxies_[id];
    const Shape2D shape = p.local.ToWorld(p.object->transform());
    ReadLayer(p);
    const Vec2 half = shape.HalfExtents();
    const bool circle = shape.kind == Shape2D::Kind::Circle;
    if (!circle) {
      shapes_[id] = shape;
      bounds_[id] = shape.Bounds();
    }
    if (p.layerBit != 0 && Finite(shape.center, half))
      grid_.Add({shape.center, half, p.collider, id, p.collidesWith,
                 static_cast<std::uint8_t>(std::countr_zero(p.layerBit)), p.trigger, circle});
  }
  grid_.EndBuild();
}

// ---- trigger pairs

void PhysicsWorld::FixedStep(float /*fixedDeltaTime*/) {
  if (triggers_.busy()) {
    Log::Error("PhysicsWorld: FixedStep called from a trigger callback; ignored");
    return;
  }
  SyncTransforms();
  FindTriggerPairs();
  triggers_.Step(overlapping_, proxies_);
}

void PhysicsWorld::FindTriggerPairs() {
  // Only triggers look for partners; a pair of two triggers is found from its lower slot.
  // Every live collider is in the grid here (nothing has changed since the build). Triggers
  // go in cell order, so that the partners' cells stay in the cache from one to the next.
  overlapping_.clear();
  grid_.ForEachEntry([&](const SpatialGrid::Entry& entry) {
    if (!entry.trigger || entry.collidesWith == 0) return;
    const std::uint32_t self = entry.id;
    const Aabb box = entry.Box();
    const Shape2D shape = entry.circle ? entry.Circle() : shapes_[self];
    grid_.ForEachOverlapping(box, entry.collidesWith, [&](const SpatialGrid::Entry& other) {
      if (other.trigger && other.id <= self) return;
      if (!(other.circle ? Overlap(shape, other.Circle()) : Overlap(shape, shapes_[other.id]))) return;
      if (objects_[self] != objects_[other.id]) overlapping_.push_back(PairKey(self, other.id));
    });
  });
  SortPairKeys(overlapping_, sortScratch_, sortCounts_, proxies_.size());
}

// ---- queries

void PhysicsWorld::Gather(const Shape2D& shape, LayerMask mask, std::vector<Collider2D*>& hits) {
  hits.clear();
  const Aabb area = shape.Bounds();
  grid_.ForEachOverlapping(area, mask, [&](const SpatialGrid::Entry& e) {
    if (state_[e.id] != kLive) return;
    if (e.circle ? Overlap(shape, e.Circle()) : Overlap(shape, shapes_[e.id])) hits.push_back(e.collider);
  });
  for (std::uint32_t id : loose_) {
    const ColliderProxy& p = proxies_[id];
    if ((state_[id] & kLive) && (p.layerBit & mask) && area.Overlaps(bounds_[id]) && Overlap(shape, shapes_[id]))
      hits.push_back(p.collider);
  }
}

Collider2D* PhysicsWorld::OverlapCircle(Vec2 center, float radius, LayerMask mask) {
  Gather(Shape2D::Circle(center, radius), mask, hits_);
  return hits_.empty() ? nullptr : hits_.front();
}

int PhysicsWorld::OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& out) {
  return OverlapShapeAll(Shape2D::Circle(center, radius), mask, out);
}

int PhysicsWorld::OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask mask, std::vector<Collider2D*>& out) {
  return OverlapShapeAll(Shape2D::Box(center, size, degrees), mask, out);
}

int PhysicsWorld::OverlapShapeAll(const Shape2D& shape, LayerMask mask, std::vector<Collider2D*>& out) {
  Gather(shape, mask, out);
  return static_cast<int>(out.size());
}

int PhysicsWorld::RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask,
                             std::vector<RaycastHit2D>& out) {
  out.clear();
  const Vec2 dir = direction.Normalized();
  if (dir == Vec2{} || !(distance >= 0.0f)) return 0;
  RayHit hit;
  grid_.ForEachAlongRay(origin, dir, distance, mask, [&](const SpatialGrid::Entry& e) {
    if (state_[e.id] != kLive) return;
    if (e.circle) {
      // Most circles along the walk are off the line or behind it: refuse those with two dot
      // products, keeping a margin so that only the exact test below decides near misses.
      const Vec2 m = e.center - origin;
      const float reach = e.half.x * 1.001f + 1e-4f;
      const float along = Vec2::Dot(m, dir);
      if (std::fabs(Vec2::Cross(dir, m)) > reach || along < -reach || along > distance + reach) return;
    }
    if (RayCast(e.circle ? e.Circle() : shapes_[e.id], origin, dir, distance, hit))
      out.push_back({e.collider, hit.point, hit.normal, hit.distance});
  });
  for (std::uint32_t id : loose_) {
    const ColliderProxy& p = proxies_[id];
    if ((state_[id] & kLive) && (p.layerBit & mask) && RayCast(shapes_[id], origin, dir, distance, hit))
      out.push_back({p.collider, hit.point, hit.normal, hit.distance});
  }
  InsertionSort(out, [](const RaycastHit2D& a, const RaycastHit2D& b) { return a.distance < b.distance; });
  return static_cast<int>(out.size());
}

}  // namespace gorvo::engine
