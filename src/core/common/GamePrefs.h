#pragma once

namespace gorvo {
namespace engine {
class PreferencesStore;
}

// The preferences store the game reads and writes (profile, run save, one-time flags), one per
// scene (the current one, engine::SceneContext::Current). Whoever runs the game opens the real
// file and installs it in the scene; until then an in-memory store of the scene's own stands
// in, so headless runs and tests never touch the player's files.
engine::PreferencesStore& GamePrefs();
void SetGamePrefs(engine::PreferencesStore* store);  // null restores the in-memory store

}  // namespace gorvo
