/*
 * Checks how the run and the profile are saved to and loaded from a PreferencesStore. A load has
 * three ends: an absent key gives no run or a default profile, readable text gives the record with
 * numbers out of range clamped, and unreadable content fails and is moved aside under another key.
 * The fixture uses an in-memory store; the tests about the main file and read-only access use a
 * scratch directory, since they need a file that can be copied or opened again.
 */
#include "core/records/SaveStorage.h"

#include <gtest/gtest.h>

#include <limits>

#include "FakeRunContext.h"
#include "core/common/Constant.h"
#include "engine/base/Log.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/ScratchDirectory.h"

namespace gorvo {
namespace {

class SaveStorageTest : public ::testing::Test {
 protected:
  engine::PreferencesStore store{std::filesystem::path(engine::PreferencesStore::kInMemory)};
};

TEST_F(SaveStorageTest, RunLivesUnderThePackageKey) {
  EXPECT_EQ(RunSaveKey(), Constant::PACKAGE_ID() + "_Data_Ingame");
  EXPECT_FALSE(HasIngameData(store));
  // A missing run is not an error: the result is ok and holds an empty optional, so a caller must
  // check both before using the run.
  engine::Result<std::optional<IngameData>> none = LoadIngameData(store);
  ASSERT_TRUE(none.ok());
  EXPECT_FALSE(none->has_value());

  testing::FakeRunContext context;
  IngameData run;
  run.currentWave = 4;
  run.OnBuyItem(EShopEndWaveItemType::Unlock_Barrier, false, context);
  ASSERT_TRUE(SaveIngameData(store, run).ok());
  EXPECT_TRUE(HasIngameData(store));
  engine::Result<std::optional<IngameData>> back = LoadIngameData(store);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back->value(), run);

