#pragma once

#include <memory>
#include <vector>

#include "app/AppOptions.h"
#include "app/AppPaths.h"
#include "app/SdlPtr.h"
#include "app/audio/AudioDevice.h"
#include "core/common/ActiveScene.h"

namespace gorvo {
struct GameAssets;
struct Scenario;
}  // namespace gorvo
namespace gorvo::engine {
class Canvas;
class EventSystem;
class PreferencesStore;
class Scene;
}  // namespace gorvo::engine

namespace gorvo::app {

class FontCache;
class InputRouter;
class LogSinks;
class SceneRenderer;
class SpriteAtlas;

// The SDL front end: log sinks, the profile store, window, renderer and the frame loop
// (input -> Scene::Tick -> draw -> present). Headless runs use the offscreen video driver
// (dummy if that is missing) and the dummy audio driver, a software renderer and a fixed
// 1/60 s frame, so they are reproducible; they draw only the frame a screenshot keeps. A
// scenario plays on a battle scene, with the profile in memory.
class App {
 public:
  explicit App(AppOptions options);
  ~App();
  App(const App&) = delete;
  App& operator=(const App&) = delete;

  // The process exit code.
  int Run();

 private:
  void OpenProfile();
  bool InitVideo();
  bool CreateWindowAndRenderer();
  bool LoadAssets();
  // The scenario when one was asked for and read cleanly; otherwise false, logged.
  bool LoadScenario();
  void StartScene();
  void InstallServices();                 // the profile store and the sound device, in the current scene
  // The scenario's battle, or the opening scene.
  void BuildScene(engine::Scene& scene);
  void StartMusic(engine::Scene& scene);  // the home track, through the game's sound manager
  // Gives every root canvas the output's size; a canvas whose size changed is laid out again.
  void SyncCanvases(int pixelWidth, int pixelHeight);
  void PollEvents(int pixelWidth, int pixelHeight);
  void ToggleFullscreen();
  void DrawFrame();
  bool SaveScreenshot();
  int RunWithoutVideo();

  AppOptions options_;
  AppPaths paths_;
  std::unique_ptr<LogSinks> log_;
  std::unique_ptr<GameAssets> assets_;  // loaded and checked before anything else starts
  std::unique_ptr<Scenario> scenario_;  // --scenario, checked with the assets
  std::unique_ptr<engine::PreferencesStore> prefs_;
  std::unique_ptr<AudioDevice> audio_;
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
  std::unique_ptr<ActiveScene::Scope> activeScene_;  // lookups without an object find scene_
  std::unique_ptr<engine::EventSystem> pointers_;
  std::unique_ptr<InputRouter> input_;  // windowed runs only
  std::vector<engine::Canvas*> canvases_;
};

}  // namespace gorvo::app
