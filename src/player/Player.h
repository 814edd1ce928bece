#pragma once

#include "combat/DamageContract.h"
#include "core/common/RunContext.h"
#include "core/common/StaticInstance.h"
#include "core/records/DataPlayer.h"
#include "engine/events/Event.h"

namespace gorvo {

struct DayPlan;

// The player object: owns the live profile (and the profile operations that must notify), the
// authored bases of the run's multipliers and the permanent-upgrade factors. The game flow
// calls the day operations; movement, hit points and weapons come with the player unit.
class Player : public StaticInstance<Player, PlayerUnit>, public StrikeTarget {
 public:
  PlayerBases bases;
  float MoveSpeed = 5.0f;
  float rangeRatio = 100.0f;  // configured ranges are hundredths of a world unit
  float GlobalDmgUpgrade = 1.0f;
  float GlobalHpUpgrade = 1.0f;
  float GlobalLootUpgrade = 1.0f;
  bool isImortal = false;  // hits are ignored
  engine::Event<> OnHpChange;

  // ---- What the weapons read (player/weapons)
  engine::Ref<engine::GameObject> playerTarget;  // the enemy of the last aim search, or null
  float baseAttackTime = 0.3f;                   // seconds: the base of a melee swing's length
  engine::Ref<engine::GameObject> armRoot;       // parent of the weapon arms
  // ----

  // Start-up: the profile is loaded (and rolled over to today), then the pools are readied.
  void Init();
  // Each permanent-upgrade level adds 10 percent.
  void InitGlobalUpgrade();
  void InitHpBar();
  void StartWave(const DayPlan& plan);
  void EndWave();
  void EndGame();
  void ChooseTarget();

  // ---- Hits
  // The entry of every enemy attack: lands only while the player is alive, not immortal and
  // the game is in Gameplay; otherwise it is dropped without any effect.
  void TakeHit(float value);
  void TakeStrike(float damage, engine::Vec2) override { TakeHit(damage); }
  // Hit points live in the run save and come with the player unit; until then a hit is counted.
  void TakeDamage(float value);
  int hitsTaken() const { return hitsTaken_; }
  float damageTaken() const { return damageTaken_; }

  // ---- Profile
  DataPlayer& PLayerData() { return playerData_; }
  const DataPlayer& PLayerData() const { return playerData_; }
  void LoadData();
  void SaveData() const { playerData_.SaveData(); }
  void AddHeroPiece(int val);
  int CurrentHeroPieces() const { return playerData_.heropieces; }
  void ToggleSoundSetting();
  void ToggleMusicSetting();
  void ToggVibrateSetting();
  bool GetVibrateSetting() const { return playerData_.vibrateSetting; }
  bool GetSoundSetting() const { return playerData_.soundSetting; }
  bool GetMusicSetting() const { return playerData_.musicSetting; }
  void SetTutDone();
  void AddRecord(int wave);
  void HackLevel();
  void UpgradeGlobal(EGlobalUpgrade type);

 private:
  void OnSettingChanged();

  DataPlayer playerData_;
  int hitsTaken_ = 0;
  float damageTaken_ = 0.0f;
};

}  // namespace gorvo
