// The frame of a crowded battle drawn offscreen: 2,000 sprites, 200 outlined world texts and a
// full UI canvas (100 images, some filled, and 30 texts). Measured twice in one run for each
// renderer: the batched SceneRenderer, and the same frame drawn with one SDL call per sprite,
// glyph, rim and UI image (SDL_RenderCopy(Ex) for upright pictures, a one-quad
// SDL_RenderGeometry for turned ones and filled images), as a renderer without batching or
// pre-scaled copies would. The two must draw the same pixels (on OpenGL, to within a step of
// rounding); a run where they differ fails. Renderers: SDL's software renderer (what headless
// runs and screenshots use) and OpenGL (Mesa's llvmpipe on a machine without a GPU, standing in
// for the accelerated renderer a player gets), both with SDL's command batching on, as the
// game runs them.
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <SDL2/SDL_ttf.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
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
#include "app/TextPainter.h"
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
using gorvo::app::GlyphQuad;
using gorvo::app::SpriteAtlas;
using gorvo::app::SpriteRegion;
using gorvo::app::TextBlock;
using gorvo::app::TextLayout;
using gorvo::app::TextPainter;
using gorvo::app::ToSdl;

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
    // Naming a driver turns SDL's own command batching off; the game names none, so it is on.
    SDL_SetHint(SDL_HINT_RENDER_BATCHING, "1");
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

// A crowded battle as the camera sees it: the ground tiled under everything (whole tiles,
// mirrored in a pattern, as the game lays it), then sprites in the proportions of a late day
// (enemies with shadows, coins, bullets turned every way, sparks; a quarter of them mirrored),
// damage numbers, and a HUD canvas.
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
    constexpr int kUnderAll = -1'000'000;  // below every depth-sorted sprite of the layer
    int tile = 0;
    for (float y = -half.y - kTile * 0.5f; y < half.y + kTile; y += kTile) {
      for (float x = -half.x - kTile * 0.5f; x < half.x + kTile; x += kTile, ++tile) {
        GameObject* o = scene.CreateObject("ground");
        o->transform().SetPosition({x, y});
        auto* r = o->AddComponent<SpriteRenderer>("ground", Vec2{kTile, kTile});
        r->SetSortingLayer("BackGround");
        r->SetSortingOrder(kUnderAll);
        r->SetFlipX((tile * 7 + tile / 3) % 2 == 1);
        r->SetFlipY((tile * 5 / 2) % 3 == 0);
      }
    }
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

// One SDL call per sprite, glyph, rim and image: SDL_RenderCopy(Ex)F for upright pictures, a
// one-quad SDL_RenderGeometry for turned ones and filled images. The same draw order, corners,
// uvs and tints as SceneRenderer (its geometry rules are repeated here, so that the two can be
// compared pixel for pixel), and the same glyph layout (TextPainter::Layout).
class PerSpriteRenderer {
 public:
  PerSpriteRenderer(SDL_Renderer* renderer, SpriteAtlas& atlas, FontCache& fonts)
      : renderer_(renderer), atlas_(atlas), fonts_(fonts) {
    drawList_.reserve(4096);
    uiItems_.reserve(256);
    layout_.rims.reserve(256);
    layout_.glyphs.reserve(256);
  }

  void Draw(const Scene& scene) {
    pixels_ = 0.0;
    const RenderRegistry& registry = RenderRegistry::Of(scene);
    Camera* camera = registry.mainCamera();
    const SDL_Color clear = ToSdl(camera->backgroundColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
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
        DrawUiText(item);
    }
  }

  // Screen pixels covered by the last frame's pictures, counted once per picture.
  double pixels() const { return pixels_; }

