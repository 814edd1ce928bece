/*
 * Plays the part of the running game for a run record under test. A test sets the plain public
 * fields first, hands the object to a record call, and then reads what came back. Setters
 * overwrite, so only the last value survives, and an empty optional means the call never came;
 * notifications add to counters instead.
 */
#pragma once

#include <optional>

#include "core/common/RunContext.h"
#include "engine/base/Random.h"

namespace gorvo::testing {

// Records what the run record asks of the running game.
class FakeRunContext : public IRunContext {
 public:
  PlayerBases bases;
  float globalHpUpgrade = 1.0f;
  float globalDmgUpgrade = 1.0f;
  float startCapitalHp = 1000.0f;
  float startBarrierHp = 500.0f;
  // Public, so a test can swap in another generator, such as one that draws the top of its range.
  engine::Random rng{7};

  std::optional<float> damageMulti, hpMulti, moveSpeedMulti;  // last value handed over
  int hpChanged = 0;
  int shopRebuilt = 0;
  int towerRolls = 0;
  std::optional<int> slotEffect;

  const PlayerBases& playerBases() const override { return bases; }
  float GlobalHpUpgrade() const override { return globalHpUpgrade; }
  float GlobalDmgUpgrade() const override { return globalDmgUpgrade; }
  float StartCapitalHp() const override { return startCapitalHp; }
  float StartBarrierHp() const override { return startBarrierHp; }
  float RecoverHpShare() const override { return 0.3f; }
  engine::Random& random() override { return rng; }
  void SetPlayerDamageMulti(float value) override { damageMulti = value; }
  void SetPlayerHpMulti(float value) override { hpMulti = value; }
  void SetPlayerMoveSpeedMulti(float value) override { moveSpeedMulti = value; }
  void OnPlayerHpChanged() override { ++hpChanged; }
  void OnShopPurchaseApplied() override { ++shopRebuilt; }
  void StartTowerRoll() override { ++towerRolls; }
  void PlaySlotUnlockEffect(int slotIndex) override { slotEffect = slotIndex; }
};

}  // namespace gorvo::testing
