/*
 * Keeps the record of the run in progress and the plan of its current day, and applies pickups,
 * purchases and day changes to them. StartGame keeps a loaded record or makes one through NewData.
 * StartWave then saves, advances the day and builds its plan, EndWave awards the dog tags, and
 * TakeReward banks the result and deletes the run. The record works out the player's multipliers
 * and hands them back through the setters here. RecomputeMultipliers uses the record without a
 * check, so one must exist before it is called.
 */
#include "core/GamePlayManager.h"

#include <algorithm>
#include <cmath>

#include "combat/SpawnHelpers.h"
#include "core/common/Constant.h"
#include "core/common/GamePrefs.h"
#include "core/records/SaveStorage.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "pickups/PickupSpawns.h"
#include "player/Player.h"
#include "player/PlayerWeapons.h"
#include "presentation/SoundManager.h"
#include "services/Analytics.h"
#include "util/Helper.h"

namespace gorvo {
namespace {

const PlayerBases kDefaultBases{};

const DataManager* Data() { return DataManager::Instance(); }

}  // namespace

GamePlayManager::GamePlayManager() : jsonPath(RunSaveKey()) {}

int GamePlayManager::AdsRevieCount() const {
  return ingameData_ ? ingameData_->adsReviveCount : Constant::MAX_ADS_REVIVE_COUNT;
}

bool GamePlayManager::CheckData() const { return HasIngameData(GamePrefs()); }

void GamePlayManager::LoadData() {
  engine::Result<std::optional<gorvo::IngameData>> loaded = LoadIngameData(GamePrefs());
  ingameData_ = loaded ? std::move(loaded).value() : std::nullopt;
}

bool GamePlayManager::LoadData(std::string_view json) {
  engine::Result<gorvo::IngameData> read = ReadIngameData(json, "run record");
  if (!read) {
    engine::Log::Error("run record not loaded: {}", read.error());
    // A failed read also drops a run already in memory, so the caller is left with no run rather
    // than the old one.
    ingameData_.reset();
    return false;
  }
  ingameData_ = std::move(read).value();
  return true;
}

void GamePlayManager::SaveData() {
  if (!ingameData_) return;
  if (engine::Result<void> saved = SaveIngameData(GamePrefs(), *ingameData_); !saved)
    engine::Log::Error("run not saved: {}", saved.error());
}

void GamePlayManager::ClearData() {
  if (engine::Result<void> cleared = ClearIngameData(GamePrefs()); !cleared)
    engine::Log::Error("run save not deleted: {}", cleared.error());
  ingameData_.reset();
}

void GamePlayManager::NewData() {
  ingameData_.emplace();
  gorvo::IngameData& run = *ingameData_;

  const CheckPointConfig* cp = nullptr;
  if (const DataManager* data = Data(); data && !data->dataWave.lstCheckPointConfig.empty()) {
    const auto& points = data->dataWave.lstCheckPointConfig;
    int select = Player::Instance() ? Player::Instance()->PLayerData().checkPointSelect : 0;
    // The selection may lie outside the table: with 3 checkpoints, 7 becomes 2 and -1 becomes 0.
    // The empty table is ruled out above, since clamp needs a low bound no greater than the high
    // one.
    select = std::clamp(select, 0, static_cast<int>(points.size()) - 1);
    cp = &points[static_cast<size_t>(select)];
  }
  const int levelStart = cp ? cp->levelStart : 1;
  // The counter is raised when a day starts, so a checkpoint at day 5 stores 4 and the first
  // StartWave plays day 5.
  run.currentWave = levelStart - 1;
  run.showUI = levelStart > 1;
  if (cp)
    for (const auto& [item, count] : cp->dicCheckPointUpgrade)
      for (int i = 0; i < count; ++i) run.OnBuyItem(item, false, *this);

  // After the starting purchases, so Capital upgrades among them count.
  run.capitalConfig = BuildingConfig(EBuildingType::Capital, &run, *this);
  RecomputeMultipliers();
  // Needs the multipliers just recomputed. A base of 100, a run multiplier of 1.5 and a global one
  // of 1.2 give 180, and the run starts at full HP.
  run.playerMaxHp = run.playerCurrentHp = GlobalHpUpgrade() * (PlayerHpMulti * playerBases().startMaxHp);
}

void GamePlayManager::StartGame() {
  if (!ingameData_) NewData();
  // A loaded record needs this too: the multipliers are fields of this object and still hold their
  // earlier values.
  RecomputeMultipliers();
}

void GamePlayManager::StartWave() {
  if (!ingameData_) {
    engine::Log::Error("StartWave: no run to play");
    return;
  }
  gorvo::IngameData& run = *ingameData_;
  run.showUI = false;
  // The save holds the days completed, taken before the counter moves on.
  if (run.currentWave > 0) SaveData();
  LastWave = run.currentWave;
  run.currentWave += 1;
  Analytics::LogEvent("Gorvo_Defend_Play_Level_" + std::to_string(run.currentWave));

  if (const DataManager* data = Data()) {
    const float loot = Player::Instance() ? Player::Instance()->GlobalLootUpgrade : 1.0f;
    dayPlan_ = MakeDayPlan(data->dataWave, data->dataSpawn, run.currentWave, loot, scene().random());
  } else {
    dayPlan_ = DayPlan{};
    dayPlan_.day = run.currentWave;
  }
  configWave = dayPlan_.config;
  upgradeDropped_ = 0;
  RecomputeMultipliers();
  weaponInField_ = false;
  run.adsReviveCount = 0;
  lastDogTag_ = Helper::SaturatingInt(run.currentDogTag);
}

void GamePlayManager::EndWave() {
  if (!ingameData_) return;
  ingameData_->AddDogTag(dayPlan_.lootUpgrade * static_cast<float>(configWave.dogTagDrop));
}

void GamePlayManager::AddCoin(int val) {
  if (!ingameData_) return;
  ingameData_->currentCoin = Helper::SaturatingAdd(ingameData_->currentCoin, val);
  // The amount may be negative. Taking 50 from 30 gives -20, which is set to 0 and logged; both
  // events go out in that case too.
  if (ingameData_->currentCoin < 0) {
    ingameData_->currentCoin = 0;
    engine::Log::Error("Wrong Logic Coin");
  }
  scene().events().Emit(Constant::ON_COINS_CHANGE);
  scene().events().Emit(Constant::ON_COINS_CHANGE_IN_GAME);
}

void GamePlayManager::OnBuyItem(EShopEndWaveItemType itemType) {
  if (ingameData_) ingameData_->OnBuyItem(itemType, true, *this);
}

bool GamePlayManager::CanDropUpgrade() const {
  const DataManager* data = Data();
  if (!data) return false;
  const int wave = CurrentWave();
  // Before day waveDropUpgrade, a dropped weapon ends the day's drops even if the allowance is not
  // used up. With waveDropUpgrade at 5, day 3 stops after its weapon, while from day 5 on only the
  // allowance counts. Picking the weapon up does not clear weaponInField_; StartWave does.
  return upgradeDropped_ < data->dataWave.UpgradeDropsAllowed(wave) &&
         (wave >= data->dataWave.waveDropUpgrade || !weaponInField_);
}

void GamePlayManager::DropUpgrade(engine::Vec3 position) {
  // Counted before the type is drawn, so a draw that places nothing still uses one of the day's
  // drops. The limit is not checked here; the caller asks CanDropUpgrade first.
  ++upgradeDropped_;
  if (!Data()) return;
  const EItemInGame type = Data()->dataWave.GetDropType(scene().random(), CanDropWeapon(), CurrentWave());
  switch (type) {
    case EItemInGame::RecoverHp:
    case EItemInGame::DmgBoost:
    case EItemInGame::MoveSpeedBoost:
    case EItemInGame::HpBoost:
      Helper::SpawnUpgrade(position, type);
      break;
    case EItemInGame::Weapon:
      Helper::SpawnFieldWeapon(position);
      weaponInField_ = true;
      break;
    case EItemInGame::ChestInGame:
      Helper::SpawnFieldChest(position);
      break;
    case EItemInGame::Coin:
      break;  // the drop is used up with nothing placed
  }
}

bool GamePlayManager::CanDropWeapon() const {
  if (!ingameData_) return false;
  // Each weapon picked up or bought counts as one rank of one hand. If there were 2 hands of 5
  // ranks, the limit would be 10: a total of 9 allows one more, 10 none.
  return ingameData_->Collected(EItemInGame::Weapon) + ingameData_->Bought(EShopEndWaveItemType::Gun_Upgrade) <
         Constant::MAX_HAND_ACTIVE * Constant::MAX_WEAPON_RANK();
}

void GamePlayManager::ReceiveReward(EItemInGame type, int value) {
  if (!ingameData_) return;
  gorvo::IngameData& run = *ingameData_;
  // Counted before the switch, since InitWeapon below deals the hands from the counts.
  run.dicFieldItem[type] += value;
  Player* player = Player::Instance();
  switch (type) {
    case EItemInGame::Weapon:
      // The holder deals the counts again: the pickup is one more rank of one hand.
      if (PlayerWeapons* weapons = PlayerWeapons::Instance()) weapons->InitWeapon();
      return;
    case EItemInGame::Coin:
    case EItemInGame::ChestInGame:
      return;
    case EItemInGame::RecoverHp:
      run.OnBuyItem(EShopEndWaveItemType::Recover_Hp, true, *this);
      break;
    case EItemInGame::DmgBoost:
      run.GetDamgeMultiple(*this);
      break;
    case EItemInGame::MoveSpeedBoost:
      run.GetMoveSpeedMulti(*this);
      break;
    case EItemInGame::HpBoost:
      run.GetHpMultiple(*this);
      // Worked out after GetHpMultiple has brought PlayerHpMulti up to date. The boost also heals
      // in full: a player at 40 of 100 whose maximum rises to 110 ends at 110.
      run.playerMaxHp = GlobalHpUpgrade() * (playerBases().startMaxHp * PlayerHpMulti);
      run.playerCurrentHp = run.playerMaxHp;
      if (player) player->OnHpChange.Raise();
      break;
  }
  PlayUpgradeSound();
  if (player) player->ShowUpgradeEffect();
}

void GamePlayManager::AddRevie() {
  if (ingameData_) ingameData_->adsReviveCount += 1;
}

void GamePlayManager::TakeReward() {
  if (!ingameData_) return;
  lastDogTag_ = Helper::SaturatingInt(ingameData_->currentDogTag);
  if (Player* player = Player::Instance()) {
    player->AddHeroPiece(lastDogTag_);
    // The day in progress at the end does not count as survived.
    player->AddRecord(ingameData_->currentWave - 1);
  }
  // Comes last, since the lines above read the record. With it gone a second call returns early
  // and banks nothing twice, while lastDogTag_ keeps the amount.
  ClearData();
}

const PlayerBases& GamePlayManager::playerBases() const {
  return Player::Instance() ? Player::Instance()->bases : kDefaultBases;
}

float GamePlayManager::GlobalHpUpgrade() const {
  return Player::Instance() ? Player::Instance()->GlobalHpUpgrade : 1.0f;
}

float GamePlayManager::GlobalDmgUpgrade() const {
  return Player::Instance() ? Player::Instance()->GlobalDmgUpgrade : 1.0f;
}

float GamePlayManager::StartCapitalHp() const { return Data() ? Data()->dataTower.startCapitalHp : 0.0f; }
float GamePlayManager::StartBarrierHp() const { return Data() ? Data()->dataTower.startBarrierHp : 0.0f; }
float GamePlayManager::RecoverHpShare() const { return Data() ? Data()->dataShopEndWave.recoverHpShare : 0.0f; }

engine::Random& GamePlayManager::random() { return scene().random(); }

void GamePlayManager::SetPlayerMoveSpeedMulti(float value) {
  PlayerMoveSpeedMulti = value;
  // Starts from the base speed, not the current one, so repeated calls do not add up: base 4 with
  // 1.25 gives 5 each time.
  if (Player* player = Player::Instance()) player->MoveSpeed = playerBases().moveSpeedBase * value;
}

void GamePlayManager::OnPlayerHpChanged() {
  if (Player* player = Player::Instance()) player->OnHpChange.Raise();
}

void GamePlayManager::OnShopPurchaseApplied() { PlayUpgradeSound(); }

void GamePlayManager::StartTowerRoll() {
  // The tower roll panel awards the tower; until it exists, award one at once.
  if (ingameData_) ingameData_->AddTower(ingameData_->GetRandomTower(*this));
}

void GamePlayManager::PlaySlotUnlockEffect(int) {}

void GamePlayManager::PlayUpgradeSound() {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(sound->upgradeSfx, false);
}

}  // namespace gorvo
