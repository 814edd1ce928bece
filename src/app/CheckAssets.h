#pragma once

#include <filesystem>

namespace gorvo::app {

// `gorvo --check-data`: loads and checks every authored file under `assetsDir` (the game's data
// tables, the battlefield layout, weather, physics layers, sound clips, music and sound slots)
// the way start-up does. Prints one line per group, or the errors; returns the exit code.
int CheckAssets(const std::filesystem::path& assetsDir);

}  // namespace gorvo::app
