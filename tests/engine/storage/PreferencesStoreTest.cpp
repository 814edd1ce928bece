#include "engine/storage/PreferencesStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>

#include "engine/base/Log.h"
#include "engine/storage/ScratchDirectory.h"

using namespace gorvo::engine;
using gorvo::engine::testing::ScratchDirectory;

namespace {

// Files in `dir` whose name starts with `prefix`, sorted.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir, std::string_view prefix) {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path());
  std::sort(out.begin(), out.end());
  return out;
}

// "YYYYMMDD-HHMMSS"
bool IsTimestamp(std::string_view s) {
  if (s.size() != 15 || s[8] != '-') return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (i != 8 && (s[i] < '0' || s[i] > '9')) return false;
  return true;
}

void RunSql(const std::filesystem::path& file, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
  ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}

}  // namespace

TEST(PreferencesStore, KeepsTypedValuesAcrossReopening) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.db";
  const std::int64_t big = std::numeric_limits<std::int64_t>::min() + 7;
  {
    PreferencesStore store(file);
    ASSERT_EQ(store.mode(), PreferencesStore::Mode::File);
    EXPECT_TRUE(store.SetInt("coins", big));
    EXPECT_TRUE(store.SetBool("sound", false));
    EXPECT_TRUE(store.SetBool("music", true));
    EXPECT_TRUE(store.SetFloat("ratio", 0.1));
    EXPECT_TRUE(store.SetString("profile", "{\"heropieces\":3} \xc3\xa9"));
    EXPECT_TRUE(store.SetString("empty", ""));
    EXPECT_TRUE(store.SetString("gone", "x"));
    EXPECT_TRUE(store.DeleteKey("gone"));
    EXPECT_TRUE(store.DeleteKey("never-there"));
    EXPECT_TRUE(store.Flush());
  }
  PreferencesStore store(file);
  ASSERT_EQ(store.mode(), PreferencesStore::Mode::File);
  EXPECT_EQ(store.GetInt("coins"), big);
  EXPECT_FALSE(store.GetBool("sound", true));
  EXPECT_TRUE(store.GetBool("music"));
  EXPECT_EQ(store.GetFloat("ratio"), 0.1);
  EXPECT_EQ(store.GetString("profile"), "{\"heropieces\":3} \xc3\xa9");
  EXPECT_TRUE(store.HasKey("empty"));
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(store.GetString("gone", "fallback"), "fallback");

  EXPECT_TRUE(store.DeleteAll());
  EXPECT_TRUE(store.Entries().empty());
}

TEST(PreferencesStore, GetOfAnotherTypeGivesTheFallback) {
  PreferencesStore store(PreferencesStore::kInMemory);
  ASSERT_EQ(store.mode(), PreferencesStore::Mode::Memory);
  const std::vector<PreferenceEntry> stored{{"i", std::int64_t{1}}, {"b", true}, {"r", 1.0}, {"s", std::string("1")}};
  ASSERT_TRUE(store.ReplaceAll(stored));
  for (const auto& e : stored) {
    SCOPED_TRACE(e.key);
    size_t type = e.value.index();
    EXPECT_EQ(store.GetInt(e.key, -5), type == 0 ? 1 : -5);
    EXPECT_EQ(store.GetBool(e.key, false), type == 1);
    EXPECT_EQ(store.GetFloat(e.key, -5.0), type == 2 ? 1.0 : -5.0);
    EXPECT_EQ(store.GetString(e.key, "none"), type == 3 ? "1" : "none");
  }
  EXPECT_EQ(store.GetInt("absent", 42), 42);
}

TEST(PreferencesStore, RefusesNonFiniteReals) {
  PreferencesStore store(PreferencesStore::kInMemory);
  LogCapture log;
  EXPECT_FALSE(store.SetFloat("r", std::nan("")));
  EXPECT_FALSE(store.SetFloat("r", std::numeric_limits<double>::infinity()));
  EXPECT_FALSE(store.HasKey("r"));
  EXPECT_EQ(log.Count("must be finite"), 2);
}

