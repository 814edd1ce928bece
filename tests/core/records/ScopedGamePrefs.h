#pragma once

#include <filesystem>

#include "core/common/GamePrefs.h"
#include "engine/storage/PreferencesStore.h"

namespace gorvo::testing {

// A fresh in-memory store installed as the game's store while it lives.
class ScopedGamePrefs {
 public:
  ScopedGamePrefs() { SetGamePrefs(&store); }
  ~ScopedGamePrefs() { SetGamePrefs(nullptr); }
  ScopedGamePrefs(const ScopedGamePrefs&) = delete;
  ScopedGamePrefs& operator=(const ScopedGamePrefs&) = delete;

  engine::PreferencesStore store{std::filesystem::path(engine::PreferencesStore::kInMemory)};
};

}  // namespace gorvo::testing
