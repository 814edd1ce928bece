/*
 * Plays whole battles through the real managers, one fresh battle for each test, and checks what
 * the player would see. A test changes the game by calling a manager or emitting a scene event,
 * lets time pass with Frames or Seconds at 60 frames a second, then reads state, screen, pools,
 * run record and event counters. Nothing moves between those steps, so waits such as the 3 s
 * before the reward screen are exact. Most flows begin with StartGame, since StartWave needs a run
 * in progress. Counters and log captures have to exist before the action they observe.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <string>
#include <vector>

#include "GameFlowFixture.h"
#include "combat/SpawnHelpers.h"
#include "core/common/Constant.h"
#include "core/common/EBuildingType.h"
#include "core/common/ItemArrival.h"
#include "enemies/Enemy.h"
#include "enemies/EnemyTemplates.h"
#include "engine/base/Log.h"
#include "pickups/PickupSpawns.h"
#include "services/Analytics.h"

namespace gorvo::testing {
namespace {

// Plays the current day to its end: time runs out, the field is clear, the 3 s wait passes.
void FinishDay(GameFlowTest& t, int waveTime) { t.Seconds(waveTime + GameManager::kEndOfDayWaitSeconds + 0.5); }

}  // namespace

TEST_F(GameFlowTest, ARunFromTheFirstCheckPointStartsDayOneUnsaved) {
  EXPECT_EQ(ui->screen(), "uiHome");
  game->StartGame();
  EXPECT_EQ(game->State, GameState::Gameplay);
  EXPECT_EQ(game->CurrentWave(), 1);
  // Day 1 introduces the first enemy, so it runs 7 seconds longer than authored.
  EXPECT_EQ(game->TimeLeft(), data->dataWave.GetWaveConfig(1).waveTime + data->dataWave.introduceEnemyExtraSeconds);
  EXPECT_FALSE(run->CheckData()) << "a day-1 run is saved only when day 2 begins";
  EXPECT_EQ(ui->screen(), "uIInGame");
  EXPECT_TRUE(capital->IsAlive()) << "the day brings up the Capital from the run record";
  EXPECT_EQ(weather->currentFx(), nullptr) << "no weather before day 11";
  // True for the first battle only: a later test goes home, starts again and gets false.
  EXPECT_TRUE(game->FirstGame());
}

TEST_F(GameFlowTest, ARunFromALaterCheckPointOpensTheShopFirstAndSavesOnItsFirstDay) {
  // The choice has to stand before StartGame, which picks the opening day from it. It is an index,
  // so 1 is the second check point.
  player->PLayerData().checkPointSelect = 1;
  const int levelStart = data->dataWave.lstCheckPointConfig[1].levelStart;
  game->StartGame();
  EXPECT_EQ(ui->screen(), "uIEndWave");
  // The run opens one day short and StartWave adds the one. With a levelStart of 11, the shop
  // would show at 10 and the first day played would be 11.
  EXPECT_EQ(game->CurrentWave(), levelStart - 1);
  EXPECT_NE(game->State, GameState::Gameplay);
  game->StartWave();
  EXPECT_TRUE(run->CheckData());
  EXPECT_EQ(game->CurrentWave(), levelStart);
  EXPECT_EQ(run->LastWave, levelStart - 1);
}

TEST_F(GameFlowTest, TheDayEndsOnlyWhenTimeIsUpAndTheFieldIsClear) {
  int* ticks = Count(Constant::GAME_TICK_EVENT.data());
  int* endDay = Count(Constant::ON_END_DAY.data());
  game->StartGame();
  // Read after StartGame, because the length belongs to the day just opened and day 1 has extra
  // seconds.
  const int waveTime = game->MaxMapTime();
  // One walker of the roster under a key of its own, so the day's packs (whose kinds have no
  // template here) leave it alone on the field.
  PrefabRegistry::Register("Straggler",
                           EnemyTemplate("Walker", *data->dataEnemy.Find("Walker"), LookOf(data->dataEnemyParts)));
  Enemy* straggler = Helper::SpawnEnemy(*PrefabRegistry::Find("Straggler"), {0, 11, 0}, DayMultipliers{});
  ASSERT_EQ(spawner->CurrentEnemy(), 1);
  Helper::SpawnCoin({1, 1, 0}, 3);
  ASSERT_EQ(pooler->lstCoin.size(), 1u);
  // The downcast holds because the fixture registered FlowPickup as the template behind the coin
  // key.
  auto* coin = static_cast<FlowPickup*>(static_cast<IngameObject*>(pooler->lstCoin[0].Get()));

  // The extra 0.2 s keeps the check clear of a tick: 5.2 s is 312 frames, past the fifth extra
  // tick at about 300 and well before the sixth at about 360.
  Seconds(waveTime + 5.2);
  EXPECT_EQ(game->TimeLeft(), 0);
  EXPECT_EQ(*ticks, waveTime + 5) << "ticks go on at 0 until the last enemy is gone";
  EXPECT_EQ(game->State, GameState::Gameplay);
  EXPECT_GT(spawner->packsReleased(), 0);
  const int packs = spawner->packsReleased();
  EXPECT_EQ(packs, run->WaveEnemyPack()) << "every pack came before the time was up";

  // Time has been up for 5 s, so taking the last enemy off the field is all the day still needs,
  // and one frame is enough to notice it.
  straggler->Despawn();
  Frames(1);
  EXPECT_EQ(game->State, GameState::Pause);
  // The dog tags are paid as the day clears, before the reward screen opens.
  const float dogTags = run->IngameData()->currentDogTag;
  EXPECT_EQ(dogTags, static_cast<float>(run->configWave.dogTagDrop));
  EXPECT_TRUE(coin->sentToPlayer) << "the field's pickups fly to the player as the day ends";
  EXPECT_EQ(*endDay, 0) << "the reward screen waits 3 seconds";
  Seconds(GameManager::kEndOfDayWaitSeconds + 0.1);
  EXPECT_EQ(*endDay, 1);
  EXPECT_EQ(ui->screen(), "uIEndWaveReward");
  // Waits a full delay again, so that a second end of day queued by mistake would show in the
  // counter.
  Seconds(3);
  EXPECT_EQ(*endDay, 1) << "a day ends once";

  game->StartWave();
  EXPECT_EQ(game->CurrentWave(), 2);
  EXPECT_TRUE(run->CheckData());
}

TEST_F(GameFlowTest, TheDayClearsOnlyDuringPlay) {
  int* endDay = Count(Constant::ON_END_DAY.data());
  game->StartGame();
  game->SetState(GameState::Pause);
  // Emitted by hand to reach the handler without playing the day out. A clear that comes during a
  // pause is dropped, not kept for later: the wait below brings no end of day.
  scene.events().Emit(Constant::DAY_CLEARED);
  EXPECT_EQ(game->State, GameState::Pause);
  Seconds(GameManager::kEndOfDayWaitSeconds + 0.5);
  EXPECT_EQ(*endDay, 0) << "a paused game does not end its day";
  game->SetState(GameState::Gameplay);
  scene.events().Emit(Constant::DAY_CLEARED);
  // The second clear lands in the same frame as the first and must not start a second wait, so the
  // count stays at 1.
  scene.events().Emit(Constant::DAY_CLEARED);
  Seconds(GameManager::kEndOfDayWaitSeconds + 0.5);
  EXPECT_EQ(*endDay, 1);
}

// The reward screen must never open over the results or the home screen.
TEST_F(GameFlowTest, EndingTheRunOrGoingHomeCancelsTheEndOfDay) {
  // Both passes share one battle, so each needs a counter of its own that starts at 0, and
  // TakeReward at the bottom closes the run before the next StartGame.
  for (const bool goHome : {false, true}) {
    SCOPED_TRACE(goHome ? "return home" : "end game");
    int* endDay = Count(Constant::ON_END_DAY.data());
    game->StartGame();
    // No enemy is on the field in this test, so the day clears as soon as its time is up and half
    // a second is margin enough.
    Seconds(game->MaxMapTime() + 0.5);
    ASSERT_EQ(game->State, GameState::Pause) << "the day is over, the reward screen is 3 s away";
    game->EndGame();
    if (goHome) game->ReturnHome();
    // Outlasts the cancelled wait by a second, so an end of day that survived EndGame would have
    // fired by now.
    Seconds(GameManager::kEndOfDayWaitSeconds + 1);
    EXPECT_EQ(*endDay, 0);
    EXPECT_EQ(ui->screen(), goHome ? "uiHome" : "uIPopupWin");
    run->TakeReward();
  }
}

TEST_F(GameFlowTest, StartingADayWithoutARunDoesNothing) {
  engine::LogCapture log;
  game->StartWave();
  EXPECT_EQ(game->State, GameState::MainUi);
  EXPECT_FALSE(run->HasRun()) << "a day never makes a run of its own";
  EXPECT_FALSE(capital->IsAlive());
  EXPECT_TRUE(log.Contains("StartWave: no run in progress"));
}

TEST_F(GameFlowTest, TheCapitalsFallEndsTheRunOnceHoweverManyBlowsLandInItsFrame) {
  // Emptied first so that the counts below cover this run alone.
  Analytics::ClearRecent();
  game->StartGame();
  const float hp = capital->CurrentHP();
  ASSERT_GT(hp, 0.0f);
  // Leaves exactly 1 hit point: a Capital of 100 would take 99 here. Each of the three blows after
  // it is strong enough to fell the Capital, but only the first finds it standing.
  capital->TakeDamage(hp - 1.0f, {0, 0});
  EXPECT_EQ(game->State, GameState::Gameplay) << "still standing at 1 hit point";
  for (int blow = 0; blow < 3; ++blow) capital->TakeDamage(hp, {0, 0});
  EXPECT_FALSE(capital->IsAlive());
  EXPECT_EQ(run->IngameData()->capitalConfig->currentHp, 0.0f);
  EXPECT_EQ(game->State, GameState::Pause);
  EXPECT_EQ(ui->screen(), "uIPopupWin");
  const std::vector<std::string>& events = Analytics::Recent();
  EXPECT_EQ(std::count(events.begin(), events.end(), "Gorvo_Defend_Endgame_Level_1"), 1) << "the run ends once";
  // Announces the fall once more by hand, after the run has ended, to show that the handler itself
  // refuses a second end and does not rely on the Capital staying silent.
  scene.events().Emit(Constant::BUILDING_FELL, std::any(EBuildingType::Capital));
  EXPECT_EQ(std::count(events.begin(), events.end(), "Gorvo_Defend_Endgame_Level_1"), 1) << "not again once it is over";
}

TEST_F(GameFlowTest, EndingARunAndReturningHomeTwiceRunsTheReturnOnce) {
  Analytics::ClearRecent();
  game->StartGame();
  FinishDay(*this, game->MaxMapTime());
  game->StartWave();
  game->EndGame();
  EXPECT_EQ(game->State, GameState::Pause);
  EXPECT_EQ(ui->screen(), "uIPopupWin");
  // Day 1 was finished and day 2 opened before EndGame, so the event carries the day in progress.
  EXPECT_EQ(Analytics::Recent().back(), "Gorvo_Defend_Endgame_Level_2");
  EXPECT_EQ(weather->currentFx(), nullptr);

  Helper::SpawnCoin({1, 1, 0}, 3);
  // A Ref turns false once its object is destroyed, which lets the test ask after the coin when
  // the pools are cleared. A raw pointer would dangle.
  engine::Ref<IngameObject> coin = static_cast<IngameObject*>(pooler->lstCoin.at(0).Get());
  player->transform().SetPosition({3, 4, 0});
  game->ReturnHome();
  // Moved away between the two calls because the position is reset by both, while the rest of the
  // return runs once.
  player->transform().SetPosition({5, 5, 0});
  game->ReturnHome();
  EXPECT_EQ(player->transform().position(), engine::Vec3(0, 0, 0)) << "moved home on every call";
  EXPECT_EQ(game->State, GameState::MainUi);
  Seconds(1);
  EXPECT_FALSE(coin) << "going home clears the pools";
  EXPECT_TRUE(pooler->lstCoin.empty());
  EXPECT_TRUE(pooler->poolingDict.empty());
  EXPECT_EQ(ui->screen(), "uiHome");

  game->StartGame();  // a new battle clears the guard
  EXPECT_FALSE(game->FirstGame());
  // A fresh coin in the second battle shows that the guard was really cleared: were it still set,
  // this return would leave the pools alone.
  Helper::SpawnCoin({1, 1, 0}, 3);
  coin = static_cast<IngameObject*>(pooler->lstCoin.at(0).Get());
  game->ReturnHome();
  Seconds(1);
  EXPECT_FALSE(coin);
}

TEST_F(GameFlowTest, AnEnemysDeathCountsAKillAndScattersItsCoins) {
  int* deaths = Count(Constant::ON_ENEMY_DIE.data());
  game->StartGame();
  // This enemy is built bare, without the spawner, so its coin drop and alive flag are set by
  // hand. The first Die announces the death, the second does nothing, and the null enemy adds no
  // kill.
  Enemy* enemy = scene.CreateObject("enemy")->AddComponent<Enemy>();
  enemy->transform().SetPosition({1, 2, 0});
  enemy->enemyStats.CoinDrop = 10;
  enemy->isAlive = true;
  enemy->Die();
  enemy->Die();
  game->OnEnemyDie(nullptr);
  EXPECT_EQ(game->CurrentKillCount(), 1) << "a death is announced once a life";
  EXPECT_EQ(*deaths, 1);
  ASSERT_EQ(pooler->lstCoin.size(), 10u);
  for (const auto& coin : pooler->lstCoin) {
    // Coins scatter up to 2 units around the place of death, with a little slack for float
    // rounding. A CoinDrop of 10 gives ten coins, each worth predicCoinValue.
    EXPECT_LE(engine::Vec3::Distance(coin->transform().position(), {1, 2, 0}), 2.0f + 1e-4f);
    EXPECT_EQ(static_cast<IngameObject*>(coin.Get())->value, spawner->predicCoinValue);
  }
  EXPECT_GT(spawner->predicCoinValue, 0);
}

TEST_F(GameFlowTest, PickupsAreRoutedToTheDayAndTheRun) {
  game->StartGame();
  // Sends what an arriving pickup would send. std::any is read back by exact type, so the payload
  // has to be an ItemArrival and not a bare pair of values.
  auto arrive = [this](EItemInGame type, int value) {
    scene.events().Emit(Constant::ITEM_ARRIVED, std::any(ItemArrival{type, value}));
  };
  arrive(EItemInGame::Coin, 7);
  EXPECT_EQ(game->WaveCoin(), 7);
  arrive(EItemInGame::ChestInGame, 1);
  EXPECT_EQ(ui->screen(), "uiChestInGame");
  EXPECT_EQ(run->IngameData()->Collected(EItemInGame::ChestInGame), 1);
  EXPECT_EQ(run->IngameData()->Collected(EItemInGame::Coin), 7);
  EXPECT_EQ(game->WaveCoin(), 7) << "a chest adds no coins";
}

TEST_F(GameFlowTest, TheTesterFlagSkipsTheVideoAndTheDayGateAlwaysContinues) {
  // Runs 1, 1, 2 through the test: granted by the flag, refused without it, granted by the day
  // gate. Each part has its own log capture, so a message from one cannot satisfy another.
  int granted = 0;
  {
    engine::LogCapture log;
    ui->SetTester(true);
    EXPECT_TRUE(ui->tester());
    game->ShowAdsReward([&] { ++granted; }, Constant::rewarded_video_Revive);
    EXPECT_EQ(granted, 1) << "granted at once";
    EXPECT_FALSE(log.Contains("rewarded video")) << "the ad service is not asked";
  }
  {
    engine::LogCapture log;
    ui->SetTester(false);
    game->ShowAdsReward([&] { ++granted; }, Constant::rewarded_video_Revive);
    EXPECT_EQ(granted, 1) << "without the flag or a provider nothing is granted";
    EXPECT_TRUE(log.Contains("rewarded video 'rewarded_video_Revive'"));
  }
  engine::LogCapture log;
  game->ShowInterAds([&] { ++granted; }, Constant::rewarded_video);
  EXPECT_EQ(granted, 2);
  EXPECT_TRUE(log.Contains("Show Inter Ads"));
}

TEST_F(GameFlowTest, CoinsNeverGoNegative) {
  int* coins = Count(Constant::ON_COINS_CHANGE.data());
  int* hud = Count(Constant::ON_COINS_CHANGE_IN_GAME.data());
  game->StartGame();
  run->AddCoin(30);
  engine::LogCapture log;
  // 30 - 50 would be -20, so the balance stops at 0. The clamped change is still announced: two
  // calls, two events on each counter.
  run->AddCoin(-50);
  EXPECT_EQ(run->CurrentCoin(), 0);
  EXPECT_TRUE(log.Contains("Wrong Logic Coin"));
  EXPECT_EQ(*coins, 2);
  EXPECT_EQ(*hud, 2);
}

TEST_F(GameFlowTest, UpgradeDropsPerDayFollowTheDayNumber) {
  struct Case {
    int day;
    int drops;
  };
  game->StartGame();
  for (Case c : {Case{4, 1}, Case{5, 2}, Case{12, 3}}) {
    // Set one day short because StartWave steps on to the day under test, for example 4 to 5, and
    // renews the day's allowance.
    run->IngameData()->currentWave = c.day - 1;
    run->StartWave();
    int made = 0;
    // The cap of 10 turns an allowance that never runs out into a failed check instead of an
    // endless loop.
    while (run->CanDropUpgrade() && made < 10) {
      run->DropUpgrade({0, 0, 0});
      ++made;
    }
    EXPECT_EQ(made, c.drops) << "day " << c.day;
  }
}

TEST_F(GameFlowTest, TakingTheRewardBanksDogTagsRecordsTheDayAndDeletesTheRun) {
  game->StartGame();
  FinishDay(*this, game->MaxMapTime());
  game->StartWave();
  ASSERT_TRUE(run->CheckData());
  // The fraction is dropped, not rounded: 12.7 banks 12. TakeReward also discards the run record,
  // so IngameData must not be used after it.
  run->IngameData()->currentDogTag = 12.7f;
  run->TakeReward();
  EXPECT_EQ(player->CurrentHeroPieces(), 12);
  EXPECT_EQ(player->PLayerData().maxLevelReach, 1) << "the day in progress does not count";
  EXPECT_FALSE(run->CheckData());
  EXPECT_EQ(run->IngameData(), nullptr);
}

TEST_F(GameFlowTest, TheTickStopsWithTheTimeScaleAndABigFrameTicksOverTwoFrames) {
  int* ticks = Count(Constant::TIMER_TICK_EVENT.data());
  const int before = *ticks;
  scene.clock().SetTimeScale(0);
  Seconds(3);
  EXPECT_EQ(*ticks, before);
  scene.clock().SetTimeScale(1);
  // Raised so that the 2.5 s frame below is not cut short by the clock's limit.
  scene.clock().maximumDeltaTime = 10.0f;
  timers->tcount = 0;
  // A frame gives at most one tick and carries the rest over: 2.5 s gives one and keeps 1.5 s,
  // then the empty frame gives another and keeps 0.5 s.
  scene.Tick(2.5);
  EXPECT_EQ(*ticks, before + 1);
  scene.Tick(0.0);
  EXPECT_EQ(*ticks, before + 2);
  EXPECT_EQ(timers->tcount, engine::Clock::kTicksPerSecond / 2);
}

TEST_F(GameFlowTest, PausingForADeathKeepsTheGameRunningForOneRealSecond) {
  game->StartGame();
  bool called = false;
  timers->StopTimeScale(1.0f, [&] { called = true; });
  Seconds(0.9);
  EXPECT_FALSE(called);
  EXPECT_EQ(scene.clock().timeScale(), 1.0f);
  Seconds(0.2);
  EXPECT_TRUE(called);
  EXPECT_EQ(scene.clock().timeScale(), 0.0f);
  EXPECT_EQ(game->State, GameState::Pause);
  // Normal play needs both the Gameplay state and running time, so restoring the state alone is
  // not enough.
  game->SetState(GameState::Gameplay);
  EXPECT_FALSE(timers->IsNormalGame()) << "time still stopped";
  timers->ReturnTimeScale();
  EXPECT_TRUE(timers->IsNormalGame());
}

TEST_F(GameFlowTest, TheConsentPopupFollowsTheFirstLoadingBarOnceEver) {
  // Start-up has already used 5 frames, about 0.08 s, so this stops roughly 0.4 s before the bar
  // is full and the next wait ends roughly 0.3 s after.
  Seconds(TimerSystem::kLaunchLoadingSeconds - 0.5);
  EXPECT_FALSE(prefs.HasKey(Constant::GDPR_SHOWED())) << "never before the bar is full";
  Seconds(0.7);
  EXPECT_TRUE(prefs.GetBool(Constant::GDPR_SHOWED()));
  EXPECT_FALSE(timers->firstOpen);
  // The two must be opposites: the key is stored exactly when PlayFirstLogin is false.
  EXPECT_TRUE(prefs.HasKey(Constant::NEW_PLAYER()) == !game->PlayFirstLogin);
}

}  // namespace gorvo::testing
