#pragma once

#include <memory>

#include "app/AppOptions.h"
#include "app/DemoScene.h"
#include "app/SdlPtr.h"

namespace gorvo::engine {
class Scene;
}

namespace gorvo::app {

class FontCache;
class SceneRenderer;
class SpriteAtlas;

// The SDL front end: window, renderer and the frame loop (events -> Scene::Tick -> draw ->
// present). Headless runs use the offscreen video driver (dummy if that is missing) and the
// dummy audio driver, a software renderer and a fixed 1/60 s frame, so they are reproducible;
// they draw only the frame a screenshot keeps.
class App {
 public:
  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The process exit code.
  int Run();

 private:
  bool InitVideo();
  bool CreateWindowAndRenderer();
  bool LoadAssets();
  void PollEvents();
  void ReadKeyboard();
  bool SaveScreenshot();
  int RunWithoutVideo();

  AppOptions options_;
  bool sdlStarted_ = false;
  bool ttfStarted_ = false;
  bool imageStarted_ = false;
  bool vsync_ = false;
  bool running_ = true;
  WindowPtr window_;
  RendererPtr renderer_;
  std::unique_ptr<SpriteAtlas> atlas_;
  std::unique_ptr<FontCache> fonts_;
  std::unique_ptr<SceneRenderer> sceneRenderer_;
  std::unique_ptr<engine::Scene> scene_;
  MoveInput input_;
};

}  // namespace gorvo::app
