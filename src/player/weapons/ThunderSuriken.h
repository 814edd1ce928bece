#pragma once

#include <array>
#include <vector>

#include "engine/scene/Prefab.h"
#include "engine/time/TimerScheduler.h"
#include "player/weapons/RangeWeapon.h"
#include "player/weapons/WeaponClasses.h"

namespace gorvo {

// A thrown star whose every hit calls thunder on the enemy delayStrike seconds later: a second,
// never critical, hit of the weapon's damage, if the enemy has not died meanwhile.
class ThunderSuriken : public RangeWeapon {
 public:
  static constexpr std::array kValues{
      WeaponValueRule{"delayStrike", EWeaponValueKind::Number, false, 0.0, 10.0},
      WeaponValueRule{"fxStrike", EWeaponValueKind::Effect},
      WeaponValueRule{"scaleFx", EWeaponValueKind::Number, false, 0.01, 100.0},
      WeaponValueRule{"sfxStrike", EWeaponValueKind::Sound},
  };
  static Weapon* Add(engine::GameObject& root, const WeaponDataConfig& config);

  float delayStrike = 0.5f;  // seconds
  engine::Prefab fxStrike;   // an effect at the enemy, or none
  float scaleFx = 1.0f;
  const engine::AudioClip* sfxStrike = nullptr;

  void OnHit(Enemy* e) override;

 protected:
  void OnDisable() override;

 private:
  // A strike on its way. Pooled enemies come back to life as others, so a pending strike
  // watches its enemy's death instead of trusting that it is alive when the time comes.
  struct PendingStrike {
    engine::Ref<Enemy> enemy;  // null once struck, dead or dropped
    engine::TimerId timer;
  };

  void Strike(size_t slot);
  // `dead` will not be struck: its pending strikes are cancelled.
  void Forget(Enemy* dead);
  bool Pending(const Enemy* e) const;

  std::vector<PendingStrike> pending_;
};

}  // namespace gorvo
