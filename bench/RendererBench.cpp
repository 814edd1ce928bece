// The frame of a crowded battle drawn offscreen: 2,000 sprites, 200 outlined world texts and a
// full UI canvas (100 images, some filled, and 30 texts). Measured twice in one run for each
// renderer: the batched SceneRenderer, and the same frame drawn with one SDL_RenderCopy(Ex)
// per sprite, glyph and UI image, as a renderer without batching would. Renderers: SDL's
// software renderer (what headless runs and screenshots use) and OpenGL (Mesa's llvmpipe on a
// machine without a GPU, standing in for the accelerated renderer a player gets).
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "AllocationCounter.h"
#include "app/FontCache.h"
#include "app/SceneRenderer.h"
#include "app/SdlColor.h"
#include "app/SdlPtr.h"
#include "app/SpriteAtlas.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawItem.h"

namespace {

using namespace gorvo::engine;
using gorvo::app::FontCache;
using gorvo::app::SpriteAtlas;
using gorvo::app::SpriteRegion;

constexpr int kWidth = 540;  // the game's default window
constexpr int kHeight = 960;
constexpr int kSprites = 2000;
constexpr int kWorldTexts = 200;
constexpr int kUiImages = 100;
constexpr int kUiTexts = 30;

enum class Backend { Software, OpenGL };

// SDL with an offscreen window, a renderer of `backend`, the sprite atlas and the font cache,
// made once for every benchmark of the run.
struct Frontend {
  bool ok = false;
  std::string error;
  gorvo::app::WindowPtr window;
  gorvo::app::RendererPtr renderer;
  std::unique_ptr<SpriteAtlas> atlas;
  std::unique_ptr<FontCache> fonts;

  explicit Frontend(Backend backend) {
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
    if (SDL_Init(SDL_INIT_VIDEO) != 0 || (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) == 0 || TTF_Init() != 0) {
      error = std::string("SDL: ") + SDL_GetError();
      return;
    }
    const bool gl = backend == Backend::OpenGL;
    window.reset(SDL_CreateWindow("bench", 0, 0, kWidth, kHeight, SDL_WINDOW_HIDDEN | (gl ? SDL_WINDOW_OPENGL : 0)));
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, gl ? "opengl" : "software");
    if (window)
      renderer.reset(SDL_CreateRenderer(window.get(), -1, gl ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE));
    if (!renderer) {
      error = std::string("SDL: no ") + (gl ? "OpenGL" : "software") + " renderer: " + SDL_GetError();
      return;
    }
    SDL_SetRenderDrawBlendMode(renderer.get(), SDL_BLENDMODE_BLEND);
    atlas = std::make_unique<SpriteAtlas>();
    fonts = std::make_unique<FontCache>();
    if (!atlas->Load(renderer.get(), {GORVO_SPRITES_DIR}) || atlas->spriteCount() == 0 ||
        !fonts->Open(renderer.get())) {
      error = "sprites or fonts missing (build the gorvo_sprites target)";
      return;
    }
    ok = true;
  }
};

Frontend& Shared(Backend backend) {
  static Frontend software(Backend::Software);
  if (backend == Backend::Software) return software;
  static Frontend gl(Backend::OpenGL);
  return gl;
}

// A crowded battle as the camera sees it: the ground tiled under everything, then sprites in
// the proportions of a late day (enemies with shadows, coins, bullets turned every way, sparks;
// a quarter of them mirrored), damage numbers, and a HUD canvas.
struct StressScene {
  Scene scene{7};

