/*
 * Draws a scene in two layers through one GeometryBatch: the world as the main camera sees it,
 * then the UI canvases on top. Draw stores the output size, DrawWorld stores the camera's position
 * and scale, and ToScreen and Visible depend on these for every object. Each draw method skips
 * what would not show, converts its corners to pixels and appends them to the batch. The order of
 * appending is the order on screen, so nothing here may draw around the batch without flushing it
 * first.
 */
#include "app/SceneRenderer.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "app/SdlColor.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace gorvo::app {

using namespace gorvo::engine;

namespace {

// Sprites shown magenta when their picture is missing, so the gap is seen, not hidden.
constexpr SDL_Color kMissing{255, 0, 255, 255};

}  // namespace

SceneRenderer::SceneRenderer(SDL_Renderer* renderer, SpriteAtlas& atlas, FontCache& fonts)
    : renderer_(renderer),
      atlas_(atlas),
      batch_(renderer, {&atlas, &fonts}),
      text_(fonts, batch_),
      canvas_(atlas, text_, batch_) {
  drawList_.reserve(4096);
}

// World y grows upwards and screen y downwards, hence the minus. On 1280 x 720 with the eye at (0,
// 0) and 100 pixels per unit, world (1, 1) lands at (740, 260).
SDL_FPoint SceneRenderer::ToScreen(Vec2 world) const {
  return {width_ * 0.5f + (world.x - eye_.x) * pixelsPerUnit_, height_ * 0.5f - (world.y - eye_.y) * pixelsPerUnit_};
}

// Tests a circle's bounding square against the view, so it may keep something just off a corner
// but does not drop what the circle touches. At 1280 pixels wide and 100 per unit, a radius of 1
// passes up to 7.4 units from the eye.
bool SceneRenderer::Visible(Vec2 centre, float radius) const {
  const float halfW = width_ * 0.5f / pixelsPerUnit_ + radius;
  const float halfH = height_ * 0.5f / pixelsPerUnit_ + radius;
  return std::abs(centre.x - eye_.x) <= halfW && std::abs(centre.y - eye_.y) <= halfH;
}

void SceneRenderer::Draw(const Scene& scene, int pixelWidth, int pixelHeight) {
  stats_ = {};
  batch_.ResetStats();
  batch_.BeginFrame(pixelWidth, pixelHeight);
  width_ = static_cast<float>(pixelWidth);
  height_ = static_cast<float>(pixelHeight);
  const RenderRegistry& registry = RenderRegistry::Of(scene);
  Camera* camera = registry.mainCamera();
  // Without a camera the screen is cleared to black and the UI is still drawn.
  const SDL_Color clear = camera ? ToSdl(camera->backgroundColor) : SDL_Color{0, 0, 0, 255};
  SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
  SDL_RenderClear(renderer_);
  // An output of no size must stop here, since DrawWorld divides by the height.
  if (pixelWidth <= 0 || pixelHeight <= 0) return;
  if (camera) DrawWorld(registry, *camera);
  stats_.uiDrawn = canvas_.Draw(scene);
  // Sends out the last batch; the draw calls are counted after it so that this one is included.
  batch_.Flush();
  stats_.drawCalls = batch_.drawCalls();
}

void SceneRenderer::DrawWorld(const RenderRegistry& registry, Camera& camera) {
  // The aspect is set before the camera is asked for its scale, and eye_ and pixelsPerUnit_ must
  // both be set before the first item is drawn.
  camera.SetAspect(width_ / height_);
  eye_ = camera.position();
  pixelsPerUnit_ = camera.PixelsPerUnit({width_, height_});

  BuildDrawList(registry, drawList_);
  // Items are drawn in list order, later ones over earlier ones. The casts rely on kind() matching
  // the renderer's real type.
  for (const DrawItem& item : drawList_) {
    switch (item.renderer->kind()) {
      case RenderKind::Sprite:
        DrawSprite(static_cast<const SpriteRenderer&>(*item.renderer));
        break;
      case RenderKind::Text:
        DrawText(static_cast<const WorldText&>(*item.renderer));
        break;
      case RenderKind::Trail:
        DrawTrail(static_cast<const TrailRenderer&>(*item.renderer));
        break;
      case RenderKind::Particles:
        DrawParticles(static_cast<const ParticleEmitter&>(*item.renderer));
        break;
    }
  }
}

