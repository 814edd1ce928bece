/*
 * Equips a list of special weapon rows and checks that each one builds the class it should, with
 * the effects or parts its values name in place. A case pairs a row's ID with a predicate; the
 * single parameterised test looks the row up, equips it and leaves the verdict to that predicate.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "defences/LazerArm.h"
#include "player/weapons/Acupuncture.h"
#include "player/weapons/FairyWand.h"
#include "player/weapons/FlameThrower.h"
#include "player/weapons/LazerGun.h"
#include "player/weapons/Mjolnir.h"
#include "player/weapons/PhotonGun.h"
#include "player/weapons/ShortGun.h"
#include "player/weapons/WeaponClassScene.h"
#include "player/weapons/Taser_Gun.h"
#include "player/weapons/ThunderStaff.h"
#include "player/weapons/ThunderSuriken.h"
#include "player/weapons/Torch.h"

namespace gorvo::testing {
namespace {

struct ClassCase {
  std::string name;  // the row's ID
  // True when the weapon is of the row's class and carries what its values name.
  std::function<bool(Weapon*)> built;
};

// Also true for a class derived from T, and false for a null pointer.
template <typename T>
bool Is(Weapon* w) {
  return dynamic_cast<T*>(w) != nullptr;
}

class SpecialWeaponRows : public SpecialWeaponScene, public ::testing::WithParamInterface<ClassCase> {};

TEST_P(SpecialWeaponRows, BuildTheirClassWithTheValuesTheyName) {
  HoldFire();
  // Asked for as the base type, so that the class is judged by the case's predicate.
  Weapon* weapon = Equip<Weapon>(Row(GetParam().name));
  ASSERT_NE(weapon, nullptr);
  EXPECT_TRUE(GetParam().built(weapon));
}

// Where a case checks more than the class, && stops at a failed Is, so the static_cast after it
// runs only on an object of the right type.
INSTANTIATE_TEST_SUITE_P(
    Authored, SpecialWeaponRows,
    ::testing::Values(
        ClassCase{"needle", Is<Acupuncture>}, ClassCase{"torch", Is<Torch>},
        ClassCase{"mjolnir", [](Weapon* w) { return Is<Mjolnir>(w) && static_cast<Mjolnir*>(w)->fxLightning; }},
        ClassCase{"fairy_wand", Is<FairyWand>},
        ClassCase{"thunder_staff",
                  [](Weapon* w) { return Is<ThunderStaff>(w) && static_cast<ThunderStaff*>(w)->lightningPrf; }},
        ClassCase{"shuriken",
                  [](Weapon* w) {
                    auto* s = dynamic_cast<ThunderSuriken*>(w);
                    return s && s->fxStrike && s->delayStrike > 0.0f;
                  }},
        ClassCase{"flamethrower", Is<FlameThrower>}, ClassCase{"shotgun", Is<ShortGun>},
        ClassCase{"laser",
                  [](Weapon* w) {
                    auto* l = dynamic_cast<LazerGun*>(w);
                    // The beam's arm has to hang under the muzzle so that it moves along with the
                    // gun, and the beam must be hidden while nothing has been fired.
                    return l && l->lazerArm && l->lazerArm->transform().parent() == &l->firePos->transform() &&
                           !l->BeamShown();
                  }},
        ClassCase{"photon", [](Weapon* w) { return Is<PhotonGun>(w) && static_cast<PhotonGun*>(w)->btPref; }},
        ClassCase{"taser", [](Weapon* w) { return Is<Taser_Gun>(w) && static_cast<Taser_Gun*>(w)->lightningPrf; }}),
    CaseName<ClassCase>);

}  // namespace
}  // namespace gorvo::testing
