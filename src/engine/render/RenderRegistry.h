#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace gorvo::engine {

class Camera;
class ParticleEmitter;
class Scene;
class SpriteRenderer;
class TrailRenderer;
class WorldText;

// A drawable's place in its scene's registry. `serial` is given on the first registration and
// kept for life, so equal sort keys always draw in the same (creation) order.
struct RenderSlot {
  static constexpr size_t kNone = static_cast<size_t>(-1);
  size_t index = kNone;
  std::uint64_t serial = 0;
};

// The drawables that are active and enabled in one scene, for the front end to draw without
// scanning every component. Components join in OnEnable and leave in OnDisable; removal swaps
// the last entry in, so list order is not draw order (sort by the renderers' keys).
//
// Each scene holds its registry in its context, made on first use and gone with the scene.
class RenderRegistry {
 public:
  static RenderRegistry& Of(const Scene& scene);

  const std::vector<SpriteRenderer*>& sprites() const { return sprites_; }
  const std::vector<WorldText*>& texts() const { return texts_; }
  const std::vector<TrailRenderer*>& trails() const { return trails_; }
  const std::vector<ParticleEmitter*>& particles() const { return particles_; }
  const std::vector<Camera*>& cameras() const { return cameras_; }
  // The enabled camera made first, or null.
  Camera* mainCamera() const;

  void Add(SpriteRenderer* r);
  void Remove(SpriteRenderer* r);
  void Add(WorldText* r);
  void Remove(WorldText* r);
  void Add(TrailRenderer* r);
  void Remove(TrailRenderer* r);
  void Add(ParticleEmitter* r);
  void Remove(ParticleEmitter* r);
  void Add(Camera* c);
  void Remove(Camera* c);

 private:
  template <typename T>
  void Push(std::vector<T*>& list, T* item);
  template <typename T>
  void Erase(std::vector<T*>& list, T* item);

  std::vector<SpriteRenderer*> sprites_;
  std::vector<WorldText*> texts_;
  std::vector<TrailRenderer*> trails_;
  std::vector<ParticleEmitter*> particles_;
  std::vector<Camera*> cameras_;
  std::uint64_t nextSerial_ = 1;
};

}  // namespace gorvo::engine
