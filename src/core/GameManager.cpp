/*
 * Drives a battle from its start through its days to the return home, holding the flow state, the
 * day clock and the day's coin total. StartGame prepares the player and the run, then leads to
 * StartWave either directly or by way of the shop. From Init on, bus events bring in timer ticks,
 * enemy deaths, pickups and building falls. A cleared day starts the EndOfDay routine, whose
 * stored id lets StartWave, EndGame and ReturnHome cancel it. The run's own numbers are read
 * through Run().
 */
#include "core/GameManager.h"

#include <any>
#include <cmath>

#include "combat/pooling/ObjectPooler.h"
#include "core/GamePlayManager.h"
#include "core/common/Constant.h"
#include "core/common/EBuildingType.h"
#include "core/common/GamePrefs.h"
#include "core/common/ItemArrival.h"
#include "defences/BuildingManager.h"
#include "enemies/Enemy.h"
#include "engine/base/Device.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferencesStore.h"
#include "pickups/PickupSpawns.h"
#include "player/Player.h"
#include "presentation/SoundManager.h"
#include "presentation/WeatherController.h"
#include "services/Analytics.h"
#include "services/RewardedAds.h"
#include "spawning/EnemySpawner.h"
#include "ui/UIManager.h"
#include "util/Helper.h"

