#pragma once

// Everything the game reads from its assets folder before the first frame, loaded and checked
// as a whole: bad data stops start-up (and `gorvo --check-data`) with a message naming each
// file and JSON path, instead of a game that runs without what it could not read.

#include <filesystem>

#include "data/DataManager.h"
#include "data/PickupTemplateData.h"
#include "data/TableErrors.h"
#include "engine/audio/synth/ClipBank.h"
#include "engine/data/Result.h"
#include "engine/physics/PhysicsLayers.h"
#include "presentation/BattlefieldLayout.h"
#include "presentation/SoundTable.h"
#include "presentation/WeatherData.h"

namespace gorvo {

struct GameAssets {
  // The JSON files under data/: the registry's tables and the five below.
  static constexpr int kTableCount = DataTables::kTableCount + 5;

  DataTables tables;                    // data/*.json of the DataManager
  PickupTemplateTable pickupTemplates;  // data/pickups.json
  BattlefieldLayout layout;             // data/scene.json
  WeatherData weather;                  // data/weather.json
  engine::PhysicsLayers physics;        // data/physics.json
  engine::ClipBank clips;               // sounds/*.json, sounds/music/*.json
  SoundTable sounds;                    // data/sounds.json
};

// Reads every file, each checked on its own, then (once all read cleanly) the names and limits
// across them: the catalogue's template keys in data/pickups.json, every sprite name in the art
// catalogue `isSprite`, every pickup's physics layer in data/physics.json, every clip name of
// data/sounds.json in sounds/, the enemies' effects in data/pickups.json and their clips in
// sounds/ (their template keys apart from the pickups'), the weapons' effects, clips, classes,
// motions and class values (WeaponTableCheck), the towers' effects, clips, classes and
// own values (TowerTableCheck), and no more barriers, traps or tower slots for
// sale than data/scene.json places. A missing file or folder is refused by name. Returns the assets only
// when all are sound; otherwise every refusal, one per line, "file: /json/pointer: expected
// ...". Never throws.
engine::Result<GameAssets> LoadGameAssets(const std::filesystem::path& assetsDir, const NameLookup& isSprite);
// The same, against the sprite files of assetsDir (SpriteFilesOf).
engine::Result<GameAssets> LoadGameAssets(const std::filesystem::path& assetsDir);

}  // namespace gorvo