  StressScene() {
    auto* camera = scene.CreateObject("camera")->AddComponent<Camera>();
    camera->SetOrthographicSize(8.0f);
    camera->SetAspect(static_cast<float>(kWidth) / kHeight);
    const Vec2 half = camera->halfExtents();
    Random& random = scene.random();
    int made = 0;
    const auto add = [&](const char* sprite, Vec2 at, Vec2 size, const char* layer, float turn) {
      GameObject* o = scene.CreateObject(sprite);
      o->transform().SetPosition(at);
      o->transform().SetLocalRotationZ(turn);
      auto* r = o->AddComponent<SpriteRenderer>(sprite, size);
      r->SetFlipX(made++ % 4 == 1);
      r->SetSortingLayer(layer);
      r->SetSortingOrder(static_cast<int>(at.y * -1000.0f));
    };
    constexpr float kTile = 2.0f;
    for (float y = -half.y - kTile * 0.5f; y < half.y + kTile; y += kTile)
      for (float x = -half.x - kTile * 0.5f; x < half.x + kTile; x += kTile)
        add("ground", {x, y}, {kTile, kTile}, "BackGround", 0.0f);
    struct Kind {
      const char* sprite;
      Vec2 size;
      const char* layer;
      bool turned;
      int share;  // per 20 sprites
    };
    const Kind kinds[] = {
        {"enemy_0", {1.5f, 1.5f}, "Object", false, 2},     {"enemy_1", {1.5f, 1.5f}, "Object", false, 1},
        {"shadow", {1.2f, 0.45f}, "BackGround", false, 3}, {"coin", {0.7f, 0.7f}, "Object", false, 4},
        {"spark", {0.3f, 0.3f}, "Bullet", true, 6},        {"spark", {0.45f, 0.45f}, "Fx", false, 4}};
    while (made < kSprites) {
      for (const Kind& kind : kinds) {
        for (int k = 0; k < kind.share && made < kSprites; ++k) {
          const Vec2 at{random.Range(-half.x, half.x), random.Range(-half.y, half.y)};
          add(kind.sprite, at, kind.size, kind.layer, kind.turned ? random.Range(0.0f, 360.0f) : 0.0f);
        }
      }
    }
    for (int i = 0; i < kWorldTexts; ++i) {
      GameObject* o = scene.CreateObject("number");
      o->transform().SetPosition({random.Range(-half.x, half.x), random.Range(-half.y, half.y)});
      auto* t = o->AddComponent<WorldText>(std::to_string(random.Range(10, 999)), 0.45f);
      t->SetOutline(0.03f);
      t->SetSortingLayer("Fx");
      t->SetColor(i % 5 == 0 ? Color::FromRgba8(255, 90, 60) : Color::White());
    }

    auto* canvas = scene.CreateObject("hud")->AddComponent<Canvas>();
    canvas->SetScreenSize({static_cast<float>(kWidth), static_cast<float>(kHeight)});
    const char* icons[] = {"coin", "button", "panel", "timer_dial", "joystick_knob"};
    for (int i = 0; i < kUiImages; ++i) {
      GameObject* o = scene.CreateObject("icon", &canvas->transform());
      auto* rt = o->AddComponent<RectTransform>();
      rt->SetSizeDelta({64.0f + static_cast<float>(i % 3) * 24.0f, 64.0f});
      rt->SetAnchoredPosition(
          {-320.0f + static_cast<float>(i % 10) * 70.0f, -600.0f + static_cast<float>(i / 10) * 130.0f});
      auto* image = o->AddComponent<Image>();
      image->sprite = icons[static_cast<size_t>(i) % std::size(icons)];
      if (i % 4 == 0) {
        image->type = ImageType::Filled;
        image->fillMethod = i % 8 == 0 ? FillMethod::Radial360 : FillMethod::Horizontal;
        image->SetFillAmount(0.3f + 0.6f * static_cast<float>(i % 7) / 7.0f);
      }
    }
    for (int i = 0; i < kUiTexts; ++i) {
      GameObject* o = scene.CreateObject("label", &canvas->transform());
      auto* rt = o->AddComponent<RectTransform>();
      rt->SetSizeDelta({220.0f, 48.0f});
      rt->SetAnchoredPosition(
          {-240.0f + static_cast<float>(i % 3) * 240.0f, -560.0f + static_cast<float>(i / 3) * 120.0f});
      auto* text = o->AddComponent<Text>();
      text->text = "Wave " + std::to_string(i + 1) + ": 1,250";
      text->fontSize = 28;
      text->alignment = TextAnchor::MiddleCenter;
    }
    scene.Tick(1.0 / 60.0);  // starts everything and lays the canvas out
  }
};

// One SDL_RenderCopy(Ex)F per sprite, glyph and image; radial fills, which a copy cannot
// draw, as one geometry call each. Same draw order, sizes and tints as the batched path.
class PerSpriteRenderer {
 public:
  PerSpriteRenderer(SDL_Renderer* renderer, SpriteAtlas& atlas, FontCache& fonts)
      : renderer_(renderer), atlas_(atlas), fonts_(fonts) {
    drawList_.reserve(4096);
    uiItems_.reserve(256);
  }

  void Draw(const Scene& scene) {
    SDL_SetRenderDrawColor(renderer_, 34, 52, 30, 255);
    SDL_RenderClear(renderer_);
    const RenderRegistry& registry = RenderRegistry::Of(scene);
    Camera* camera = registry.mainCamera();
    eye_ = camera->position();
    ppu_ = camera->PixelsPerUnit({kWidth, kHeight});
    BuildDrawList(registry, drawList_);
    for (const DrawItem& item : drawList_) {
      if (item.renderer->kind() == RenderKind::Sprite)
        DrawSprite(static_cast<const SpriteRenderer&>(*item.renderer));
      else if (item.renderer->kind() == RenderKind::Text)
        DrawWorldText(static_cast<const WorldText&>(*item.renderer));
    }
    Canvas::RootCanvases(scene, canvases_);
    uiItems_.clear();
    for (const Canvas* c : canvases_) CollectDrawItems(*c, uiItems_);
    for (const UiDrawItem& item : uiItems_) {
      if (item.kind == UiDrawKind::Image)
        DrawUiImage(item);
      else
        DrawLine(*item.content, {item.center.x, item.center.y}, item.fontSize * fonts_.lineSkipPerEm(),
                 gorvo::app::ToSdl(item.color));
    }
  }

