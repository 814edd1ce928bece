#pragma once

#include <optional>
#include <string>

#include "core/records/DataPlayer.h"
#include "core/records/IngameData.h"
#include "engine/data/Result.h"

namespace gorvo {

namespace engine {
class PreferencesStore;
}

// Where the two save records live in the preferences store, and how they come back.
//
// A stored value that cannot be read as its record (bad JSON, a refused field, not a text at
// all) is moved aside, never overwritten: it goes under "<key>_UNREADABLE", or "<key>_UNREADABLE_2",
// "_3" ... when older kept values already hold those names (the oldest keeps the plain name),
// and exactly one log line names the key, the reason and where the value went. The load then
// fails with that reason and the caller starts over: a new profile, or no run to continue.
// A record that reads but holds a number outside its field's range is not set aside: the
// number is clamped (one log line naming the field) and the rest kept.
//
// Saving into a read-only store succeeds without keeping anything (the store said so once when
// it opened). The run save at each day start is also folded into the main file (Flush).

// Constant::PACKAGE_ID() + "_Data_Ingame".
std::string RunSaveKey();

// The stored profile, or a new player's when none is stored.
engine::Result<DataPlayer> LoadPlayerData(engine::PreferencesStore& store);
engine::Result<void> SavePlayerData(engine::PreferencesStore& store, const DataPlayer& data);

bool HasIngameData(const engine::PreferencesStore& store);
// The saved run, or nullopt when none is stored.
engine::Result<std::optional<IngameData>> LoadIngameData(engine::PreferencesStore& store);
engine::Result<void> SaveIngameData(engine::PreferencesStore& store, const IngameData& data);
engine::Result<void> ClearIngameData(engine::PreferencesStore& store);

}  // namespace gorvo
