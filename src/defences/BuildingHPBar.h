#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo::engine {
class GameObject;
class SpriteRenderer;
class WorldText;
}  // namespace gorvo::engine

namespace gorvo {

class Building;

// The small bar over a building: it shows for cooldownHit seconds after each change of its
// hit points, its fill scaled across to the share left and coloured by it (low under a third,
// mid under two thirds, else full), with "current/maximum" beside it.
class BuildingHPBar : public engine::Component {
 public:
  static constexpr float kLowShare = 0.33f;
  static constexpr float kMidShare = 0.66f;

  engine::Ref<engine::GameObject> root;     // back, fill and text; shown and hidden
  engine::Ref<engine::SpriteRenderer> bar;  // the fill, drawn from its left end
  engine::Ref<engine::WorldText> textHp;
  float cooldownHit = 4.0f;
  std::string fullHpSprite;
  std::string midHpSprite;
  std::string lowHpSprite;
  engine::Ref<Building> parentBuilding;

  // Follows `b` (once, however often it is called), laid out for its hit points, hidden.
  void Init(Building* b);
  // Shown, laid out for the parent's hit points, hidden again cooldownHit seconds later.
  void OnHpChange();
  // No longer following; hidden.
  void Despawn();
  bool shown() const;

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void Hide();

  engine::TimerGroup hitDispose;
  std::string text_;  // reused, so a hit does not allocate
};

}  // namespace gorvo
