#pragma once

#include <cstdint>
#include <vector>

namespace gorvo::engine {

class Renderer;
class RenderRegistry;

struct DrawItem {
  int layer = 0;
  int order = 0;
  std::uint64_t serial = 0;
  Renderer* renderer = nullptr;
};

// Fills `out` with every registered sprite, text, trail and particle emitter of the registry,
// back to front (Renderer::DrawsBefore). `out` is cleared first and keeps its capacity, so a
// front end that reuses one list allocates nothing once it has grown.
void BuildDrawList(const RenderRegistry& registry, std::vector<DrawItem>& out);

}  // namespace gorvo::engine
