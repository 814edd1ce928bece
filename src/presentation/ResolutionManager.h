#pragma once

#include "core/common/StaticInstance.h"
#include "engine/base/Vector.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace gorvo::engine {
class Camera;
class CameraFollow;
class GameObject;
}  // namespace gorvo::engine

namespace gorvo {

struct CameraLayout;

// Keeps the visible world rectangle of the main camera up to date and zooms the following
// camera between its in-game and on-screen-menu framings. Lives on the camera's object (or a
// child of it): it follows its own position to notice that the camera has moved.
//
// Edges are valid once RefreshResolution has run (at creation) and lag camera moves by at most
// four frames; a change of size alone shows at the next refresh (zooms refresh on every step).
class ResolutionManager : public StaticInstance<ResolutionManager> {
 public:
  static constexpr int kEdgeCheckFrames = 5;
  static constexpr float kMovedSqrDistance = 1e-10f;

  // Default to the Camera and the CameraFollow on this object when left null at creation.
  engine::Ref<engine::Camera> mainCam;
  engine::Ref<engine::CameraFollow> virtualCamera;
  // Centre of the authored canvas rectangle that ZoomCameraToCanvasSize frames.
  engine::Ref<engine::GameObject> canvasScreenSize;
  float perUnitSize = 100.0f;                      // canvas pixels per world unit
  engine::Vec2 renderCanvasSize{720.0f, 1280.0f};  // canvas pixels
  float zoomAccuracy = 0.01f;                      // orthographic-size step of the canvas fitting

  float gameCamSize = 8.0f;
  float uiCamSize = 6.0f;
  float gameSoftZone = 0.2f;  // both soft-zone dimensions, viewport fractions
  float uiSoftZone = 0.0f;
  engine::Vec2 gameOffset;
  engine::Vec2 uiOffset;
  float zoomTime = 0.5f;  // seconds of real time

  // The framings, zoom time and canvas of the authored scene.
  void ApplyLayout(const CameraLayout& layout);

  engine::Vec3 ScreenTopRight() const { return screenTopRight_; }
  engine::Vec3 ScreenBottomLeft() const { return screenBottomLeft_; }
  float ScreenLeftEdge() const { return screenLeftEdge_; }
  float ScreenRightEdge() const { return screenRightEdge_; }
  float ScreenTopEdge() const { return screenTopEdge_; }
  float ScreenBottomEdge() const { return screenBottomEdge_; }
  float ScreenHigh() const { return screenTopEdge_ - screenBottomEdge_; }
  float ScreenWidth() const { return screenRightEdge_ - screenLeftEdge_; }
  bool Zooming() const { return zooming_; }
  // The world point at the centre of the main camera's view.
  engine::Vec3 ScreenCentre() const;
  // Device pixels at the last refresh.
  float screenWidth() const { return screenWidth_; }
  float screenHeight() const { return screenHeight_; }

  void RefreshResolution();
  void OnChangeScreenSize() { RefreshResolution(); }
  void GetEdge();
  // Inside the visible rectangle grown by the offsets; points on an edge count as inside.
  bool IsPointInScreen(engine::Vec3 point, float offsetX = 0.0f, float offsetY = 0.0f) const;
  static bool PointIsVisibleToCamera(engine::Vec3 point, const engine::Camera& cam);
  // Shrink (ZoomIn) or grow (ZoomOut) cam's orthographic size by zoomAccuracy until `point`
  // has just left (entered) the view.
  void ZoomIn(engine::Vec3 point, engine::Camera& cam) const;
  void ZoomOut(engine::Vec3 point, engine::Camera& cam) const;
  // Fits the main camera so that the canvas rectangle's lower-left corner sits on the view's
  // border; the rig takes the fitted size.
  void ZoomCameraToCanvasSize();
  void ZoomInGamePannel();
  void ZoomInUiPanel();
  // Tweens the rig's size to `value` over zoomTime, ending exactly on it; a running zoom is
  // killed first.
  void ZoomVirtualCam(float value);

 protected:
  void Awake() override;
  void OnDisable() override;
  void LateUpdate() override;
  // After the camera rig's LateUpdate, so a move is seen in the frame it happens.
  int ExecutionOrder() const override { return 1000; }

 private:
  void ZoomToFraming(engine::Vec2 offset, float softZone, float camSize);

  float screenWidth_ = 0.0f;
  float screenHeight_ = 0.0f;
  engine::Vec2 canvasWorldSize_;  // renderCanvasSize / perUnitSize at the last refresh
  float screenLeftEdge_ = 0.0f;
  float screenRightEdge_ = 0.0f;
  float screenTopEdge_ = 0.0f;
  float screenBottomEdge_ = 0.0f;
  engine::Vec3 screenTopRight_;
  engine::Vec3 screenBottomLeft_;
  engine::Vec3 currentPosition_;
  engine::Vec3 previousePosition_;
  bool zooming_ = false;
  engine::TweenId zoomTween_;
};

}  // namespace gorvo
