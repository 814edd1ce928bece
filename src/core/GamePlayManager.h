#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "core/common/EItemInGame.h"
#include "core/common/EShopEndWaveItemType.h"
#include "core/common/RunContext.h"
#include "core/common/RunInProgress.h"
#include "core/common/StaticInstance.h"
#include "core/records/IngameData.h"
#include "data/DataWave.h"
#include "data/DayPlan.h"
#include "engine/base/Vector.h"

namespace gorvo {

// The run controller: owns the run record from the start of a battle until its rewards are
// banked, the current day's configuration, the player's run multipliers and the per-day drop
// counters. It is also the running game as the run record sees it (IRunContext), and the run as
// the units see it (RunInProgress).
class GamePlayManager : public StaticInstance<GamePlayManager, RunInProgress>, public IRunContext {
 public:
  int LastWave = 0;
  float PlayerDamageMulti = 1.0f;
  float PlayerHpMulti = 1.0f;
  float PlayerMoveSpeedMulti = 1.0f;
  WaveConfig configWave;  // the day plan's config
  std::string jsonPath;

  GamePlayManager();

  int CurrentCoin() const { return ingameData_ ? ingameData_->currentCoin : 0; }
  int CurrentKill() const { return ingameData_ ? ingameData_->currentKill : 0; }
  int CurrentWave() const override { return ingameData_ ? ingameData_->currentWave : 0; }
  int AdsRevieCount() const override;
  bool HasRun() const { return ingameData_.has_value(); }
  bool ShowUI() const { return ingameData_ && ingameData_->showUI; }
  gorvo::IngameData* IngameData() override { return ingameData_ ? &*ingameData_ : nullptr; }
  const gorvo::IngameData* IngameData() const { return ingameData_ ? &*ingameData_ : nullptr; }
  bool UpgradeDropped() const { return upgradeDropped_ > 0; }
  int LastDogTag() const { return lastDogTag_; }
  int WaveTime() const { return configWave.waveTime; }
  float WaveHpmul() const { return configWave.hpMul; }
  float WaveDamageMul() const { return configWave.dmgMul; }
  int WaveEnemyPack() const { return configWave.maxEnemyPack; }
  int WaveCoin() const { return configWave.coinWin; }
  // The plan of the day in play (or the last one played), built by StartWave.
  const DayPlan& dayPlan() const { return dayPlan_; }

  bool CheckData() const;
  // A saved run that cannot be read leaves no run to continue (the text is kept aside).
  void LoadData();
  bool LoadData(std::string_view json);
  void SaveData();
  void ClearData();
  void NewData();
  void StartGame();
  // Saves the days completed, moves on to the next day and builds its plan. Needs a run.
  void StartWave();
  void EndWave();
  void AddCoin(int val);
  void OnBuyItem(EShopEndWaveItemType itemType);
  bool CanDropUpgrade() const;
  void DropUpgrade(engine::Vec3 position);
  bool CanDropWeapon() const;
  void ReceiveReward(EItemInGame type, int value);
  void AddRevie() override;
  void TakeReward();

  float RunDamageMulti() const override { return PlayerDamageMulti; }

  // ---- IRunContext
  const PlayerBases& playerBases() const override;
  float GlobalHpUpgrade() const override;
  float GlobalDmgUpgrade() const override;
  float StartCapitalHp() const override;
  float StartBarrierHp() const override;
  float RecoverHpShare() const override;
  engine::Random& random() override;
  void SetPlayerDamageMulti(float value) override { PlayerDamageMulti = value; }
  void SetPlayerHpMulti(float value) override { PlayerHpMulti = value; }
  void SetPlayerMoveSpeedMulti(float value) override;
  void OnPlayerHpChanged() override;
  void OnShopPurchaseApplied() override;
  void StartTowerRoll() override;
  void PlaySlotUnlockEffect(int slotIndex) override;

 private:
  void RecomputeMultipliers() { ingameData_->GetMultiple(*this); }
  void PlayUpgradeSound();

  std::optional<gorvo::IngameData> ingameData_;
  DayPlan dayPlan_;
  bool weaponInField_ = false;
  int upgradeDropped_ = 0;
  int lastDogTag_ = 0;
};

}  // namespace gorvo
