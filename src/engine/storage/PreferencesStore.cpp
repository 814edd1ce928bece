/*
 * Keeps typed key/value preferences in one SQLite table, each row holding a type name beside the
 * value so that reads can check one against the other. Opening for writing works down a ladder:
 * the file itself, a fresh file after moving a corrupt one aside, the file read-only, and last a
 * database in memory. Opening for reading leaves the store closed when it fails. Each route that
 * opens a database ends in Prepare, which judges the file before changing it and compiles the
 * statements that reads and writes share. `mode_` records which rung was reached and decides
 * whether writes and checkpoints go ahead.
 */
#include "engine/storage/PreferencesStore.h"

#include <sqlite3.h>

#include <array>
#include <cctype>
#include <cmath>
#include <cstring>
#include <ctime>
#include <fstream>
#include <optional>

#include "engine/base/Escape.h"
#include "engine/base/Log.h"

namespace gorvo::engine {
namespace {

// Indexed by PreferenceValue's alternative index.
constexpr std::array<std::string_view, 4> kTypeNames{"integer", "boolean", "real", "string"};
// Checks only the count. The order matters as well: Put writes the name at value.index(), and
// ReadValue ties each position to a storage class.
static_assert(kTypeNames.size() == std::variant_size_v<PreferenceValue>);

// `value` has no declared type, so SQLite keeps each value's own storage class.
constexpr const char* kCreateTable =
    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, "
    "type TEXT NOT NULL CHECK (type IN ('integer', 'boolean', 'real', 'string')), value NOT NULL) WITHOUT ROWID";
// Prepare compares these with the table's columns by name, order and count, so a change to
// kCreateTable has to be made here too.
constexpr std::array<std::string_view, 3> kColumns{"key", "type", "value"};
constexpr std::array<const char*, 3> kCompanions{"-wal", "-shm", "-journal"};

bool IsCorruption(int rc) {
  // Extended result codes carry the primary code in their low byte: 267 (SQLITE_CORRUPT_VTAB) &
  // 0xff is 11, SQLITE_CORRUPT.
  rc &= 0xff;
  return rc == SQLITE_NOTADB || rc == SQLITE_CORRUPT;
}

// What SQLite reports when the file, or the folder its "-wal"/"-shm" companions go in, refuses
// writes.
bool IsNotWritable(int rc) {
  rc &= 0xff;
  return rc == SQLITE_READONLY || rc == SQLITE_CANTOPEN || rc == SQLITE_PERM;
}

// "file:" URI of `p` (made absolute), every byte outside the unreserved set percent-encoded.
std::string FileUri(const std::filesystem::path& p, std::string_view query) {
  std::error_code ec;
  std::filesystem::path absolute = std::filesystem::absolute(p, ec);
  std::string out = "file://";
  // Characters such as '?', '#' and '%' have a meaning in a URI and would cut the path short or
  // change it; "a b?.db" becomes "a%20b%3F.db". The unsigned type keeps bytes above 127 valid as
  // arguments to isalnum.
  for (unsigned char c : (ec ? p : absolute).string()) {
    if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~')
      out += static_cast<char>(c);
    else
      out += fmt::format("%{:02X}", c);
  }
  out += '?';
  out += query;
  return out;
}

// Resets a cached statement when the scope ends, so no read transaction stays open.
struct ResetOnExit {
  sqlite3_stmt* statement;
  ~ResetOnExit() {
    sqlite3_reset(statement);
    // sqlite3_reset leaves bindings in place, so they are cleared separately; otherwise the last
    // key and value would stay held by the statement.
    sqlite3_clear_bindings(statement);
  }
};

// SQLITE_TRANSIENT makes SQLite take its own copy, so a caller may pass a temporary, as CopyBeside
// does with target.string().
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
  // A null pointer would bind SQL NULL; an empty text must stay a text.
  return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_TRANSIENT,
                             SQLITE_UTF8);
}

// The view points into SQLite's memory and lasts only until the statement is stepped, reset or
// finalized; copy it to keep it. The text is fetched before its length so that the byte count is
// that of the UTF-8 form. SQL NULL reads as an empty text.
std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(statement, column))) : "";
}

