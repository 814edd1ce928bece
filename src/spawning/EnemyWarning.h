#pragma once

#include <vector>

#include "engine/base/Vector.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo::engine {
class GameObject;
}

namespace gorvo {

// The arrow near the player's character that points at where the Capital is being hit, while
// the player is far up the map. Hits (Constant::CAPITAL_HIT) are gathered over each second of
// the day; the day's tick (Constant::GAME_TICK_EVENT) shows the arrow when that second had hits
// and the player stood more than offsetY above the Capital. It hides warningTime seconds after
// it was last shown, or at once when the player comes back down. The component's own object
// stays active to hear the hits; `direction` is the arrow that shows and turns.
class EnemyWarning : public engine::Component {
 public:
  float offsetY = 10.0f;                      // world units the player must be above the Capital
  float warningTime = 4.0f;                   // seconds shown after the last showing
  float offsetDistance = 5.0f;                // world units from the player to the arrow
  engine::Ref<engine::GameObject> direction;  // the arrow graphic, along its x axis; hidden at start
  std::vector<engine::Vec3> lstWarningPos;    // hits since the last tick
  engine::Vec3 warningPos;                    // the hit the arrow points at
  bool inited = false;                        // listening to the tick

  // One hit on the Capital, at `pos`.
  void Warning(engine::Vec3 pos);
  void OnTick();
  // The arrow goes at once (the end of a day).
  void Hide();

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  void Init();
  void Show();
  // The player stands more than offsetY above the Capital (false without either).
  bool PlayerFarAbove() const;

  engine::TimerGroup hideTimer_;
  bool shown_ = false;
};

}  // namespace gorvo
