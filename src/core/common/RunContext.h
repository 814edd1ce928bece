#pragma once

namespace gorvo::engine {
class Random;
}

namespace gorvo {

// The player's authored bases that the run record's rules read.
struct PlayerBases {
  float startMaxHp = 100.0f;
  float damageMulti = 1.1f;      // per Power_Upgrade purchase or DmgBoost pickup
  float maxHpMulti = 1.1f;       // per Hp_Upgrade purchase or HpBoost pickup
  float moveSpeedMulti = 1.05f;  // per Move_Speed_Upgrade purchase or MoveSpeedBoost pickup
  float moveSpeedBase = 5.0f;
};

// What the run record needs from the running game when a purchase or pickup takes effect.
// The run controller implements it; tests use a recording fake.
class IRunContext {
 public:
  virtual ~IRunContext() = default;

  virtual const PlayerBases& playerBases() const = 0;
  virtual float GlobalHpUpgrade() const = 0;   // 1 + 10 % per global Hp level
  virtual float GlobalDmgUpgrade() const = 0;  // 1 + 10 % per global Damage level
  virtual float StartCapitalHp() const = 0;
  virtual float StartBarrierHp() const = 0;
  virtual float RecoverHpShare() const = 0;  // of the maximum hit points healed by Recover_Hp
  virtual engine::Random& random() = 0;

  // The run multipliers live on the run controller; the record recomputes and hands them over.
  virtual void SetPlayerDamageMulti(float value) = 0;
  virtual void SetPlayerHpMulti(float value) = 0;
  virtual void SetPlayerMoveSpeedMulti(float value) = 0;  // also sets the player's MoveSpeed

  virtual void OnPlayerHpChanged() = 0;                  // the player's hit-point-change notification
  virtual void OnShopPurchaseApplied() = 0;              // end-wave screen rebuilds its list; upgrade sound
  virtual void StartTowerRoll() = 0;                     // end-wave screen's tower roll awards the tower
  virtual void PlaySlotUnlockEffect(int slotIndex) = 0;  // at the end-wave screen's slot
};

}  // namespace gorvo
