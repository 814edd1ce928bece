#pragma once

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/render/RenderRegistry.h"
#include "engine/scene/Component.h"

namespace gorvo::engine {

// An orthographic camera looking down at the plane from its object's position (rotation is
// ignored). It shows 2 x orthographicSize world units vertically and aspect times that
// horizontally; the front end sets the aspect from the window every frame.
//
// Viewport: (0, 0) bottom left to (1, 1) top right. Screen: pixels of a `pixelSize` window,
// (0, 0) at the top left, y down, as the window reports pointer positions.
class Camera final : public Component {
 public:
  float orthographicSize() const { return size_; }
  void SetOrthographicSize(float halfHeight) { size_ = halfHeight > kMinSize ? halfHeight : kMinSize; }
  float aspect() const { return aspect_; }
  void SetAspect(float widthOverHeight) { aspect_ = widthOverHeight > 0.0f ? widthOverHeight : aspect_; }

  Color backgroundColor = Color::FromRgba8(40, 44, 52);

  Vec2 position() const;
  Vec2 halfExtents() const { return {size_ * aspect_, size_}; }

  Vec2 WorldToViewport(Vec2 world) const;
  Vec2 ViewportToWorld(Vec2 viewport) const;
  Vec2 WorldToScreen(Vec2 world, Vec2 pixelSize) const;
  Vec2 ScreenToWorld(Vec2 screen, Vec2 pixelSize) const;
  float PixelsPerUnit(Vec2 pixelSize) const { return pixelSize.y / (2.0f * size_); }

  static constexpr float kMinSize = 0.01f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class RenderRegistry;

  RenderSlot renderSlot_;
  float size_ = 5.0f;
  float aspect_ = 9.0f / 16.0f;
};

}  // namespace gorvo::engine
