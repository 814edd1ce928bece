#pragma once

#include <string_view>

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Prefab.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo::engine {
class FrameAnimator;
}

namespace gorvo {

// A fixed damage zone on the field: while active it strikes its box every interval, playing
// its strike animation and hurting every enemy inside. It does not aim, crit or take hits.
class Trap : public engine::Component {
 public:
  static constexpr std::string_view kShowClip = "Show";  // the strike; it ends on the idle frame

  engine::Vec2 damageBox{1.0f, 1.0f};  // world size of the struck box, centred on the trap
  engine::Ref<engine::FrameAnimator> anim;
  engine::Prefab fxHit;  // on every enemy struck; may be empty
  float trapDamge = 0.0f;
  float trapIntervel = 1.0f;

  // Shown, striking for `damage` every `interval` seconds from one interval on.
  void ActiveTrap(float damage, float interval);
  // Hidden; the strikes stop.
  void DeactiveTrap();
  // One strike, enemies in the box or not.
  void DealDamge();

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  engine::TimerGroup disposables;
};

}  // namespace gorvo
