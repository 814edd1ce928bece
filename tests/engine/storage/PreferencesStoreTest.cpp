/*
 * Exercises PreferencesStore against real SQLite files in scratch folders, looking at the values
 * it returns, the mode it reports, the lines it logs and the files it leaves behind. Inner scopes
 * and temporaries matter throughout: they close a store before its file is read, damaged or
 * reopened. Writable opening is expected to move an unusable file aside and start afresh, while
 * read-only access must leave the folder as it was. Two parameterized suites supply the bad files
 * and the permission sets, and the final tests check that the main file, or a copy of it, is
 * complete without companions.
 */
#include "engine/storage/PreferencesStore.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <map>

#include "engine/base/Log.h"
#include "engine/storage/ScratchDirectory.h"
#include "engine/storage/Unprivileged.h"

using namespace gorvo::engine;
using gorvo::engine::testing::RunUnprivileged;
using gorvo::engine::testing::ScratchDirectory;

namespace {

// Files in `dir` whose name starts with `prefix`, sorted.
std::vector<std::filesystem::path> FilesStartingWith(const std::filesystem::path& dir, std::string_view prefix) {
  std::vector<std::filesystem::path> out;
  for (const auto& e : std::filesystem::directory_iterator(dir))
    if (e.path().filename().string().starts_with(prefix)) out.push_back(e.path());
  // Directory iteration has no defined order, so sorting keeps the result stable.
  std::sort(out.begin(), out.end());
  return out;
}

// "YYYYMMDD-HHMMSS"
bool IsTimestamp(std::string_view s) {
  // The length test comes first so that s[8] is in range. Only the shape is checked:
  // "99999999-999999" would pass too.
  if (s.size() != 15 || s[8] != '-') return false;
  for (size_t i = 0; i < s.size(); ++i)
    if (i != 8 && (s[i] < '0' || s[i] > '9')) return false;
  return true;
}

// Every file under `dir` (relative name -> bytes), to show that nothing was created or changed.
// SQLite's own "-wal" and "-shm" companions, which a reader may add, are left out.
std::map<std::string, std::string> Snapshot(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    std::string name = std::filesystem::relative(e.path(), dir).string();
    if (name.ends_with("-wal") || name.ends_with("-shm")) continue;
    // Folders are recorded as "/", so even a newly created empty folder makes two snapshots
    // differ.
    out[name] = e.is_regular_file() ? ScratchDirectory::Read(e.path()) : "/";
  }
  return out;
}

// Returns void because the ASSERT macros require it; a failed ASSERT leaves only this helper, and
// the calling test carries on.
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
  // Too close to the 64-bit limit for a double, which would round the 7 away, so a detour through
  // floating point would be noticed.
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
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(store.DeleteKey("never-there"));
    EXPECT_TRUE(store.Flush());
  }
  PreferencesStore store(file);
  ASSERT_EQ(store.mode(), PreferencesStore::Mode::File);
  EXPECT_EQ(store.GetInt("coins"), big);
  // The fallback is the opposite of the stored value, so false can only have come from the file.
  EXPECT_FALSE(store.GetBool("sound", true));
  EXPECT_TRUE(store.GetBool("music"));
  EXPECT_EQ(store.GetFloat("ratio"), 0.1);
  EXPECT_EQ(store.GetString("profile"), "{\"heropieces\":3} \xc3\xa9");
  EXPECT_TRUE(store.HasKey("empty"));
  // An empty string is a stored value, not an absent one, and must win over the fallback.
  EXPECT_EQ(store.GetString("empty", "fallback"), "");
  EXPECT_FALSE(store.HasKey("gone"));
  EXPECT_EQ(store.GetString("gone", "fallback"), "fallback");

  EXPECT_TRUE(store.DeleteAll());
  EXPECT_TRUE(store.Entries().empty());
}

TEST(PreferencesStore, GetOfAnotherTypeGivesTheFallback) {
  PreferencesStore store(PreferencesStore::kInMemory);
  ASSERT_EQ(store.mode(), PreferencesStore::Mode::Memory);
  // Four lookalikes for the number one, in the order of the variant's alternatives: index 0 is the
  // integer, 1 the bool, 2 the real, 3 the string. A getter that converted between types would
  // return something other than its fallback for at least one of them.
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
  // One line for each refused call; the HasKey check above shows that neither left a row.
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
  // One unacceptable value rejects the whole list, so "c" must not appear although it is fine by
  // itself.
  EXPECT_FALSE(store.ReplaceAll({{"c", std::int64_t{2}}, {"r", std::nan("")}}));
  EXPECT_EQ(store.Entries(), before);

  const std::vector<PreferenceEntry> after{{"c", 2.5}, {"d", true}, {"e", std::string()}};
  // Passed as e, c, d and expected back as c, d, e: Entries returns rows in key order, not
  // insertion order.
  EXPECT_TRUE(store.ReplaceAll({after[2], after[0], after[1]}));
  EXPECT_EQ(store.Entries(), after);
  // A second store on the same file, while the first is still open, shows that the new rows were
  // committed and not just held by the writer.
  EXPECT_EQ(PreferencesStore(file).Entries(), after);
}

