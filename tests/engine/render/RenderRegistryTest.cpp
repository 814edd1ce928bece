/*
 * Changes the state of objects and components and checks that the scene's RenderRegistry follows:
 * its lists hold the drawables that are active and enabled, and its main camera is chosen by the
 * same rule. The registry is fetched once and read again after each change, so it has to keep
 * itself up to date.
 */
#include "engine/render/RenderRegistry.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"

using namespace gorvo::engine;

namespace {
bool Holds(const std::vector<SpriteRenderer*>& list, SpriteRenderer* r) {
  return std::find(list.begin(), list.end(), r) != list.end();
}
}  // namespace

TEST(RenderRegistry, ListsExactlyTheActiveAndEnabledDrawables) {
  Scene scene;
  const RenderRegistry& reg = RenderRegistry::Of(scene);
  GameObject* parent = scene.CreateObject("parent");
  auto* a = scene.CreateObject("a", &parent->transform())->AddComponent<SpriteRenderer>();
  auto* b = scene.CreateObject("b")->AddComponent<SpriteRenderer>();
  auto* c = scene.CreateObject("c")->AddComponent<SpriteRenderer>();
  scene.CreateObject("t")->AddComponent<WorldText>("12");
  EXPECT_EQ(reg.sprites().size(), 3u);
  EXPECT_EQ(reg.texts().size(), 1u);

  parent->SetActive(false);  // a parent's deactivation takes its children's renderers out
  b->SetEnabled(false);
  // One is out through its parent and one through its own enabled flag, which leaves c.
  EXPECT_EQ(reg.sprites(), std::vector<SpriteRenderer*>{c});
  parent->SetActive(true);
  scene.Destroy(c->gameObject());
  // Destroy only takes effect at the end of a frame, so a tick is needed before c can be gone.
  scene.Tick(1.0 / 60);
  EXPECT_TRUE(Holds(reg.sprites(), a));
  EXPECT_FALSE(Holds(reg.sprites(), c));
  // Reactivating the parent brought its child back, but b is still disabled by its own flag.
  EXPECT_EQ(reg.sprites().size(), 1u);

  Scene other;  // registries are per scene
  EXPECT_TRUE(RenderRegistry::Of(other).sprites().empty());
}

TEST(RenderRegistry, MainCameraIsTheFirstMadeEnabledOne) {
  Scene scene;
  const RenderRegistry& reg = RenderRegistry::Of(scene);
  EXPECT_EQ(reg.mainCamera(), nullptr);
  auto* first = scene.CreateObject("cam1")->AddComponent<Camera>();
  auto* second = scene.CreateObject("cam2")->AddComponent<Camera>();
  EXPECT_EQ(reg.mainCamera(), first);
  first->SetEnabled(false);
  EXPECT_EQ(reg.mainCamera(), second);
  // Precedence goes by creation, not by the latest enabling, so the first camera takes over again.
  first->SetEnabled(true);
  EXPECT_EQ(reg.mainCamera(), first);
}
