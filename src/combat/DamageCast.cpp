/*
 * Finds the colliders under a shape and passes a hit to what they belong to. The public casts only
 * choose shape, layer and filter; CastOnEnemies does the work for the player's side and
 * StrikeTargets for the enemies' side. Each cast holds its results in a ScratchHits, which borrows
 * a list from a shared stack for as long as the cast runs. That stack is global and has no lock,
 * so casts have to stay on one thread.
 */
#include "combat/DamageCast.h"

#include <deque>

#include "combat/DamageContract.h"
#include "combat/SpawnHelpers.h"
#include "core/common/Constant.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Shape2D.h"
#include "engine/scene/Scene.h"
#include "presentation/SoundManager.h"

namespace gorvo::Helper {
namespace {

using engine::Collider2D;
using engine::Shape2D;

// Collider lists by nesting depth: a hit may set off another cast (a death explosion) while the
// outer one still walks its list. A deque, so a deeper list never moves a shallower one; each
// keeps its capacity, so casts allocate only while the lists first grow.
std::deque<std::vector<Collider2D*>> scratchLists;
// The number of casts now running, and so the index of the next free list. An outer cast uses list
// 0 and raises this to 1, a blast inside it uses list 1, and both give their lists back in reverse
// order.
size_t scratchDepth = 0;

// The colliders in `mask` overlapping `shape`, in the world's result order, for one cast.
class ScratchHits {
 public:
  ScratchHits(engine::Scene& scene, const Shape2D& shape, engine::LayerMask mask) {
    if (scratchDepth == scratchLists.size()) scratchLists.emplace_back();
    hits_ = &scratchLists[scratchDepth++];
    scene.physics().OverlapShapeAll(shape, mask, *hits_);
  }
  ~ScratchHits() {
    hits_->clear();  // no stale pointers left between casts
    --scratchDepth;
  }
  // A copy would lower the depth twice for one borrowed list.
  ScratchHits(const ScratchHits&) = delete;
  ScratchHits& operator=(const ScratchHits&) = delete;

  const std::vector<Collider2D*>& hits() const { return *hits_; }

 private:
  std::vector<Collider2D*>* hits_;
};

engine::LayerMask MaskOf(engine::Scene& scene, std::string_view layer) {
  return scene.physics().layers().GetMask({layer});
}

// The query is complete before the first hit lands, so whatever the hits set off does not change
// which colliders this cast visits. The sound comes before the loop and does not depend on the
// count.
int CastOnEnemies(engine::Scene& scene, const Shape2D& shape, const DamageCastArgs& args, bool groundOnly,
                  std::vector<EnemyTarget*>* damaged) {
  const ScratchHits query(scene, shape, MaskOf(scene, Constant::LAYER_ENEMY));
  if (args.sfx)
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(args.sfx, false);
  int count = 0;
  for (Collider2D* collider : query.hits()) {
    EnemyTarget* enemy = GetEnemy(collider->gameObject());
    // A flying enemy skipped by a ground cast is left out of the count and of damaged as well.
    if (enemy && !(groundOnly && enemy->flyingEnemy)) {
      ++count;
      // Listed before the damage is dealt, so an enemy killed by this very hit is still reported
      // to the caller.
      if (damaged) damaged->push_back(enemy);
      enemy->TakeDamage(args.damage, args.force, args.target, args.shocked, args.crit);
      if (args.fxHit && *args.fxHit)
        SpawnEffect<PoolingObject>(*args.fxHit, enemy->transform().position(), nullptr, args.fxScale);
    }
    // Outside the enemy branch, so ground casts break chests too. A chest must have its collider
    // on the enemy layer to be found, and it does not add to the count.
    if (auto* chest = collider->GetComponent<BreakableTarget>()) chest->Hit();
  }
  return count;
}

// A target with several colliders in the shape is struck once for each, every time at that
// collider's own nearest point.
void StrikeTargets(engine::Scene& scene, const Shape2D& shape, std::string_view layer, float damage) {
  const ScratchHits query(scene, shape, MaskOf(scene, layer));
  for (Collider2D* collider : query.hits()) {
    if (auto* target = collider->GetComponent<StrikeTarget>())
      target->TakeStrike(damage, collider->ClosestPoint(shape.center));
  }
}

}  // namespace

int CastDamage(engine::Scene& scene, engine::Vec2 pos, float radius, const DamageCastArgs& args,
               std::vector<EnemyTarget*>* damaged) {
  return CastOnEnemies(scene, Shape2D::Circle(pos, radius), args, false, damaged);
}

int CastDamage(engine::Scene& scene, engine::Vec2 pos, engine::Vec2 size, float angle, const DamageCastArgs& args,
               std::vector<EnemyTarget*>* damaged) {
  return CastOnEnemies(scene, Shape2D::Box(pos, size, angle), args, false, damaged);
}

int CastGroundDamage(engine::Scene& scene, engine::Vec2 pos, engine::Vec2 size, float angle, const DamageCastArgs& args,
                     std::vector<EnemyTarget*>* damaged) {
  return CastOnEnemies(scene, Shape2D::Box(pos, size, angle), args, true, damaged);
}

void CastEnemyCircleDamage(engine::Scene& scene, engine::Vec2 pos, float radius, float damage) {
  StrikeTargets(scene, Shape2D::Circle(pos, radius), Constant::LAYER_Player, damage);
}

// Here damage comes before angle, while the player's box casts take the angle right after the
// size; both are floats, so the compiler does not catch a swap.
void CastEnemyRectangleDamage(engine::Scene& scene, engine::Vec2 pos, engine::Vec2 size, float damage, float angle) {
  StrikeTargets(scene, Shape2D::Box(pos, size, angle), Constant::LAYER_Player, damage);
}

void CastBuildingDamage(engine::Scene& scene, engine::Vec2 pos, float radius, float damage) {
  StrikeTargets(scene, Shape2D::Circle(pos, radius), Constant::LAYER_Building, damage);
}

// Takes a ready mask instead of a layer name, so one call can cover several layers. Colliders
// without a ClearableBullet are passed over.
void CastEnemyBullet(engine::Scene& scene, engine::Vec2 pos, float radius, engine::LayerMask layerCast) {
  const ScratchHits query(scene, Shape2D::Circle(pos, radius), layerCast);
  for (Collider2D* collider : query.hits())
    if (auto* bullet = collider->GetComponent<ClearableBullet>()) bullet->ImpactObstacle();
}

}  // namespace gorvo::Helper