void SceneRenderer::DrawSprite(const SpriteRenderer& sprite) {
  if (sprite.sprite().empty() || sprite.color().a <= 0.0f) return;
  const Affine2D m = sprite.transform().LocalToWorld();
  const Vec2 size = sprite.size();
  const Vec2 pivot = sprite.pivot();
  // The pivot is a fraction of the size and sits at the local origin: size (2, 1) with pivot (0.5,
  // 0) spans x from -1 to 1 and y from 0 to 1.
  const float x0 = -pivot.x * size.x, x1 = x0 + size.x;
  const float y0 = -pivot.y * size.y, y1 = y0 + size.y;
  // Bounding radius from the scaled half diagonal, generous for off-centre pivots.
  const float scale = std::max(std::hypot(m.a, m.b), std::hypot(m.c, m.d));
  // Adding the two reaches is never less than the true distance to the farthest corner. A 2 x 1
  // sprite with a centred pivot at scale 1 gets 1 + 0.5 = 1.5, where the half diagonal is about
  // 1.12.
  const float radius = scale * (std::max(std::abs(x0), std::abs(x1)) + std::max(std::abs(y0), std::abs(y1)));
  if (!Visible({m.tx, m.ty}, radius)) {
    ++stats_.culled;
    return;
  }
  // In the order Quad expects, from the top left clockwise; y1 is the top because world y points
  // up.
  SDL_FPoint corners[4] = {ToScreen(m.Apply({x0, y1})), ToScreen(m.Apply({x1, y1})), ToScreen(m.Apply({x1, y0})),
                           ToScreen(m.Apply({x0, y0}))};
  if (m.b == 0.0f && m.c == 0.0f) {
    // Unrotated quads snap to whole pixels, so that tiles laid edge to edge leave no seam.
    for (SDL_FPoint& p : corners) p = {std::round(p.x), std::round(p.y)};
  }
  const SpriteRegion* region = atlas_.Find(sprite.sprite());
  if (!region) {
    const SpriteRegion& w = atlas_.white();
    batch_.Quad(w.texture, corners, kMissing, w.u0, w.v0, w.u1, w.v1);
    return;
  }
  float u0 = region->u0, u1 = region->u1, v0 = region->v0, v1 = region->v1;
  // Flipping swaps the texture coordinates, not the corners, so the sprite keeps its place around
  // the pivot.
  if (sprite.flipX()) std::swap(u0, u1);
  if (sprite.flipY()) std::swap(v0, v1);
  batch_.Quad(region->texture, corners, ToSdl(sprite.color()), u0, v0, u1, v1);
  ++stats_.drawn;
}

// Texts keep upright: the transform gives position and scale, its rotation is not applied.
void SceneRenderer::DrawText(const WorldText& text) {
  if (text.text().empty() || text.color().a <= 0.0f || text.fontSize() <= 0.0f) return;
  const Vec2 at = text.transform().position().xy();
  // The font size is in world units: 0.5 at scale 1 and 100 pixels per unit gives lines of 50
  // pixels. The absolute value keeps the height positive under a mirrored scale.
  const float linePixels = text.fontSize() * std::abs(text.transform().lossyScale().y) * pixelsPerUnit_;
  const std::string_view all = text.text();
  const int lines = 1 + static_cast<int>(std::count(all.begin(), all.end(), '\n'));
  // No line is wider than a line height per byte, nor the block taller than its lines.
  const float lineWorld = linePixels / pixelsPerUnit_;
  // The sum is a cheap upper bound that needs no text measuring: "hi\nyo" has 2 lines and 5 bytes,
  // so its radius is 7 line heights.
  if (!Visible(at, lineWorld * static_cast<float>(lines + static_cast<int>(all.size())))) {
    ++stats_.culled;
    return;
  }
  static constexpr float kAlignX[] = {0.0f, 0.5f, 1.0f};  // indexed by TextAlign
  static_assert(static_cast<int>(TextAlign::Left) == 0 && static_cast<int>(TextAlign::Right) == 2);
  const SDL_FPoint anchor = ToScreen(at);
  const TextBlock block{
      all, linePixels, {anchor.x, anchor.y, 0.0f, 0.0f}, {kAlignX[static_cast<int>(text.align())], 0.5f}, false};
  text_.Draw(block, ToSdl(text.color()), text.outline() * pixelsPerUnit_);
  ++stats_.drawn;
}