TEST(PreferencesStore, CreatesAMissingDirectory) {
  ScratchDirectory dir;
  // Both "a" and "b" are missing, so the store has to create more than one level.
  const auto file = dir / "a/b/prefs.db";
  {
    PreferencesStore store(file);
    ASSERT_EQ(store.mode(), PreferencesStore::Mode::File);
    EXPECT_TRUE(store.SetInt("k", 3));
  }
  EXPECT_EQ(PreferencesStore(file).GetInt("k"), 3);
}

// One way to spoil a store: make receives the scratch folder and the database path and must leave
// an unusable file at that path. The name becomes part of the test name, so it is limited to
// letters, digits and underscores.
struct BadFileCase {
  const char* name;
  std::function<void(const ScratchDirectory&, const std::filesystem::path&)> make;
};

class PreferencesStoreBadFile : public ::testing::TestWithParam<BadFileCase> {};

TEST_P(PreferencesStoreBadFile, IsMovedAsideIntactAndTheStoreStartsEmpty) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.db";
  GetParam().make(dir, file);
  // Read before the store opens the file, because afterwards this path holds a new database.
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
  // Reopening finds the replacement usable, so the recovery happens once and not on every start.
  EXPECT_EQ(PreferencesStore(file).GetInt("fresh"), 1);
}

