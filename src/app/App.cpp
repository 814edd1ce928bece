#include "app/App.h"

#include "engine/audio/AudioClipRegistry.h"
#include "presentation/SoundManager.h"

#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "app/DemoScene.h"
#include "app/FontCache.h"
#include "app/InputRouter.h"
#include "app/LogSinks.h"
#include "app/SceneRenderer.h"
#include "app/SpriteAtlas.h"
#include "core/BattleScene.h"
#include "core/GameAssets.h"
#include "core/Scenario.h"
#include "core/ScenarioDirector.h"
#include "core/common/GamePrefs.h"
#include "data/CrossTableChecks.h"
#include "engine/base/Escape.h"
#include "engine/base/Log.h"
#include "engine/scene/Scene.h"
#include "engine/storage/PreferencesStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "presentation/AudioSourcePoolingObj.h"

namespace gorvo::app {

using engine::Log;

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

}  // namespace

App::App(AppOptions options) : options_(std::move(options)), paths_(ResolveAppPaths(options_)) {
  canvases_.reserve(16);
}

App::~App() {
  // Textures die before their renderer, the scene before the store it may write to, gamepads
  // before SDL, and the log last, so every step can still report.
  sceneRenderer_.reset();
  fonts_.reset();
  atlas_.reset();
  pointers_.reset();
  scene_.reset();
  activeScene_.reset();
  audio_.reset();  // after the scene's sources, before SDL goes
  input_.reset();
  prefs_.reset();  // after the scene that wrote to it
  renderer_.reset();
  window_.reset();
  if (ttfStarted_) TTF_Quit();
  if (imageStarted_) IMG_Quit();
  if (sdlStarted_) SDL_Quit();
  log_.reset();
}

void App::OpenProfile() {
  if (paths_.profileFile.empty()) return;
  // A store it cannot write says so itself, once.
  prefs_ = std::make_unique<engine::PreferencesStore>(paths_.profileFile);
  if (paths_.newProfileFile.empty())
    Log::Info("profile: {}", engine::Escaped(paths_.profileFile.string()));
  else
    Log::Info("profile: {}, where earlier versions kept it ({} is used once nothing is left there)",
              engine::Escaped(paths_.profileFile.string()), engine::Escaped(paths_.newProfileFile.string()));
}

bool App::InitVideo() {
  if (options_.headless) {
    // Set explicitly: with no display and nothing set, SDL probes noisily and audio fails.
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
  }
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0 && options_.headless) {
    Log::Info("SDL: offscreen video unavailable ({}); trying dummy", SDL_GetError());
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
      Log::Warning("SDL: no video driver: {}", SDL_GetError());
      return false;
    }
  } else if (!SDL_WasInit(SDL_INIT_VIDEO)) {
    Log::Error("SDL: cannot start video: {}", SDL_GetError());
    return false;
  }
  sdlStarted_ = true;
  // Gamepads are optional: without them the keyboard and the pointer still play.
  if (!options_.headless && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
    Log::Info("SDL: no gamepad support: {}", SDL_GetError());
  if ((IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0) {
    Log::Error("SDL_image: no PNG support: {}", IMG_GetError());
    return false;
  }
  imageStarted_ = true;
  if (TTF_Init() != 0) {
    Log::Error("SDL_ttf: {}", TTF_GetError());
    return false;
  }
  ttfStarted_ = true;
  return true;
}

bool App::CreateWindowAndRenderer() {
  Uint32 flags = SDL_WINDOW_RESIZABLE;
  if (options_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  if (options_.headless) flags |= SDL_WINDOW_HIDDEN;
  window_.reset(SDL_CreateWindow("Gorvo Defend", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, options_.width,
                                 options_.height, flags));
  if (!window_) {
    Log::Error("SDL: cannot open a window: {}", SDL_GetError());
    return false;
  }
  SDL_SetWindowMinimumSize(window_.get(), 180, 320);
  // Screenshots pin the software renderer: its pixels are the same on every video driver.
  const bool software = options_.headless || !options_.screenshotPath.empty();
  if (!software) {
    renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC));
    if (!renderer_) Log::Info("SDL: no accelerated renderer ({}); using software", SDL_GetError());
  }
  if (!renderer_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, SDL_RENDERER_SOFTWARE));
  if (!renderer_) {
    Log::Error("SDL: cannot make a renderer: {}", SDL_GetError());
    return false;
  }
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  // The software renderer may report vsync without waiting; only trust an accelerated one.
  vsync_ = (info.flags & SDL_RENDERER_ACCELERATED) != 0 && (info.flags & SDL_RENDERER_PRESENTVSYNC) != 0;
  SDL_SetRenderDrawBlendMode(renderer_.get(), SDL_BLENDMODE_BLEND);
  Log::Info("SDL: {} video, {} renderer{}", SDL_GetCurrentVideoDriver(), info.name, vsync_ ? " with vsync" : "");
  return true;
}

