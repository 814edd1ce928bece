#pragma once

namespace gorvo {

namespace engine {
class Scene;
}

// The scene the game is running in: the one place where lookups that have no object of their
// own to start from (Singleton<T>::Instance) find the scene. Whoever runs the frames (the front
// end, the simulator, a test) installs it with a Scope for the scene's whole life.
class ActiveScene {
 public:
  ActiveScene() = delete;

  static engine::Scene* Get();  // null when nobody runs a scene

  // Installs a scene and restores the previous one on exit; scopes nest.
  class Scope {
   public:
    explicit Scope(engine::Scene& scene);
    ~Scope();
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

   private:
    engine::Scene* previous_;
  };
};

}  // namespace gorvo
