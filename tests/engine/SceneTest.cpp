/*
 * Checks that a default scene can be built and ticked for one frame.
 */
#include <gtest/gtest.h>

#include "engine/scene/Scene.h"

using namespace gorvo::engine;

TEST(Scene, Builds) {
  Scene s;
  s.Tick(1.0 / 60);
}
