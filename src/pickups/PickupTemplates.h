#pragma once

// Builders for the templates of data/pickups.json, registered in the PrefabRegistry under their
// keys, where the spawn helpers find them through the sprite catalogue.

#include <filesystem>

#include "data/PickupTemplateData.h"
#include "engine/data/Result.h"

namespace gorvo::engine {
class Scene;
class SpriteRenderer;
class Transform;
}  // namespace gorvo::engine

namespace gorvo {

struct DataSprite;

// A child object `name` of `parent` drawing `def`: at its offset, size, colour and sorting.
engine::SpriteRenderer* AddSprite(engine::Scene& scene, engine::Transform& parent, const char* name,
                                  const SpriteDef& def);

// One builder per entry, replacing whatever was registered under the same key. A builder makes
// the whole object tree from its entry (the entry is copied: the table need not outlive this).
void RegisterPickupTemplates(const PickupTemplateTable& table);

// Loads the table, checks it against the catalogue and registers it; on any refusal nothing is
// registered and the message names the file and the JSON path.
engine::Result<void> LoadPickupTemplates(const std::filesystem::path& assetsDir, const DataSprite& catalogue);

}  // namespace gorvo
