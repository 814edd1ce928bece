#pragma once

#include "engine/scene/Scene.h"

namespace gorvo {

// The scene the game is running in on this thread: where lookups that have no object of their
// own to start from (a manager's Instance, the template registry, the preferences) find their
// battle. The scene makes itself current while it runs its frames and creates, activates or
// destroys objects; whoever calls into its objects from outside (the front end, a test)
// installs it with a Scope. See engine::Scene::Current.
class ActiveScene {
 public:
  ActiveScene() = delete;

  static engine::Scene* Get() { return engine::Scene::Current(); }  // null when none is current

  // Installs a scene and restores the previous one on exit; scopes nest.
  using Scope = engine::Scene::Scope;
};

}  // namespace gorvo