// Runs `sql` and collects the first column of every row as text.
int Rows(sqlite3* db, const char* sql, std::vector<std::string>& out) {
  // Rows are appended to `out` without clearing it, so a caller that reuses a vector empties it
  // first. A complete run returns SQLITE_OK in place of SQLITE_DONE, which lets callers test for
  // one success code.
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) out.emplace_back(ColumnText(statement, 0));
    if (rc == SQLITE_DONE) rc = SQLITE_OK;
  }
  sqlite3_finalize(statement);
  return rc;
}

// Decodes (type, value) at columns 1 and 2; nullopt for a row whose value does not match its type.
std::optional<PreferenceValue> ReadValue(sqlite3_stmt* statement) {
  std::string_view type = ColumnText(statement, 1);
  // Asked before anything reads column 2 as text, since a conversion would make the reported
  // storage class meaningless.
  int storage = sqlite3_column_type(statement, 2);
  if (type == kTypeNames[0] && storage == SQLITE_INTEGER) return PreferenceValue(sqlite3_column_int64(statement, 2));
  if (type == kTypeNames[1] && storage == SQLITE_INTEGER) {
    std::int64_t v = sqlite3_column_int64(statement, 2);
    // Any other integer, such as 2, matches none of the later cases either and ends as nullopt.
    if (v == 0 || v == 1) return PreferenceValue(v == 1);
  }
  if (type == kTypeNames[2] && storage == SQLITE_FLOAT) return PreferenceValue(sqlite3_column_double(statement, 2));
  if (type == kTypeNames[3] && storage == SQLITE_TEXT) return PreferenceValue(std::string(ColumnText(statement, 2)));
  return std::nullopt;
}

// The value when it holds a T, else `fallback`.
template <typename T>
T ValueOr(std::optional<PreferenceValue> value, T fallback) {
  // The stored type has to match exactly and nothing is converted: GetInt on a key stored as a
  // real returns the fallback.
  T* held = value ? std::get_if<T>(&*value) : nullptr;
  return held ? std::move(*held) : std::move(fallback);
}

// Values other than reals pass. SQLite would turn a bound NaN into NULL, which the NOT NULL column
// refuses, so reals are checked before any statement runs.
bool IsFinite(const PreferenceValue& value) {
  const double* real = std::get_if<double>(&value);
  return !real || std::isfinite(*real);
}

bool Taken(const std::filesystem::path& p) {
  // symlink_status does not follow links, so a dangling symlink also counts as taken.
  std::error_code ec;
  // An unreadable status counts as taken: never risk renaming onto something.
  return std::filesystem::symlink_status(p, ec).type() != std::filesystem::file_type::not_found;
}

std::filesystem::path WithSuffix(const std::filesystem::path& p, std::string_view suffix) {
  std::filesystem::path out = p;
  out += suffix;
  return out;
}

// A write-ahead log with committed pages that a reader must not skip.
bool HasLogContent(const std::filesystem::path& file) {
  std::error_code ec;
  // A missing log sets `ec` and counts as no content; so does the zero-length log that Flush
  // leaves behind by truncating.
  auto size = std::filesystem::file_size(WithSuffix(file, "-wal"), ec);
  return !ec && size > 0;
}

// SQLite deletes a "-wal" companion when it closes a file it could not read, so a file that is
// plainly not a database is recognised here, before SQLite touches anything next to it.
bool LooksLikeDatabase(const std::filesystem::path& file) {
  static constexpr char kMagic[16] = {'S', 'Q', 'L', 'i', 't', 'e', ' ', 'f', 'o', 'r', 'm', 'a', 't', ' ', '3', '\0'};
  std::ifstream in(file, std::ios::binary);
  if (!in) return true;  // absent (a new store) or unreadable: SQLite's open will say which
  char header[sizeof kMagic] = {};
  in.read(header, sizeof header);
  std::streamsize got = in.gcount();
  // An empty file passes because SQLite treats it as a new database. One of 1 to 15 bytes is too
  // short for the header and fails.
  return got == 0 || (got == sizeof header && std::memcmp(header, kMagic, sizeof header) == 0);
}

