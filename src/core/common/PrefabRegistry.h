#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Prefab.h"

namespace gorvo {

// Object templates reachable by resource path, for code that loads a template by name rather
// than holding it (Singleton<T> with a SingletonAttribute path, the spawn helpers). Each scene
// has its own registry, reached through the current scene (ActiveScene); empty until the
// content loader registers its templates.
class PrefabRegistry {
 public:
  PrefabRegistry() = delete;

  // Replaces any template already under `path`.
  static void Register(std::string path, engine::Prefab prefab);
  // Under its own key; an empty template (one that builds nothing) is left out.
  static void Register(engine::Prefab prefab);
  // Null when nothing is registered under `path`. The pointer stays valid until Clear or the
  // end of the scene.
  static const engine::Prefab* Find(std::string_view path);
  // A copy of the template under `path` for a template builder: none for an empty path, and
  // none, logged as missing for `user` (which is built without it), when nothing is registered.
  static engine::Prefab CopyFor(std::string_view path, std::string_view user);
  static void Clear();
};

}  // namespace gorvo
