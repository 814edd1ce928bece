/*
 * Packs 120 random rectangles plus one that is too wide into 256 by 256 pages and checks the
 * layout PackAtlas returns. Each pair sharing a page is compared, so the padding has to hold
 * between images as well as along the page edges.
 */
#include "engine/render/AtlasPacker.h"

#include <gtest/gtest.h>

#include "engine/base/Random.h"

using namespace gorvo::engine;

TEST(AtlasPacker, RandomImagesNeverOverlapAndStayOnTheirPage) {
  constexpr int kPage = 256;
  constexpr int kPad = 2;
  Random random(42);
  std::vector<AtlasSize> sizes;
  for (int i = 0; i < 120; ++i) sizes.push_back({random.Range(1, 90), random.Range(1, 90)});
  sizes.push_back({300, 10});  // wider than a page
  const AtlasLayout layout = PackAtlas(sizes, kPage, kPage, kPad);

  ASSERT_EQ(layout.placements.size(), sizes.size());
  // The oversized image was pushed last, so back() is its placement. Page -1 means not placed, and
  // both loops below stop one short to leave it out.
  EXPECT_EQ(layout.placements.back().page, -1);
  EXPECT_GT(layout.pageCount, 1);
  for (size_t i = 0; i + 1 < sizes.size(); ++i) {
    const AtlasPlacement& a = layout.placements[i];
    ASSERT_GE(a.page, 0);
    ASSERT_LT(a.page, layout.pageCount);
    EXPECT_GE(a.x, kPad);
    EXPECT_GE(a.y, kPad);
    // An image 90 wide may start at x = 164 at the latest, since 164 + 90 + 2 = 256.
    EXPECT_LE(a.x + sizes[i].width + kPad, kPage);
    EXPECT_LE(a.y + sizes[i].height + kPad, kPage);
    for (size_t j = i + 1; j + 1 < sizes.size(); ++j) {
      const AtlasPlacement& b = layout.placements[j];
      if (a.page != b.page) continue;
      // Padded boxes must be disjoint, so extruded edges never reach a neighbour.
      const bool apart = a.x + sizes[i].width + kPad <= b.x - kPad || b.x + sizes[j].width + kPad <= a.x - kPad ||
                         a.y + sizes[i].height + kPad <= b.y - kPad || b.y + sizes[j].height + kPad <= a.y - kPad;
      EXPECT_TRUE(apart) << i << " overlaps " << j;
    }
  }
}
