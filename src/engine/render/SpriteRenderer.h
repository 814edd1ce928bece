#pragma once

#include <string>

#include "engine/base/Color.h"
#include "engine/base/Vector.h"
#include "engine/render/Renderer.h"

namespace gorvo::engine {

// A sprite drawn at its object's transform: `size` world units before the transform's scale,
// placed so that `pivot` (0..1 of the size, (0, 0) = bottom left) sits on the object's position.
// An empty sprite name draws nothing.
class SpriteRenderer final : public Renderer {
 public:
  SpriteRenderer() : Renderer(RenderKind::Sprite) {}
  explicit SpriteRenderer(std::string spriteName, Vec2 drawnSize = {1, 1});

  const std::string& sprite() const { return sprite_; }
  void SetSprite(const std::string& name) { sprite_ = name; }

  Color color() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  void SetAlpha(float a) { color_.a = a; }

  bool flipX() const { return flipX_; }
  void SetFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void SetFlipY(bool f) { flipY_ = f; }

  Vec2 size() const { return size_; }
  void SetSize(Vec2 s) { size_ = s; }
  Vec2 pivot() const { return pivot_; }
  void SetPivot(Vec2 p) { pivot_ = p; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::string sprite_;
  Color color_ = Color::White();
  Vec2 size_{1, 1};
  Vec2 pivot_{0.5f, 0.5f};
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace gorvo::engine