std::string Timestamp() {
  std::time_t now = std::time(nullptr);
  std::tm local{};
  char text[32] = "00000000-000000";
  if (localtime_r(&now, &local)) std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

PreferencesStore::PreferencesStore(std::filesystem::path file, Access access) : path_(std::move(file)) {
  if (path_ == kInMemory)
    OpenMemory();
  else if (access == Access::ReadOnly)
    OpenForReading();
  else
    OpenForWriting();
}

PreferencesStore::~PreferencesStore() {
  // The checkpoint needs the open handle, so it comes before Close. The other modes have no log of
  // their own to fold in.
  if (mode_ == Mode::File) Flush();
  Close();
}

void PreferencesStore::OpenForWriting() {
  const std::string name = Name();
  std::error_code ec;
  // A bare file name has no parent and goes in the current directory, so there is nothing to
  // create.
  if (path_.has_parent_path()) std::filesystem::create_directories(path_.parent_path(), ec);
  if (ec) {
    Log::Error("Preferences store {}: cannot create its directory ({}); keeping values in memory only", name,
               ec.message());
    OpenMemory();
    return;
  }

  // Starting from Corrupt sends a file that fails the header check straight to MoveAside without
  // SQLite opening it.
  OpenResult result = OpenResult::Corrupt;
  if (LooksLikeDatabase(path_))
    result = OpenFile(false);
  else
    Log::Error("Preferences store {}: not a database file", name);
  if (result == OpenResult::Corrupt) {
    // The handle is released before the rename, so nothing of the old connection still works on
    // the file or its companions.
    Close();
    if (!MoveAside()) {
      OpenMemory();
      return;
    }
    // The path is free now, so this creates an empty store. It is tried once: a second Corrupt
    // falls through to memory instead of moving files again.
    result = OpenFile(false);
  }
  if (result == OpenResult::Ok) return;

  Close();
  // Tells two refusals apart: a file that exists may still be readable, while one that is absent
  // could not be created and leaves nothing to show.
  const bool exists = Taken(path_);
  if (result == OpenResult::NotWritable && exists) {
    if (OpenReadOnly() == OpenResult::Ok) {
      Log::Warning(
          "Preferences store {}: the file or its folder cannot be written, so it is open read-only: "
          "progress shows, but changes made now will not be kept",
          name);
      return;
    }
    Close();
  }
  Log::Error("Preferences store {}: {}; keeping values in memory only", name,
             result == OpenResult::NotWritable && !exists ? "cannot be created in its folder" : "unusable");
  OpenMemory();
}

// Creates nothing, moves nothing and has no fallback to memory: on failure the store ends in
// Mode::Closed without a handle.
void PreferencesStore::OpenForReading() {
  const std::string name = Name();
  std::error_code ec;
  // Failed means the reason has already been logged, so the general message near the end is kept
  // for the other results.
  OpenResult result = OpenResult::Failed;
  if (!std::filesystem::is_regular_file(path_, ec))
    Log::Error("Preferences store {}: no store there{}", name,
               ec && ec != std::errc::no_such_file_or_directory ? " (" + ec.message() + ")" : std::string());
  else if (!LooksLikeDatabase(path_))
    Log::Error("Preferences store {}: not a database file", name);
  else
    result = OpenReadOnly();
  if (result == OpenResult::Ok) return;
  if (result != OpenResult::Failed) Log::Error("Preferences store {}: not a readable preferences store", name);
  Close();
  mode_ = Mode::Closed;
}

PreferencesStore::OpenResult PreferencesStore::OpenFile(bool readOnly) {
  // Set before the open because Prepare reads it to decide on the journal mode and on what a
  // missing table means.
  mode_ = readOnly ? Mode::ReadOnly : Mode::File;
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  int rc = sqlite3_open_v2(path_.c_str(), &db_, flags, nullptr);
  if (rc != SQLITE_OK) {
    // SQLite usually hands back a handle even when opening fails. It stays in db_ so that Fail can
    // read its message, and the callers then Close it.
    if (IsNotWritable(rc)) return OpenResult::NotWritable;
    Fail("open");
    return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
  }
  // SQLite opens a write-protected file read-only without a word.
  if (!readOnly && sqlite3_db_readonly(db_, "main") == 1) return OpenResult::NotWritable;
  return Prepare();
}

PreferencesStore::OpenResult PreferencesStore::OpenReadOnly() {
  OpenResult result = OpenFile(true);
  if (result != OpenResult::NotWritable) return result;
  // The second open overwrites db_, so the first handle has to be closed here or it would leak.
  Close();
  return OpenImmutable();
}

// Read-only in a folder where SQLite cannot add its "-shm" index: only as a file nothing changes,
// and only when no write-ahead log holds pages that would then be skipped.
PreferencesStore::OpenResult PreferencesStore::OpenImmutable() {
  mode_ = Mode::ReadOnly;
  if (HasLogContent(path_)) {
    Log::Error("Preferences store {}: its write-ahead log cannot be read from this folder", Name());
    return OpenResult::Failed;
  }
  // "immutable=1" makes SQLite skip locking and change detection and do without the companion
  // files. The query part counts only because SQLITE_OPEN_URI is passed.
  const std::string uri = FileUri(path_, "immutable=1");
  if (sqlite3_open_v2(uri.c_str(), &db_, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) != SQLITE_OK) {
    Fail("open read-only");
    return OpenResult::Failed;
  }
  return Prepare();
}

void PreferencesStore::OpenMemory() {
  // Callers close any earlier handle first, since db_ is overwritten. If even this open fails, the
  // mode stays Memory with db_ null, and Writable then refuses changes.
  mode_ = Mode::Memory;
  if (sqlite3_open_v2(":memory:", &db_, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) != SQLITE_OK ||
      Prepare() != OpenResult::Ok) {
    Fail("open in memory");
    Close();
  }
}

PreferencesStore::OpenResult PreferencesStore::Prepare() {
  // Waits up to 2000 ms for another connection's lock before a statement reports SQLITE_BUSY.
  sqlite3_busy_timeout(db_, 2000);
  auto failed = [this](int rc, std::string_view what) {
    if (IsNotWritable(rc)) return OpenResult::NotWritable;  // the caller tries read-only, or says why
    Fail(what);
    return IsCorruption(rc) ? OpenResult::Corrupt : OpenResult::Failed;
  };

  std::vector<std::string> rows;
  // The first statement is where SQLite first reads the file, so a non-database shows up here.
  int rc = Rows(db_, "PRAGMA integrity_check", rows);
  if (rc != SQLITE_OK) return failed(rc, "integrity check");
  if (rows.empty() || rows.front() != "ok") {
    Log::Error("Preferences store {}: integrity check reports: {}", Name(), Escaped(rows.empty() ? "" : rows.front()));
    return OpenResult::Corrupt;
  }
  // Judge the file before changing anything in it: switching the journal mode rewrites its header.
  std::vector<std::string> columns;
  if ((rc = Rows(db_, "SELECT name FROM pragma_table_info('prefs')", columns)) != SQLITE_OK)
    return failed(rc, "read schema");
  bool fresh = columns.empty();
  if (fresh) {
    std::vector<std::string> tables;
    if ((rc = Rows(db_, "SELECT name FROM sqlite_master", tables)) != SQLITE_OK) return failed(rc, "read schema");
    // A database with other content but no prefs table is somebody else's. Calling it Corrupt
    // makes OpenForWriting move it aside whole rather than add a table to it.
    if (!tables.empty()) {
      Log::Error("Preferences store {}: holds other tables, not a preferences store", Name());
      return OpenResult::Corrupt;
    }
    // A read-only connection cannot create the table, and the statements below would not compile
    // without it.
    if (mode_ == Mode::ReadOnly) {
      Log::Error("Preferences store {}: holds no preferences yet", Name());
      return OpenResult::Failed;
    }
  } else if (!std::equal(columns.begin(), columns.end(), kColumns.begin(), kColumns.end())) {
    Log::Error("Preferences store {}: its table has the wrong columns", Name());
    return OpenResult::Corrupt;
  }

  if (mode_ == Mode::File) {
    rows.clear();
    if ((rc = Rows(db_, "PRAGMA journal_mode=WAL", rows)) != SQLITE_OK) return failed(rc, "set journal mode");
    if (rows.empty() || rows.front() != "wal")
      Log::Warning("Preferences store {}: write-ahead log unavailable, journal mode is {}", Name(),
                   Escaped(rows.empty() ? "" : rows.front()));
    // With FULL in WAL mode the log is synced at each commit, so a finished write survives a power
    // loss without waiting for Flush.
    if (!Exec("PRAGMA synchronous=FULL")) return failed(sqlite3_errcode(db_), "set synchronous");
  }
  // Comes before the statements are compiled, because compiling them needs the table to exist.
  if (fresh && !Exec(kCreateTable)) return failed(sqlite3_errcode(db_), "create table");

  // `upsert_` and `insert_` take the same parameters, so Put can run either; they differ on an
  // existing key, which the first replaces and the second refuses. The column order in `select_`
  // is the one ReadValue expects.
  const std::array<std::pair<sqlite3_stmt**, const char*>, 4> statements{{
      {&select_, "SELECT key, type, value FROM prefs WHERE key = ?1"},
      {&upsert_, "INSERT OR REPLACE INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&insert_, "INSERT INTO prefs (key, type, value) VALUES (?1, ?2, ?3)"},
      {&erase_, "DELETE FROM prefs WHERE key = ?1"},
  }};
  // A failure part-way leaves the earlier statements compiled and the rest null; Close copes with
  // both.
  for (auto [statement, sql] : statements)
    if ((rc = sqlite3_prepare_v2(db_, sql, -1, statement, nullptr)) != SQLITE_OK) return failed(rc, "prepare");
  return OpenResult::Ok;
}

void PreferencesStore::Close() {
  // Statements go before the connection they belong to. Every pointer is nulled and SQLite ignores
  // null in these calls, so Close may run twice, as it does when a failed open is followed by the
  // destructor. `mode_` is left for the caller to set.
  for (sqlite3_stmt** statement : {&select_, &upsert_, &insert_, &erase_}) {
    sqlite3_finalize(*statement);
    *statement = nullptr;
  }
  sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::filesystem::path PreferencesStore::FreeName(std::string_view label) const {
  const std::string stamp = Timestamp();
  // With label L and stamp S the names tried are path.L-S, path.L-S-1 and so on up to
  // path.L-S-999; if all are taken the result is an empty path.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::filesystem::path target = WithSuffix(path_, fmt::format(".{}-{}", label, stamp));
    if (attempt > 0) target += "-" + std::to_string(attempt);
    bool free = !Taken(target);
    // The companions' names have to be free too, because MoveAside renames them along with the
    // file, and a stray log beside the target would be taken for its own.
    for (const char* companion : kCompanions) free = free && !Taken(WithSuffix(target, companion));
    if (free) return target;
  }
  return {};
}

bool PreferencesStore::MoveAside() {
  const std::filesystem::path target = FreeName("corrupt");
  if (target.empty()) {
    Log::Error("Preferences store {}: unreadable, and no free name to move it aside", Name());
    return false;
  }
  std::error_code ec;
  std::filesystem::rename(path_, target, ec);
  // The companions follow the main file under its new name, so a log stays beside the database it
  // belongs to. The first error stops the remaining renames and is kept in `ec` for the check
  // below.
  for (const char* companion : kCompanions)
    if (!ec && Taken(WithSuffix(path_, companion)))
      std::filesystem::rename(WithSuffix(path_, companion), WithSuffix(target, companion), ec);
  if (ec) {
    // A companion left behind must not be replayed into a fresh database: stay off the file.
    Log::Error("Preferences store {}: unreadable, and moving it aside to {} failed ({})", Name(),
               Escaped(target.string()), ec.message());
    return false;
  }
  Log::Error("Preferences store {}: unreadable; moved it to {} and starting empty", Name(), Escaped(target.string()));
  return true;
}

std::filesystem::path PreferencesStore::CopyBeside(std::string_view label) const {
  if (!db_ || (mode_ != Mode::File && mode_ != Mode::ReadOnly)) {
    Log::Error("Preferences store {}: no file to copy", Name());
    return {};
  }
  const std::filesystem::path target = FreeName(label);
  if (target.empty()) {
    Log::Error("Preferences store {}: no free name for a copy", Name());
    return {};
  }
  sqlite3_stmt* statement = nullptr;
  // VACUUM INTO writes a complete database as seen by this connection, including pages still in
  // the write-ahead log, which a plain copy of the file would miss. It needs a target that is
  // absent or empty, hence FreeName.
  int rc = sqlite3_prepare_v2(db_, "VACUUM INTO ?1", -1, &statement, nullptr);
  if (rc == SQLITE_OK) rc = BindText(statement, 1, target.string());
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  sqlite3_finalize(statement);
  if (rc == SQLITE_DONE) return target;
  Fail(fmt::format("copying to {}", Escaped(target.string())));
  std::error_code ignored;
  std::filesystem::remove(target, ignored);  // a partial copy is no copy
  return {};
}

bool PreferencesStore::Exec(const char* sql) {
  return db_ && sqlite3_exec(db_, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

bool PreferencesStore::Writable(std::string_view what) const {
  // Memory mode passes as well: changes there work but last only as long as the store.
  if (db_ && mode_ != Mode::ReadOnly) return true;
  // Opening read-only said once that changes are not kept; a line per save would bury it.
  if (mode_ != Mode::ReadOnly) Log::Error("Preferences store {}: {} refused, the store is closed", Name(), what);
  return false;
}

std::string PreferencesStore::Name() const { return Escaped(path_.string()); }

// Returns false so that callers can write `ok || Fail(...)`. The message is the handle's latest,
// so call this before another SQLite call replaces it.
bool PreferencesStore::Fail(std::string_view what) const {
  Log::Error("Preferences store {}: {} failed: {}", Name(), what, db_ ? Escaped(sqlite3_errmsg(db_)) : "no database");
  return false;
}

// On success `select_` is left standing on the row for the caller to read, so the caller holds a
// ResetOnExit around the call.
bool PreferencesStore::Find(std::string_view key) const {
  if (!db_) return false;
  int rc = BindText(select_, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(select_);
  if (rc == SQLITE_ROW) return true;
  if (rc != SQLITE_DONE) Fail("read");
  return false;
}

std::optional<PreferenceValue> PreferencesStore::Get(std::string_view key) const {
  ResetOnExit reset{select_};
  // ReadValue copies the value out before `reset` is destroyed, so the result does not depend on
  // the statement.
  return Find(key) ? ReadValue(select_) : std::nullopt;
}

std::int64_t PreferencesStore::GetInt(std::string_view key, std::int64_t fallback) const {
  return ValueOr(Get(key), fallback);
}

bool PreferencesStore::GetBool(std::string_view key, bool fallback) const { return ValueOr(Get(key), fallback); }

double PreferencesStore::GetFloat(std::string_view key, double fallback) const { return ValueOr(Get(key), fallback); }

std::string PreferencesStore::GetString(std::string_view key, std::string_view fallback) const {
  return ValueOr(Get(key), std::string(fallback));
}

// Looks only for the row: a key whose value does not match its type is present here, though Get
// returns nullopt for it.
bool PreferencesStore::HasKey(std::string_view key) const {
  ResetOnExit reset{select_};
  return Find(key);
}

// `statement` is `upsert_` or `insert_`, so the caller chooses whether an existing key is replaced
// or makes the write fail.
bool PreferencesStore::Put(std::string_view key, const PreferenceValue& value, sqlite3_stmt* statement) {
  if (!Writable("writing")) return false;
  if (!IsFinite(value)) {
    Log::Error("Preferences store {}: {} not written, a stored real must be finite", Name(), Quoted(key));
    return false;
  }
  ResetOnExit reset{statement};
  int rc = BindText(statement, 1, key);
  if (rc == SQLITE_OK) rc = BindText(statement, 2, kTypeNames[value.index()]);
  if (rc == SQLITE_OK) {
    // Binds by alternative, so the storage class agrees with the type name just bound and
    // ReadValue accepts the row later; a bool is stored as 0 or 1.
    rc = std::visit(
        [statement](const auto& v) {
          using T = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<T, std::int64_t>) return sqlite3_bind_int64(statement, 3, v);
          if constexpr (std::is_same_v<T, bool>) return sqlite3_bind_int(statement, 3, v ? 1 : 0);
          if constexpr (std::is_same_v<T, double>) return sqlite3_bind_double(statement, 3, v);
          if constexpr (std::is_same_v<T, std::string>) return BindText(statement, 3, v);
        },
        value);
  }
  if (rc == SQLITE_OK) rc = sqlite3_step(statement);
  return rc == SQLITE_DONE || Fail(fmt::format("writing {}", Quoted(key)));
}

// Replaces the whole row, type included, so a key that held a string may become an integer.
bool PreferencesStore::SetInt(std::string_view key, std::int64_t value) { return Put(key, value, upsert_); }
bool PreferencesStore::SetBool(std::string_view key, bool value) { return Put(key, value, upsert_); }
bool PreferencesStore::SetFloat(std::string_view key, double value) { return Put(key, value, upsert_); }
bool PreferencesStore::SetString(std::string_view key, std::string_view value) {
  return Put(key, std::string(value), upsert_);
}

bool PreferencesStore::DeleteKey(std::string_view key) {
  if (!Writable("deleting")) return false;
  ResetOnExit reset{erase_};
  int rc = BindText(erase_, 1, key);
  if (rc == SQLITE_OK) rc = sqlite3_step(erase_);
  // Deleting a key that is not there also ends in SQLITE_DONE and returns true.
  return rc == SQLITE_DONE || Fail(fmt::format("deleting {}", Quoted(key)));
}

bool PreferencesStore::DeleteAll() {
  return Writable("deleting") && (Exec("DELETE FROM prefs") || Fail("deleting every key"));
}

bool PreferencesStore::Flush() {
  if (!db_) return false;
  // Memory and read-only stores have nothing to checkpoint, which counts as success.
  if (mode_ != Mode::File) return true;
  // Copies the log's pages into the main file and cuts the log to zero length, so the file alone
  // then holds everything and can be opened even where OpenImmutable would refuse a log with
  // content.
  return sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) == SQLITE_OK ||
         Fail("checkpoint");
}

std::vector<PreferenceEntry> PreferencesStore::Entries(std::vector<std::string>* unreadableKeys) const {
  std::vector<PreferenceEntry> out;
  if (!db_) return out;
  // Uses a statement of its own, so the shared `select_` is not tied up during the walk.
  sqlite3_stmt* statement = nullptr;
  int rc = sqlite3_prepare_v2(db_, "SELECT key, type, value FROM prefs ORDER BY key", -1, &statement, nullptr);
  if (rc == SQLITE_OK) {
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
      // Copied at once, because the key has to outlive the row it was read from.
      std::string key(ColumnText(statement, 0));
      if (auto value = ReadValue(statement)) {
        out.push_back({std::move(key), std::move(*value)});
        continue;
      }
      Log::Warning("Preferences store {}: {} holds a value that does not match its type, skipped", Name(), Quoted(key));
      if (unreadableKeys) unreadableKeys->push_back(std::move(key));
    }
  }
  // The loop ends with SQLITE_DONE only after the last row. Any other code is logged, and the
  // entries read so far are still returned.
  if (rc != SQLITE_DONE) Fail("listing");
  sqlite3_finalize(statement);
  return out;
}

bool PreferencesStore::ReplaceAll(const std::vector<PreferenceEntry>& entries) {
  if (!Writable("replacing")) return false;
  // Checked before the transaction begins, so a bad value costs neither a lock nor a rollback.
  for (const auto& e : entries) {
    if (IsFinite(e.value)) continue;
    Log::Error("Preferences store {}: nothing replaced, {} holds a non-finite real", Name(), Quoted(e.key));
    return false;
  }
  // IMMEDIATE takes the write lock now, so a busy database is reported before anything is deleted.
  if (!Exec("BEGIN IMMEDIATE")) return Fail("starting the replacement");
  bool ok = Exec("DELETE FROM prefs");
  // `insert_` makes a key that appears twice in `entries` break the primary key; the loop stops
  // and the rollback brings the old rows back, where `upsert_` would quietly keep the last one.
  for (size_t i = 0; ok && i < entries.size(); ++i) ok = Put(entries[i].key, entries[i].value, insert_);
  if (ok && Exec("COMMIT")) return true;
  Fail("replacing every key");
  // Also reached when COMMIT itself fails, since the transaction may still be open and would hold
  // the lock.
  Exec("ROLLBACK");
  return false;
}

}  // namespace gorvo::engine
