#pragma once

#include <vector>

namespace gorvo::engine {

struct AtlasSize {
  int width = 0;
  int height = 0;
};

// Where one image went: `page` -1 when it cannot fit on an empty page.
struct AtlasPlacement {
  int page = -1;
  int x = 0;
  int y = 0;
};

// Shelf packing of images into pages of a fixed size, tallest first, with `padding` pixels
// kept free around each image (the front end fills it by extruding the image's edge pixels,
// so linear filtering never samples a neighbour). Results come in input order and depend only
// on the sizes, so the atlas is the same on every run.
struct AtlasLayout {
  std::vector<AtlasPlacement> placements;
  int pageCount = 0;
};
AtlasLayout PackAtlas(const std::vector<AtlasSize>& sizes, int pageWidth, int pageHeight, int padding);

}  // namespace gorvo::engine
