/*
 * Checks how a laser arm is laid out from a parent transform and a length, or from a point to
 * reach. SetUp builds one arm with a beam 0.3 wide and a muzzle at (2, 1) turned by 30 degrees,
 * and both tests attach the arm to that muzzle first. They then compare the beam's length, its
 * rotation and the world position of its end.
 */
#include "defences/LazerArm.h"

#include <gtest/gtest.h>

#include "data/PickupTemplateData.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

namespace gorvo {
namespace {

class LazerArmTest : public ::testing::Test {
 protected:
  void SetUp() override {
    SpriteDef beam;
    beam.sprite = "laser_beam";
    beam.size = {1.0f, 0.3f};
    SpriteDef glow;
    glow.sprite = "laser_hit";
    arm = LazerArm::Create(scene, nullptr, beam, glow);
    muzzle = scene.CreateObject("muzzle");
    muzzle->transform().SetPosition({2.0f, 1.0f, 0.0f});
    muzzle->transform().SetRotationZ(30.0f);
  }

  engine::Vec3 EndAt() const { return arm->end->transform().position(); }

  engine::Scene scene;
  LazerArm* arm = nullptr;
  engine::GameObject* muzzle = nullptr;
};

TEST_F(LazerArmTest, ALengthPutsTheBeamOnItsParentAlongTheParentsAxis) {
  arm->InitLazer(muzzle->transform(), 4.0f);

  EXPECT_EQ(arm->transform().parent(), &muzzle->transform());
  EXPECT_FLOAT_EQ(arm->transform().rotationZ(), 30.0f);
  EXPECT_FLOAT_EQ(arm->Lenght(), 4.0f);
  EXPECT_FLOAT_EQ(arm->spr->size().y, 0.3f) << "the width is kept";
  // The expected end comes from the muzzle's own transform: 4 units at 30 degrees from (2, 1) is
  // about (5.46, 3).
  const engine::Vec2 expected = muzzle->transform().TransformPoint({4.0f, 0.0f, 0.0f}).xy();
  EXPECT_NEAR(engine::Vec2::Distance(EndAt().xy(), expected), 0.0f, 1e-4f);
  EXPECT_EQ(arm->end->transform().children().size(), 1u) << "the glow sits at the end";
}

TEST_F(LazerArmTest, APointTurnsTheBeamToItAndStretchesItThere) {
  // Attaching with length 0 gives the arm its origin at (2, 1); the target (-1, 5) is then 5 units
  // away.
  arm->InitLazer(muzzle->transform(), 0.0f);
  const engine::Vec3 target{-1.0f, 5.0f, 0.0f};

  arm->InitLazer(target);

  EXPECT_NEAR(arm->Lenght(), engine::Vec3::Distance(muzzle->transform().position(), target), 1e-4f);
  EXPECT_NEAR(engine::Vec2::Distance(EndAt().xy(), target.xy()), 0.0f, 1e-4f);
  EXPECT_FLOAT_EQ(arm->spr->size().y, 0.3f);

  const float turned = arm->transform().rotationZ();
  // A target on the origin gives no direction to turn to, so only the length changes.
  arm->InitLazer(muzzle->transform().position());
  EXPECT_FLOAT_EQ(arm->transform().rotationZ(), turned) << "a point on the origin keeps the direction";
  EXPECT_FLOAT_EQ(arm->Lenght(), 0.0f);
}

}  // namespace
}  // namespace gorvo
