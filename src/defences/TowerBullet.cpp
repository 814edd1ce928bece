/*
 * Contact lets through only an Enemy, Hit passes it to the firing tower's OnHit, then counts it
 * towards the piercing.
 */
#include "defences/TowerBullet.h"

#include "defences/Tower.h"
#include "enemies/Enemy.h"

namespace gorvo {

void TowerBullet::InitBullet(Tower* tower) {
  if (tower) TakeFlightOf(*tower);
  GoLive();
}

void TowerBullet::TakeFlightOf(Tower& tower) {
  parentTower = &tower;
  TakeFlight(tower.bulletSpeed, tower.UnitRange(), tower.config.piercing);
}

void TowerBullet::Contact(EnemyTarget& enemy) {
  if (auto* e = dynamic_cast<Enemy*>(&enemy)) Hit(e);
}

void TowerBullet::Hit(Enemy* e) {
  // With its tower gone the bullet deals nothing, yet the hit still counts.
  if (Tower* tower = parentTower.Get()) tower->OnHit(e);
  CountHit();
}

}  // namespace gorvo
