#include "player/weapons/FairyWand.h"

#include <cmath>

#include "engine/scene/Scene.h"

namespace gorvo {

void FairyWand::Shot() {
  RangeWeapon::Shot();
  engine::Random& random = scene().random();
  for (int i = 1; i < BulletNumb(); ++i) {
    // A uniform angle: the direction of a uniform point of the unit disc.
    const float a = random.Range(0.0f, 360.0f) * engine::kDegToRad;
    ShotBullet(crit, engine::Vec2{std::cos(a), std::sin(a)});
  }
}

}  // namespace gorvo