bool App::LoadAssets() {
  atlas_ = std::make_unique<SpriteAtlas>();
  if (!atlas_->Load(renderer_.get(), {paths_.assetsDir / "sprites", paths_.spritesDir})) {
    Log::Error("sprites: no atlas could be built");
    return false;
  }
  if (atlas_->spriteCount() == 0)
    Log::Warning("sprites: no PNG found in {}/sprites or {}", paths_.assetsDir.string(), paths_.spritesDir.string());
  fonts_ = std::make_unique<FontCache>();
  if (!fonts_->Open(renderer_.get())) return false;
  sceneRenderer_ = std::make_unique<SceneRenderer>(renderer_.get(), *atlas_, *fonts_);
  return true;
}

bool App::LoadScenario() {
  if (options_.scenario.empty()) return true;
  engine::Result<Scenario> scenario =
      gorvo::LoadScenario(paths_.assetsDir, options_.scenario, assets_->layout, assets_->tables);
  if (!scenario) {
    Log::Error("{}", scenario.error());
    return false;
  }
  scenario_ = std::make_unique<Scenario>(std::move(scenario).value());
  Log::Info("scenario {}: {}", scenario_->name, scenario_->description);
  return true;
}

void App::BuildScene(engine::Scene& scene) {
  if (scenario_) {
    const BattleScene battle = BuildBattleScene(scene, *assets_);
    scene.CreateObject("ScenarioDirector")->AddComponent<ScenarioDirector>(*scenario_, battle);
  } else {
    BuildDemoScene(scene, *assets_);
  }
  StartMusic(scene);
}

void App::StartScene() {
  scene_ = std::make_unique<engine::Scene>(options_.seed);
  activeScene_ = std::make_unique<ActiveScene::Scope>(*scene_);
  InstallServices();
  pointers_ = std::make_unique<engine::EventSystem>(*scene_);
  BuildScene(*scene_);
}

void App::InstallServices() {
  // Into the current scene's context; the profile and the sound device outlive the scene.
  SetGamePrefs(prefs_.get());
  if (audio_) engine::SetAudioBackend(&audio_->backend());
}

void App::StartMusic(engine::Scene& scene) {
  SoundManager* sound = scene.CreateObject("SoundManager")->AddComponent<SoundManager>();
  sound->audioPrefabs = AudioSourceTemplate();
  sound->SetClips(assets_->sounds, engine::AudioClips());
  sound->Init();
  sound->PlayMusicHome();
}

void App::SyncCanvases(int pixelWidth, int pixelHeight) {
  const engine::Vec2 size{static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
  engine::Canvas::RootCanvases(*scene_, canvases_);
  for (engine::Canvas* canvas : canvases_) {
    if (canvas->screenSize() == size) continue;
    canvas->SetScreenSize(size);
    canvas->Rebuild();
  }
}

void App::PollEvents(int pixelWidth, int pixelHeight) {
  int windowWidth = 0, windowHeight = 0;
  SDL_GetWindowSize(window_.get(), &windowWidth, &windowHeight);
  // Mouse positions come in window units, which differ from pixels on high-density screens.
  const SDL_FPoint windowToPixels{windowWidth > 0 ? static_cast<float>(pixelWidth) / windowWidth : 1.0f,
                                  windowHeight > 0 ? static_cast<float>(pixelHeight) / windowHeight : 1.0f};
  const SDL_FPoint outputSize{static_cast<float>(pixelWidth), static_cast<float>(pixelHeight)};
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) running_ = false;
    if (!input_) continue;
    switch (input_->Handle(e, *pointers_, windowToPixels, outputSize)) {
      case InputRouter::Action::ToggleFullscreen:
        ToggleFullscreen();
        break;
      case InputRouter::Action::Quit:
        running_ = false;
        break;
      case InputRouter::Action::None:
        break;
    }
  }
  if (input_) input_->UpdateHeldDirection();
}

