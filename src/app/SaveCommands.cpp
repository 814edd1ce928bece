#include "app/SaveCommands.h"

#include <cstdio>

#include "core/records/SaveTransfer.h"
#include "engine/storage/PreferencesStore.h"

namespace gorvo::app {
namespace {

// Import must never create a store, or fall back to one in memory, without saying so.
bool Usable(const engine::PreferencesStore& store) {
  if (store.mode() == engine::PreferencesStore::Mode::File) return true;
  std::fprintf(stderr, "save: the profile store %s cannot be written\n", store.path().string().c_str());
  return false;
}

}  // namespace

int ExportSaveCommand(const std::filesystem::path& storeFile, const std::filesystem::path& file) {
  engine::PreferencesStore store(storeFile);
  engine::Result<std::size_t> exported = ExportSave(store, file);
  if (!exported) {
    std::fprintf(stderr, "save export: %s\n", exported.error().c_str());
    return 1;
  }
  std::printf("save export: %zu entries written to %s\n", exported.value(), file.string().c_str());
  return 0;
}

int ImportSaveCommand(const std::filesystem::path& storeFile, const std::filesystem::path& file) {
  engine::PreferencesStore store(storeFile);
  if (!Usable(store)) return 1;
  engine::Result<std::size_t> imported = ImportSave(store, file);
  if (!imported) {
    std::fprintf(stderr, "save import: %s\n", imported.error().c_str());
    return 1;
  }
  std::printf("save import: %zu entries now in %s\n", imported.value(), storeFile.string().c_str());
  return 0;
}

}  // namespace gorvo::app
