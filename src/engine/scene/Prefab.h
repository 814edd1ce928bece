#pragma once

#include <functional>
#include <string>

namespace gorvo::engine {

class GameObject;
class Scene;
class Transform;

// An object template: the pooling key plus a builder that makes a fresh object tree under
// `parent` (may be null). Instantiating runs the builder; Awake and OnEnable run once the
// whole tree is built, so components may look up their siblings.
struct Prefab {
  std::string key;
  std::function<GameObject*(Scene&, Transform* parent)> build;

  explicit operator bool() const { return static_cast<bool>(build); }
};

}  // namespace gorvo::engine
