/*
 * Runs the hero through a day and keeps the live profile. Enemy hits enter at TakeHit, go on to
 * TakeDamage and, at zero hit points, to PlayerDie, which after a delay leads to a revive offer or
 * the end of the game. Hit points live in the run record and are written through StoreHp, with
 * OnHpChange raised afterwards for the bar. StartWave and EndWave bracket a day: the first readies
 * movement and weapons, the second stops them along with timers and routines. Profile changes are
 * made first and announced as scene events afterwards.
 */
#include "player/Player.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "combat/SpawnHelpers.h"
#include "combat/pooling/ObjectPooler.h"
#include "core/common/Constant.h"
#include "core/common/GameFlow.h"
#include "core/common/GamePrefs.h"
#include "core/common/PrefabRegistry.h"
#include "core/common/RunInProgress.h"
#include "core/common/TimeControl.h"
#include "core/records/IngameData.h"
#include "core/records/SaveStorage.h"
#include "data/DataManager.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "pickups/AnimationEffect.h"
#include "pickups/PickupSpawns.h"
#include "player/CharacterVisual.h"
#include "player/HpBarPlayer.h"
#include "player/PlayerWeapons.h"
#include "player/TankMovement.h"
#include "player/TankRange.h"
#include "presentation/SoundManager.h"
#include "services/Analytics.h"
#include "util/Helper.h"

