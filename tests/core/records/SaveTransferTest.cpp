#include "core/records/SaveTransfer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

#include "engine/storage/PreferencesStore.h"
#include "engine/storage/ScratchDirectory.h"

namespace gorvo {
namespace {

using engine::PreferenceEntry;

class SaveTransferTest : public ::testing::Test {
 protected:
  static std::filesystem::path Memory() { return std::filesystem::path(engine::PreferencesStore::kInMemory); }

  engine::testing::ScratchDirectory dir;
  engine::PreferencesStore store{Memory()};
};

TEST_F(SaveTransferTest, ExportThenImportGivesTheSameStore) {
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
  EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.path()), {}), 1);  // no temporary left

  engine::PreferencesStore other{Memory()};
  other.SetString("only here", "goes away");
  engine::Result<size_t> imported = ImportSave(other, dir / "save.json");
  ASSERT_TRUE(imported.ok()) << imported.error();
  EXPECT_EQ(imported.value(), entries.size());
  EXPECT_EQ(other.Entries(), store.Entries());
}

TEST_F(SaveTransferTest, ExportReplacesAnEarlierFileWhole) {
  dir.Write("save.json", std::string(100000, 'x'));
  store.SetInt("a", 1);
  ASSERT_TRUE(ExportSave(store, dir / "save.json").ok());
  engine::PreferencesStore other{Memory()};
  ASSERT_TRUE(ImportSave(other, dir / "save.json").ok());
  EXPECT_EQ(other.Entries(), store.Entries());

  engine::Result<size_t> nowhere = ExportSave(store, dir / "missing" / "save.json");
  ASSERT_FALSE(nowhere.ok());
  EXPECT_NE(nowhere.error().find("missing"), std::string::npos) << nowhere.error();
}

TEST_F(SaveTransferTest, ExportRefusesTextThatIsNotUtf8AndKeepsTheEarlierFile) {
  dir.Write("save.json", "earlier");
  store.SetString("fine", "ok");
  store.SetString("broken", "\xff\xfe");
  engine::Result<size_t> exported = ExportSave(store, dir / "save.json");
  ASSERT_FALSE(exported.ok());
  EXPECT_NE(exported.error().find("\"broken\" holds text that is not UTF-8"), std::string::npos) << exported.error();
  EXPECT_EQ(engine::testing::ScratchDirectory::Read(dir / "save.json"), "earlier");
}

TEST_F(SaveTransferTest, RefusesWhatIsNotAnExportAndChangesNothing) {
  struct Case {
    const char* label;
    std::string text;
    const char* expected;
  };
  auto doc = [](const std::string& entries) {
    return R"({"format": "gorvo-save", "version": 1, "entries": [)" + entries + "]}";
  };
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
