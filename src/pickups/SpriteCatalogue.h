#pragma once

#include "data/DataManager.h"

namespace gorvo {

// The sprite catalogue of the scene's DataManager, or a default one (no templates, default text
// style, pickups that never fly) when the scene has none.
inline const DataSprite& SpriteCatalogue() {
  static const DataSprite defaults;
  const DataManager* data = DataManager::Instance();
  return data ? data->dataSprite : defaults;
}

}  // namespace gorvo
