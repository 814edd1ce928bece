/*
 * Checks that a shadow under a scaled, mirrored or turned parent keeps its own size and offset and
 * takes over only the parent's rotation. The shadow is driven by emitting the timer event on the
 * scene, with no frame being ticked.
 */
#include "pickups/ObjectShadow.h"

#include <gtest/gtest.h>

#include "core/common/Constant.h"
#include "engine/scene/Scene.h"

namespace gorvo {
namespace {

using engine::Affine2D;
using engine::Vec3;

void ExpectSameMap(const Affine2D& got, const Affine2D& want) {
  EXPECT_NEAR(got.a, want.a, 1e-4f);
  EXPECT_NEAR(got.b, want.b, 1e-4f);
  EXPECT_NEAR(got.c, want.c, 1e-4f);
  EXPECT_NEAR(got.d, want.d, 1e-4f);
  EXPECT_NEAR(got.tx, want.tx, 1e-4f);
  EXPECT_NEAR(got.ty, want.ty, 1e-4f);
}

class ObjectShadowTest : public ::testing::Test {
 protected:
  // The pose is set before the component is added, so it is in place for the component to cache as
  // its offset.
  ObjectShadowTest() {
    shadowObject->transform().SetLocalPosition({0.2f, -0.1f, 0});
    shadowObject->transform().SetLocalRotationZ(10);
    shadowObject->transform().SetLocalScale({0.8f, 0.5f, 1});
    shadow = shadowObject->AddComponent<ObjectShadow>();
  }

  engine::Scene scene;
  // Declaration order matters: the enemy needs the scene, and the shadow needs the enemy as
  // parent.
  engine::GameObject* enemy = scene.CreateObject("enemy");
  engine::GameObject* shadowObject = scene.CreateObject("shadow", &enemy->transform());
  ObjectShadow* shadow = nullptr;
};

TEST_F(ObjectShadowTest, IsDrawnAtItsOwnSizeAndOffsetTurnedWithTheParent) {
  struct Case {
    const char* name;
    Vec3 parentScale;
    float parentRotation;
  };
  const Case cases[] = {
      {"mirrored, scaled and turned", {-1.5f, 1.5f, 1}, 30},
      {"scaled", {2, 2, 1}, 0},
      {"mirrored upside down", {1.2f, -1.2f, 1}, -45},
      {"turned upside down by scale", {-0.5f, -0.5f, 1}, 90},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    enemy->transform().SetPosition({3, 4, 0});
    enemy->transform().SetLocalScale(c.parentScale);
    enemy->transform().SetLocalRotationZ(c.parentRotation);
    scene.events().Emit(Constant::TIMER_UPDATE_EVENT);
    // {3, 4} plus the offset {0.2, -0.1} gives {3.2, 3.9}, with the offset itself not rotated.
    // Whole matrices are compared because a mirrored parent allows several scale and rotation
    // pairs for the same map.
    ExpectSameMap(shadowObject->transform().LocalToWorld(),
                  Affine2D::TRS({3.2f, 3.9f}, c.parentRotation + 10, {0.8f, 0.5f}));
  }
}

TEST_F(ObjectShadowTest, AHiddenShadowStopsFollowing) {
  shadowObject->SetActive(false);
  enemy->transform().SetPosition({5, 5, 0});
  scene.events().Emit(Constant::TIMER_UPDATE_EVENT);
  EXPECT_EQ(shadow->cachedOffset, Vec3(0.2f, -0.1f, 0));
  EXPECT_EQ(shadowObject->transform().localPosition(), Vec3(0.2f, -0.1f, 0));
  // Hiding the shadow removes its listener, so the event above had nobody to move it.
  EXPECT_EQ(scene.events().ListenerCount(Constant::TIMER_UPDATE_EVENT), 0u);
}

}  // namespace
}  // namespace gorvo
