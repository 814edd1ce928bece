/*
 * Fills horizontal shelves from left to right, opening a new shelf when a row is full and a new
 * page when the shelves are.
 */
#include "engine/render/AtlasPacker.h"

#include <algorithm>
#include <numeric>

namespace gorvo::engine {

AtlasLayout PackAtlas(const std::vector<AtlasSize>& sizes, int pageWidth, int pageHeight, int padding) {
  AtlasLayout layout;
  layout.placements.resize(sizes.size());
  std::vector<size_t> order(sizes.size());
  std::iota(order.begin(), order.end(), size_t{0});
  std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) { return sizes[a].height > sizes[b].height; });

  int page = -1;
  int shelfY = 0;       // top of the open shelf
  int shelfHeight = 0;  // its height, padding included
  int cursorX = 0;
  for (size_t i : order) {
    const int w = sizes[i].width + 2 * padding;
    const int h = sizes[i].height + 2 * padding;
    // A skipped image keeps page -1 and takes no space; empty sizes end up here too.
    if (w > pageWidth || h > pageHeight || sizes[i].width <= 0 || sizes[i].height <= 0) continue;
    if (page < 0 || cursorX + w > pageWidth) {  // open a new shelf
      shelfY += shelfHeight;
      cursorX = 0;
      // The order is tallest first, so this height covers every later image on the shelf.
      shelfHeight = h;
      if (page < 0 || shelfY + h > pageHeight) {
        ++page;
        shelfY = 0;
      }
    }
    // On a page 100 wide with padding 2, two images 46 wide get x 2 and 52.
    layout.placements[i] = {page, cursorX + padding, shelfY + padding};
    cursorX += w;
  }
  layout.pageCount = page + 1;
  return layout;
}

}  // namespace gorvo::engine
