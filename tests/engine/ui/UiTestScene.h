/*
 * Builds a small UI tree for tests: one scene, one canvas, and rectangles or images placed beneath
 * it. AddImage goes through AddRect, so both position their objects the same way, with centred
 * anchors and pivot unless AddRect is told otherwise.
 */
#pragma once

#include <string>

#include "engine/scene/Scene.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace gorvo::engine::test {

// A scene with one canvas at the reference resolution, and helpers to hang rectangles on it.
struct UiTestScene {
  // Must stay declared before canvas, whose initialiser already creates an object in it.
  Scene scene;
  Canvas* canvas = scene.CreateObject("canvas")->AddComponent<Canvas>();

  RectTransform* AddRect(const std::string& name, Transform* parent, Vec2 anchoredPosition, Vec2 size,
                         Vec2 anchorMin = {0.5f, 0.5f}, Vec2 anchorMax = {0.5f, 0.5f}, Vec2 pivot = {0.5f, 0.5f}) {
    // A null parent hangs the rectangle directly on the canvas.
    GameObject* o = scene.CreateObject(name, parent ? parent : &canvas->transform());
    auto* rt = o->AddComponent<RectTransform>();
    rt->SetAnchors(anchorMin, anchorMax);
    rt->SetPivot(pivot);
    rt->SetSizeDelta(size);
    rt->SetAnchoredPosition(anchoredPosition);
    return rt;
  }

  Image* AddImage(const std::string& name, Transform* parent, Vec2 anchoredPosition, Vec2 size) {
    return AddRect(name, parent, anchoredPosition, size)->gameObject()->AddComponent<Image>();
  }

  // Canvas point to screen pixels, for feeding pointers.
  Vec2 Screen(Vec2 canvasPoint) const { return canvas->CanvasToScreen(canvasPoint); }
};

// Compares corners, not position and size, so a failure names the edge that is off.
inline void ExpectRectNear(const Rect& actual, const Rect& expected, float tolerance = 1e-3f) {
  EXPECT_NEAR(actual.min.x, expected.min.x, tolerance);
  EXPECT_NEAR(actual.min.y, expected.min.y, tolerance);
  EXPECT_NEAR(actual.max.x, expected.max.x, tolerance);
  EXPECT_NEAR(actual.max.y, expected.max.y, tolerance);
}

}  // namespace gorvo::engine::test
