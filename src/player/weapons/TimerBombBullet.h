#pragma once

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "engine/scene/Object.h"
#include "engine/time/TimerScheduler.h"
#include "engine/tween/Ease.h"
#include "player/weapons/ExploseBullet.h"

namespace gorvo::engine {
class SpriteRenderer;
}

namespace gorvo {

class TimerBomb;

// A bomb stuck to one enemy: it does not fly and a touch does not set it off. It follows its
// target every frame and ticks, faster and faster, through its frames; timeExplose seconds
// after it was planted it goes off with the explosive projectile's blast (range from the timer
// bomb's EffectHit, hits through the timer bomb). If the target dies first it goes off at once
// where the target fell.
class TimerBombBullet : public ExploseBullet {
 public:
  static constexpr int kMaxFrames = 4;  // animSprite0 ... animSprite3
  static constexpr std::array<WeaponValueRule, 4> kOwnValues{{
      {"timeExplose", EWeaponValueKind::Number, false, 0.1, 60.0},
      {"minAnimTime", EWeaponValueKind::Number, false, 0.02, 10.0},
      // The delay between ticks falls from a third of the fuse to minAnimTime along this
      // easing (the delay is 1 - ease of the fuse's progress).
      {"animCurve", EWeaponValueKind::Ease},
      {"animSprite0", EWeaponValueKind::Sprite, true},
  }};
  static constexpr std::array<WeaponValueRule, kMaxFrames - 1> kMoreFrames{{
      {"animSprite1", EWeaponValueKind::Sprite},
      {"animSprite2", EWeaponValueKind::Sprite},
      {"animSprite3", EWeaponValueKind::Sprite},
  }};
  static constexpr auto kValues = [] {
    std::array<WeaponValueRule, ExploseBullet::kValues.size() + kOwnValues.size() + kMoreFrames.size()> all{};
    auto at = std::copy(ExploseBullet::kValues.begin(), ExploseBullet::kValues.end(), all.begin());
    at = std::copy(kOwnValues.begin(), kOwnValues.end(), at);
    std::copy(kMoreFrames.begin(), kMoreFrames.end(), at);
    return all;
  }();
  static WeaponBullet* Add(engine::GameObject& root, const WeaponBulletDef& def);

  engine::Ref<TimerBomb> bombWeapon;  // the weapon that planted it
  engine::Ref<Enemy> targetE;
  float timeExplose = 3.0f;  // seconds from planting to the blast
  engine::Ref<engine::SpriteRenderer> icon;
  std::vector<std::string> animSprite;  // the ticking frames, the last the reddest
  float minAnimTime = 0.1f;             // the shortest delay between ticks
  engine::Ease animCurve = engine::Ease::InQuad;
  float timeAlive = 0.0f;  // fuse time burnt, as of the last tick
  engine::TimerId timer;   // the next tick
  int sprId = 0;           // frame shown

  using ExploseBullet::InitBullet;
  // Live, knowing its weapon; it waits for SetBom.
  void InitBullet(TimerBomb* weapon, bool crit);
  // Sticks to `e` and starts the fuse.
  void SetBom(Enemy* e);
  void ShotBullet() override {}
  void Hit(Enemy* /*e*/) override {}
  void Despawn() override;
  // The delay from the tick at `alive` seconds of fuse to the next one.
  float TickDelay(float alive) const;

 protected:
  void OnSpawn() override;
  void LateUpdate() override;
  void OnDisable() override;
  void Explose() override;
  const Weapon* Source() const override;
  void ReportHit(Enemy* e) override;

 private:
  void ScheduleTick();
  void Tick();
  void ShowFrame(int index);
  void ReleaseTarget();

  double plantedAt_ = 0.0;  // scaled clock time of SetBom: the ticks keep to it, not drift
  float nextAlive_ = 0.0f;  // timeAlive at the pending tick
};

}  // namespace gorvo