// These cases feed both tests of the suite, including the read-only one defined further down.
INSTANTIATE_TEST_SUITE_P(
    PreferencesStore, PreferencesStoreBadFile,
    ::testing::Values(
        BadFileCase{"Garbage",
                    [](const ScratchDirectory& d, const std::filesystem::path&) {
                      // The explicit length 3 keeps the bytes from the NUL onward, which a plain C
                      // string would cut off.
                      d.Write("prefs.db", std::string(3000, 'g') + std::string("\0\x01\xff", 3));
                    }},
        BadFileCase{"OtherApplicationsDatabase",
                    [](const ScratchDirectory&, const std::filesystem::path& f) {
                      // A valid SQLite file without the expected table: being readable is not
                      // enough for the store to adopt it.
                      RunSql(f, "CREATE TABLE scores (name TEXT, points INTEGER); INSERT INTO scores VALUES ('a', 1)");
                    }},
        BadFileCase{"WrongColumns",
                    [](const ScratchDirectory&, const std::filesystem::path& f) {
                      // Here the table name fits but the columns do not, so checking for the name
                      // alone would accept it.
                      RunSql(f, "CREATE TABLE prefs (key TEXT PRIMARY KEY, value)");
                    }},
        BadFileCase{"DamagedPage",
                    [](const ScratchDirectory& d, const std::filesystem::path& f) {
                      {
                        PreferencesStore store(f);
                        // 200 values of 100 characters make 20000 bytes, enough for the file to
                        // reach past the 8192 bytes that the overwriting below needs.
                        for (int i = 0; i < 200; ++i) store.SetString("key" + std::to_string(i), std::string(100, 'v'));
                      }
                      // Keep the header, overwrite the middle: SQLite opens it and the check finds the damage.
                      std::string bytes = ScratchDirectory::Read(f);
                      // Guards the fill, whose iterators would run past the end of a shorter file.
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
  // The temporary is destroyed at the end of the statement, so the store is closed before the next
  // garbage is written over its file.
  PreferencesStore(file).SetInt("k", 1);
  // Likely within the same second, so the second move must pick a new name.
  dir.Write("prefs.db", second);
  PreferencesStore(file).SetInt("k", 2);

  std::vector<std::string> contents;
  for (const auto& p : FilesStartingWith(dir.path(), "prefs.db.corrupt-"))
    contents.push_back(ScratchDirectory::Read(p));
  std::sort(contents.begin(), contents.end());
  // Sorted by content: the a's, the b's, then the w's. Three files mean that the log moved along
  // with its database and that neither move replaced an earlier file.
  EXPECT_TRUE(contents == (std::vector<std::string>{first, second, firstLog})) << contents.size() << " files";
  // One message per move; the companion log does not get its own.
  EXPECT_EQ(log.Count("moved it to"), 2);
  EXPECT_EQ(PreferencesStore(file).GetInt("k"), 2);
}

// ---- Read-only files and folders

struct ReadOnlyCase {
  const char* name;
  std::filesystem::perms folder;
  std::filesystem::perms file;
};

class PreferencesStoreReadOnly : public ::testing::TestWithParam<ReadOnlyCase> {};

TEST_P(PreferencesStoreReadOnly, OpensReadOnlyKeepsShowingTheValuesAndSaysSoOnce) {
  using std::filesystem::perms;
  ScratchDirectory dir;
  const auto file = dir / "prefs.db";
  {
    PreferencesStore store(file);
    ASSERT_TRUE(store.SetInt("coins", 5));
    ASSERT_TRUE(store.SetString("PLAYER_DATA", R"({"heropieces":40})"));
  }
  std::filesystem::permissions(file, GetParam().file);
  std::filesystem::permissions(dir.path(), GetParam().folder);
  // Root ignores permission bits, so with full privileges the store would open writable and the
  // case would prove nothing.
  RunUnprivileged([&] {
    LogCapture log;
    PreferencesStore store(file);
    EXPECT_EQ(store.mode(), PreferencesStore::Mode::ReadOnly);
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_EQ(store.GetString("PLAYER_DATA"), R"({"heropieces":40})");
    EXPECT_FALSE(store.SetInt("coins", 6));
    EXPECT_FALSE(store.DeleteKey("coins"));
    EXPECT_EQ(store.GetInt("coins"), 5);
    // Both refused writes above must stay silent: the one line comes from opening. ASSERT also
    // protects the Lines()[0] accesses that follow.
    ASSERT_EQ(log.Lines().size(), 1u) << ::testing::PrintToString(log.Lines());
    EXPECT_NE(log.Lines()[0].find("open read-only"), std::string::npos) << log.Lines()[0];
    EXPECT_NE(log.Lines()[0].find("will not be kept"), std::string::npos) << log.Lines()[0];
  });
  // Once write access is back, the same file must open normally, with the value from before the
  // refused writes.
  std::filesystem::permissions(
      dir.path(), perms::owner_all | perms::group_read | perms::group_exec | perms::others_read | perms::others_exec);
  std::filesystem::permissions(file, perms::owner_read | perms::owner_write);
  PreferencesStore store(file);
  EXPECT_EQ(store.mode(), PreferencesStore::Mode::File);
  EXPECT_EQ(store.GetInt("coins"), 5);
}

// In the first case the file is writable but its folder is not, so SQLite cannot create the
// companion files it needs beside it. In the second only the file itself refuses writing. The
// others_ bits let a user who does not own the files read them.
INSTANTIATE_TEST_SUITE_P(
    PreferencesStore, PreferencesStoreReadOnly,
    ::testing::Values(ReadOnlyCase{"ReadOnlyFolder",
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                                       std::filesystem::perms::others_read | std::filesystem::perms::others_exec,
                                   std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                                       std::filesystem::perms::others_read},
                      ReadOnlyCase{"ReadOnlyFile", std::filesystem::perms::all,
                                   std::filesystem::perms::owner_read | std::filesystem::perms::others_read}),
    [](const ::testing::TestParamInfo<ReadOnlyCase>& c) { return std::string(c.param.name); });

TEST(PreferencesStore, ReadOnlyAccessReadsAStoreAndChangesNothing) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.db";
  {
    PreferencesStore store(file);
    ASSERT_TRUE(store.SetInt("coins", 5));
  }
  // Taken after the writing store has closed, so the comparison is not disturbed by changes still
  // on their way into the main file.
  const std::string bytes = ScratchDirectory::Read(file);
  {
    PreferencesStore store(file, PreferencesStore::Access::ReadOnly);
    EXPECT_EQ(store.mode(), PreferencesStore::Mode::ReadOnly);
    EXPECT_EQ(store.GetInt("coins"), 5);
    EXPECT_FALSE(store.SetInt("coins", 6));
  }
  EXPECT_TRUE(ScratchDirectory::Read(file) == bytes);
  // One entry means just prefs.db: opening it read-only made no backup and no extra folder.
  EXPECT_EQ(Snapshot(dir.path()).size(), 1u);
  EXPECT_EQ(PreferencesStore(file).GetInt("coins"), 5);
}

TEST_P(PreferencesStoreBadFile, ReadOnlyAccessLeavesItClosedAndUntouched) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.db";
  GetParam().make(dir, file);
  const auto before = Snapshot(dir.path());
  {
    LogCapture log;
    PreferencesStore store(file, PreferencesStore::Access::ReadOnly);
    EXPECT_EQ(store.mode(), PreferencesStore::Mode::Closed);
    EXPECT_TRUE(store.Entries().empty());
    EXPECT_FALSE(store.SetInt("k", 1));
    EXPECT_TRUE(log.Contains(file.string())) << ::testing::PrintToString(log.Lines());
  }
  // No file moved aside, no replacement created, no byte changed: the recovery tested above
  // belongs to writable access alone.
  EXPECT_TRUE(Snapshot(dir.path()) == before);
}

TEST(PreferencesStore, ReadOnlyAccessFindsNoStoreWhereThereIsNone) {
  ScratchDirectory dir;
  // Three ways to have no store: no file in an existing folder, no folder either, and a path that
  // is itself a folder.
  for (const auto& file : {dir / "prefs.db", dir / "missing" / "prefs.db", dir.path()}) {
    SCOPED_TRACE(file);
    dir.Write("empty.db", "");
    const auto before = Snapshot(dir.path());
    LogCapture log;
    PreferencesStore store(file, PreferencesStore::Access::ReadOnly);
    EXPECT_EQ(store.mode(), PreferencesStore::Mode::Closed);
    EXPECT_EQ(log.Count("no store there"), 1) << ::testing::PrintToString(log.Lines());
    EXPECT_TRUE(Snapshot(dir.path()) == before);
  }
  LogCapture log;
  // SQLite accepts a zero-byte file as an empty database, so this case gets a message of its own
  // instead of "no store there", and the file must stay at zero bytes.
  EXPECT_EQ(PreferencesStore(dir / "empty.db", PreferencesStore::Access::ReadOnly).mode(),
            PreferencesStore::Mode::Closed);
  EXPECT_TRUE(log.Contains("holds no preferences yet")) << ::testing::PrintToString(log.Lines());
  EXPECT_EQ(ScratchDirectory::Read(dir / "empty.db"), "");
}

// ---- The main file alone

// A copy of the main file without its "-wal": what a backup of prefs.db alone would hold.
std::vector<PreferenceEntry> EntriesOfMainFileAlone(const ScratchDirectory& dir, const std::filesystem::path& file) {
  std::filesystem::copy_file(file, dir / "alone.db", std::filesystem::copy_options::overwrite_existing);
  // Companions left by an earlier call belong to the previous copy and must not be paired with the
  // new one. Removing a file that is not there is no error.
  std::filesystem::remove(dir / "alone.db-wal");
  std::filesystem::remove(dir / "alone.db-shm");
  return PreferencesStore(dir / "alone.db").Entries();
}

TEST(PreferencesStore, FlushAndACleanCloseLeaveEverythingInTheMainFile) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.db";
  const std::vector<PreferenceEntry> day{{"run", std::string(5000, 'r')}};
  PreferencesStore store(file);
  ASSERT_TRUE(store.SetString("run", std::string(5000, 'r')));
  ASSERT_TRUE(store.Flush());
  // The store is still open here, so the row can be in the copy only if Flush brought it into the
  // main file.
  EXPECT_EQ(EntriesOfMainFileAlone(dir, file), day);

  // Another connection keeps the file open, so SQLite itself does not checkpoint at close.
  sqlite3* other = nullptr;
  ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
  {
    PreferencesStore writer(file);
    // No Flush follows: closing the writer alone has to move the row into the main file.
    ASSERT_TRUE(writer.SetInt("profile", 7));
  }
  EXPECT_EQ(EntriesOfMainFileAlone(dir, file), (std::vector<PreferenceEntry>{{"profile", std::int64_t{7}}, day[0]}));
  sqlite3_close(other);
}

