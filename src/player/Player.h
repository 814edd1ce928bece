#pragma once

#include "combat/DamageContract.h"
#include "core/common/RunContext.h"
#include "core/common/StaticInstance.h"
#include "core/records/DataPlayer.h"
#include "engine/events/Event.h"
#include "engine/scene/Object.h"
#include "engine/time/Routine.h"
#include "engine/time/TimerScheduler.h"

namespace gorvo::engine {
class GameObject;
}

namespace gorvo {

struct DayPlan;
struct IngameData;
class CharacterVisual;
class HpBarPlayer;
class TankMovement;
class TankRange;

// The player object: the hero of the battle (its hit points, kept in the run record, hits,
// heals, death, the revive and its short immortality, the per-second aim, the day and game
// transitions the game flow calls) and the owner of the live profile with the profile
// operations that must notify, the authored bases of the run's multipliers and the
// permanent-upgrade factors.
class Player : public StaticInstance<Player, PlayerUnit>, public StrikeTarget {
 public:
  static constexpr float kReviveImmortalSeconds = 2.0f;
  static constexpr float kDeathDelaySeconds = 1.0f;  // real time before the revive offer or the end
  static constexpr float kTextLift = 0.3f;           // floating numbers start this far above the hero
  static constexpr float kTextJitter = 0.3f;         // and this far around that point at most

  PlayerBases bases;
  float MoveSpeed = 5.0f;  // set by the run's speed multiplier
  float GlobalHpUpgrade = 1.0f;
  float GlobalLootUpgrade = 1.0f;
  bool isImortal = false;      // hits are ignored
  bool cachedTurn = false;     // the last turn given to SetTurn
  engine::Event<> OnHpChange;  // after every change of hit points

  engine::Ref<TankMovement> tankMovement;
  engine::Ref<TankRange> tankRange;
  engine::Ref<CharacterVisual> currentVisual;
  engine::Ref<engine::GameObject> shieldObj;   // shown while immortal
  engine::Ref<engine::GameObject> graveStone;  // shown while dead
  engine::Ref<HpBarPlayer> hpBar;
  engine::TimerGroup gameDispose;  // timers that live for one day

  // ---- What the weapons read (player/weapons): the aim they share, the melee cadence, the arms' parent
  engine::Ref<engine::GameObject> playerTarget;  // the enemy of the last aim search, or null
  float baseAttackTime = 0.3f;                   // seconds: the base of a melee swing's length
  engine::Ref<engine::GameObject> armRoot;       // parent of the weapon arms
  // ----

  // Start-up: the profile is loaded (and rolled over to today), then the pools are readied.
  void Init();
  // Each permanent-upgrade level adds 10 percent.
  void InitGlobalUpgrade();

  // ---- Game and day transitions (the game flow calls these)
  void StartGame();
  void StartWave(const DayPlan& plan);
  void EndWave();
  void EndGame();
  // Once per second of a day being played: the aim is chosen again.
  void OnTick();
  void SetSorting();
  void SetTurn(bool right);

  // ---- Hit points, in the run record; 0 without a run.
  float CurrentHp() const;  // never more than MaxHp, whatever the record holds
  float MaxHp() const;
  void SetCurrentHp(float val);

  // ---- Hits and heals
  // The entry of every enemy attack: lands only while the player is alive, not immortal and
  // the game is in Gameplay; otherwise it is dropped without any effect.
  void TakeHit(float value);
  void TakeStrike(float damage, engine::Vec2) override { TakeHit(damage); }
  // Without a run there are no hit points to lose: nothing happens.
  virtual void TakeDamage(float value);
  void RecoverHpPercent(float value);
  void RecoverHpValue(float value);

  // ---- Life and death
  void PlayerDie();
  // The revive offer while today's revive is unused, else the end of the run.
  void CheckShowPopupDie();
  // The revive offer was taken.
  void Revival();
  void SetImortal();
  void StopImortal();
  // Immortal for `seconds` of game time.
  void SetImortal(float seconds);

  // The upgrade burst around the hero, riding along with it.
  void ShowUpgradeEffect();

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

 protected:
  void Awake() override;
  void OnDisable() override;

 private:
  void OnSettingChanged();
  IngameData* Run() const;
  // Into the run record, never above the maximum.
  void StoreHp(float value);
  engine::Vec3 TextPoint();
  void SetVisualShown(bool shown);
  void ShowGraveStone(bool shown);
  engine::Routine Immortality(float seconds);

  DataPlayer playerData_;
};

}  // namespace gorvo
