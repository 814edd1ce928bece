#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace gorvo::engine {

// One bit per physics layer (bit i = layer i). Queries take one to say which layers they see.
using LayerMask = std::uint32_t;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

// The project's physics layers by name and the symmetric matrix of which layers produce trigger
// events with which. Queries ignore the matrix: they see whatever their mask names. A
// GameObject's layer() is an index here; new objects start on layer 0. An index outside
// [0, count()) has no bit: such an object matches no mask and collides with nothing.
class PhysicsLayers {
 public:
  static constexpr int kMaxLayers = 32;

  // A single layer "Default" that collides with itself.
  PhysicsLayers();
  // Layers in index order, colliding with nothing until SetCollision. Names past kMaxLayers,
  // empty names and repeats are logged and dropped (the data loader refuses them first).
  explicit PhysicsLayers(const std::vector<std::string>& names);

  int count() const { return static_cast<int>(names_.size()); }
  const std::vector<std::string>& names() const { return names_; }
  // -1 when no layer has that name.
  int NameToLayer(std::string_view name) const;
  // Empty outside [0, count()).
  std::string_view LayerToName(int layer) const;
  // The bits of the named layers; unknown names are logged and add nothing.
  LayerMask GetMask(std::initializer_list<std::string_view> names) const;
  static LayerMask Bit(int layer) { return layer >= 0 && layer < kMaxLayers ? LayerMask{1} << layer : 0; }

  void SetCollision(int a, int b, bool collide);
  bool Collide(int a, int b) const { return (CollisionMask(a) & Bit(b)) != 0; }
  // The layers that `layer` collides with.
  LayerMask CollisionMask(int layer) const { return layer >= 0 && layer < count() ? matrix_[layer] : 0; }

 private:
  std::vector<std::string> names_;
  std::array<LayerMask, kMaxLayers> matrix_{};
};

}  // namespace gorvo::engine