 private:
  // Corners top-left, top-right, bottom-right, bottom-left; (u0, v0) at the first, (u1, v1) at
  // the third, as GeometryBatch::Quad takes them.
  void DrawQuad(SDL_Texture* texture, const SDL_FPoint c[4], SDL_Color color, float u0, float v0, float u1, float v1) {
    int w = 0, h = 0;
    SDL_QueryTexture(texture, nullptr, nullptr, &w, &h);
    const auto whole = [](float uv, int size) {
      const float texels = uv * static_cast<float>(size);
      return texels == std::floor(texels);
    };
    const bool upright = c[0].x == c[3].x && c[1].x == c[2].x && c[0].y == c[1].y && c[2].y == c[3].y;
    // A copy's source is whole texels; a part of a texel (a partly filled image) needs geometry.
    const bool copyable = upright && whole(u0, w) && whole(u1, w) && whole(v0, h) && whole(v1, h);
    if (!copyable) {
      const SDL_Vertex v[4] = {
          {c[0], color, {u0, v0}}, {c[1], color, {u1, v0}}, {c[2], color, {u1, v1}}, {c[3], color, {u0, v1}}};
      static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
      SDL_RenderGeometry(renderer_, texture, v, 4, kIndices, 6);
      const float area = std::abs((c[2].x - c[0].x) * (c[3].y - c[1].y) - (c[3].x - c[1].x) * (c[2].y - c[0].y));
      pixels_ += 0.5 * area;
      return;
    }
    // The source rectangle as SDL takes it from a quad's uvs; reversed uvs mean mirrored.
    SDL_Rect src{static_cast<int>(u0 * static_cast<float>(w)), static_cast<int>(v0 * static_cast<float>(h)), 0, 0};
    src.w = static_cast<int>(u1 * static_cast<float>(w) - static_cast<float>(src.x));
    src.h = static_cast<int>(v1 * static_cast<float>(h) - static_cast<float>(src.y));
    int flip = SDL_FLIP_NONE;
    if (src.w < 0) {
      flip |= SDL_FLIP_HORIZONTAL;
      src.w = -src.w;
      src.x -= src.w;
    }
    if (src.h < 0) {
      flip |= SDL_FLIP_VERTICAL;
      src.h = -src.h;
      src.y -= src.h;
    }
    const SDL_FRect dst{c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
    SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
    SDL_SetTextureAlphaMod(texture, color.a);
    if (flip == SDL_FLIP_NONE)
      SDL_RenderCopyF(renderer_, texture, &src, &dst);
    else
      SDL_RenderCopyExF(renderer_, texture, &src, &dst, 0.0, nullptr, static_cast<SDL_RendererFlip>(flip));
    const float visibleW = std::min(dst.x + dst.w, static_cast<float>(kWidth)) - std::max(dst.x, 0.0f);
    const float visibleH = std::min(dst.y + dst.h, static_cast<float>(kHeight)) - std::max(dst.y, 0.0f);
    if (visibleW > 0.0f && visibleH > 0.0f) pixels_ += static_cast<double>(visibleW) * visibleH;
  }

  SDL_FPoint ToScreen(Vec2 world) const {
    return {kWidth * 0.5f + (world.x - eye_.x) * ppu_, kHeight * 0.5f - (world.y - eye_.y) * ppu_};
  }

  void DrawSprite(const SpriteRenderer& sprite) {
    const SpriteRegion* region = atlas_.Find(sprite.sprite());
    if (!region) return;
    const Affine2D m = sprite.transform().LocalToWorld();
    const Vec2 size = sprite.size();
    const Vec2 pivot = sprite.pivot();
    const float x0 = -pivot.x * size.x, x1 = x0 + size.x;
    const float y0 = -pivot.y * size.y, y1 = y0 + size.y;
    SDL_FPoint corners[4] = {ToScreen(m.Apply({x0, y1})), ToScreen(m.Apply({x1, y1})), ToScreen(m.Apply({x1, y0})),
                             ToScreen(m.Apply({x0, y0}))};
    if (m.b == 0.0f && m.c == 0.0f)
      for (SDL_FPoint& p : corners) p = {std::round(p.x), std::round(p.y)};
    float u0 = region->u0, u1 = region->u1, v0 = region->v0, v1 = region->v1;
    if (sprite.flipX()) std::swap(u0, u1);
    if (sprite.flipY()) std::swap(v0, v1);
    DrawQuad(region->texture, corners, ToSdl(sprite.color()), u0, v0, u1, v1);
  }

  void DrawGlyphs(const std::vector<GlyphQuad>& quads, SDL_Color color) {
    for (const GlyphQuad& q : quads) {
      const SDL_FPoint corners[4] = {{q.x0, q.y0}, {q.x1, q.y0}, {q.x1, q.y1}, {q.x0, q.y1}};
      DrawQuad(layout_.atlas, corners, color, q.u0, q.v0, q.u1, q.v1);
    }
  }

  void DrawWorldText(const WorldText& text) {
    static constexpr float kAlignX[] = {0.0f, 0.5f, 1.0f};  // indexed by TextAlign
    const SDL_FPoint anchor = ToScreen(text.transform().position().xy());
    const TextBlock block{text.text(),
                          text.fontSize() * std::abs(text.transform().lossyScale().y) * ppu_,
                          {anchor.x, anchor.y, 0.0f, 0.0f},
                          {kAlignX[static_cast<int>(text.align())], 0.5f},
                          false};
    TextPainter::Layout(fonts_, block, text.outline() * ppu_, layout_);
    const SDL_Color color = ToSdl(text.color());
    DrawGlyphs(layout_.rims, {255, 255, 255, color.a});
    DrawGlyphs(layout_.glyphs, color);
  }

  void DrawUiText(const UiDrawItem& item) {
    const Vec2 align = AlignmentFromTopLeft(item.alignment);
    const TextBlock block{
        *item.content,
        item.fontSize * fonts_.lineSkipPerEm(),
        {item.center.x - item.size.x * 0.5f, item.center.y - item.size.y * 0.5f, item.size.x, item.size.y},
        {align.x, align.y},
        true};
    TextPainter::Layout(fonts_, block, 0.0f, layout_);
    DrawGlyphs(layout_.glyphs, ToSdl(item.color));
  }

  // Unrotated images only, as the stress canvas has.
  void DrawUiImage(const UiDrawItem& item) {
    const SpriteRegion* found = atlas_.Find(*item.content);
    const SpriteRegion& region = found ? *found : atlas_.white();
    const SDL_Color color = ToSdl(item.color);
    const auto at = [&](Vec2 f) {
      return SDL_FPoint{item.center.x + item.size.x * (f.x - 0.5f), item.center.y + -item.size.y * (f.y - 0.5f)};
    };
    const auto uv = [&](Vec2 f) {
      return SDL_FPoint{region.u0 + f.x * (region.u1 - region.u0), region.v1 + f.y * (region.v0 - region.v1)};
    };
    if (item.imageType == ImageType::Filled && item.fillMethod == FillMethod::Radial360 && item.fillAmount < 1.0f) {
      std::array<Vec2, kRadialFillMaxPoints> fan{};
      const int n = RadialFillFan(item.fillOrigin, item.fillClockwise, item.fillAmount, fan);
      if (n < 3) return;
      SDL_Vertex vertices[kRadialFillMaxPoints];
      int indices[(kRadialFillMaxPoints - 2) * 3];
      for (int i = 0; i < n; ++i) vertices[i] = {at(fan[i]), color, uv(fan[i])};
      for (int i = 1; i + 1 < n; ++i) {
        indices[(i - 1) * 3] = 0;
        indices[(i - 1) * 3 + 1] = i;
        indices[(i - 1) * 3 + 2] = i + 1;
      }
      SDL_RenderGeometry(renderer_, region.texture, vertices, n, indices, (n - 2) * 3);
      pixels_ += static_cast<double>(item.size.x) * item.size.y * item.fillAmount;
      return;
    }
    Rect part{{0.0f, 0.0f}, {1.0f, 1.0f}};
    if (item.imageType == ImageType::Filled) part = LinearFillPart(item.fillMethod, item.fillOrigin, item.fillAmount);
    if (part.width() <= 0.0f || part.height() <= 0.0f) return;
    SDL_FPoint corners[4] = {at({part.min.x, part.max.y}), at({part.max.x, part.max.y}), at({part.max.x, part.min.y}),
                             at({part.min.x, part.min.y})};
    for (SDL_FPoint& p : corners) p = {std::round(p.x), std::round(p.y)};
    const SDL_FPoint uvTopLeft = uv({part.min.x, part.max.y});
    const SDL_FPoint uvBottomRight = uv({part.max.x, part.min.y});
    DrawQuad(region.texture, corners, color, uvTopLeft.x, uvTopLeft.y, uvBottomRight.x, uvBottomRight.y);
  }

  SDL_Renderer* renderer_;
  SpriteAtlas& atlas_;
  FontCache& fonts_;
  std::vector<DrawItem> drawList_;
  std::vector<Canvas*> canvases_;
  std::vector<UiDrawItem> uiItems_;
  TextLayout layout_;
  Vec2 eye_;
  float ppu_ = 1.0f;
  double pixels_ = 0.0;
};

// The whole frame as drawn so far (reading makes the renderer finish its queued commands).
std::vector<Uint32> ReadFrame(SDL_Renderer* renderer) {
  std::vector<Uint32> pixels(static_cast<size_t>(kWidth) * kHeight);
  SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), kWidth * 4);
  return pixels;
}

