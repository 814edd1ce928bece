#include "core/records/SaveStorage.h"

#include <fmt/format.h>

#include <algorithm>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

#include "core/common/Constant.h"
#include "engine/base/Escape.h"
#include "engine/base/Log.h"
#include "engine/storage/PreferencesStore.h"

namespace gorvo {
namespace {

constexpr std::string_view kUnreadableSuffix = "_UNREADABLE";
constexpr int kMaxKeptCopies = 1000;

bool Put(engine::PreferencesStore& store, const std::string& key, const engine::PreferenceValue& value) {
  return std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::int64_t>)
          return store.SetInt(key, v);
        else if constexpr (std::is_same_v<V, bool>)
          return store.SetBool(key, v);
        else if constexpr (std::is_same_v<V, double>)
          return store.SetFloat(key, v);
        else
          return store.SetString(key, v);
      },
      value);
}

// Indexed by PreferenceValue's alternative index, for values that are not text.
constexpr std::string_view kTypeNames[] = {"an integer", "a boolean", "a real"};

// Moves the value under `key`, whatever its type, to the first free "_UNREADABLE" name and logs
// the one line. Returns the failure the load reports.
engine::Failure SetAside(engine::PreferencesStore& store, const std::string& key, std::string reason) {
  std::vector<engine::PreferenceEntry> entries = store.Entries();
  auto entry = std::find_if(entries.begin(), entries.end(), [&](const auto& e) { return e.key == key; });
  if (entry != entries.end() && !std::holds_alternative<std::string>(entry->value))
    reason = fmt::format("{}: holds {}, not a JSON text", engine::Escaped(key), kTypeNames[entry->value.index()]);
  std::replace(reason.begin(), reason.end(), '\n', ';');

  std::string kept;
  const std::string base = key + std::string(kUnreadableSuffix);
  for (int n = 1; n <= kMaxKeptCopies && kept.empty(); ++n) {
    std::string candidate = n == 1 ? base : fmt::format("{}_{}", base, n);
    if (!store.HasKey(candidate)) kept = std::move(candidate);
  }
  // Copied before the original goes, so a failure between the two leaves both.
  if (!kept.empty() && entry != entries.end() && Put(store, kept, entry->value) && store.DeleteKey(key)) {
    engine::Log::Error("Save {} could not be read ({}); kept as {}, starting over", engine::Quoted(key), reason,
                       engine::Quoted(kept));
    return engine::Failure{fmt::format("{} (kept as {})", reason, engine::Quoted(kept))};
  }
  engine::Log::Error("Save {} could not be read ({}); it could not be set aside and stays in place",
                     engine::Quoted(key), reason);
  return engine::Failure{fmt::format("{} (left in place)", reason)};
}

// The record under `key`, or nullopt when the key is absent.
template <typename T, typename ReadFn>
engine::Result<std::optional<T>> Load(engine::PreferencesStore& store, const std::string& key, ReadFn read) {
  if (!store.HasKey(key)) return std::optional<T>();
  // GetString's fallback cannot tell an empty text from another type; neither reads as a record.
  engine::Result<T> record = read(store.GetString(key), key);
  if (!record) return SetAside(store, key, record.error());
  return std::optional<T>(std::move(record).value());
}

// A read-only store said once, when it opened, that changes are not kept: play goes on without
// a failure per save.
bool KeepsNothing(const engine::PreferencesStore& store) {
  return store.mode() == engine::PreferencesStore::Mode::ReadOnly;
}

engine::Result<void> Store(engine::PreferencesStore& store, const std::string& key, const std::string& text) {
  if (KeepsNothing(store) || store.SetString(key, text)) return {};
  return engine::Failure{fmt::format("Save {} could not be written", engine::Quoted(key))};
}

}  // namespace

std::string RunSaveKey() { return Constant::PACKAGE_ID() + "_Data_Ingame"; }

engine::Result<DataPlayer> LoadPlayerData(engine::PreferencesStore& store) {
  engine::Result<std::optional<DataPlayer>> loaded = Load<DataPlayer>(store, Constant::PLAYER_DATA(), ReadPlayerData);
  if (!loaded) return engine::Failure{loaded.error()};
  return loaded.value().value_or(DataPlayer{});
}

engine::Result<void> SavePlayerData(engine::PreferencesStore& store, const DataPlayer& data) {
  return Store(store, Constant::PLAYER_DATA(), WritePlayerData(data));
}

bool HasIngameData(const engine::PreferencesStore& store) { return store.HasKey(RunSaveKey()); }

engine::Result<std::optional<IngameData>> LoadIngameData(engine::PreferencesStore& store) {
  return Load<IngameData>(store, RunSaveKey(), ReadIngameData);
}

engine::Result<void> SaveIngameData(engine::PreferencesStore& store, const IngameData& data) {
  engine::Result<void> saved = Store(store, RunSaveKey(), WriteIngameData(data));
  // The day-start save is the one a finished day lives in: fold it into the main file now, so a
  // copy of that file alone has it. A failed fold loses nothing (the log keeps it), so it is
  // only logged by the store.
  if (saved) store.Flush();
  return saved;
}

engine::Result<void> ClearIngameData(engine::PreferencesStore& store) {
  if (KeepsNothing(store) || store.DeleteKey(RunSaveKey())) return {};
  return engine::Failure{fmt::format("Save {} could not be deleted", engine::Quoted(RunSaveKey()))};
}

}  // namespace gorvo