// Builds a ribbon with two vertices per point, one on each side of the path. While the trail is
// emitting, the object's present position is added as a last point of age 0, so the ribbon reaches
// the object between recordings.
void SceneRenderer::DrawTrail(const TrailRenderer& trail) {
  const int recorded = trail.pointCount();
  const bool head = trail.emitting();
  const int count = recorded + (head ? 1 : 0);
  if (count < 2) return;
  const SpriteRegion& white = atlas_.white();
  const Vec2 now = trail.transform().position().xy();
  const auto pointAt = [&](int i) { return i < recorded ? trail.PointAt(i).position : now; };
  const auto ageAt = [&](int i) { return i < recorded ? trail.AgeFraction(i) : 0.0f; };
  int segmentStart = 0;
  // Long trails go out in several runs, each a strip of its own.
  constexpr int kRunPoints = 512;
  // Neighbouring runs share a point so that no gap shows. With 1000 points the runs cover 0 to 511
  // and 511 to 999, and the loop ends when segmentStart reaches 999.
  while (segmentStart < count - 1) {
    const int runEnd = std::min(count, segmentStart + kRunPoints);
    batch_.BeginRun(white.texture, (runEnd - segmentStart) * 2);
    for (int i = segmentStart; i < runEnd; ++i) {
      // The direction at a point runs from its previous to its next neighbour, clamped at the
      // trail's ends. Neighbours are taken across run borders, so the shared point gets the same
      // edges in both runs.
      const Vec2 prev = pointAt(std::max(i - 1, 0));
      const Vec2 next = pointAt(std::min(i + 1, count - 1));
      const Vec2 dir = (next - prev).Normalized();
      const float age = ageAt(i);
      const float halfWidth = 0.5f * (trail.width + (trail.endWidth - trail.width) * age);
      const Vec2 normal = Vec2{-dir.y, dir.x} * halfWidth;
      const SDL_Color c = ToSdl(Color::Lerp(trail.startColor, trail.endColor, age));
      const Vec2 p = pointAt(i);
      // Both vertices use the same spot of the white region, so only the vertex colour shows.
      batch_.Vertex(ToScreen(p + normal), c, {white.u0, white.v0});
      batch_.Vertex(ToScreen(p - normal), c, {white.u0, white.v0});
      if (i > segmentStart) {
        // `a` is the previous point's first vertex. For the run's second point it is 0, giving
        // triangles (0, 1, 2) and (1, 3, 2), which fill the strip between the two points.
        const int a = (i - segmentStart - 1) * 2;
        batch_.Triangle(a, a + 1, a + 2);
        batch_.Triangle(a + 1, a + 3, a + 2);
      }
    }
    segmentStart = runEnd - 1;
  }
  ++stats_.drawn;
}

void SceneRenderer::DrawParticles(const ParticleEmitter& emitter) {
  if (emitter.aliveCount() == 0) return;
  // Both an empty name and one the atlas does not know end up as the dot, unlike sprites, which
  // turn magenta.
  const SpriteRegion* region = emitter.sprite.empty() ? &atlas_.dot() : atlas_.Find(emitter.sprite);
  if (!region) region = &atlas_.dot();
  for (int i = 0; i < emitter.aliveCount(); ++i) {
    const Vec2 p = emitter.ParticleAt(i).position;
    const float half = emitter.SizeAt(i) * 0.5f;
    // Particles are unrotated squares, so half the side is an exact bound for Visible's test.
    if (!Visible(p, half)) continue;
    const SDL_FPoint tl = ToScreen({p.x - half, p.y + half});
    const SDL_FPoint br = ToScreen({p.x + half, p.y - half});
    const SDL_FPoint corners[4] = {tl, {br.x, tl.y}, br, {tl.x, br.y}};
    batch_.Quad(region->texture, corners, ToSdl(emitter.ColorAt(i)), region->u0, region->v0, region->u1, region->v1);
  }
  // Counts the emitter once, however many particles it has.
  ++stats_.drawn;
}

}  // namespace gorvo::app
