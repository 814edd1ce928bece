#pragma once

#include <cstdint>
#include <filesystem>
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
// empty. If that rename fails, or the file cannot be opened for writing, the store runs
// read-only or in memory instead (see mode()). A missing directory is created.
class PreferencesStore {
 public:
  static constexpr std::string_view kInMemory = ":memory:";

  enum class Mode {
    File,      // reads and writes the file
    ReadOnly,  // reads the file; every write fails
    Memory,    // nothing reaches disk (":memory:", or the fallback when the file is unusable)
  };

  explicit PreferencesStore(std::filesystem::path file);
  ~PreferencesStore();
  PreferencesStore(const PreferencesStore&) = delete;
  PreferencesStore& operator=(const PreferencesStore&) = delete;

  Mode mode() const { return mode_; }
  const std::filesystem::path& path() const { return path_; }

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
  // Writes are already durable when they return; this folds the write-ahead log into the file.
  bool Flush();

  // Every entry, sorted by key.
  std::vector<PreferenceEntry> Entries() const;
  // Replaces the whole contents in one transaction: on any failure (a duplicate key, a
  // non-finite real, a write error) the store keeps exactly what it had.
  bool ReplaceAll(const std::vector<PreferenceEntry>& entries);

 private:
  enum class OpenResult { Ok, Corrupt, Failed };

  OpenResult OpenFile(bool readOnly);
  OpenResult Prepare();
  void OpenMemory();
  void Close();
  bool MoveAside();
  bool Exec(const char* sql);
  bool Put(std::string_view key, const PreferenceValue& value, sqlite3_stmt* statement);
  // Steps the lookup for `key`; true with a row ready when the key exists.
  bool Find(std::string_view key) const;
  bool Writable(std::string_view what) const;  // logs why not
  bool Fail(std::string_view what) const;      // logs SQLite's message; always false

  std::filesystem::path path_;
  Mode mode_ = Mode::Memory;
  sqlite3* db_ = nullptr;  // null only if even the in-memory fallback failed
  sqlite3_stmt* select_ = nullptr;
  sqlite3_stmt* upsert_ = nullptr;
  sqlite3_stmt* insert_ = nullptr;  // plain insert, so ReplaceAll refuses duplicate keys
  sqlite3_stmt* erase_ = nullptr;
};

}  // namespace gorvo::engine
