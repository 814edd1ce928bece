#pragma once

namespace gorvo {
namespace engine {
class PreferencesStore;
}

// The preferences store the game reads and writes (profile, run save, one-time flags). Whoever
// runs the game opens the real file and installs it; until then an in-memory store stands in,
// so headless runs and tests never touch the player's files.
engine::PreferencesStore& GamePrefs();
void SetGamePrefs(engine::PreferencesStore* store);  // null restores the in-memory store

}  // namespace gorvo
