/*
 * Runs the two save commands: each opens the profile store, checks its mode, hands the transfer to
 * ExportSave or ImportSave, and turns the outcome into messages and an exit code. The mode is
 * checked before the transfer starts, so a store that cannot be used ends the command early.
 * Results go to `out` and refusals to `err`.
 */
#include "app/SaveCommands.h"

#include <cstdio>
#include <string>
#include <vector>

#include "core/records/SaveTransfer.h"
#include "engine/base/Escape.h"
#include "engine/storage/PreferencesStore.h"

namespace gorvo::app {
namespace {

using engine::PreferencesStore;

std::string Shown(const std::filesystem::path& path) { return engine::Escaped(path.string()); }

// Import must never create a store, or fall back to one in memory, without saying so.
bool Usable(const PreferencesStore& store, std::FILE* err) {
  if (store.mode() == PreferencesStore::Mode::File) return true;
  std::fprintf(err, "save: the profile store %s cannot be written\n", Shown(store.path()).c_str());
  return false;
}

}  // namespace

int ExportSaveCommand(const std::filesystem::path& storeFile, const std::filesystem::path& file, std::FILE* out,
                      std::FILE* err) {
  PreferencesStore store(storeFile, PreferencesStore::Access::ReadOnly);
  // Checked before ExportSave, so a missing or unreadable store leaves the target file untouched.
  if (store.mode() == PreferencesStore::Mode::Closed) {
    std::fprintf(err, "save export: no readable profile store at %s; nothing written\n", Shown(storeFile).c_str());
    return 1;
  }
  std::vector<std::string> unreadable;
  engine::Result<std::size_t> exported = ExportSave(store, file, &unreadable);
  if (!exported) {
    std::fprintf(err, "save export: %s\n", exported.error().c_str());
    return 1;
  }
  // Entries that could not be read do not stop the export. With 40 exported and 2 unreadable, this
  // line reports 40, the two keys go to `err`, and the exit code is 3 instead of 0.
  std::fprintf(out, "save export: %zu entries written to %s\n", exported.value(), Shown(file).c_str());
  if (unreadable.empty()) return 0;
  std::fprintf(err, "save export: %zu entries could not be read and are not in %s:\n", unreadable.size(),
               Shown(file).c_str());
  for (const std::string& key : unreadable) std::fprintf(err, "  %s\n", engine::Quoted(key).c_str());
  return kExportIncomplete;
}

int ImportSaveCommand(const std::filesystem::path& storeFile, const std::filesystem::path& file, std::FILE* out,
                      std::FILE* err) {
  // Opened without ReadOnly, unlike the export, because the import has to write to it.
  PreferencesStore store(storeFile);
  if (!Usable(store, err)) return 1;
  std::filesystem::path kept;
  // `kept` receives the path of the copy of the old store, and is printed only once the import has
  // succeeded.
  engine::Result<std::size_t> imported = ImportSave(store, file, &kept);
  if (!imported) {
    std::fprintf(err, "save import: %s\n", imported.error().c_str());
    return 1;
  }
  std::fprintf(out, "save import: the store as it was is kept in %s\n", Shown(kept).c_str());
  std::fprintf(out, "save import: %zu entries now in %s\n", imported.value(), Shown(storeFile).c_str());
  return 0;
}

}  // namespace gorvo::app
