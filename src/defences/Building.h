#pragma once

#include <string>

#include "combat/DamageContract.h"
#include "engine/base/Vector.h"
#include "engine/events/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace gorvo::engine {
class GameObject;
}

namespace gorvo {

class BuildingHPBar;
class IRunContext;
struct BuildingConfig;
struct IngameData;

// The Capital or a barrier: hit points kept in the run record's BuildingConfig (so damage lasts
// from day to day and is saved with the run), a shake of its icon on every hit, a small HP bar
// shown for a while after each change, and a death at 0. Enemies reach it only through
// TakeDamage (their strikes through StrikeTarget).
class Building : public engine::Component, public StrikeTarget {
 public:
  static constexpr float kShakeRadius = 0.05f;  // world units the icon jumps out at most
  static constexpr float kShakePower = 0.1f;
  static constexpr float kShakeSeconds = 0.05f;
  static constexpr float kDamagedShare = 0.5f;  // below this share of its maximum it looks damaged

  float maxHp = 0.0f;
  bool isAlive = false;
  engine::Ref<engine::GameObject> icon;  // the art that shakes; its sprite shows the damage
  engine::Ref<BuildingHPBar> hpBar;
  engine::Event<> OnHpChange;  // after every hit
  engine::TweenId shakeTween;
  // The run record's own entry, from InitBuilding until the building is put away. The record
  // lives in the run controller's IngameData, which keeps it in place for a day.
  BuildingConfig* configBuilding = nullptr;
  bool jumpOut = false;       // flips on every hit: the next shake goes out, or back home
  bool jumping = false;       // a shake is running
  std::string wholeSprite;    // the icon while at kDamagedShare or more
  std::string damagedSprite;  // below it; empty: always whole

  // The record's hit points, 0 without one; written clamped to 0 ... maxHp.
  float CurrentHP() const;
  void SetCurrentHP(float value);
  float MaxHP() const { return maxHp; }
  bool IsAlive() const { return isAlive; }

  // Takes `config` as its record; the maximum follows the run's upgrades. Alive with its HP
  // bar laid out when the record has hit points, else dead at once.
  virtual void InitBuilding(BuildingConfig& config, const IngameData& run, const IRunContext& context);
  // Loses `value` (never below 0), shows it as a floating number at hitPos, shakes, and tells
  // OnHpChange; at 0 it dies. A building without a record is not standing and ignores it.
  virtual void TakeDamage(float value, engine::Vec2 hitPos);
  virtual void Die();
  void TakeStrike(float damage, engine::Vec2 hitPos) override { TakeDamage(damage, hitPos); }

  // Put away: bar gone, object hidden, no listeners, not alive, record released.
  void DeactiveBuilding();
  void Shake();

 protected:
  void OnDisable() override;

 private:
  void ShowDamage();
};

}  // namespace gorvo
