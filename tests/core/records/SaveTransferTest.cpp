/*
 * Carries preference stores through save files and checks that they come out equal, and that a
 * refused export or import leaves what was there before. The tests fill a store, write it with
 * ExportSave, read it into a second store with ImportSave and compare what Entries() gives for the
 * two. The fixture is built anew for each test, so folder and store start empty and nothing passes
 * between tests. Every result is asserted with ok() first, because value() and error() each belong
 * to one outcome.
 */
#include "core/records/SaveTransfer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdint>
#include <limits>

#include "engine/base/Escape.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/ScratchDirectory.h"

namespace gorvo {
namespace {

using engine::PreferenceEntry;

class SaveTransferTest : public ::testing::Test {
 protected:
  // The tests count on two stores opened on this path being separate; if they shared their data,
  // comparing `store` with `other` would prove nothing.
  static std::filesystem::path Memory() { return std::filesystem::path(engine::PreferencesStore::kInMemory); }

  engine::testing::ScratchDirectory dir;
  engine::PreferencesStore store{Memory()};
};

TEST_F(SaveTransferTest, ExportThenImportGivesTheSameStore) {
  // Values that a careless text form would bend: 9223372036854775807 turns into ...808 when it
  // passes through a double, 0.1 has no exact binary form, and 5e-324 is the smallest double above
  // zero. The text mixes characters JSON must escape with two-byte and four-byte UTF-8, and the
  // last entry has both key and text empty.
  const std::vector<PreferenceEntry> entries{
      {"PLAYER_DATA_com.gorvo.defend", std::string(R"({"heropieces":5,"nextDay":"2026-12-23T00:00:00+01:00"})")},
      {"big", std::numeric_limits<std::int64_t>::max()},
      {"flag", false},
      {"low", std::numeric_limits<std::int64_t>::min()},
      {"ratio", 0.1},
      {"tiny", 5e-324},
      {"text", std::string("line\nquote\" tab\t \xc3\xa9 \xf0\x9f\x9b\xa1")},
      {"", std::string()},
  };
  ASSERT_TRUE(store.ReplaceAll(entries));
  engine::Result<size_t> exported = ExportSave(store, dir / "save.json");
  ASSERT_TRUE(exported.ok()) << exported.error();
  EXPECT_EQ(exported.value(), entries.size());
  // A default-constructed iterator is the end, so the distance is the number of files in the
  // folder: save.json alone.
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left

  engine::PreferencesStore other{Memory()};
  // The export lacks this key, so an import that merged instead of replacing would leave it behind
  // and fail the comparison below.
  other.SetString("only here", "goes away");
  engine::Result<size_t> imported = ImportSave(other, dir / "save.json");
  ASSERT_TRUE(imported.ok()) << imported.error();
  EXPECT_EQ(imported.value(), entries.size());
  EXPECT_EQ(other.Entries(), store.Entries());
}

TEST_F(SaveTransferTest, ExportReplacesAnEarlierFileWhole) {
  // Far longer than the export of one entry. Writing over it without cutting it off would leave a
  // tail of x, and the import below could not parse the file.
  dir.Write("save.json", std::string(100000, 'x'));
  store.SetInt("a", 1);
  ASSERT_TRUE(ExportSave(store, dir / "save.json").ok());
  engine::PreferencesStore other{Memory()};
  ASSERT_TRUE(ImportSave(other, dir / "save.json").ok());
  EXPECT_EQ(other.Entries(), store.Entries());

  // The parent folder does not exist. The export must fail rather than create it, and the message
  // must carry the path.
  engine::Result<size_t> nowhere = ExportSave(store, dir / "missing" / "save.json");
  ASSERT_FALSE(nowhere.ok());
  EXPECT_NE(nowhere.error().find("missing"), std::string::npos) << nowhere.error();
}

// Ways a stored entry can be beyond what an export holds; `put` stores it in a file store.
struct UnreadableCase {
  const char* label;
  // A std::string and not a C string, since one of the keys holds a NUL byte in its middle.
  std::string key;
  // The file path is passed beside the open store for the case that has to write past the store's
  // own setters.
  void (*put)(engine::PreferencesStore&, const std::filesystem::path&, const std::string& key);
};

// The byte 0xff never occurs in UTF-8, and 0xc3 opens a two-byte character that is cut short here.
// The texts with a NUL give their length, 3, because the plain constructor would stop after the
// first character. The lambdas capture nothing, which is what lets them convert to the function
// pointer.
const UnreadableCase kUnreadable[] = {
    {"text not UTF-8", "broken", [](auto& s, auto&, const std::string& k) { s.SetString(k, "\xff\xfe"); }},
    {"key not UTF-8", "bad\xc3", [](auto& s, auto&, const std::string& k) { s.SetInt(k, 1); }},
    {"NUL in text", "nul", [](auto& s, auto&, const std::string& k) { s.SetString(k, std::string("a\0b", 3)); }},
    {"NUL in key", std::string("k\0y", 3), [](auto& s, auto&, const std::string& k) { s.SetBool(k, true); }},
    {"value not of its type", "typed",
     [](auto&, auto& file, const std::string& k) {
       // The setters write a value that fits its type, so a row typed boolean but holding 7 goes
       // in through a second SQLite connection. A failing ASSERT here leaves only the lambda, not
       // the test.
       sqlite3* db = nullptr;
       ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
       const std::string sql = "INSERT INTO prefs VALUES ('" + k + "', 'boolean', 7)";
       // EXPECT and not ASSERT, so that the connection is closed even when the insert fails.
       EXPECT_EQ(sqlite3_exec(db, sql.c_str(), nullptr, nullptr, nullptr), SQLITE_OK);
       sqlite3_close(db);
     }},
};

TEST_F(SaveTransferTest, ExportWritesEveryReadableEntryAndNamesTheRest) {
  for (const UnreadableCase& c : kUnreadable) {
    SCOPED_TRACE(c.label);
    engine::testing::ScratchDirectory scratch;
    const auto file = scratch / "prefs.db";
    // In byte order every bad key falls between "a" and "z", so an export that walks the keys in
    // order has to go on past the bad one to reach "z". The list is also compared directly with
    // Entries() below.
    const std::vector<PreferenceEntry> good{{"a", std::int64_t{1}}, {"z", std::string("ok")}};
    {
      // The inner scope closes the writing store before the file is opened again for reading only.
      engine::PreferencesStore fileStore(file);
      ASSERT_TRUE(fileStore.ReplaceAll(good));
      c.put(fileStore, file, c.key);
    }
    engine::PreferencesStore fileStore(file, engine::PreferencesStore::Access::ReadOnly);

    // Asked for all or nothing: nothing, and the earlier file stays.
    scratch.Write("save.json", "earlier");
    engine::Result<size_t> whole = ExportSave(fileStore, scratch / "save.json");
    ASSERT_FALSE(whole.ok());
    EXPECT_NE(whole.error().find(engine::Quoted(c.key)), std::string::npos) << whole.error();
    EXPECT_EQ(engine::testing::ScratchDirectory::Read(scratch / "save.json"), "earlier");

    std::vector<std::string> unreadable;
    // With a list to fill, the same store exports: the bad key goes into the list unescaped, and
    // the count covers only the 2 entries written.
    engine::Result<size_t> partial = ExportSave(fileStore, scratch / "save.json", &unreadable);
    ASSERT_TRUE(partial.ok()) << partial.error();
    EXPECT_EQ(partial.value(), good.size());
    EXPECT_EQ(unreadable, std::vector<std::string>{c.key});
    engine::PreferencesStore other{Memory()};
    ASSERT_TRUE(ImportSave(other, scratch / "save.json").ok());
    EXPECT_EQ(other.Entries(), good);
  }
}

TEST_F(SaveTransferTest, ImportKeepsTheStoreAsItWasBesideItFirst) {
  const auto file = dir / "prefs.db";
  const std::vector<PreferenceEntry> before{{"PLAYER_DATA", std::string(R"({"heropieces":700})")}};
  // A local store on a file closes before the fixture removes the folder it lies in.
  engine::PreferencesStore target(file);
  ASSERT_TRUE(target.ReplaceAll(before));
  store.SetInt("from elsewhere", 3);
  ASSERT_TRUE(ExportSave(store, dir / "save.json").ok());

  // A refused document changes nothing and keeps no copy.
  dir.Write("bad.json", "{}");
  // Receives the path of the copy; it stays empty when no copy was made.
  std::filesystem::path kept;
  ASSERT_FALSE(ImportSave(target, dir / "bad.json", &kept).ok());
  EXPECT_TRUE(kept.empty());
  // Looks in the folder as well, since a copy could be left behind without being reported.
  for (const auto& e : std::filesystem::directory_iterator(dir.path()))
    EXPECT_FALSE(e.path().filename().string().starts_with("prefs.db.before-import")) << e.path();

  ASSERT_TRUE(ImportSave(target, dir / "save.json", &kept).ok());
  EXPECT_EQ(target.Entries(), store.Entries());
  ASSERT_FALSE(kept.empty());
  EXPECT_EQ(kept.parent_path(), dir.path());
  EXPECT_TRUE(kept.filename().string().starts_with("prefs.db.before-import-")) << kept;
  // The copy opens as a store of its own and holds the old entries, so it was taken before the
  // import replaced them.
  EXPECT_EQ(engine::PreferencesStore(kept).Entries(), before);
}

TEST_F(SaveTransferTest, RefusesWhatIsNotAnExportAndChangesNothing) {
  struct Case {
    const char* label;
    std::string text;
    const char* expected;
  };
  // Wraps entries in an otherwise valid document, so that the entry alone can be the reason for a
  // refusal.
  auto doc = [](const std::string& entries) {
    return R"({"format": "gorvo-save", "version": 1, "entries": [)" + entries + "]}";
  };
  // The integer case is one above the int64 maximum, and the last text is one byte over the limit.
  // Blanks alone would be a parse error, so the expected wording shows that the size was what
  // refused it.
  const std::vector<Case> cases{
      {"not JSON", "PLAYER_DATA=5", "parse error"},
      {"another format", R"({"format": "other", "version": 1, "entries": []})", "/format: expected \"gorvo-save\""},
      {"no format", R"({"version": 1, "entries": []})", "/format: expected a string (missing)"},
      {"later version", R"({"format": "gorvo-save", "version": 2, "entries": []})", "/version: expected 1"},
      {"version as text", R"({"format": "gorvo-save", "version": "1", "entries": []})",
       "/version: expected an integer"},
      {"entries not a list", R"({"format": "gorvo-save", "version": 1, "entries": {}})", "/entries: expected an array"},
      {"extra member", R"({"format": "gorvo-save", "version": 1, "entries": [], "x": 0})", "/x"},
      {"unknown type", doc(R"({"key": "a", "type": "float", "value": 1.5})"), "/entries/0/type: expected one of"},
      {"fraction as integer", doc(R"({"key": "a", "type": "integer", "value": 1.5})"),
       "/entries/0/value: expected an integer"},
      {"bool as integer", doc(R"({"key": "a", "type": "integer", "value": true})"),
       "/entries/0/value: expected an integer"},
      {"beyond int64", doc(R"({"key": "a", "type": "integer", "value": 9223372036854775808})"), "/entries/0/value"},
      {"int as boolean", doc(R"({"key": "a", "type": "boolean", "value": 1})"), "/entries/0/value: expected a boolean"},
      {"number as string", doc(R"({"key": "a", "type": "string", "value": 5})"), "/entries/0/value: expected a string"},
      {"no value", doc(R"({"key": "a", "type": "real"})"), "/entries/0/value: expected a number (missing)"},
      {"no key", doc(R"({"type": "real", "value": 1})"), "/entries/0/key"},
      {"key twice", doc(R"({"key": "a", "type": "real", "value": 1}, {"key": "a", "type": "boolean", "value": true})"),
       "\"a\" appears twice"},
      {"member twice", doc(R"({"key": "a", "key": "b", "type": "real", "value": 1})"), "duplicate key"},
      {"extra entry member", doc(R"({"key": "a", "type": "real", "value": 1, "note": ""})"), "/entries/0/note"},
      {"NUL", doc("") + std::string(1, '\0'), "NUL byte"},
      {"too large", std::string(kSaveExportMaxBytes + 1, ' '), "more than a save export may hold"},
  };
  // The store must hold something, or an import that emptied it before failing would go unnoticed.
  store.SetString("PLAYER_DATA", "{}");
  store.SetInt("keep", 3);
  const std::vector<PreferenceEntry> before = store.Entries();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    dir.Write("bad.json", c.text);
    engine::Result<size_t> imported = ImportSave(store, dir / "bad.json");
    ASSERT_FALSE(imported.ok());
    EXPECT_NE(imported.error().find("bad.json"), std::string::npos) << imported.error();
    EXPECT_NE(imported.error().find(c.expected), std::string::npos) << imported.error();
    EXPECT_EQ(store.Entries(), before);
  }
  engine::Result<size_t> missing = ImportSave(store, dir / "absent.json");
  ASSERT_FALSE(missing.ok());
  EXPECT_EQ(store.Entries(), before);
}

}  // namespace
}  // namespace gorvo
