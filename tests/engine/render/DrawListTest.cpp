/*
 * Builds one draw list from sprites, texts, trails and particles of a single scene and checks that
 * it comes out in one back-to-front order across all the kinds.
 */
#include "engine/render/DrawList.h"

#include <gtest/gtest.h>

#include "engine/render/ParticleEmitter.h"
#include "engine/render/RenderRegistry.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TrailRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"

using namespace gorvo::engine;

TEST(DrawList, MergesEveryKindBackToFront) {
  Scene scene;
  auto place = [](Renderer* r, const char* layer, int order) {
    r->SetSortingLayer(layer);
    r->SetSortingOrder(order);
    return r;
  };
  // The renderers are made in an order unlike the drawing order, so a list that merely followed
  // creation would fail.
  Renderer* damageText = place(scene.CreateObject("t")->AddComponent<WorldText>("12"), "Fx", 0);
  Renderer* ground = place(scene.CreateObject("g")->AddComponent<SpriteRenderer>("ground"), "BackGround", 0);
  Renderer* lowEnemy = place(scene.CreateObject("e1")->AddComponent<SpriteRenderer>("enemy"), "Object", -2500);
  Renderer* trail = place(scene.CreateObject("b")->AddComponent<TrailRenderer>(), "Bullet", 0);
  Renderer* highEnemy = place(scene.CreateObject("e2")->AddComponent<SpriteRenderer>("enemy"), "Object", -3000);
  Renderer* sparks = place(scene.CreateObject("p")->AddComponent<ParticleEmitter>(), "Fx", 0);
  // Disabling and re-enabling shuffles the registry's lists but not the draw order.
  lowEnemy->SetEnabled(false);
  lowEnemy->SetEnabled(true);

  std::vector<DrawItem> list;
  BuildDrawList(RenderRegistry::Of(scene), list);
  std::vector<Renderer*> order;
  for (const DrawItem& d : list) order.push_back(d.renderer);
  // Within Object, -3000 draws before -2500 although it was made later. The two in Fx tie on layer
  // and order, so the earlier made damageText goes first, even though it is of another kind than
  // sparks.
  EXPECT_EQ(order, (std::vector<Renderer*>{ground, highEnemy, lowEnemy, trail, damageText, sparks}));
}