 private:
  void Copy(const SpriteRegion& region, SDL_FPoint center, SDL_FPoint size, double angle, SDL_RendererFlip flip,
            SDL_Color color) {
    constexpr float kPage = SpriteAtlas::kPageSize;
    const SDL_Rect src{static_cast<int>(std::lround(region.u0 * kPage)),
                       static_cast<int>(std::lround(region.v0 * kPage)), region.width, region.height};
    const SDL_FRect dst{center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    SDL_SetTextureColorMod(region.texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(region.texture, color.a);
    if (angle == 0.0 && flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(renderer_, region.texture, &src, &dst);
    else
      SDL_RenderCopyExF(renderer_, region.texture, &src, &dst, angle, nullptr, flip);
  }

  SDL_FPoint ToScreen(Vec2 world) const {
    return {kWidth * 0.5f + (world.x - eye_.x) * ppu_, kHeight * 0.5f - (world.y - eye_.y) * ppu_};
  }

  void DrawSprite(const SpriteRenderer& sprite) {
    const SpriteRegion* region = atlas_.Find(sprite.sprite());
    if (!region) return;
    const Affine2D m = sprite.transform().LocalToWorld();
    const float scale = std::hypot(m.a, m.b);
    const SDL_FPoint size{sprite.size().x * scale * ppu_, sprite.size().y * scale * ppu_};
    const double angle = -std::atan2(m.b, m.a) * kRadToDeg;
    Copy(*region, ToScreen({m.tx, m.ty}), size, angle, sprite.flipX() ? SDL_FLIP_HORIZONTAL : SDL_FLIP_NONE,
         gorvo::app::ToSdl(sprite.color()));
  }

  void DrawWorldText(const WorldText& text) {
    const SDL_FPoint at = ToScreen(text.transform().position().xy());
    const float linePixels = text.fontSize() * ppu_;
    const float d = text.outline() * ppu_;
    const SDL_FPoint offsets[8] = {{-d, 0}, {d, 0}, {0, -d}, {0, d}, {-d, -d}, {d, -d}, {-d, d}, {d, d}};
    for (SDL_FPoint o : offsets) DrawLine(text.text(), {at.x + o.x, at.y + o.y}, linePixels, {20, 16, 24, 255});
    DrawLine(text.text(), at, linePixels, gorvo::app::ToSdl(text.color()));
  }

  // One line centred on `center`, a copy per glyph.
  void DrawLine(const std::string& line, SDL_FPoint center, float linePixels, SDL_Color color) {
    FontCache::Face& face = fonts_.FaceFor(linePixels);
    const float k = linePixels / static_cast<float>(face.lineSkip);
    float width = 0.0f;
    for (size_t i = 0; i < line.size();)
      width += static_cast<float>(fonts_.GetGlyph(face, FontCache::NextCodepoint(line, i)).advance) * k;
    float pen = center.x - width * 0.5f;
    SDL_SetTextureColorMod(face.atlas.get(), color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(face.atlas.get(), color.a);
    for (size_t i = 0; i < line.size();) {
      const gorvo::app::Glyph& g = fonts_.GetGlyph(face, FontCache::NextCodepoint(line, i));
      if (g.width > 0) {
        constexpr float kSize = FontCache::kAtlasSize;
        const SDL_Rect src{static_cast<int>(std::lround(g.u0 * kSize)), static_cast<int>(std::lround(g.v0 * kSize)),
                           g.width, g.height};
        const SDL_FRect dst{pen + static_cast<float>(g.offsetX) * k,
                            center.y - linePixels * 0.5f + static_cast<float>(g.offsetY) * k,
                            static_cast<float>(g.width) * k, static_cast<float>(g.height) * k};
        SDL_RenderCopyF(renderer_, face.atlas.get(), &src, &dst);
      }
      pen += static_cast<float>(g.advance) * k;
    }
  }

  void DrawUiImage(const UiDrawItem& item) {
    const SpriteRegion* found = atlas_.Find(*item.content);
    const SpriteRegion& region = found ? *found : atlas_.white();
    const SDL_Color color = gorvo::app::ToSdl(item.color);
    const SDL_FPoint center{item.center.x, item.center.y};
    if (item.imageType == ImageType::Filled && item.fillMethod == FillMethod::Radial360) {
      std::array<Vec2, kRadialFillMaxPoints> fan{};
      const int n = RadialFillFan(item.fillOrigin, item.fillClockwise, item.fillAmount, fan);
      SDL_Vertex vertices[kRadialFillMaxPoints];
      int indices[(kRadialFillMaxPoints - 2) * 3];
      for (int i = 0; i < n; ++i) {
        const Vec2 f = fan[static_cast<size_t>(i)];
        vertices[i] = {{center.x + (f.x - 0.5f) * item.size.x, center.y + (0.5f - f.y) * item.size.y},
                       color,
                       {region.u0 + f.x * (region.u1 - region.u0), region.v1 + f.y * (region.v0 - region.v1)}};
      }
      for (int i = 1; i + 1 < n; ++i) {
        indices[(i - 1) * 3] = 0;
        indices[(i - 1) * 3 + 1] = i;
        indices[(i - 1) * 3 + 2] = i + 1;
      }
      SDL_RenderGeometry(renderer_, region.texture, vertices, n, indices, (n - 2) * 3);
      return;
    }
    Copy(region, center, {item.size.x, item.size.y}, item.rotation, SDL_FLIP_NONE, color);
  }

  SDL_Renderer* renderer_;
  SpriteAtlas& atlas_;
  FontCache& fonts_;
  std::vector<DrawItem> drawList_;
  std::vector<Canvas*> canvases_;
  std::vector<UiDrawItem> uiItems_;
  Vec2 eye_;
  float ppu_ = 1.0f;
};

// Seconds per frame of the per-sprite path, by backend, for the batched runs' speed-up.
double& PerSpriteSecondsPerFrame(Backend backend) {
  static double seconds[2] = {};
  return seconds[static_cast<int>(backend)];
}

// Draws and flushes the queued commands (reading a pixel makes the software renderer finish).
template <typename DrawFn>
void MeasureFrames(benchmark::State& state, Backend backend, DrawFn draw, bool batched) {
  Frontend& f = Shared(backend);
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  const auto frame = [&] {
    draw();
    SDL_RenderReadPixels(f.renderer.get(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  };
  for (int i = 0; i < 5; ++i) frame();  // glyphs cached, buffers at their steady size
  gorvo::bench::AllocationScope allocations;
  std::int64_t frames = 0;
  const auto start = std::chrono::steady_clock::now();
  for (auto _ : state) {
    frame();
    ++frames;
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  const double allocs = static_cast<double>(allocations.Count()) / static_cast<double>(frames);
  benchmark::DoNotOptimize(pixel);
  const double perFrame = seconds / static_cast<double>(frames);
  state.counters["ms_per_frame"] = perFrame * 1e3;
  state.counters["allocs_per_frame"] = allocs;
  if (!batched) PerSpriteSecondsPerFrame(backend) = perFrame;
  if (batched && PerSpriteSecondsPerFrame(backend) > 0.0)
    state.counters["x_faster_than_per_sprite"] = PerSpriteSecondsPerFrame(backend) / perFrame;
}

void BM_RendererPerSprite(benchmark::State& state, Backend backend) {
  Frontend& f = Shared(backend);
  if (!f.ok) return state.SkipWithError(f.error.c_str());
  StressScene stress;
  PerSpriteRenderer renderer(f.renderer.get(), *f.atlas, *f.fonts);
  MeasureFrames(
      state, backend, [&] { renderer.Draw(stress.scene); }, false);
}

void BM_RendererBatched(benchmark::State& state, Backend backend) {
  Frontend& f = Shared(backend);
  if (!f.ok) return state.SkipWithError(f.error.c_str());
  StressScene stress;
  gorvo::app::SceneRenderer renderer(f.renderer.get(), *f.atlas, *f.fonts);
  MeasureFrames(
      state, backend, [&] { renderer.Draw(stress.scene, kWidth, kHeight); }, true);
  state.counters["draw_calls"] = renderer.stats().drawCalls;
  state.counters["drawn"] = renderer.stats().drawn + renderer.stats().uiDrawn;
}

// Per sprite first, so that the batched runs can report their speed-up measured in the same process.
BENCHMARK_CAPTURE(BM_RendererPerSprite, software, Backend::Software)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RendererBatched, software, Backend::Software)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RendererPerSprite, opengl, Backend::OpenGL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RendererBatched, opengl, Backend::OpenGL)->Unit(benchmark::kMillisecond);

}  // namespace
