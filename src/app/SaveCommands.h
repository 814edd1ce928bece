#pragma once

#include <cstdio>
#include <filesystem>

namespace gorvo::app {

// `gorvo save export FILE` and `gorvo save import FILE` on the profile store at `storeFile`.
// Both print what they did to `out`, or why they refused to `err`, and return the process exit
// code: 0 done, 1 refused with nothing written or changed, kExportIncomplete as below.
//
// Export opens the store read-only and never creates, moves or changes it; it exits 1 when
// there is no readable store there.
int ExportSaveCommand(const std::filesystem::path& storeFile, const std::filesystem::path& file,
                      std::FILE* out = stdout, std::FILE* err = stderr);
// Import keeps the store as it was in a timestamped copy beside it before replacing anything.
int ImportSaveCommand(const std::filesystem::path& storeFile, const std::filesystem::path& file,
                      std::FILE* out = stdout, std::FILE* err = stderr);

// The export was written without the entries named on stderr (they could not be read).
inline constexpr int kExportIncomplete = 3;

}  // namespace gorvo::app
