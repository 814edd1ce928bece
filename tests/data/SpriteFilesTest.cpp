/*
 * Fills scratch folders and checks which names SpriteFilesOf accepts as art, and that an assets
 * folder without sprites gives an error.
 */
#include "data/SpriteFiles.h"

#include <gtest/gtest.h>

#include "engine/storage/ScratchDirectory.h"

namespace gorvo {
namespace {

TEST(SpriteFiles, TheArtIsEverySvgOrPngOfTheSpritesFolderByItsStem) {
  engine::testing::ScratchDirectory assets;
  assets.Write("sprites/coin.svg", "<svg/>");
  assets.Write("sprites/chest.png", "png");
  assets.Write("sprites/notes.txt", "not art");
  assets.Write("sprites/old/shadow.svg", "<svg/>");  // only the folder itself counts
  engine::Result<NameLookup> art = SpriteFilesOf(assets.path());
  ASSERT_TRUE(art) << art.error();
  const NameLookup& isSprite = art.value();
  EXPECT_TRUE(isSprite("coin"));
  EXPECT_TRUE(isSprite("chest"));
  // Refused in turn for the extension, the subfolder, a name that includes its extension, an empty
  // name and a different letter case.
  for (const char* name : {"notes", "shadow", "coin.svg", "", "Coin"}) EXPECT_FALSE(isSprite(name)) << name;

  engine::testing::ScratchDirectory bare;
  art = SpriteFilesOf(bare.path());
  ASSERT_FALSE(art);
  EXPECT_EQ(art.error().rfind("sprites: missing folder", 0), 0u) << art.error();
}

}  // namespace
}  // namespace gorvo
