#pragma once

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "combat/pooling/PoolTestScene.h"
#include "data/DataManager.h"
#include "engine/physics/PhysicsLayersLoader.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/Camera.h"
#include "pickups/PickupTemplates.h"
#include "player/Player.h"
#include "presentation/ResolutionManager.h"

namespace gorvo::testing {

// Drives the pooler's pickups every frame, as the timer system does in a battle.
class PickupDriver : public engine::Component {
 protected:
  void Update() override {
    if (ObjectPooler* pooler = ObjectPooler::Instance()) pooler->OnUpdate(scene().clock().deltaTime());
  }
};

// The pool scene with the authored physics layers, sprite catalogue and templates, a camera showing x and y in
// [-5, 5] (so IsInScreen holds inside [-8, 8]) and the player at the origin.
class PickupTest : public PoolTest {
 protected:
  void SetUp() override {
    PoolTest::SetUp();
    // Pickups lie on the default layer, which meets only the player's.
    engine::Result<engine::PhysicsLayers> layers = engine::LoadPhysicsLayers(GORVO_SOURCE_DIR "/assets");
    ASSERT_TRUE(layers) << layers.error();
    scene.physics().SetLayers(std::move(layers).value());
    data = scene.CreateObject("DataManager")->AddComponent<DataManager>();
    ASSERT_TRUE(data->Load(GORVO_SOURCE_DIR "/assets"));
    const engine::Result<void> templates = LoadPickupTemplates(GORVO_SOURCE_DIR "/assets", data->dataSprite);
    ASSERT_TRUE(templates) << templates.error();
    engine::GameObject* cam = scene.CreateObject("MainCamera");
    cam->transform().SetPosition({0, 0, -10});
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->SetOrthographicSize(5.0f);
    camera->SetAspect(1.0f);
    cam->AddComponent<ResolutionManager>();
    player = scene.CreateObject("Player")->AddComponent<Player>();
    scene.CreateObject("driver")->AddComponent<PickupDriver>();
  }

  DataManager* data = nullptr;
  Player* player = nullptr;
};

}  // namespace gorvo::testing
