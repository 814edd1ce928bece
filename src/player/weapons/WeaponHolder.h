#pragma once

#include <vector>

#include "core/common/StaticInstance.h"
#include "engine/scene/Object.h"
#include "player/PlayerWeapons.h"

namespace gorvo {

class WeaponArm;
struct DataWeapon;

// On the player: the six arms, and the weapons built from the run's weapon upgrades. The
// upgrades are dealt to the hands in turn, so a hand with n of them carries rank n.
class WeaponHolder : public StaticInstance<WeaponHolder, PlayerWeapons> {
 public:
  std::vector<engine::Ref<WeaponArm>> lstArm;  // MAX_HAND_ACTIVE, in dealing order
  int lastUpgrade = 0;                         // the count dealt at the last build

  // The rank each hand carries with `upgrades` weapon upgrades over `ranks` table rows
  // (capped at hands x ranks); 0 leaves the hand empty.
  static int RankOfHand(int hand, int upgrades, int ranks);

  // Rebuilds every weapon from the run's count (Gun_Upgrade bought + Weapon pickups) and
  // flashes the hands that gained a rank since the last build, six at most.
  void InitWeapon() override;
  void ClearWeapon() override;
  void UpdateWeapon(int slot);

 private:
  // Spawns fxReceiveGun at each of the n hands after lastUpgrade, in dealing order.
  void FlashHands(int n);
};

}  // namespace gorvo
