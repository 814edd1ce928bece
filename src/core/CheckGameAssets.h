#pragma once

// `gorvo --check-data`: loads and checks everything the game reads at start-up, as start-up
// does, and says whether it is sound.

#include <filesystem>
#include <iosfwd>

namespace gorvo {

// LoadGameAssets on assetsDir, then every scenario of it (LoadScenarios). Prints "assets ok: N
// tables, M sounds, K scenarios" on `out`, followed by the
// day that data/waves.json's waveInput asks for when it is set (an authoring aid for the days
// beyond the table), or every refusal on `err`, one per line. Returns the process exit code: 0
// when everything is sound, 1 otherwise.
int CheckGameAssets(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err);

// `gorvo --scenario list`: each scenario's name and description, one per line, on `out`; the
// refusals on `err` when the assets or a scenario are not sound (exit code 1, else 0).
int ListScenarios(const std::filesystem::path& assetsDir, std::ostream& out, std::ostream& err);

}  // namespace gorvo
