#pragma once

#include "player/weapons/WeaponBullet.h"

namespace gorvo {

// The fairy wand's star: a plain projectile under a name of its own, so the wand's rows say
// what they shoot.
class MagicWandBullet : public WeaponBullet {};

}  // namespace gorvo
