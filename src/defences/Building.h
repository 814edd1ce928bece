#pragma once

#include "combat/DamageContract.h"
#include "core/common/EBuildingType.h"
#include "engine/base/Vector.h"
#include "engine/scene/Component.h"

namespace gorvo {

// The Capital or a barrier. Hit points and the HP bar come with the defences; the defence-line
// search needs only whether it stands, the enemies' strikes only TakeDamage.
class Building : public engine::Component, public StrikeTarget {
 public:
  EBuildingType type = EBuildingType::Barrier;
  bool isAlive = false;

  bool IsAlive() const { return isAlive; }

  // What enemies hit, at the point of this building's collider nearest to the source. Until
  // buildings keep hit points the hit is only recorded.
  virtual void TakeDamage(float value, engine::Vec2 hitPos);
  void TakeStrike(float damage, engine::Vec2 hitPos) override { TakeDamage(damage, hitPos); }
  // Falls once: no longer alive, and Constant::BUILDING_FELL is announced with its type.
  void Fall();

  int hitsTaken() const { return hitsTaken_; }
  float lastHitValue() const { return lastHitValue_; }
  engine::Vec2 lastHitPos() const { return lastHitPos_; }

 private:
  int hitsTaken_ = 0;
  float lastHitValue_ = 0.0f;
  engine::Vec2 lastHitPos_;
};

}  // namespace gorvo
