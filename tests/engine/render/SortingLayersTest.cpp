/*
 * Checks how layer names turn into draw positions and how renderers use those positions to decide
 * which is drawn first. A layer's place in the list is its order, and renderers compare by it
 * before looking at their own sorting order and then at creation. They must also notice when the
 * shared project layers are configured anew.
 */
#include "engine/render/SortingLayers.h"

#include <gtest/gtest.h>

#include "engine/base/Log.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"

using namespace gorvo::engine;

TEST(SortingLayers, DefaultOrderIsTheGamesBackToFront) {
  const SortingLayers layers;
  const char* names[] = {"BackGround", "Obstacle", "Object", "Bullet", "Fx", "TopObstacle", "Flying", "FxFlying", "UI"};
  for (int i = 0; i < 9; ++i) EXPECT_EQ(layers.OrderOf(names[i]), i) << names[i];
}

TEST(SortingLayers, UnknownAndRepeatedNames) {
  // Set up before the layers, because the repeated name is already reported while they are
  // constructed.
  LogCapture log;
  SortingLayers layers({"Back", "Front", "Back"});
  // The second "Back" is dropped without using up a position, so "Front" stays at 1.
  EXPECT_EQ(layers.names().size(), 2u);
  EXPECT_EQ(layers.OrderOf("Front"), 1);
  EXPECT_FALSE(layers.Find("Middle").has_value());
  // Find reports an unknown name as no value, whereas OrderOf logs it and falls back to 0, the
  // rearmost layer.
  EXPECT_EQ(layers.OrderOf("Middle"), 0);
  EXPECT_TRUE(log.Contains("Middle"));
  EXPECT_TRUE(log.Contains("twice"));
}

TEST(SortingLayers, RenderersSortByLayerThenOrderThenCreation) {
  Scene scene;
  auto make = [&](const char* layer, int order) {
    auto* r = scene.CreateObject("s")->AddComponent<SpriteRenderer>();
    r->SetSortingLayer(layer);
    r->SetSortingOrder(order);
    return r;
  };
  // Made first and given the lowest order, yet it must draw after both Object sprites, since the
  // layer outweighs the rest.
  SpriteRenderer* fxLow = make("Fx", -5000);
  SpriteRenderer* objectHigh = make("Object", 9000);
  SpriteRenderer* objectLow = make("Object", -100);
  SpriteRenderer* objectLowLater = make("Object", -100);
  EXPECT_TRUE(Renderer::DrawsBefore(*objectHigh, *fxLow));
  EXPECT_TRUE(Renderer::DrawsBefore(*objectLow, *objectHigh));
  EXPECT_TRUE(Renderer::DrawsBefore(*objectLow, *objectLowLater));
  EXPECT_FALSE(Renderer::DrawsBefore(*objectLowLater, *objectLow));

  // Reconfiguring the project's layers reaches renderers that cached the old order.
  SortingLayers& project = SortingLayers::Project();
  project.Configure({"Fx", "Object"});
  EXPECT_TRUE(Renderer::DrawsBefore(*fxLow, *objectLow));
  // The default order goes back onto the same shared object, which also keeps the two-layer set-up
  // from outliving this test.
  project.Configure(SortingLayers::DefaultOrder());
  EXPECT_TRUE(Renderer::DrawsBefore(*objectLow, *fxLow));
}
