/*
 * Checks the floating battle texts: wording, colour, size, drift, lifetime, and whether they
 * appear off screen. Texts are spawned through the helpers and fetched back as the last object of
 * the text pool, then frames are advanced to let their animation run.
 */
#include "pickups/TextDamage.h"

#include <gtest/gtest.h>

#include <string>

#include "PickupTestScene.h"
#include "combat/SpawnHelpers.h"
#include "core/common/Constant.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "pickups/PickupSpawns.h"

namespace gorvo::testing {
namespace {

using engine::Color;
using engine::Vec3;

class TextDamageTest : public PickupTest {
 protected:
  TextDamage* Shown() { return Last<TextDamage>(data->dataSprite.textDamagePrefabs); }
  // A font size of 18 becomes 0.504 world units.
  float WorldSize(float fontSize) const { return fontSize * 0.028f; }  // data/pickups.json's scale
};

struct TextCase {
  float value;
  // When set, the miss helper is used, and neither value nor type reaches it.
  bool miss;
  ETextDamageType type;
  const char* text;
  Color color;
  float fontSize;
};

// Numbers lose their fraction without rounding, 12.7 to "12", and a player hit also loses its
// sign, -7.9 to "7". Healing gains a plus.
TEST_F(TextDamageTest, EachStyleShowsItsNumberColourAndSize) {
  const Color white{1, 1, 1, 1}, red{1, 0, 0, 1}, green{0, 1, 0, 1};
  const TextCase cases[] = {
      {12.7f, false, ETextDamageType::Hit, "12", white, 18},    {40.0f, false, ETextDamageType::Crit, "40", red, 25},
      {-7.9f, false, ETextDamageType::PlayerHit, "7", red, 20}, {30.0f, false, ETextDamageType::Heal, "+30", green, 20},
      {0.0f, true, ETextDamageType::Hit, "MISS!", red, 25},
  };
  for (const TextCase& c : cases) {
    SCOPED_TRACE(c.text);
    const Vec3 at{1, 2, 0};
    if (c.miss)
      Helper::ShowTextMiss(at);
    else
      Helper::ShowTextDamage(c.value, at, c.type);
    TextDamage* text = Shown();
    ASSERT_NE(text, nullptr);
    Frames(13);  // past fadeTime
    const engine::WorldText& label = *text->textDamage.Get();
    EXPECT_EQ(label.text(), c.text);
    EXPECT_EQ(label.color(), c.color);
    EXPECT_NEAR(label.fontSize(), WorldSize(c.fontSize), 1e-5f);
    // The position may be shifted at random, so only the largest distance is checked.
    const float drift = Vec3::Distance(text->transform().position(), at);
    EXPECT_LE(drift, data->dataSprite.textRandomOffset + 1e-5f);
    if (c.miss) {
      EXPECT_EQ(drift, 0.0f) << "a miss does not drift";
    }
    text->Despawn();
  }
}

TEST_F(TextDamageTest, EveryTextGoesAfterItsLifetimeOfScaledTime) {
  Helper::ShowTextDamage(40, {0, 0, 0}, ETextDamageType::Crit);
  TextDamage* text = Shown();
  scene.clock().SetTimeScale(0.0f);
  Frames(200);
  EXPECT_TRUE(text->InActiveList()) << "a pause holds it";
  scene.clock().SetTimeScale(1.0f);
  // 89 and 1 frames make 90, exactly 1.5 s; the 200 paused frames do not count.
  Frames(89);
  EXPECT_TRUE(text->InActiveList());
  Frames(1);
  EXPECT_TRUE(text->InFreeList()) << "1.5 s, a critical hit too";
}

TEST_F(TextDamageTest, ATextOffScreenIsNotShownButAMissIs) {
  // x = 20 is well outside the screen test's limit of 8.
  Helper::ShowTextDamage(10, {20, 0, 0}, ETextDamageType::Hit);
  EXPECT_EQ(Active(data->dataSprite.textDamagePrefabs), 0u);
  Helper::ShowTextMiss({20, 0, 0});
  EXPECT_EQ(Active(data->dataSprite.textDamagePrefabs), 1u);
}

}  // namespace
}  // namespace gorvo::testing
