#pragma once

#include "engine/scene/Object.h"
#include "player/weapons/WeaponBullet.h"

namespace gorvo {

class CatiClub;

// A spike the spiked club scatters from the first enemy of a swing: it flies straight out for
// 1.5 x the club's range at the club's bulletSpeed, hits through the club (its damage and hit
// effects), and goes back to its pool at its last allowed hit or the end of its flight. It
// never hits the enemy it burst from, which the swing has just hit.
class CatiSpike : public WeaponBullet {
 public:
  engine::Ref<CatiClub> club;
  engine::Ref<Enemy> burstFrom;

  using WeaponBullet::InitBullet;
  void InitBullet(CatiClub* weapon, bool crit, Enemy* from);
  void Hit(Enemy* e) override;

 protected:
  void ReportHit(Enemy* e) override;
};

}  // namespace gorvo
