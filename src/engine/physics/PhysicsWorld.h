#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/SlotFreeList.h"
#include "engine/physics/ColliderProxy.h"
#include "engine/physics/PhysicsLayers.h"
#include "engine/physics/Shape2D.h"
#include "engine/physics/SpatialGrid.h"
#include "engine/physics/TriggerTracker.h"
#include "engine/scene/Scene.h"

namespace gorvo::engine {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vec2 point;
  Vec2 normal;  // unit, out of the collider; -direction for a ray that starts inside
  float distance = 0.0f;
};

// The query-only collision world of one scene: the colliders that are active and enabled, the
// layer table, overlap and ray queries, and the trigger events of each physics step. There is
// no dynamics: everything moves by code or tweens.
//
// Queries see each collider as the world last read it: at the last physics step, at
// SyncTransforms, or when the collider joined or changed its own shape. They write into the
// caller's vector (cleared first), so a reused vector allocates nothing. Results come in the
// order of the grid walk: layer by layer (lowest first), cell by cell, within a cell by slot,
// then the colliders changed since the last sync; rays sort that by distance, keeping the walk
// order between equal distances. The order depends only on the sequence of joins, leaves,
// moves and syncs, never on addresses, so seeded runs repeat exactly. The pointers stay valid
// until a collider is destroyed (at the end of the frame, unless DestroyImmediate).
class PhysicsWorld final : public IFixedStepSystem {
 public:
  // Cell edge in world units, a little more than the common collider's diameter. Colliders
  // wider than two cells are tested by every query (keep them few, or raise the cell size).
  static constexpr float kDefaultCellSize = 2.0f;

  PhysicsWorld() { SetLayers(PhysicsLayers()); }
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  const PhysicsLayers& layers() const { return layers_; }
  // Takes effect for trigger pairs and layer bits at the next sync.
  void SetLayers(PhysicsLayers layers);

  float cellSize() const { return cellSize_; }
  void SetCellSize(float size) { cellSize_ = size > 0.0f ? size : kDefaultCellSize; }

  // The first collider in result order that overlaps the circle, or null.
  Collider2D* OverlapCircle(Vec2 center, float radius, LayerMask mask = kAllLayers);
  int OverlapCircleAll(Vec2 center, float radius, LayerMask mask, std::vector<Collider2D*>& out);
  // A box of `size` centred on `center`, turned `degrees` counter-clockwise.
  int OverlapBoxAll(Vec2 center, Vec2 size, float degrees, LayerMask mask, std::vector<Collider2D*>& out);
  int OverlapShapeAll(const Shape2D& shape, LayerMask mask, std::vector<Collider2D*>& out);
  // Every collider the ray meets within `distance`, nearest first. A zero direction meets none.
  int RaycastAll(Vec2 origin, Vec2 direction, float distance, LayerMask mask, std::vector<RaycastHit2D>& out);

  // Reads every collider's transform and layer again and rebuilds the grid.
  void SyncTransforms();
  // Once per physics step, after the components' FixedUpdate: sync, then trigger events.
  void FixedStep(float fixedDeltaTime) override;

  // From here on colliders leave without trigger callbacks: the scene is being destroyed and
  // the objects around are going.
  void BeginTeardown();

  size_t colliderCount() const { return colliderCount_; }
  size_t triggerPairCount() const { return triggers_.pairCount(); }

 private:
  friend class Collider2D;

  void Add(Collider2D& collider);
  // From its OnDisable: its pairs end with their exits (none once the scene is going).
  void Remove(Collider2D& collider) { Leave(collider, !tearingDown_); }
  void Refresh(Collider2D& collider);
  // From its destructor when OnDisable never ran: its pairs end without a word.
  void Forget(Collider2D& collider) { Leave(collider, false); }
  void Leave(Collider2D& collider, bool exits);
  void ColliderDestroyed(const Collider2D& collider) { triggers_.ColliderDestroyed(collider); }

  // Reads the collider's shape and its object's layer again.
  void Capture(std::uint32_t id);
  void ReadLayer(ColliderProxy& proxy) const;
  // The live colliders in `mask` that overlap the shape, in result order, into `hits`.
  void Gather(const Shape2D& shape, LayerMask mask, std::vector<Collider2D*>& hits);
  void FindTriggerPairs();

  // state_ bits. A grid walk tests only slots that are exactly kLive: a slot also kLoose has
  // changed since the build and is tested from loose_, with its new shape.
  static constexpr std::uint8_t kLive = 1;   // in the world
  static constexpr std::uint8_t kLoose = 2;  // joined or changed since the grid was built

  PhysicsLayers layers_;
  // From layers_, by layer index: its bit (0 past the table) and the layers it collides with.
  std::array<LayerMask, PhysicsLayers::kMaxLayers> bitOf_{};
  std::array<LayerMask, PhysicsLayers::kMaxLayers> collidesOf_{};
  float cellSize_ = kDefaultCellSize;
  // By slot:
  std::vector<ColliderProxy> proxies_;
  std::vector<Shape2D> shapes_;             // as last read; for circles, only while loose
  std::vector<Aabb> bounds_;                // of shapes_, likewise
  std::vector<const GameObject*> objects_;  // the colliders' objects, apart for the pair walk
  std::vector<std::uint8_t> state_;         // kLive, kLoose
  SlotFreeList freeSlots_;
  std::vector<std::uint32_t> released_;  // left since the grid was built; free after the rebuild
  std::vector<std::uint32_t> loose_;     // joined or changed since the grid was built
  SpatialGrid grid_;
  TriggerTracker triggers_;
  std::vector<std::uint64_t> overlapping_;  // this step's trigger pairs, sorted
  std::vector<std::uint64_t> sortScratch_;
  std::vector<std::uint32_t> sortCounts_;
  std::vector<Collider2D*> hits_;  // OverlapCircle's
  size_t colliderCount_ = 0;
  bool tearingDown_ = false;
};

}  // namespace gorvo::engine
