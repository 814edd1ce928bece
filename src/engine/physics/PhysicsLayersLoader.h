#pragma once

#include <filesystem>
#include <string_view>

#include "engine/data/Result.h"
#include "engine/physics/PhysicsLayers.h"

namespace gorvo::engine {

// The layer table as authored:
//   { "layers": ["Default", "Player", ...],              index = position, at most 32
//     "collisions": { "Player": ["Default", "Enemy"], ... } }
// A pair collides when either layer lists the other; a layer listed nowhere collides with
// nothing. Every refusal names the source and the JSON path ("data/physics.json:
// /collisions/Player/1: expected a layer named in /layers, not \"Enemmy\""); nothing is
// returned unless the whole document is right.
Result<PhysicsLayers> ParsePhysicsLayers(std::string_view text, std::string_view source);
// assetsDir/relativePath read and parsed as above; messages start with relativePath.
Result<PhysicsLayers> LoadPhysicsLayers(const std::filesystem::path& assetsDir,
                                        std::string_view relativePath = "data/physics.json");

}  // namespace gorvo::engine
