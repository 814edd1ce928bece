#pragma once

#include <array>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "player/weapons/WeaponBullet.h"
#include "player/weapons/WeaponClasses.h"

namespace gorvo {

class AnimationEffect;
class LightningTrail;

// A plasma orb that zaps everything near it as it flies: every `interval` seconds each enemy
// within the weapon's EffectHit (configured units) is hit through the weapon, and a lightning
// line is drawn from the orb to every collider found there. The lines stay anchored to the
// orb until they end. Contact hits work as for any projectile.
class PlasmaBullet : public WeaponBullet {
 public:
  static constexpr std::array kValues{
      WeaponValueRule{"lightningPrf", EWeaponValueKind::Effect},
      WeaponValueRule{"interval", EWeaponValueKind::Number, false, 0.02, 10.0},
  };
  static WeaponBullet* Add(engine::GameObject& root, const WeaponBulletDef& def);

  engine::Prefab lightningPrf;                        // a LightningTrail template
  float interval = 0.1f;                              // seconds between zaps
  std::vector<engine::Ref<LightningTrail>> lstLight;  // the lines still showing

  void ShotBullet() override;
  void Despawn() override;
  // One zap.
  void CastEnemy();

 protected:
  void Awake() override;
  // After this frame's moves, so the lines start where the orb is drawn.
  void LateUpdate() override;
  void OnDisable() override;

 private:
  void Forget(const AnimationEffect* line);
  // Stops listening to every line still showing; they fade out where they are.
  void LetGoOfLines();

  std::vector<engine::Collider2D*> hits_;  // the zap's query, kept for the next one
};

}  // namespace gorvo