TEST(PreferencesStore, ReplaceAllChangesEverythingOrNothing) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.db";
  const std::vector<PreferenceEntry> before{{"a", std::int64_t{1}}, {"b", std::string("x")}};
  PreferencesStore store(file);
  ASSERT_TRUE(store.ReplaceAll(before));

  LogCapture log;
  // The duplicate fails inside the transaction, after "c" was already inserted.
  EXPECT_FALSE(store.ReplaceAll({{"c", std::int64_t{2}}, {"d", true}, {"c", std::int64_t{3}}}));
  EXPECT_EQ(store.Entries(), before);
  EXPECT_FALSE(store.ReplaceAll({{"c", std::int64_t{2}}, {"r", std::nan("")}}));
  EXPECT_EQ(store.Entries(), before);

  const std::vector<PreferenceEntry> after{{"c", 2.5}, {"d", true}, {"e", std::string()}};
  EXPECT_TRUE(store.ReplaceAll({after[2], after[0], after[1]}));
  EXPECT_EQ(store.Entries(), after);
  EXPECT_EQ(PreferencesStore(file).Entries(), after);
}

TEST(PreferencesStore, CreatesAMissingDirectory) {
  ScratchDirectory dir;
  const auto file = dir / "a/b/prefs.db";
  {
    PreferencesStore store(file);
    ASSERT_EQ(store.mode(), PreferencesStore::Mode::File);
    EXPECT_TRUE(store.SetInt("k", 3));
  }
  EXPECT_EQ(PreferencesStore(file).GetInt("k"), 3);
}

struct BadFileCase {
  const char* name;
  std::function<void(const ScratchDirectory&, const std::filesystem::path&)> make;
};

class PreferencesStoreBadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(PreferencesStoreBadFile, IsMovedAsideIntactAndTheStoreStartsEmpty) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.db";
  GetParam().make(dir, file);
  const std::string original = ScratchDirectory::Read(file);
  {
    LogCapture log;
    PreferencesStore store(file);
    EXPECT_TRUE(log.Contains("moved it to")) << ::testing::PrintToString(log.Lines());
    ASSERT_EQ(store.mode(), PreferencesStore::Mode::File);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_TRUE(store.SetInt("fresh", 1));
  }
  auto moved = FilesStartingWith(dir.path(), "prefs.db.corrupt-");
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_TRUE(IsTimestamp(moved[0].filename().string().substr(std::strlen("prefs.db.corrupt-")))) << moved[0];
  EXPECT_TRUE(ScratchDirectory::Read(moved[0]) == original);  // not EXPECT_EQ: no binary dump
  EXPECT_EQ(PreferencesStore(file).GetInt("fresh"), 1);
}

INSTANTIATE_TEST_SUITE_P(
    PreferencesStore, PreferencesStoreBadFile,
    ::testing::Values(
        BadFileCase{"Garbage",
                    [](const ScratchDirectory& d, const std::filesystem::path&) {
                      d.Write("prefs.db", std::string(3000, 'g') + std::string("\0\x01\xff", 3));
                    }},
        BadFileCase{"OtherApplicationsDatabase",
                    [](const ScratchDirectory&, const std::filesystem::path& f) {
                      RunSql(f, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
                    }},
        BadFileCase{"WrongColumns",
                    [](const ScratchDirectory&, const std::filesystem::path& f) {
                      RunSql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)");
                    }},
        BadFileCase{"DamagedPage",
                    [](const ScratchDirectory& d, const std::filesystem::path& f) {
                      {
                        PreferencesStore store(f);
                        for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
                      }
                      // Keep the header, overwrite the middle: SQLite opens it and the check finds the damage.
                      std::string bytes = ScratchDirectory::Read(f);
                      ASSERT_GT(bytes.size(), 8192u);
                      std::fill(bytes.begin() + 4096, bytes.begin() + 8192, '\x5a');
                      d.Write("prefs.db", bytes);
                    }}),
    [](const ::testing::TestParamInfo<BadFileCase>& c) { return std::string(c.param.name); });

TEST(PreferencesStore, MovingAsideNeverOverwritesAndTakesCompanionFiles) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.db";
  const std::string first(1000, 'a'), firstLog(500, 'w'), second(1000, 'b');
  LogCapture log;
  dir.Write("prefs.db", first);
  dir.Write("prefs.db-wal", firstLog);
  PreferencesStore(file).SetInt("k", 1);
  // Likely within the same second, so the second move must pick a new name.
  dir.Write("prefs.db", second);
  PreferencesStore(file).SetInt("k", 2);

  std::vector<std::string> contents;
  for (const auto& p : FilesStartingWith(dir.path(), "prefs.db.corrupt-"))
    contents.push_back(ScratchDirectory::Read(p));
  std::sort(contents.begin(), contents.end());
  EXPECT_TRUE(contents == (std::vector<std::string>{first, second, firstLog})) << contents.size() << " files";
  EXPECT_EQ(log.Count("moved it to"), 2);
  EXPECT_EQ(PreferencesStore(file).GetInt("k"), 2);
}
