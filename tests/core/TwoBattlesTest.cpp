// Two seeded battles in one process, interleaved frame by frame on one thread or run on two
// threads, end exactly as they do when run one after the other: nothing of a battle lives
// outside its scene.
#include <gtest/gtest.h>

#include <bit>
#include <ostream>
#include <thread>

#include "GameFlowFixture.h"
#include "core/common/Constant.h"
#include "core/records/SaveStorage.h"
#include "enemies/Enemy.h"
#include "services/Analytics.h"

namespace gorvo::testing {
namespace {

// What a battle came to.
struct Outcome {
  int kills = 0;
  int coins = 0;  // picked up over the run
  int day = 0;
  std::int64_t frames = 0;
  std::vector<std::uint32_t> draws;  // the battle's random source, drawn on at the end
  std::string runRecord;             // the run save as stored
  std::vector<std::string> analytics;
  std::uint64_t fieldHash = 0;  // where the coins on the field lie
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Outcome& o) {
  return out << "{kills " << o.kills << ", coins " << o.coins << ", day " << o.day << ", frames " << o.frames
             << ", first draw " << (o.draws.empty() ? 0 : o.draws[0]) << ", field " << o.fieldHash << ", "
             << o.analytics.size() << " analytics events, run record of " << o.runRecord.size() << " bytes}";
}

// Plays a seeded battle frame by frame: a bot kills enemies and picks up coins at moments drawn
// from the battle's own random source, and goes on to the next day whenever a day ends, until
// kDays days are over.
class ScriptedBattle {
 public:
  static constexpr int kDays = 3;

  explicit ScriptedBattle(std::uint64_t seed) : battle_(seed) {
    ActiveScene::Scope current(battle_.scene);
    dayEnds_ = battle_.Count(Constant::ON_END_DAY.data());
    battle_.game->StartGame();
  }

  bool loaded() const { return battle_.loaded; }
  bool done() const { return *dayEnds_ >= kDays; }

  void Step() {
    ActiveScene::Scope current(battle_.scene);
    engine::Random& random = battle_.scene.random();
    if (battle_.game->State == GameState::Gameplay) {
      if (random.Chance(0.05f)) Kill(random);
      if (random.Chance(0.02f)) battle_.game->ReceiveItem(EItemInGame::Coin, random.Range(1, 10));
    } else if (*dayEnds_ == daysStarted_ && !done()) {
      battle_.game->StartWave();
      ++daysStarted_;
    }
    battle_.scene.Tick(FlowBattle::kFrame);
  }

  Outcome Play() {
    while (!done() && battle_.scene.clock().frameCount() < kFrameLimit) Step();
    return Result();
  }

  Outcome Result() {
    ActiveScene::Scope current(battle_.scene);
    Outcome o;
    o.kills = battle_.game->CurrentKillCount();
    o.coins = battle_.run->IngameData() ? battle_.run->IngameData()->Collected(EItemInGame::Coin) : 0;
    o.day = battle_.game->CurrentWave();
    o.frames = battle_.scene.clock().frameCount();
    for (int i = 0; i < 4; ++i) o.draws.push_back(battle_.scene.random().NextU32());
    o.runRecord = battle_.prefs.GetString(RunSaveKey(), "");
    o.analytics = Analytics::Recent();
    o.fieldHash = 1469598103934665603ull;
    for (const auto& coin : battle_.pooler->lstCoin) {
      const engine::Vec3 p = coin->transform().position();
      for (float v : {p.x, p.y}) o.fieldHash = (o.fieldHash ^ std::bit_cast<std::uint32_t>(v)) * 1099511628211ull;
    }
    return o;
  }

 private:
  static constexpr std::int64_t kFrameLimit = 60 * 60 * 10;

  void Kill(engine::Random& random) {
    engine::GameObject* body = battle_.scene.CreateObject("enemy");
    Enemy* enemy = body->AddComponent<Enemy>();
    body->transform().SetPosition({random.Range(-8.0f, 8.0f), random.Range(-8.0f, 8.0f), 0});
    enemy->enemyStats.CoinDrop = random.Range(0, 6);
    battle_.game->OnEnemyDie(enemy);
    battle_.scene.Destroy(body);
  }

  FlowBattle battle_;
  int* dayEnds_ = nullptr;
  int daysStarted_ = 1;
};

constexpr std::uint64_t kSeedA = 11;
constexpr std::uint64_t kSeedB = 12;

class TwoBattles : public ::testing::Test {
 protected:
  void SetUp() override {
    ScriptedBattle a(kSeedA);
    ASSERT_TRUE(a.loaded()) << "authored tables load";
    aliceAlone = a.Play();
    ScriptedBattle b(kSeedB);
    bobAlone = b.Play();
    ASSERT_TRUE(aliceAlone.kills > 0 && aliceAlone.coins > 0 && aliceAlone.day == ScriptedBattle::kDays) << aliceAlone;
    ASSERT_NE(aliceAlone, bobAlone) << "two seeds make two different battles, or the comparison shows nothing";
  }

  Outcome aliceAlone;
  Outcome bobAlone;
};

TEST_F(TwoBattles, InterleavedFrameByFrameOnOneThreadEndAsTheyDoAlone) {
  ScriptedBattle a(kSeedA);
  ScriptedBattle b(kSeedB);
  while (!a.done() || !b.done()) {
    if (!a.done()) a.Step();
    if (!b.done()) b.Step();
  }
  EXPECT_EQ(a.Result(), aliceAlone);
  EXPECT_EQ(b.Result(), bobAlone);
}

TEST_F(TwoBattles, OnTwoThreadsAtOnceEndAsTheyDoAlone) {
  Outcome alice, bob;
  std::thread first([&] { alice = ScriptedBattle(kSeedA).Play(); });
  std::thread second([&] { bob = ScriptedBattle(kSeedB).Play(); });
  first.join();
  second.join();
  EXPECT_EQ(alice, aliceAlone);
  EXPECT_EQ(bob, bobAlone);
}

}  // namespace
}  // namespace gorvo::testing
