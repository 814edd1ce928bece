#include "player/Player.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <vector>

#include "combat/pooling/ObjectPooler.h"
#include "core/common/Constant.h"
#include "core/common/GameFlow.h"
#include "core/common/GamePrefs.h"
#include "core/records/SaveStorage.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "presentation/SoundManager.h"
#include "util/Helper.h"

namespace gorvo {
namespace {

std::vector<int> CheckPointStarts() {
  std::vector<int> starts;
  if (const DataManager* data = DataManager::Instance())
    for (const CheckPointConfig& cp : data->dataWave.lstCheckPointConfig) starts.push_back(cp.levelStart);
  return starts;
}

float UpgradeFactor(const DataPlayer& profile, EGlobalUpgrade type) {
  return 1.0f + static_cast<float>(profile.GetGlobalUpgradeLevel(type) * 10) / 100.0f;
}

}  // namespace

void Player::Init() {
  LoadData();
  if (ObjectPooler* pooler = ObjectPooler::Instance()) pooler->Init();
}

void Player::LoadData() {
  // An unreadable profile has been kept aside by the loader; play on with a new one.
  engine::Result<DataPlayer> loaded = LoadPlayerData(GamePrefs());
  playerData_ = loaded ? std::move(loaded).value() : DataPlayer{};
  playerData_.CheckNewDay();
}

void Player::InitGlobalUpgrade() {
  GlobalDmgUpgrade = UpgradeFactor(playerData_, EGlobalUpgrade::Damage);
  GlobalHpUpgrade = UpgradeFactor(playerData_, EGlobalUpgrade::Hp);
  GlobalLootUpgrade = UpgradeFactor(playerData_, EGlobalUpgrade::Loot);
}

void Player::InitHpBar() { OnHpChange.Raise(); }

void Player::StartWave(const DayPlan&) {
  isAlive = true;
  OnHpChange.Raise();
}

void Player::EndWave() { StopAllRoutines(); }

void Player::EndGame() {
  EndWave();
  isAlive = false;
}

void Player::ChooseTarget() {}

void Player::TakeHit(float value) {
  if (isImortal || !isAlive || CurrentGameState() != GameState::Gameplay) return;
  TakeDamage(value);
}

void Player::TakeDamage(float value) {
  ++hitsTaken_;
  damageTaken_ += value;
}

void Player::AddHeroPiece(int val) {
  // A big banked run must never wrap the total to 0.
  playerData_.heropieces = std::max(0, Helper::SaturatingAdd(playerData_.heropieces, val));
  SaveData();
  scene().events().Emit(Constant::ON_HERO_PIECE_CHANGE);
}

void Player::OnSettingChanged() {
  SaveData();
  scene().events().Emit(Constant::ON_SOUND_SETTING_CHANGE);
}

void Player::ToggleSoundSetting() {
  playerData_.soundSetting = !playerData_.soundSetting;
  OnSettingChanged();
}

void Player::ToggleMusicSetting() {
  playerData_.musicSetting = !playerData_.musicSetting;
  OnSettingChanged();
}

void Player::ToggVibrateSetting() {
  playerData_.vibrateSetting = !playerData_.vibrateSetting;
  OnSettingChanged();
}

void Player::SetTutDone() {
  playerData_.IsPlayTut = true;
  SaveData();
}

void Player::AddRecord(int wave) {
  const std::vector<int> starts = CheckPointStarts();
  playerData_.SetEndlessRecord(wave, starts);
}

void Player::HackLevel() { scene().events().Emit(Constant::ON_CHANGE_ZONE); }

void Player::UpgradeGlobal(EGlobalUpgrade type) {
  playerData_.UpgradeGlobal(type);
  scene().events().Emit(Constant::ON_ADD_GLOBAL_UPGRADE);
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(sound->upgradeSfx, false);
}

}  // namespace gorvo