// How two frames differ: pixels not the same, and the largest difference in any channel.
struct FrameDifference {
  int pixels = 0;
  int most = 0;
};

FrameDifference Compare(const std::vector<Uint32>& a, const std::vector<Uint32>& b) {
  FrameDifference d;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i] == b[i]) continue;
    ++d.pixels;
    for (int shift = 0; shift < 24; shift += 8) {
      const int ca = static_cast<int>((a[i] >> shift) & 0xFF), cb = static_cast<int>((b[i] >> shift) & 0xFF);
      d.most = std::max(d.most, std::abs(ca - cb));
    }
  }
  return d;
}

// Seconds per frame of the per-sprite path, by backend, for the batched runs' speed-up.
double& PerSpriteSecondsPerFrame(Backend backend) {
  static double seconds[2] = {};
  return seconds[static_cast<int>(backend)];
}

// Draws and flushes the queued commands (reading a pixel makes the renderer finish).
template <typename DrawFn>
void MeasureFrames(benchmark::State& state, Backend backend, DrawFn draw, bool batched) {
  Frontend& f = Shared(backend);
  Uint32 pixel = 0;
  const SDL_Rect one{0, 0, 1, 1};
  const auto frame = [&] {
    draw();
    SDL_RenderReadPixels(f.renderer.get(), &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
  };
  for (int i = 0; i < 5; ++i) frame();  // glyphs cached, copies made, buffers at their steady size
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
  // Pictures' screen area: with the time, the fill cost per pixel.
  state.counters["mpx_per_frame"] = renderer.pixels() * 1e-6;
}

void BM_RendererBatched(benchmark::State& state, Backend backend) {
  Frontend& f = Shared(backend);
  if (!f.ok) return state.SkipWithError(f.error.c_str());
  StressScene stress;
  gorvo::app::SceneRenderer renderer(f.renderer.get(), *f.atlas, *f.fonts);
  // Before either is timed, the batched frame must be the per-sprite one: the first frame
  // (nothing pre-scaled yet), the second (copies made) and the third (drawn from them). The
  // software renderer must match pixel for pixel. OpenGL draws a copy as two triangles split
  // along the other diagonal from a geometry quad's, which moves some pixels by one step of
  // rounding; anything more fails there too.
  const int tolerance = backend == Backend::Software ? 0 : 1;
  int offByRounding = 0;
  {
    PerSpriteRenderer reference(f.renderer.get(), *f.atlas, *f.fonts);
    reference.Draw(stress.scene);
    const std::vector<Uint32> expected = ReadFrame(f.renderer.get());
    for (int frame = 1; frame <= 3; ++frame) {
      renderer.Draw(stress.scene, kWidth, kHeight);
      const FrameDifference d = Compare(expected, ReadFrame(f.renderer.get()));
      if (d.most > tolerance) {
        const std::string error = "batched frame " + std::to_string(frame) + " differs from the per-sprite one in " +
                                  std::to_string(d.pixels) + " pixels, by up to " + std::to_string(d.most);
        return state.SkipWithError(error.c_str());
      }
      offByRounding = std::max(offByRounding, d.pixels);
    }
  }
  MeasureFrames(
      state, backend, [&] { renderer.Draw(stress.scene, kWidth, kHeight); }, true);
  state.counters["draw_calls"] = renderer.stats().drawCalls;
  state.counters["drawn"] = renderer.stats().drawn + renderer.stats().uiDrawn;
  state.counters["px_off_by_rounding"] = offByRounding;
}

// Per sprite first, so that the batched runs can report their speed-up measured in the same process.
BENCHMARK_CAPTURE(BM_RendererPerSprite, software, Backend::Software)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RendererBatched, software, Backend::Software)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RendererPerSprite, opengl, Backend::OpenGL)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RendererBatched, opengl, Backend::OpenGL)->Unit(benchmark::kMillisecond);

}  // namespace