namespace gorvo {
namespace {

constexpr int kVibrateMilliseconds = 40;

GamePlayManager* Run() { return GamePlayManager::Instance(); }

}  // namespace

int GameManager::CurrentWave() const { return Run() ? Run()->CurrentWave() : 0; }
int GameManager::CurrentCoinCount() const { return Run() ? Run()->CurrentCoin() : 0; }
int GameManager::CurrentKillCount() const { return Run() ? Run()->CurrentKill() : 0; }
int GameManager::MaxMapTime() const { return Run() ? Run()->WaveTime() : 0; }
float GameManager::GetHPMultiple() const { return Run() ? Run()->WaveHpmul() : 1.0f; }
float GameManager::GetDamageMultiple() const { return Run() ? Run()->WaveDamageMul() : 1.0f; }

void GameManager::Init() {
  // Old subscriptions go first, so calling Init again does not leave two handlers per event, which
  // would count each tick, kill and coin twice.
  scene().events().UnsubscribeAll(this);
  Listen();
}

void GameManager::Listen() {
  engine::EventBus& events = scene().events();
  events.Subscribe(Constant::TIMER_TICK_EVENT, this, [this] { OnTick(); });
  events.Subscribe(Constant::DAY_CLEARED, this, [this] {
    if (State == GameState::Gameplay) EndWave();
  });
  events.Subscribe(Constant::ENEMY_DIED, this, [this](const std::any& data) {
    if (Enemy* const* enemy = std::any_cast<Enemy*>(&data)) OnEnemyDie(*enemy);
  });
  events.Subscribe(Constant::ITEM_ARRIVED, this, [this](const std::any& data) {
    if (const auto* item = std::any_cast<ItemArrival>(&data)) ReceiveItem(item->type, item->value);
  });
  events.Subscribe(Constant::REVIVE_OFFERED, this, [] {
    if (UIManager* ui = UIManager::Instance()) ui->ShowUIDie();
  });
  events.Subscribe(Constant::BUILDING_FELL, this, [this](const std::any& data) {
    const auto* type = std::any_cast<EBuildingType>(&data);
    // The run ends once, however many blows land on the fallen Capital.
    if (type && *type == EBuildingType::Capital && State == GameState::Gameplay) EndGame();
  });
}

void GameManager::OnDisable() {
  scene().events().UnsubscribeAll(this);
  StopEndOfDay();
}

void GameManager::StartGame() {
  Player* player = Player::Instance();
  // Goes ahead of the run's StartGame, since a new run record works out its starting HP from the
  // player's GlobalHpUpgrade.
  if (player) player->InitGlobalUpgrade();
  if (Run()) Run()->StartGame();
  if (player) player->StartGame();
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusicBattle();
  ending_ = false;
  if (UIManager* ui = UIManager::Instance()) ui->StartGame();

  engine::PreferencesStore& prefs = GamePrefs();
  const std::string firstPlayKey = Constant::PACKAGE_ID() + "_first_play";
  // The key is looked up before it is written, so firstGame_ is true just for the first battle on
  // this preferences store; the other order would make it false each time.
  firstGame_ = !prefs.HasKey(firstPlayKey);
  prefs.SetBool(firstPlayKey, true);

  // A new run that begins at a later checkpoint has ShowUI set and opens on the shop. No day
  // starts here in that case: timeLeft_ and State keep their values until StartWave is called.
  if (Run() && Run()->ShowUI()) {
    if (UIManager* ui = UIManager::Instance()) ui->ShowEndWaveShop();
  } else {
    StartWave();
  }
}

void GameManager::StartWave() {
  GamePlayManager* run = Run();
  if (!run || !run->HasRun()) {
    engine::Log::Error("StartWave: no run in progress");
    return;
  }
  StopEndOfDay();
  State = GameState::Gameplay;
  // Builds the day plan that the lines below hand to the clock, the spawner and the player, so it
  // has to come first.
  run->StartWave();
  const DayPlan& plan = run->dayPlan();
  timeLeft_ = plan.config.waveTime;
  if (EnemySpawner* spawner = EnemySpawner::Instance()) spawner->StartWave(plan);
  if (Player* player = Player::Instance()) player->StartWave(plan);
  if (BuildingManager* buildings = BuildingManager::Instance()) buildings->StartWave(*run->IngameData(), *run);
  if (UIManager* ui = UIManager::Instance()) ui->StartWave(run->LastWave == 0);
  if (WeatherController* weather = WeatherController::Instance()) weather->SetWeather(plan.day);
  waveCoin_ = 0;
}

void GameManager::OnTick() {
  if (State != GameState::Gameplay) return;
  // A waveTime of 30 reaches 0 on the 30th tick. Later ticks go to -1, are put back to 0 and call
  // the spawner's EndWave again, so that call must bear repeating until the state leaves Gameplay.
  if (--timeLeft_ <= 0) {
    timeLeft_ = 0;
    // The day ends once the last enemy is gone: the spawner checks every frame.
    if (EnemySpawner* spawner = EnemySpawner::Instance()) spawner->EndWave();
  }
  if (Player* player = Player::Instance()) player->OnTick();
  scene().events().Emit(Constant::GAME_TICK_EVENT);
}

void GameManager::EndWave() {
  StopEndOfDay();
  endOfDay_ = StartRoutine(EndOfDay());
}

void GameManager::StopEndOfDay() {
  if (endOfDay_.IsNull()) return;
  StopRoutine(endOfDay_);
  endOfDay_ = {};
}

// Runs in two halves around a three-second wait. The first stops play and awards the day's dog
// tags; the second closes the day for the player, the buildings and the UI. Cancelling during the
// wait therefore keeps the dog tags but skips the second half and the ON_END_DAY event.
engine::Routine GameManager::EndOfDay() {
  State = GameState::Pause;
  if (Run()) Run()->EndWave();
  if (EnemySpawner* spawner = EnemySpawner::Instance()) spawner->EndWave();
  if (ObjectPooler* pooler = ObjectPooler::Instance()) pooler->EndWave();
  co_await engine::WaitForSeconds{kEndOfDayWaitSeconds};
  if (Player* player = Player::Instance()) player->EndWave();
  if (BuildingManager* buildings = BuildingManager::Instance()) buildings->EndWave();
  if (UIManager* ui = UIManager::Instance()) ui->EndWave();
  // The id is cleared before the event, so a listener that starts the next day finds nothing to
  // stop and does not call StopRoutine on the routine now running.
  endOfDay_ = {};
  scene().events().Emit(Constant::ON_END_DAY);
}

void GameManager::EndGame() {
  StopEndOfDay();
  State = GameState::Pause;
  Analytics::LogEvent("Gorvo_Defend_Endgame_Level_" + std::to_string(CurrentWave()));
  if (Player* player = Player::Instance()) player->EndGame();
  if (BuildingManager* buildings = BuildingManager::Instance()) buildings->EndGame();
  if (EnemySpawner* spawner = EnemySpawner::Instance()) spawner->EndGame();
  if (UIManager* ui = UIManager::Instance()) ui->ShowPopupWin();
  if (WeatherController* weather = WeatherController::Instance()) weather->ClearWeather();
}

void GameManager::ReturnHome() {
  StopEndOfDay();
  if (!ending_) {
    // Cleared only by the next StartGame: a second tap starts nothing.
    ending_ = true;
    StartRoutine(ReturnRoutine());
  }
  if (Player* player = Player::Instance()) player->transform().SetPosition({0, 0, 0});
}

engine::Routine GameManager::ReturnRoutine() {
  State = GameState::MainUi;
  co_await engine::WaitForSecondsRealtime{kReturnStepSeconds};
  if (ObjectPooler* pooler = ObjectPooler::Instance()) pooler->ClearPool();
  co_await engine::WaitForSecondsRealtime{kReturnStepSeconds};
  if (UIManager* ui = UIManager::Instance()) ui->ReturnHome();
  co_await engine::WaitForSecondsRealtime{kReturnStepSeconds};
  if (SoundManager* sound = SoundManager::Instance()) sound->PlayMusicHome();
}

void GameManager::OnEnemyDie(Enemy* enemy) {
  if (!enemy) return;
  GamePlayManager* run = Run();
  if (run && run->IngameData())
    run->IngameData()->currentKill = Helper::SaturatingAdd(run->IngameData()->currentKill, 1);
  const engine::Vec3 position = enemy->transform().position();
  DropCoin(position, enemy->enemyStats.CoinDrop);
  if (run && run->CanDropUpgrade()) {
    const float rateDrop = EnemySpawner::Instance() ? EnemySpawner::Instance()->predictRateDrop : 0.0f;
    // A percentage roll: an ExpDrop of 2 with a rate of 5 gives 10, so about one death in ten
    // drops an upgrade. Without a spawner the rate is 0 and the roll cannot pass.
    if (scene().random().Range(0.0f, 100.0f) < enemy->enemyStats.ExpDrop * rateDrop) run->DropUpgrade(position);
  }
  scene().events().Emit(Constant::ON_ENEMY_DIE);
}

void GameManager::DropCoin(engine::Vec3 position, int count) {
  if (count <= 0) return;
  const int value = EnemySpawner::Instance() ? EnemySpawner::Instance()->predicCoinValue : 0;
  // The radius grows with the number of coins: 1 coin lands within 0.2 of the position, 10 coins
  // within 2. Each coin carries the full value, which is not split among them.
  const float spread = static_cast<float>(count) / 5.0f;
  engine::Random& random = scene().random();
  for (int i = 0; i < count; ++i) {
    const engine::Vec2 offset = random.InsideUnitCircle() * spread;
    Helper::SpawnCoin({position.x + offset.x, position.y + offset.y, position.z}, value);
  }
}

void GameManager::ReceiveItem(EItemInGame type, int value) {
  GamePlayManager* run = Run();
  if (!run || !run->IngameData()) return;
  if (type == EItemInGame::ChestInGame) {
    if (UIManager* ui = UIManager::Instance()) ui->OpenUIChestInGame();
  } else if (type == EItemInGame::Coin) {
    waveCoin_ += value;
    if (SoundManager* sound = SoundManager::Instance()) sound->PlaySoundFx(sound->revicedCoinSfx, false);
  }
  run->ReceiveReward(type, value);
}

void GameManager::Vibrate() {
  const Player* player = Player::Instance();
  if (player && player->PLayerData().vibrateSetting) engine::Device().Vibrate(kVibrateMilliseconds);
}

void GameManager::ShowAdsReward(std::function<void()> onComplete, std::string_view placement) {
  if (Constant::IS_TESTER()) {
    if (onComplete) onComplete();
    return;
  }
  RewardedAds::Show(placement, std::move(onComplete));
}

void GameManager::ShowInterAds(std::function<void()> onDone, std::string_view) {
  // No ad is requested here: the continuation runs straight away, before the call returns.
  engine::Log::Debug("Show Inter Ads");
  if (onDone) onDone();
}

}  // namespace gorvo