void App::ToggleFullscreen() {
  // SDL_WINDOW_FULLSCREEN is part of SDL_WINDOW_FULLSCREEN_DESKTOP too.
  const bool full = (SDL_GetWindowFlags(window_.get()) & SDL_WINDOW_FULLSCREEN) != 0;
  if (SDL_SetWindowFullscreen(window_.get(), full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP) != 0)
    Log::Warning("SDL: cannot {} full screen: {}", full ? "leave" : "enter", SDL_GetError());
}

void App::DrawFrame() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  // Canvases made during the frame draw at the right size at once.
  SyncCanvases(w, h);
  sceneRenderer_->Draw(*scene_, w, h);
}

bool App::SaveScreenshot() {
  int w = 0, h = 0;
  SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
  SurfacePtr shot(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
  if (!shot || SDL_RenderReadPixels(renderer_.get(), nullptr, SDL_PIXELFORMAT_RGBA32, shot->pixels, shot->pitch) != 0) {
    Log::Error("screenshot: cannot read the frame: {}", SDL_GetError());
    return false;
  }
  if (IMG_SavePNG(shot.get(), options_.screenshotPath.c_str()) != 0) {
    Log::Error("screenshot: cannot write {}: {}", options_.screenshotPath, IMG_GetError());
    return false;
  }
  Log::Info("screenshot: {} ({}x{})", options_.screenshotPath, w, h);
  return true;
}

int App::RunWithoutVideo() {
  engine::Scene scene(options_.seed);
  ActiveScene::Scope active(scene);
  InstallServices();
  BuildScene(scene);
  for (int i = 0; i < options_.frames; ++i) scene.Tick(kFrameSeconds);
  std::printf("headless: ran %d frames (no video)\n", options_.frames);
  return 0;
}

int App::Run() {
  log_ = std::make_unique<LogSinks>(paths_.logFile);
  Log::SetLevel(options_.logLevel);
  // Bad data stops start-up, with or without video, before the profile is opened.
  engine::Result<GameAssets> assets = LoadGameAssets(paths_.assetsDir);
  if (!assets) {
    Log::Error("{}", assets.error());
    return 1;
  }
  assets_ = std::make_unique<GameAssets>(std::move(assets).value());
  // A bad scenario stops start-up like bad data; a good one never opens the profile.
  if (!LoadScenario()) return 1;
  if (!scenario_) OpenProfile();
  audio_ = AudioDevice::Start(assets_->clips, options_.headless);
  const bool wantsPicture = !options_.screenshotPath.empty();
  if (!InitVideo() || !CreateWindowAndRenderer()) {
    // A headless smoke run still exercises the scene when this machine has no video at all.
    return options_.headless && !wantsPicture ? RunWithoutVideo() : 1;
  }
  if (!LoadAssets()) return 1;
  if (!options_.headless) input_ = std::make_unique<InputRouter>();
  StartScene();

  const double ticksPerSecond = static_cast<double>(SDL_GetPerformanceFrequency());
  Uint64 last = SDL_GetPerformanceCounter();
  int frame = 0;
  bool saved = false;
  int exitCode = 0;
  const bool limited = options_.headless || options_.frames > 0;
  while (running_ && (!limited || frame < options_.frames)) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_.get(), &w, &h);
    // Before the events: pointers are placed on the canvases at the window's current size.
    SyncCanvases(w, h);
    PollEvents(w, h);
    if (!running_) break;
    const Uint64 now = SDL_GetPerformanceCounter();
    // Headless frames are exactly 1/60 s so that a seed replays; windowed ones are wall time,
    // capped by the scene's clock.
    const double dt = options_.headless ? kFrameSeconds : static_cast<double>(now - last) / ticksPerSecond;
    last = now;
    scene_->Tick(dt);

    ++frame;
    const bool lastFrame = limited && frame == options_.frames;
    // Nobody sees a headless frame: draw only the one a screenshot keeps.
    if (!options_.headless || (wantsPicture && lastFrame)) {
      DrawFrame();
      if (wantsPicture && lastFrame) {
        if (!SaveScreenshot()) exitCode = 1;
        saved = true;
      }
      SDL_RenderPresent(renderer_.get());
    }

    if (!vsync_ && !options_.headless) {
      const double spent = static_cast<double>(SDL_GetPerformanceCounter() - now) / ticksPerSecond;
      if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    }
  }
  if (wantsPicture && !saved) {
    // Closed before the last counted frame (or no frame ran): picture the scene as it stands.
    DrawFrame();
    if (!SaveScreenshot()) exitCode = 1;
  }
  if (options_.headless) std::printf("headless: ran %d frames\n", frame);
  return exitCode;
}

}  // namespace gorvo::app
