#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace gorvo::engine {

// The alternatives are the four stored types: integer, boolean, real, string.
using PreferenceValue = std::variant<std::int64_t, bool, double, std::string>;

struct PreferenceEntry {
  std::string key;
  PreferenceValue value;
  bool operator==(const PreferenceEntry&) const = default;
};

// Typed values by string key in one SQLite file (WAL journal, synchronous=FULL): every Set,
// Delete and ReplaceAll is its own committed transaction by the time it returns. Nothing
// throws; failures are logged and reported by the return value.
//
// Opening never destroys stored bytes. A file that is not a database, is corrupt or holds a
// different table is renamed to "<file>.corrupt-YYYYMMDD-HHMMSS" (with "-wal", "-shm" and
// "-journal" companions alongside; an existing name is never overwritten) and the store starts
// empty. A file that cannot be written (its folder or the file itself read-only) is opened
// read-only, saying so in one log line: its values still read, writes fail. If neither works
// the store runs in memory (see mode()). A missing directory is created.
//
// Access::ReadOnly opens an existing store for reading and nothing else: no directory or file
// is created, moved or changed (SQLite may add its empty "-wal"/"-shm" companions where the
// folder allows). A missing or unreadable file leaves the store Closed, with one log line why.
class PreferencesStore {
 public:
  static constexpr std::string_view kInMemory = ":memory:";

  enum class Access { ReadWrite, ReadOnly };

  enum class Mode {
    File,      // reads and writes the file
    ReadOnly,  // reads the file; every write fails
    Memory,    // nothing reaches disk (":memory:", or the fallback when the file is unusable)
    Closed,    // Access::ReadOnly found no readable store: nothing reads, every write fails
  };

  explicit PreferencesStore(std::filesystem::path file, Access access = Access::ReadWrite);
  ~PreferencesStore();  // folds the write-ahead log into the file first (see Flush)
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  Mode mode() const { return mode_; }
  const std::filesystem::path& path() const { return path_; }

  // The value under `key` with its stored type; nullopt when absent or not of its stated type.
  std::optional<PreferenceValue> Get(std::string_view key) const;
  // Each returns `fallback` when the key is absent or holds another type.
  std::int64_t GetInt(std::string_view key, std::int64_t fallback = 0) const;
  bool GetBool(std::string_view key, bool fallback = false) const;
  double GetFloat(std::string_view key, double fallback = 0.0) const;
  std::string GetString(std::string_view key, std::string_view fallback = {}) const;

  bool SetInt(std::string_view key, std::int64_t value);
  bool SetBool(std::string_view key, bool value);
  bool SetFloat(std::string_view key, double value);  // NaN and infinities are refused
  bool SetString(std::string_view key, std::string_view value);

  bool HasKey(std::string_view key) const;
  bool DeleteKey(std::string_view key);  // true also when the key was absent
  bool DeleteAll();
  // Writes are already durable when they return (in the write-ahead log); this folds the log
  // into the main file and empties it, so the file alone holds everything. False when a reader
  // in another process holds the log (the values stay safe in it).
  bool Flush();

  // Every entry, sorted by key. A row whose value does not match its type is left out (logged),
  // and its key appended to `unreadableKeys` when given.
  std::vector<PreferenceEntry> Entries(std::vector<std::string>* unreadableKeys = nullptr) const;
  // Replaces the whole contents in one transaction: on any failure (a duplicate key, a
  // non-finite real, a write error) the store keeps exactly what it had.
  bool ReplaceAll(const std::vector<PreferenceEntry>& entries);

  // A consistent copy of the whole store (SQLite's VACUUM INTO, never a copy of the file alone)
  // at "<file>.<label>-YYYYMMDD-HHMMSS[-n]", never over an existing name. Returns its path, or
  // an empty path (logged) when it failed or the store is not a file.
  std::filesystem::path CopyBeside(std::string_view label) const;

 private:
  enum class OpenResult {
    Ok,
    Corrupt,      // not a readable preferences store: move it aside
    NotWritable,  // the file or its folder refuses writes: try read-only
    Failed,
  };

  void OpenForWriting();
  void OpenForReading();
  OpenResult OpenFile(bool readOnly);
  OpenResult OpenReadOnly();  // OpenFile(true), or OpenImmutable where the folder refuses "-shm"
  OpenResult OpenImmutable();
  OpenResult Prepare();
  void OpenMemory();
  void Close();
  bool MoveAside();
  // "<file>.<label>-<time>[-n]" with no file, and no companion file, of that name yet.
  std::filesystem::path FreeName(std::string_view label) const;
  bool Exec(const char* sql);
  bool Put(std::string_view key, const PreferenceValue& value, sqlite3_stmt* statement);
  // Steps the lookup for `key`; true with a row ready when the key exists.
  bool Find(std::string_view key) const;
  bool Writable(std::string_view what) const;  // logs why not (a read-only store said so at open)
  bool Fail(std::string_view what) const;      // logs SQLite's message; always false
  std::string Name() const;                    // the path, escaped for log lines

  std::filesystem::path path_;
  Mode mode_ = Mode::Memory;
  sqlite3* db_ = nullptr;  // null only if even the in-memory fallback failed
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;  // plain insert, so ReplaceAll refuses duplicate keys
  sqlite3_stmt* erase_ = nullptr;
};

}  // namespace gorvo::engine
