/*
 * Ties the class names a data row may use to the code that builds them. Each table entry pairs a
 * name with a factory and the rules for the values it takes; weapon entries also give the template
 * base and whether the row must describe a projectile. These two are independent: TimerBomb is
 * melee yet needs a projectile, its bomb, while LazerGun is ranged and needs none. The functions
 * at the end give access to the tables, which are constant and private to this code.
 */
#include "player/weapons/WeaponClasses.h"

#include <array>

#include "engine/scene/GameObject.h"
#include "player/weapons/Acupuncture.h"
#include "player/weapons/BoomerangBullet.h"
#include "player/weapons/BouncingBullet.h"
#include "player/weapons/BowWeapon.h"
#include "player/weapons/CatiClub.h"
#include "player/weapons/CatiSpike.h"
#include "player/weapons/DarkSoulBowBullet.h"
#include "player/weapons/ExploseBullet.h"
#include "player/weapons/FairyWand.h"
#include "player/weapons/FlameThrower.h"
#include "player/weapons/GunWeapon.h"
#include "player/weapons/LazerGun.h"
#include "player/weapons/MagicWandBullet.h"
#include "player/weapons/MeleWeapon.h"
#include "player/weapons/Mjolnir.h"
#include "player/weapons/MolotovBullet.h"
#include "player/weapons/PhotonGun.h"
#include "player/weapons/PlasmaBullet.h"
#include "player/weapons/RangeWeapon.h"
#include "player/weapons/ScaleBullet.h"
#include "player/weapons/ShortGun.h"
#include "player/weapons/Taser_Gun.h"
#include "player/weapons/ThunderStaff.h"
#include "player/weapons/ThunderSuriken.h"
#include "player/weapons/TimerBomb.h"
#include "player/weapons/TimerBombBullet.h"
#include "player/weapons/Torch.h"
#include "player/weapons/WeaponBullet.h"
#include "util/FindByName.h"

namespace gorvo {
namespace {

using B = EWeaponBase;

// Which class each rank uses is the table's choice; a class appears here once.
const std::array kWeaponClasses{
    WeaponClassInfo{"MeleWeapon", B::Melee, false, &AddWeapon<MeleWeapon>, {}},
    WeaponClassInfo{"RangeWeapon", B::Ranged, true, &AddWeapon<RangeWeapon>, {}},
    WeaponClassInfo{"GunWeapon", B::Ranged, true, &AddWeapon<GunWeapon>, {}},
    WeaponClassInfo{"BowWeapon", B::Ranged, true, &AddWeapon<BowWeapon>, {}},
    WeaponClassInfo{"Acupuncture", B::Melee, false, &AddWeapon<Acupuncture>, {}},
    WeaponClassInfo{"Torch", B::Melee, false, &AddWeapon<Torch>, {}},
    WeaponClassInfo{"Mjolnir", B::Melee, false, &Mjolnir::Add, Mjolnir::kValues},
    WeaponClassInfo{"FairyWand", B::Ranged, true, &AddWeapon<FairyWand>, {}},
    WeaponClassInfo{"ThunderStaff", B::Ranged, false, &ThunderStaff::Add, ThunderStaff::kValues},
    WeaponClassInfo{"ThunderSuriken", B::Ranged, true, &ThunderSuriken::Add, ThunderSuriken::kValues},
    WeaponClassInfo{"FlameThrower", B::Ranged, true, &AddWeapon<FlameThrower>, {}},
    WeaponClassInfo{"ShortGun", B::Ranged, true, &AddWeapon<ShortGun>, {}},
    WeaponClassInfo{"LazerGun", B::Ranged, false, &LazerGun::Add, LazerGun::kValues},
    WeaponClassInfo{"PhotonGun", B::Ranged, false, &PhotonGun::Add, PhotonGun::kValues},
    WeaponClassInfo{"Taser_Gun", B::Ranged, true, &Taser_Gun::Add, Taser_Gun::kValues},
    WeaponClassInfo{"CatiClub", B::Melee, true, &CatiClub::Add, {}},
    WeaponClassInfo{"TimerBomb", B::Melee, true, &TimerBomb::Add, {}},
};

// The array's size is deduced, so a new line needs no count changed. AddBullet ignores the
// definition, so a class with rules needs an Add of its own to read its values. TimerBombBullet,
// for instance, lists ExploseBullet's rules plus seven more, and its Add reads both sets.
const std::array kBulletClasses{
    BulletClassInfo{"WeaponBullet", &AddBullet<WeaponBullet>, {}},
    BulletClassInfo{"BoomerangBullet", &AddBullet<BoomerangBullet>, {}},
    BulletClassInfo{"BouncingBullet", &AddBullet<BouncingBullet>, {}},
    BulletClassInfo{"CatiSpike", &AddBullet<CatiSpike>, {}},
    BulletClassInfo{"DarkSoulBowBullet", &AddBullet<DarkSoulBowBullet>, {}},
    BulletClassInfo{"ExploseBullet", &ExploseBullet::Add, ExploseBullet::kValues},
    BulletClassInfo{"MagicWandBullet", &AddBullet<MagicWandBullet>, {}},
    BulletClassInfo{"MolotovBullet", &MolotovBullet::Add, MolotovBullet::kValues},
    BulletClassInfo{"PlasmaBullet", &PlasmaBullet::Add, PlasmaBullet::kValues},
    BulletClassInfo{"ScaleBullet", &ScaleBullet::Add, ScaleBullet::kValues},
    BulletClassInfo{"TimerBombBullet", &TimerBombBullet::Add, TimerBombBullet::kValues},
};

}  // namespace

// The span only views the table, which lasts as long as the program, so a caller may keep it.
std::span<const WeaponClassInfo> WeaponClasses() { return kWeaponClasses; }
std::span<const BulletClassInfo> BulletClasses() { return kBulletClasses; }
// Weapon and projectile names are looked up apart: "TimerBomb" is found here, "TimerBombBullet"
// only through FindBulletClass. The result can be null, so test it before calling its add.
const WeaponClassInfo* FindWeaponClass(std::string_view name) { return FindByName(kWeaponClasses, name); }
const BulletClassInfo* FindBulletClass(std::string_view name) { return FindByName(kBulletClasses, name); }

}  // namespace gorvo
