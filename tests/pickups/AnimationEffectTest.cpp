/*
 * Steps pooled effects frame by frame and checks what they show and when they return to their
 * pool. Each test registers a template of its own, spawns from it, then advances the scene by an
 * exact number of frames at 60 per second. The effects covered are sprite sequences, fading
 * sequences, particles, timed effects and the two trail kinds. Expected frame counts follow from
 * the times in the template, so changing one means recounting the other.
 */
#include "pickups/AnimationEffect.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "combat/SpawnHelpers.h"
#include "combat/pooling/PoolTestScene.h"
#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "pickups/LightningTrail.h"
#include "pickups/PhotonTrail.h"
#include "pickups/PickupTemplates.h"

namespace gorvo::testing {
namespace {

using engine::Vec3;

std::vector<std::string> Frames8() {
  std::vector<std::string> frames;
  for (int i = 0; i < 8; ++i) frames.push_back("f" + std::to_string(i));
  return frames;
}

// Effects built from template entries made here, so the timings are the test's own.
class AnimationEffectTest : public PoolTest {
 protected:
  // Registers a table holding just this entry, then looks the prefab up by the same key. The key
  // also shows up in log messages, which the "Stuck" test relies on.
  const engine::Prefab& Template(const std::string& key, TemplateDef def) {
    PickupTemplateTable table;
    table.templates[key] = std::move(def);
    RegisterPickupTemplates(table);
    return *PrefabRegistry::Find(key);
  }
  // Shares its name with the base fixture's Frames, which the using declaration below keeps
  // visible. The argument picks the overload: Frames(0.4f) builds a template, Frames(3) advances
  // three frames.
  static TemplateDef Frames(float playTime) {
    EffectDef e;
    e.sprite = SpriteDef{};
    e.spriteSet = Frames8();
    e.playTime = playTime;
    return {ETemplateClass::AnimationEffect, e};
  }
  AnimationEffect* Spawn(const engine::Prefab& t) { return Helper::SpawnEffect(t, {0, 0, 0}, nullptr, 1.0f); }
  using PoolTest::Frames;
};

TEST_F(AnimationEffectTest, EightFramesInPointFourSecondsStepEveryPointZeroFiveAndEndAfterTheLast) {
  AnimationEffect* fx = Spawn(Template("Fx", Frames(0.4f)));
  int raised = 0;
  fx->OnDespawn.Add(this, [&raised](AnimationEffect* e) {
    ++raised;
    EXPECT_TRUE(e->InActiveList()) << "raised before it goes back";
  });
  // 0.05 s is 3 frames at 60 per second: frame k shows from tick k (frame 3k + 3) on.
  for (int k = 0; k < 8; ++k) {
    Frames(3);
    EXPECT_EQ(fx->spr->sprite(), "f" + std::to_string(k)) << "tick " << k;
    EXPECT_FALSE(fx->OnPool);
  }
  // 24 frames have passed and f7 appeared on the last of them. Its step lasts until frame 27, so
  // it must still be out at 26.
  Frames(2);
  EXPECT_FALSE(fx->InFreeList()) << "the last frame shows for a whole step";
  Frames(1);
  EXPECT_TRUE(fx->InFreeList());
  EXPECT_TRUE(fx->OnPool);
  EXPECT_EQ(raised, 1);
  EXPECT_EQ(fx->spr->sprite(), "f0") << "rests on the first frame";
  Frames(30);
  EXPECT_EQ(raised, 1) << "its subscribers do not follow it into the pool";
}

TEST_F(AnimationEffectTest, AFadingEffectHoldsItsLastFrameFadesThenDespawnsAndComesBackOpaque) {
  TemplateDef def = Frames(0.4f);
  auto& e = std::get<EffectDef>(def.values);
  e.fadeDie = true;
  e.timeStay = 1.0f;
  e.timefade = 0.5f;
  const engine::Prefab& t = Template("Fade", def);
  AnimationEffect* fx = Spawn(t);
  // The stay of 1 s covers frames 27 to 87 and the fade of 0.5 s frames 87 to 117. The checks fall
  // at 86, 101 and 117.
  Frames(27 + 59);  // past the last frame (tick 9, frame 27), then all but the last frame of the stay
  EXPECT_EQ(fx->spr->sprite(), "f7");
  EXPECT_FLOAT_EQ(fx->spr->color().a, 1.0f) << "held";
  Frames(15);
  EXPECT_GT(fx->spr->color().a, 0.2f);
  EXPECT_LT(fx->spr->color().a, 1.0f) << "fading";
  Frames(16);
  EXPECT_TRUE(fx->InFreeList());
  EXPECT_NEAR(fx->spr->color().a, 0.2f, 1e-4f) << "faded to 0.2, not to nothing";
  // Getting the same object back proves the pool reused it, so the alpha check below really tests
  // the reset.
  EXPECT_EQ(Spawn(t), fx);
  EXPECT_FLOAT_EQ(fx->spr->color().a, 1.0f) << "its next use starts opaque";
}

TEST_F(AnimationEffectTest, AParticleEffectLivesOneSecondWhateverItsParticles) {
  EffectDef e;
  e.particles = ParticleDef{};
  e.particles->burst = 5;
  // Three seconds outlast the effect's one second, so a lifetime taken from the particles would
  // fail at frame 60.
  e.particles->lifetimeMin = e.particles->lifetimeMax = 3.0f;
  AnimationEffect* fx = Spawn(Template("Sparks", {ETemplateClass::AnimationEffect, e}));
  Frames(59);
  EXPECT_FALSE(fx->InFreeList());
  Frames(1);
  EXPECT_TRUE(fx->InFreeList());
}

TEST_F(AnimationEffectTest, EffectsRunOnScaledTime) {
  // Neither sprite nor particles are set, so only the despawn timer can end this effect.
  EffectDef timed;
  timed.autoDespawn = true;
  timed.timeDespawn = 0.5f;
  AnimationEffect* frames = Spawn(Template("Frames", Frames(0.4f)));
  AnimationEffect* fx = Spawn(Template("Timed", {ETemplateClass::AnimationEffect, timed}));
  scene.clock().SetTimeScale(0.0f);
  Frames(120);
  EXPECT_TRUE(fx->InActiveList());
  EXPECT_TRUE(frames->InActiveList());
  scene.clock().SetTimeScale(1.0f);
  // Half a second is enough for both: the sequence needs 27 frames and the timer 30.
  Frames(30);
  EXPECT_TRUE(fx->InFreeList());
  EXPECT_TRUE(frames->InFreeList());
}

TEST_F(AnimationEffectTest, WithoutAPlayTimeAFrameEffectSaysSoAndWaitsForItsOwner) {
  AnimationEffect* fx = Spawn(Template("Stuck", Frames(0.4f)));
  // Has to exist before SetPlayTime, or the message would be logged uncaptured.
  engine::LogCapture log;
  fx->SetPlayTime(0.0f);
  EXPECT_TRUE(log.Contains("Stuck frameRate Cannot lower than 0"));
  // Two seconds, five times the original play time, without a despawn.
  Frames(120);
  EXPECT_TRUE(fx->InActiveList());
}

TEST_F(AnimationEffectTest, ALightningTrailStretchesBetweenItsEnds) {
  EffectDef e;
  e.sprite = SpriteDef{};
  e.sprite->size = {1.0f, 0.6f};
  auto* bolt =
      Helper::SpawnEffect<LightningTrail>(Template("Bolt", {ETemplateClass::LightningTrail, e}), {}, nullptr, 1.0f);
  // The ends lie 3 apart in x and 4 in y: length 5, angle atan(4 / 3) = 53.13 degrees, midpoint
  // {2.5, 3}. Only the sprite's width follows the length; its height keeps the template's 0.6.
  bolt->SetLine({1, 1, 0}, {4, 5, 0});
  EXPECT_EQ(bolt->transform().position(), Vec3(2.5f, 3, 0));
  EXPECT_NEAR(bolt->transform().rotationZ(), 53.1301f, 1e-3f);
  EXPECT_FLOAT_EQ(bolt->spr->size().x, 5.0f);
  EXPECT_FLOAT_EQ(bolt->spr->size().y, 0.6f);
  bolt->SetLine({4, 1, 0});  // a moving start keeps the end
  EXPECT_EQ(bolt->transform().position(), Vec3(4, 3, 0));
  EXPECT_FLOAT_EQ(bolt->spr->size().x, 4.0f);
}

TEST_F(AnimationEffectTest, APhotonTrailFliesThenLingersForItsTrailTime) {
  TrailDef def;
  def.trailTime = 1.0f;
  auto* streak = Helper::Spawn<PhotonTrail>(Template("Photon", {ETemplateClass::PhotonTrail, def}), {1, 0, 0});
  // At speed 10 the 2 units upwards take 0.2 s, or 12 frames.
  streak->Shot({0, 1, 0}, 10.0f, 2.0f);
  Frames(13);  // 0.2 s of flight, and a frame for the tween to start
  EXPECT_NEAR(streak->transform().position().y, 2.0f, 1e-4f);
  EXPECT_NEAR(streak->transform().position().x, 1.0f, 1e-4f);
  EXPECT_GT(streak->trail->pointCount(), 1);
  // Flight, tween start and one second of trail add up to about 73 frames. The checks at 71 and 74
  // leave a frame or so of slack on either side.
  Frames(58);
  EXPECT_TRUE(streak->InActiveList());
  Frames(3);
  EXPECT_TRUE(streak->InFreeList());
}

}  // namespace
}  // namespace gorvo::testing