namespace gorvo {
namespace {

// The first level of each checkpoint, in configuration order; empty without a DataManager.
std::vector<int> CheckPointStarts() {
  std::vector<int> starts;
  if (const DataManager* data = DataManager::Instance())
    for (const CheckPointConfig& cp : data->dataWave.lstCheckPointConfig) starts.push_back(cp.levelStart);
  return starts;
}

float UpgradeFactor(const DataPlayer& profile, EGlobalUpgrade type) {
  // Level 0 gives 1.0 and level 3 gives 1.0 + 30 / 100 = 1.3.
  return 1.0f + static_cast<float>(profile.GetGlobalUpgradeLevel(type) * 10) / 100.0f;
}

// Takes a pointer to member, so the clip is looked up only once a SoundManager is known to exist;
// without one nothing plays.
void PlaySound(const engine::AudioClip* SoundManager::*slot) {
  if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(sound->*slot, false);
}

void SetShown(const engine::Ref<engine::GameObject>& object, bool shown) {
  if (engine::GameObject* o = object.Get()) o->SetActive(shown);
}

}  // namespace

void Player::Awake() {
  StaticInstance::Awake();
  // Ties the day's timers to this scene's scheduler before PlayerDie can add one.
  gameDispose.Bind(scene().timers());
}

void Player::OnDisable() { gameDispose.Dispose(); }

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

// ---- Game and day transitions

void Player::StartGame() {
  if (HpBarPlayer* bar = hpBar.Get()) bar->Init();
}

void Player::StartWave(const DayPlan&) {
  // Timers left from the day before must not fire into this one.
  gameDispose.Dispose();
  OnHpChange.Raise();  // the bar shows the saved hit points
  if (TankMovement* movement = tankMovement.Get()) movement->Init();
  if (PlayerWeapons* weapons = PlayerWeapons::Instance()) weapons->InitWeapon();
  // A revival's immortality ends with its day.
  StopImortal();
  ShowGraveStone(false);
  isAlive = true;
}

void Player::EndWave() {
  gameDispose.Dispose();
  // This can cut Immortality off before its StopImortal, so the flag may outlast the day;
  // StartWave clears it.
  StopAllRoutines();
  if (TankMovement* movement = tankMovement.Get()) movement->Stop();
  if (PlayerWeapons* weapons = PlayerWeapons::Instance()) weapons->ClearWeapon();
}

void Player::EndGame() {
  if (HpBarPlayer* bar = hpBar.Get()) bar->Despawn();
  EndWave();
  // PlayerDie hides the hero, and a run that ends without a revival would otherwise leave it
  // hidden.
  SetVisualShown(true);
  if (CharacterVisual* visual = currentVisual.Get()) visual->ShowFakeWeapon();
  SetShown(shieldObj, false);
  ShowGraveStone(false);
}

void Player::OnTick() { playerTarget = tankRange ? tankRange->GetTarget() : nullptr; }

void Player::SetSorting() {
  if (CharacterVisual* visual = currentVisual.Get()) visual->SetSorting();
}

void Player::SetTurn(bool right) {
  // Remembered even when there is no visual to turn.
  cachedTurn = right;
  if (CharacterVisual* visual = currentVisual.Get()) visual->SetTurn(right);
}

// ---- Hit points

IngameData* Player::Run() const {
  RunInProgress* run = RunInProgress::Instance();
  return run ? run->IngameData() : nullptr;
}

float Player::CurrentHp() const {
  const IngameData* run = Run();
  // A record written elsewhere may hold more than the maximum; it never shows.
  return run ? std::min(run->playerCurrentHp, run->playerMaxHp) : 0.0f;
}

float Player::MaxHp() const {
  const IngameData* run = Run();
  return run ? run->playerMaxHp : 0.0f;
}

void Player::StoreHp(float value) {
  // Only the upper end is held here; TakeDamage brings a negative result back to 0.
  if (IngameData* run = Run()) run->playerCurrentHp = std::min(value, run->playerMaxHp);
}

void Player::SetCurrentHp(float val) {
  StoreHp(val);
  OnHpChange.Raise();
}

// ---- Hits and heals

void Player::TakeHit(float value) {
  // PlayerDie clears isAlive and leaves Gameplay, so further hits arriving here cannot kill the
  // hero twice.
  if (isImortal || !isAlive || CurrentGameState() != GameState::Gameplay) return;
  TakeDamage(value);
}

void Player::TakeDamage(float value) {
  if (!Run()) return;
  if (GameFlow* flow = GameFlow::Instance()) flow->Vibrate();
  // With 30 hit points a hit of 50 stores -20, which the next step sets to 0 before the death.
  StoreHp(CurrentHp() - value);
  if (CurrentHp() <= 0.0f) {
    StoreHp(0.0f);
    PlayerDie();
  }
  // Raised after PlayerDie, so listeners see 0 hit points and a hero already marked dead.
  OnHpChange.Raise();
  Helper::ShowTextDamage(value, TextPoint(), ETextDamageType::PlayerHit);
}

void Player::RecoverHpPercent(float value) {
  // A percentage of the maximum, not of what is left: 25 with a maximum of 200 heals 50.
  if (value > 0.0f) RecoverHpValue(MaxHp() * value / 100.0f);
}

void Player::RecoverHpValue(float value) {
  // A negative heal would otherwise take hit points away without any death check.
  if (value <= 0.0f || !Run()) return;
  StoreHp(std::min(CurrentHp() + value, MaxHp()));
  OnHpChange.Raise();
  // The amount asked for, also when the maximum cut it.
  Helper::ShowTextDamage(value, TextPoint(), ETextDamageType::Heal);
}

engine::Vec3 Player::TextPoint() {
  engine::Random& random = scene().random();
  // The jitter lies within a circle of 0.3, so with the lift a number starts between 0 and 0.6
  // above the hero's position.
  const engine::Vec2 jitter = random.InsideUnitCircle() * kTextJitter;
  return transform().position() + engine::Vec3{jitter.x, kTextLift + jitter.y, 0.0f};
}

// ---- Life and death

void Player::PlayerDie() {
  engine::Log::Info("Player Die");
  const RunInProgress* run = RunInProgress::Instance();
  Analytics::LogEvent("Gorvo_Defend_Die_Level_" + std::to_string(run ? run->CurrentWave() : 0));
  // Leaving Gameplay makes TakeHit drop hits and JoyStick ignore drags while the death plays out.
  if (GameFlow* flow = GameFlow::Instance()) flow->SetState(GameState::Pause);
  PlaySound(&SoundManager::dieSfx);
  SetVisualShown(false);
  isAlive = false;
  if (TankMovement* movement = tankMovement.Get()) movement->Stop();
  ShowGraveStone(true);

  // The scene keeps moving for a real second, whatever the time scale, before the offer.
  const engine::Ref<Player> self(this);
  // The delay may outlive the player, so the callback holds a Ref and does nothing once that is
  // empty.
  auto offer = [self] {
    if (Player* player = self.Get()) player->CheckShowPopupDie();
  };
  if (TimeControl* time = TimeControl::Instance())
    time->StopTimeScale(kDeathDelaySeconds, offer);
  else
    gameDispose.After(kDeathDelaySeconds, offer, engine::TimeKind::Realtime);

  // Counted and saved now, not after the delay, so the death is recorded whatever follows.
  playerData_.totalDie += 1;
  SaveData();
  if (PlayerWeapons* weapons = PlayerWeapons::Instance()) weapons->ClearWeapon();
}

void Player::CheckShowPopupDie() {
  RunInProgress* run = RunInProgress::Instance();
  // Without a run the count reads as used up, so the game ends and no revive is offered.
  const int revives = run ? run->AdsRevieCount() : Constant::MAX_ADS_REVIVE_COUNT;
  if (revives < Constant::MAX_ADS_REVIVE_COUNT) {
    // This only announces the offer; the hero stays dead until Revival is called.
    scene().events().Emit(Constant::REVIVE_OFFERED);
  } else if (GameFlow* flow = GameFlow::Instance()) {
    flow->EndGame();
  }
}

void Player::Revival() {
  if (GameFlow* flow = GameFlow::Instance()) flow->SetState(GameState::Gameplay);
  PlaySound(&SoundManager::reviveSfx);
  SetVisualShown(true);
  // Counts this revive, which CheckShowPopupDie compares with the limit at the next death.
  if (RunInProgress* run = RunInProgress::Instance()) run->AddRevie();
  isAlive = true;
  ShowGraveStone(false);
  if (TankMovement* movement = tankMovement.Get()) movement->Init();
  SetImortal(kReviveImmortalSeconds);
  // TakeDamage left 0 hit points, so this fills them to the maximum; going through the heal also
  // updates the bar and shows the number.
  RecoverHpValue(MaxHp() * 100.0f / 100.0f);
  // PlayerDie cleared the weapons, so they are built again.
  if (PlayerWeapons* weapons = PlayerWeapons::Instance()) weapons->InitWeapon();
}

// Lasts until StopImortal is called; the overload with seconds ends by itself.
void Player::SetImortal() {
  isImortal = true;
  SetShown(shieldObj, true);
}

void Player::StopImortal() {
  isImortal = false;
  SetShown(shieldObj, false);
}

void Player::SetImortal(float seconds) { StartRoutine(Immortality(seconds)); }

engine::Routine Player::Immortality(float seconds) {
  SetImortal();
  co_await engine::WaitForSeconds{seconds};
  StopImortal();
}

void Player::SetVisualShown(bool shown) {
  if (CharacterVisual* visual = currentVisual.Get()) visual->gameObject()->SetActive(shown);
}

void Player::ShowGraveStone(bool shown) {
  engine::GameObject* stone = graveStone.Get();
  if (!stone) return;
  stone->SetActive(shown);
  // The drawing order follows from where the stone stands, so it is worked out anew at each
  // showing.
  if (auto* sprite = stone->GetComponent<engine::SpriteRenderer>(); sprite && shown)
    sprite->SetSortingOrder(Helper::GetSorting(stone->transform().position()));
}

void Player::ShowUpgradeEffect() {
  const DataManager* data = DataManager::Instance();
  if (!data) return;
  const engine::Prefab* fx = PrefabRegistry::Find(data->dataSprite.fxUpgrade);
  if (!fx) {
    // A missing prefab costs only the effect: it is logged, and the upgrade itself stands.
    engine::Log::Error("no upgrade effect registered under '{}'", data->dataSprite.fxUpgrade);
    return;
  }
  Helper::SpawnEffect(*fx, transform().position(), &transform(), 1.0f);
}

// ---- Profile

void Player::AddHeroPiece(int val) {
  // A big banked run must never wrap the total to 0.
  playerData_.heropieces = std::max(0, Helper::SaturatingAdd(playerData_.heropieces, val));
  // Saved before the event, so the new total is already written when listeners react. A negative
  // `val` takes pieces away, but 5 with -8 stops at 0.
  SaveData();
  scene().events().Emit(Constant::ON_HERO_PIECE_CHANGE);
}

void Player::OnSettingChanged() {
  SaveData();
  // All three toggles end here, so a vibration change raises the sound setting event too.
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
  // The level changes before the event, so listeners read the new one. The factors are not touched
  // here; InitGlobalUpgrade derives them from the levels.
  playerData_.UpgradeGlobal(type);
  scene().events().Emit(Constant::ON_ADD_GLOBAL_UPGRADE);
  PlaySound(&SoundManager::upgradeSfx);
  ShowUpgradeEffect();
}

}  // namespace gorvo
