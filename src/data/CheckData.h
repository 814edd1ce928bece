#pragma once

// `gorvo --check-data`: loads every table as the game does and says whether the data is sound.

#include <filesystem>
#include <iosfwd>

namespace gorvo {

// Loads every table from assetsDir with DataManager::LoadTables. Prints "data ok: N tables" on
// `out`, followed by the day that data/waves.json's waveInput asks for when it is set (an
// authoring aid for the days beyond the table), or the loader's message on `err`. Returns the
// process exit code: 0 when the data is sound, 1 otherwise.
int CheckData(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err);
int CheckData(const std::filesystem::path& assetsDir);  // on stdout and stderr

}  // namespace gorvo
