#pragma once

#include "player/weapons/RangeWeapon.h"

namespace gorvo {

// A fan of BulletNumb arrows about the aim, 15 degrees apart up to 120 in all. The bow neither
// recoils nor ends its attack: its arm stays aimed until the next attack turns it again.
class BowWeapon : public RangeWeapon {
 public:
  void Shot() override;
  virtual void ShotArrow(bool isCrit, float angle);

  // The directions of a fan of `n` arrows about `aim`, in degrees.
  static float FanAngle(float aim, int n, int i);
};

}  // namespace gorvo
