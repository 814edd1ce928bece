#pragma once

#include <cstddef>
#include <filesystem>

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
engine::Result<std::size_t> ExportSave(const engine::PreferencesStore& store, const std::filesystem::path& path);

// Checks the whole document first (format tag, version, entry shapes and types, no key twice,
// at most kSaveExportMaxBytes, no other members) and only then replaces the store's contents
// in one transaction. On any refusal the store is unchanged and the message names the file and
// the JSON path.
engine::Result<std::size_t> ImportSave(engine::PreferencesStore& store, const std::filesystem::path& path);

}  // namespace gorvo
