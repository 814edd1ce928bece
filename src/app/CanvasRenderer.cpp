#include "app/CanvasRenderer.h"

#include <array>
#include <cmath>

#include "app/SdlColor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ImageFill.h"

namespace gorvo::app {

using namespace gorvo::engine;

namespace {

// An item's frame on screen: unit-square points (x right, y up, as the fills give them) to
// pixels, and to atlas uvs of its region.
struct ItemFrame {
  SDL_FPoint center;
  SDL_FPoint xAxis;  // screen pixels per unit of x
  SDL_FPoint yAxis;  // screen pixels per unit of y (y up, so it points up the screen)
  const SpriteRegion* region;

  SDL_FPoint At(Vec2 f) const {
    const float dx = f.x - 0.5f, dy = f.y - 0.5f;
    return {center.x + xAxis.x * dx + yAxis.x * dy, center.y + xAxis.y * dx + yAxis.y * dy};
  }
  SDL_FPoint Uv(Vec2 f) const {
    return {region->u0 + f.x * (region->u1 - region->u0), region->v1 + f.y * (region->v0 - region->v1)};
  }
};

// The drawn size: the rectangle, or the largest box of the picture's aspect inside it.
Vec2 DrawnSize(const UiDrawItem& item, const SpriteRegion& region, bool hasPicture) {
  if (!item.preserveAspect || !hasPicture || region.width <= 0 || region.height <= 0) return item.size;
  const float aspect = static_cast<float>(region.width) / static_cast<float>(region.height);
  return item.size.x / item.size.y > aspect ? Vec2{item.size.y * aspect, item.size.y}
                                            : Vec2{item.size.x, item.size.x / aspect};
}

}  // namespace

CanvasRenderer::CanvasRenderer(SpriteAtlas& atlas, TextPainter& text, GeometryBatch& batch)
    : atlas_(atlas), text_(text), batch_(batch) {
  canvases_.reserve(16);
  items_.reserve(1024);
}

int CanvasRenderer::Draw(const Scene& scene) {
  Canvas::RootCanvases(scene, canvases_);
  items_.clear();
  for (const Canvas* canvas : canvases_) CollectDrawItems(*canvas, items_);
  for (const UiDrawItem& item : items_) {
    if (item.kind == UiDrawKind::Image)
      DrawImage(item);
    else
      DrawText(item);
  }
  return static_cast<int>(items_.size());
}

void CanvasRenderer::DrawImage(const UiDrawItem& item) {
  const std::string& name = *item.content;
  const SpriteRegion* picture = name.empty() ? nullptr : atlas_.Find(name);
  const SpriteRegion& region = picture ? *picture : atlas_.white();
  // A missing picture shows magenta, so the gap is seen, not hidden.
  const SDL_Color color = !name.empty() && !picture ? SDL_Color{255, 0, 255, ToByte(item.color.a)} : ToSdl(item.color);
  const Vec2 size = DrawnSize(item, region, picture != nullptr);
  const float r = item.rotation * kDegToRad;
  const float c = std::cos(r), s = std::sin(r);
  ItemFrame frame{{item.center.x, item.center.y}, {c * size.x, s * size.x}, {s * size.y, -c * size.y}, &region};

  if (item.imageType == ImageType::Filled && item.fillMethod == FillMethod::Radial360 && item.fillAmount < 1.0f) {
    std::array<Vec2, kRadialFillMaxPoints> fan{};
    const int n = RadialFillFan(item.fillOrigin, item.fillClockwise, item.fillAmount, fan);
    if (n < 3) return;
    batch_.BeginRun(region.texture, n);
    for (int i = 0; i < n; ++i) batch_.Vertex(frame.At(fan[i]), color, frame.Uv(fan[i]));
    for (int i = 1; i + 1 < n; ++i) batch_.Triangle(0, i, i + 1);
    return;
  }

  Rect part{{0.0f, 0.0f}, {1.0f, 1.0f}};
  if (item.imageType == ImageType::Filled && item.fillMethod != FillMethod::Radial360)
    part = LinearFillPart(item.fillMethod, item.fillOrigin, item.fillAmount);
  if (part.width() <= 0.0f || part.height() <= 0.0f) return;
  SDL_FPoint corners[4] = {frame.At({part.min.x, part.max.y}), frame.At({part.max.x, part.max.y}),
                           frame.At({part.max.x, part.min.y}), frame.At({part.min.x, part.min.y})};
  if (item.rotation == 0.0f) {
    // Unrotated panels snap to whole pixels, so their edges stay crisp.
    for (SDL_FPoint& p : corners) p = {std::round(p.x), std::round(p.y)};
  }
  const SDL_FPoint uvTopLeft = frame.Uv({part.min.x, part.max.y});
  const SDL_FPoint uvBottomRight = frame.Uv({part.max.x, part.min.y});
  batch_.Quad(region.texture, corners, color, uvTopLeft.x, uvTopLeft.y, uvBottomRight.x, uvBottomRight.y);
}

void CanvasRenderer::DrawText(const UiDrawItem& item) {
  const Vec2 align = AlignmentFromTopLeft(item.alignment);
  TextBlock block;
  block.text = *item.content;
  block.linePixels = item.fontSize * text_.lineSkipPerEm();
  block.box = {item.center.x - item.size.x * 0.5f, item.center.y - item.size.y * 0.5f, item.size.x, item.size.y};
  block.align = {align.x, align.y};
  block.wrap = true;
  text_.Draw(block, ToSdl(item.color));
}

}  // namespace gorvo::app
