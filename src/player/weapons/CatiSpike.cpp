/*
 * Flies for a club instead of a ranged weapon, and sends each reported hit back to it.
 */
#include "player/weapons/CatiSpike.h"

#include "enemies/Enemy.h"
#include "player/weapons/CatiClub.h"

namespace gorvo {

void CatiSpike::InitBullet(CatiClub* weapon, bool /*crit*/, Enemy* from) {
  club = weapon;
  burstFrom = from;
  if (weapon) TakeFlightOf(*weapon, weapon->bulletSpeed);
  GoLive();
}

void CatiSpike::Hit(Enemy* e) {
  // Returning before the base call keeps this contact from being handled as a hit.
  if (e == burstFrom.Get()) return;
  WeaponBullet::Hit(e);
}

void CatiSpike::ReportHit(Enemy* e) {
  if (CatiClub* weapon = club.Get()) weapon->SpikeHit(e);
}

}  // namespace gorvo
