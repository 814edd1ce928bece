#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/data/Result.h"

namespace gorvo {

namespace engine {
class PreferencesStore;
}

// Moving a whole preferences store between machines as one JSON document:
//
//   {"format": "gorvo-save", "version": 1,
//    "entries": [{"key": "...", "type": "integer" | "boolean" | "real" | "string", "value": ...}, ...]}
//
// Entries are sorted by key. Both return the number of entries; neither throws.

inline constexpr std::size_t kSaveExportMaxBytes = std::size_t{16} << 20;

// Writes a temporary file beside `path` and renames it over `path`, so a reader never sees half
// a document and a failed export leaves any earlier file as it was.
//
// An entry that cannot go into the document (a stored value that does not match its type, a
// key or text that is not UTF-8 or holds a NUL, which import would refuse) is left out and its
// key appended to `unreadableKeys`; every other entry is written. Without `unreadableKeys` such
// an entry fails the whole export instead, naming it, so nothing is ever left out unnoticed.
engine::Result<std::size_t> ExportSave(const engine::PreferencesStore& store, const std::filesystem::path& path,
                                       std::vector<std::string>* unreadableKeys = nullptr);

// Checks the whole document first (format tag, version, entry shapes and types, no key twice,
// at most kSaveExportMaxBytes, no other members), then keeps the store as it was in a copy
// beside its file (PreferencesStore::CopyBeside, "before-import"; its path in `keptCopy`), and
// only then replaces the store's contents in one transaction. On any refusal, a failed copy
// included, the store is unchanged and the message names the file and the JSON path. A store
// in memory has no file to keep a copy beside.
engine::Result<std::size_t> ImportSave(engine::PreferencesStore& store, const std::filesystem::path& path,
                                       std::filesystem::path* keptCopy = nullptr);

}  // namespace gorvo
