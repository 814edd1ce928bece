#pragma once

namespace gorvo {

class Player;
class WeaponHolder;

// The six hands about the hero: under the player's armRoot (made when missing), one arm per
// hand at a fixed angle, its hand kArmRadius out showing the "hand" sprite, and the weapon
// holder on the player listing them in dealing order (opposite pairs fill first, so the hero
// stays balanced as the weapons come).
struct WeaponRig {
  static constexpr float kArmRadius = 0.75f;  // world units from the ring's centre
  static constexpr float kRingHeight = 0.7f;  // the ring's centre above the player's feet
  static constexpr float kHandSize = 0.3f;    // world units
  static constexpr float kAngles[] = {0.0f, 180.0f, 60.0f, 240.0f, 120.0f, 300.0f};  // by hand

  static WeaponHolder* Build(Player& player);
};

}  // namespace gorvo
