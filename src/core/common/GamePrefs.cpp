#include "core/common/GamePrefs.h"

#include "engine/storage/PreferencesStore.h"

namespace gorvo {
namespace {

engine::PreferencesStore& InMemoryStore() {
  static engine::PreferencesStore store{std::filesystem::path(engine::PreferencesStore::kInMemory)};
  return store;
}

engine::PreferencesStore*& Current() {
  static engine::PreferencesStore* store = nullptr;
  return store;
}

}  // namespace

engine::PreferencesStore& GamePrefs() { return Current() ? *Current() : InMemoryStore(); }
void SetGamePrefs(engine::PreferencesStore* store) { Current() = store; }

}  // namespace gorvo