TEST(PreferencesStore, CopyBesideIsAWholeStoreUnderAFreshName) {
  ScratchDirectory dir;
  const auto file = dir / "prefs.db";
  PreferencesStore store(file);
  ASSERT_TRUE(store.SetInt("coins", 5));
  ASSERT_TRUE(store.SetString("profile", "{}"));
  const std::filesystem::path first = store.CopyBeside("before-import");
  // Most likely within the same second as the first copy, so the timestamp alone would give the
  // same name. Only the first name is checked below for being a bare timestamp.
  const std::filesystem::path second = store.CopyBeside("before-import");
  ASSERT_FALSE(first.empty());
  ASSERT_FALSE(second.empty());
  EXPECT_NE(first, second);
  const std::string prefix = "prefs.db.before-import-";
  ASSERT_TRUE(first.filename().string().starts_with(prefix)) << first;
  EXPECT_TRUE(IsTimestamp(first.filename().string().substr(prefix.size()))) << first;
  // Changes the source after copying; the copy must still say 5, which shows that it is
  // independent of the live store.
  ASSERT_TRUE(store.SetInt("coins", 6));
  EXPECT_EQ(PreferencesStore(first).Entries(),
            (std::vector<PreferenceEntry>{{"coins", std::int64_t{5}}, {"profile", std::string("{}")}}));

  LogCapture log;
  // A store in memory has nothing on disk to copy, and the failure is reported as an empty path
  // plus a log line.
  EXPECT_TRUE(PreferencesStore(PreferencesStore::kInMemory).CopyBeside("x").empty());
  EXPECT_TRUE(log.Contains("no file to copy"));
}
