#pragma once

#include <filesystem>

#include "data/TableErrors.h"
#include "engine/data/Result.h"

namespace gorvo {

// The art catalogue of an assets folder: a sprite per file in assetsDir/sprites/ ending in .svg
// (the authored art) or .png (art drawn elsewhere), named by its file name without the
// extension, as the front end names its textures. A missing folder is refused, naming it.
engine::Result<NameLookup> SpriteFilesOf(const std::filesystem::path& assetsDir);

}  // namespace gorvo
