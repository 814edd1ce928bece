/*
 * Runs the export and import commands against real store files in scratch directories and checks
 * exit codes, messages and the files left behind. RunCommand captures both output streams through
 * temporary files, and Files takes a snapshot of a directory, so a test can show that a refused
 * command changed nothing. The tests close each store before a command opens it, then reopen it to
 * read the result.
 */
#include "app/SaveCommands.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cstdio>
#include <functional>
#include <map>
#include <string>

#include "core/records/SaveTransfer.h"
#include "engine/base/Log.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/storage/ScratchDirectory.h"

namespace gorvo::app {
namespace {

using engine::PreferencesStore;
using engine::testing::ScratchDirectory;

struct Output {
  int code;
  std::string out;
  std::string err;
};

// Takes over the stream and closes it, which also deletes a file made by tmpfile.
std::string ReadAll(std::FILE* f) {
  std::string text;
  // The command left the position at the end of its output, so reading has to start over.
  std::rewind(f);
  // c is an int so that the byte 0xFF stays distinct from EOF.
  for (int c; (c = std::fgetc(f)) != EOF;) text += static_cast<char>(c);
  std::fclose(f);
  return text;
}

using Command = int (*)(const std::filesystem::path&, const std::filesystem::path&, std::FILE*, std::FILE*);

Output RunCommand(Command command, const std::filesystem::path& store, const std::filesystem::path& file) {
  engine::LogCapture log;  // the store's own lines
  std::FILE* out = std::tmpfile();
  std::FILE* err = std::tmpfile();
  const int code = command(store, file, out, err);
  return {code, ReadAll(out), ReadAll(err)};
}

// Every file under `dir` but SQLite's companions, with its bytes.
std::map<std::string, std::string> Files(const std::filesystem::path& dir) {
  std::map<std::string, std::string> out;
  for (const auto& e : std::filesystem::recursive_directory_iterator(dir)) {
    // Names are relative to dir and the map is sorted, so two snapshots are equal exactly when
    // names and contents match.
    std::string name = std::filesystem::relative(e.path(), dir).string();
    // SQLite may create or remove these two beside a database that is merely opened, which would
    // look like a change.
    if (!name.ends_with("-wal") && !name.ends_with("-shm"))
      out[name] = e.is_regular_file() ? ScratchDirectory::Read(e.path()) : "/";
  }
  return out;
}

// One store the export has to refuse; make prepares it and is given the scratch directory and the
// full store path.
struct ExportCase {
  const char* label;
  const char* store;  // relative to the scratch directory
  std::function<void(const ScratchDirectory&, const std::filesystem::path&)> make;
  int code;
  const char* err;  // a fragment of stderr
};

const ExportCase kRefused[] = {
    {"no file", "prefs.db", [](auto&, auto&) {}, 1, "no readable profile store at"},
    {"mistyped folder", "profle/prefs.db", [](auto&, auto&) {}, 1, "no readable profile store at"},
    {"not a database", "prefs.db", [](auto& d, auto&) { d.Write("prefs.db", std::string(3000, 'g')); }, 1,
     "no readable profile store at"},
    {"another program's database", "prefs.db",
     [](auto&, auto& f) {
       // Builds a valid SQLite file that lacks the profile store's own table, so being a database
       // is not enough to be accepted.
       sqlite3* db = nullptr;
       ASSERT_EQ(sqlite3_open(f.c_str(), &db), SQLITE_OK);
       ASSERT_EQ(sqlite3_exec(db, "CREATE TABLE scores (name TEXT)", nullptr, nullptr, nullptr), SQLITE_OK);
       sqlite3_close(db);
     },
     1, "no readable profile store at"},
};

TEST(SaveCommands, ExportWithoutAReadableStoreWritesNothingAndTouchesNothing) {
  for (const ExportCase& c : kRefused) {
    SCOPED_TRACE(c.label);
    ScratchDirectory dir;
    const auto store = dir / c.store;
    c.make(dir, store);
    // An older backup already stands at the target, so a failed export that truncated or replaced
    // it would show up.
    dir.Write("backup.json", "the good backup of yesterday");
    // Taken after the setup and before the command, so only the command's own effects can differ.
    const auto before = Files(dir.path());
    Output run = RunCommand(ExportSaveCommand, store, dir / "backup.json");
    EXPECT_EQ(run.code, c.code);
    EXPECT_NE(run.err.find(c.err), std::string::npos) << run.err;
    EXPECT_TRUE(Files(dir.path()) == before) << "a file was created, moved or changed";
  }
}

TEST(SaveCommands, ExportWritesWhatItCanAndNamesTheRestEscaped) {
  ScratchDirectory dir;
  const auto store = dir / "prefs.db";
  {
    // The inner scope closes the store, so its entries are written before the export opens the
    // file.
    PreferencesStore s(store);
    s.SetInt("coins", 5);
    s.SetString("PLAYER_DATA", "{}");
  }
  Output whole = RunCommand(ExportSaveCommand, store, dir / "backup.json");
  EXPECT_EQ(whole.code, 0) << whole.err;
  EXPECT_NE(whole.out.find("2 entries written"), std::string::npos) << whole.out;

  // The temporary store closes at the end of this statement. The byte 0xFF is not valid UTF-8, so
  // the value cannot be written as JSON text, and the key carries an escape character to test how
  // it is quoted.
  PreferencesStore(store).SetString("\x1b[2Jodd", "\xff");
  Output partial = RunCommand(ExportSaveCommand, store, dir / "backup.json");
  // A separate exit code tells a partial backup from a failed one; the two good entries are still
  // written.
  EXPECT_EQ(partial.code, kExportIncomplete);
  EXPECT_NE(partial.out.find("2 entries written"), std::string::npos) << partial.out;
  EXPECT_NE(partial.err.find("1 entries could not be read"), std::string::npos) << partial.err;
  EXPECT_NE(partial.err.find("\"\\u001B[2Jodd\""), std::string::npos) << partial.err;
  EXPECT_EQ(partial.err.find('\x1b'), std::string::npos) << "the key reached the terminal raw";
  PreferencesStore other(PreferencesStore::kInMemory);
  // The partial backup must still import; an in-memory store keeps this check apart from the
  // source file.
  ASSERT_TRUE(ImportSave(other, dir / "backup.json").ok());
  EXPECT_EQ(other.GetInt("coins"), 5);
}

TEST(SaveCommands, ImportKeepsACopyOfTheStoreAndSaysWhere) {
  ScratchDirectory dir;
  const auto store = dir / "prefs.db";
  {
    PreferencesStore s(store);
    s.SetInt("coins", 5);
  }
  ASSERT_EQ(RunCommand(ExportSaveCommand, store, dir / "backup.json").code, 0);
  // The value now differs from the backup, so 5 after the import proves the restore and 9 in the
  // kept copy proves that the replaced state was saved.
  PreferencesStore(store).SetInt("coins", 9);

  // Names the right format but holds nothing else, so the refusal comes from the content rather
  // than from unreadable JSON.
  dir.Write("bad.json", "{\"format\": \"gorvo-save\"}");
  const auto before = Files(dir.path());
  Output refused = RunCommand(ImportSaveCommand, store, dir / "bad.json");
  EXPECT_EQ(refused.code, 1);
  EXPECT_NE(refused.err.find("nothing changed"), std::string::npos) << refused.err;
  EXPECT_TRUE(Files(dir.path()) == before);

  Output imported = RunCommand(ImportSaveCommand, store, dir / "backup.json");
  EXPECT_EQ(imported.code, 0) << imported.err;
  EXPECT_EQ(PreferencesStore(store).GetInt("coins"), 5);
  const std::string marker = "kept in ";
  const size_t at = imported.out.find(marker);
  ASSERT_NE(at, std::string::npos) << imported.out;
  // Cuts the path out of the message: it starts after the marker and runs to the end of that line.
  const std::string kept = imported.out.substr(at + marker.size(), imported.out.find('\n', at) - at - marker.size());
  EXPECT_EQ(PreferencesStore(kept).GetInt("coins"), 9);
}

}  // namespace
}  // namespace gorvo::app