  ASSERT_TRUE(ClearIngameData(store).ok());
  EXPECT_FALSE(HasIngameData(store));
}

TEST_F(SaveStorageTest, ProfileLivesUnderPlayerData) {
  // The profile has no empty state: with nothing stored the load returns a default DataPlayer.
  engine::Result<DataPlayer> fresh = LoadPlayerData(store);
  ASSERT_TRUE(fresh.ok());
  EXPECT_EQ(fresh.value(), DataPlayer{});

  DataPlayer player;
  player.heropieces = 77;
  ASSERT_TRUE(SavePlayerData(store, player).ok());
  EXPECT_TRUE(store.HasKey(Constant::PLAYER_DATA()));
  engine::Result<DataPlayer> back = LoadPlayerData(store);
  ASSERT_TRUE(back.ok()) << back.error();
  EXPECT_EQ(back.value(), player);
}

// Loads the record under `key` and reports whether the load failed.
using LoadFn = bool (*)(engine::PreferencesStore&);

// The key is a function, so its text is built when the test asks for it and not while kRecords is
// being initialised.
struct RecordKey {
  const char* name;
  std::string (*key)();
  LoadFn loadFails;
};

const RecordKey kRecords[] = {
    {"profile", [] { return Constant::PLAYER_DATA(); },
     [](engine::PreferencesStore& s) { return !LoadPlayerData(s).ok(); }},
    {"run", RunSaveKey, [](engine::PreferencesStore& s) { return !LoadIngameData(s).ok(); }},
};

TEST_F(SaveStorageTest, UnreadableTextIsKeptAsideWithOneLogLine) {
  for (const RecordKey& record : kRecords) {
    SCOPED_TRACE(record.name);
    store.DeleteAll();
    const std::string key = record.key();
    const std::string kept = key + "_UNREADABLE";

    // The closing brace is missing, which is what makes this unreadable; the -5 alone would only
    // be clamped. The text names a field of each record, so it serves both rows of kRecords.
    store.SetString(key, R"({"heropieces": -5, "currentCoin": -5)");
    {
      engine::LogCapture log;
      EXPECT_TRUE(record.loadFails(store));
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_NE(log.Lines()[0].find(key), std::string::npos) << log.Lines()[0];
      EXPECT_NE(log.Lines()[0].find("parse error"), std::string::npos) << log.Lines()[0];
    }
    EXPECT_EQ(store.GetString(kept), R"({"heropieces": -5, "currentCoin": -5)");
    EXPECT_FALSE(store.HasKey(key));  // the next save starts over; the old text stays kept
    // With the key gone the load finds nothing stored and succeeds, so one bad text does not fail
    // every later load.
    EXPECT_FALSE(record.loadFails(store));

    // A second unreadable text never replaces the first one kept.
    store.SetString(key, R"({"heropieces": true, "currentCoin": true})");
    {
      engine::LogCapture log;
      EXPECT_TRUE(record.loadFails(store));
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_NE(log.Lines()[0].find("expected an integer"), std::string::npos) << log.Lines()[0];
    }
    EXPECT_EQ(store.GetString(kept), R"({"heropieces": -5, "currentCoin": -5)");
    // A name already taken is passed over and a number added, so three failures leave three
    // copies: the plain name, _2 and _3.
    EXPECT_EQ(store.GetString(kept + "_2"), R"({"heropieces": true, "currentCoin": true})");

    // A value that is not text at all keeps its type.
    store.SetInt(key, 12);
    {
      engine::LogCapture log;
      EXPECT_TRUE(record.loadFails(store));
      ASSERT_EQ(log.Lines().size(), 1u);
      EXPECT_NE(log.Lines()[0].find("holds an integer"), std::string::npos) << log.Lines()[0];
    }
    EXPECT_EQ(store.GetInt(kept + "_3", -1), 12);
  }
}

TEST_F(SaveStorageTest, OneValueOutOfRangeIsClampedAndTheRecordStays) {
  const std::string profileKey = Constant::PLAYER_DATA();
  // Two numbers here and one in the run are out of range: heropieces goes to 2147483647,
  // checkPointSelect to 0 and currentDogTag to 2e9. That makes three log lines, while 31 and 12
  // are kept as stored.
  store.SetString(profileKey, R"({"heropieces": 3e9, "checkPointSelect": -1, "maxLevelReach": 31})");
  store.SetString(RunSaveKey(), R"({"currentDogTag": 3e9, "currentWave": 12})");
  engine::LogCapture log;
  engine::Result<DataPlayer> profile = LoadPlayerData(store);
  ASSERT_TRUE(profile.ok()) << profile.error();
  EXPECT_EQ(profile->heropieces, std::numeric_limits<int>::max());
  EXPECT_EQ(profile->checkPointSelect, 0);
  EXPECT_EQ(profile->maxLevelReach, 31);
  engine::Result<std::optional<IngameData>> run = LoadIngameData(store);
  ASSERT_TRUE(run.ok() && run->has_value()) << (run.ok() ? "no run" : run.error());
  EXPECT_EQ(run.value()->currentDogTag, 2e9f);
  EXPECT_EQ(run.value()->currentWave, 12);
  EXPECT_EQ(log.Count("clamped to"), 3) << ::testing::PrintToString(log.Lines());
  EXPECT_EQ(log.Count(profileKey + ": /heropieces"), 1);
  // A clamped record counts as readable, so no copy is set aside.
  EXPECT_FALSE(store.HasKey(profileKey + "_UNREADABLE"));
  EXPECT_FALSE(store.HasKey(RunSaveKey() + "_UNREADABLE"));
}

TEST(SaveStorageFile, TheDayStartSaveIsInTheMainFileAlone) {
  engine::testing::ScratchDirectory dir;
  engine::PreferencesStore store(dir / "prefs.db");
  IngameData run;
  run.currentWave = 6;
  // The store stays open while its file is copied, so nothing done on closing can help: the run
  // must be in prefs.db itself by the time SaveIngameData returns.
  ASSERT_TRUE(SaveIngameData(store, run).ok());
  // What a copy of prefs.db without its write-ahead log holds.
  std::filesystem::copy_file(dir / "prefs.db", dir / "copy.db");
  engine::PreferencesStore copy(dir / "copy.db");
  engine::Result<std::optional<IngameData>> back = LoadIngameData(copy);
  ASSERT_TRUE(back.ok() && back->has_value()) << (back.ok() ? "no run in the main file" : back.error());
  EXPECT_EQ(back.value()->currentWave, 6);
}

TEST(SaveStorageFile, AReadOnlyStoreShowsTheProfileAndTakesSavesQuietly) {
  engine::testing::ScratchDirectory dir;
  DataPlayer player;
  player.heropieces = 90;
  {
    engine::PreferencesStore store(dir / "prefs.db");
    ASSERT_TRUE(SavePlayerData(store, player).ok());
    ASSERT_TRUE(SaveIngameData(store, IngameData{}).ok());
  }
  // The writable store is closed by its block before the same file is opened again for reading
  // only.
  engine::PreferencesStore store(dir / "prefs.db", engine::PreferencesStore::Access::ReadOnly);
  ASSERT_EQ(store.mode(), engine::PreferencesStore::Mode::ReadOnly);
  engine::LogCapture log;
  engine::Result<DataPlayer> loaded = LoadPlayerData(store);
  ASSERT_TRUE(loaded.ok()) << loaded.error();
  EXPECT_EQ(loaded->heropieces, 90);
  player.heropieces = 95;
  // In this mode saves and clears report success but change nothing: the profile still loads as
  // 90, not 95, and the run is still there after the clear. A caller therefore cannot tell from
  // ok() that data reached the file.
  EXPECT_TRUE(SavePlayerData(store, player).ok());
  EXPECT_TRUE(SaveIngameData(store, IngameData{}).ok());
  EXPECT_TRUE(ClearIngameData(store).ok());
  EXPECT_TRUE(log.Lines().empty()) << ::testing::PrintToString(log.Lines());
  EXPECT_EQ(LoadPlayerData(store)->heropieces, 90);
  EXPECT_TRUE(HasIngameData(store));
}

}  // namespace
}  // namespace gorvo
