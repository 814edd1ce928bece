/*
 * Caches the world-space edges of the main camera's view and drives two kinds of size change: an
 * immediate fit to the canvas rectangle and a tween between the game and menu framings. Both hand
 * their size to the CameraFollow rig, which owns the camera's size. RefreshResolution re-reads the
 * device and canvas sizes and then the edges, while GetEdge renews the edges alone. Settings from
 * ApplyLayout reach the canvas world size at the next RefreshResolution.
 */
#include "presentation/ResolutionManager.h"

#include "engine/render/Camera.h"
#include "engine/render/CameraFollow.h"
#include "engine/scene/Scene.h"
#include "presentation/BattlefieldLayout.h"
#include "presentation/DeviceScreen.h"

namespace gorvo {
namespace {

// 1000 world units at the default accuracy: a fitting that has not converged by then never
// will (a corner at the camera's centre, or a size beyond float steps).
constexpr int kMaxFitSteps = 100000;

}  // namespace

// canvasCentre is not copied: the fitting takes its centre from the position of the
// canvasScreenSize object.
void ResolutionManager::ApplyLayout(const CameraLayout& layout) {
  gameCamSize = layout.game.camSize;
  gameSoftZone = layout.game.softZone;
  gameOffset = layout.game.offset;
  uiCamSize = layout.ui.camSize;
  uiSoftZone = layout.ui.softZone;
  uiOffset = layout.ui.offset;
  zoomTime = layout.zoomTime;
  renderCanvasSize = layout.renderCanvasSize;
  perUnitSize = layout.perUnitSize;
}

void ResolutionManager::Awake() {
  StaticInstance::Awake();
  // The references must be filled before the refresh, because GetEdge returns without a camera and
  // leaves the edges untouched.
  if (!mainCam) mainCam = GetComponent<engine::Camera>();
  if (!virtualCamera) virtualCamera = GetComponent<engine::CameraFollow>();
  RefreshResolution();
}

void ResolutionManager::OnDisable() {
  scene().tweens().Kill(zoomTween_);
  // Cleared by hand, so the flag does not depend on a killed tween running its completion
  // callback.
  zooming_ = false;
}

engine::Vec3 ResolutionManager::ScreenCentre() const {
  const engine::Camera* cam = mainCam.Get();
  return cam ? engine::Vec3(cam->ViewportToWorld({0.5f, 0.5f})) : engine::Vec3{};
}

void ResolutionManager::RefreshResolution() {
  const engine::Vec2 device = DeviceScreen::Size();
  screenWidth_ = device.x;
  screenHeight_ = device.y;
  // 720 x 1280 pixels at 100 per unit make 7.2 x 12.8 world units; a perUnitSize of zero or less
  // gives an empty canvas instead of a division by zero.
  canvasWorldSize_ = perUnitSize > 0.0f ? renderCanvasSize / perUnitSize : engine::Vec2{};
  GetEdge();
}

void ResolutionManager::GetEdge() {
  const engine::Camera* cam = mainCam.Get();
  if (!cam) return;
  const engine::Vec2 bottomLeft = cam->ViewportToWorld({0.0f, 0.0f});
  const engine::Vec2 topRight = cam->ViewportToWorld({1.0f, 1.0f});
  screenBottomLeft_ = bottomLeft;
  screenLeftEdge_ = bottomLeft.x;
  screenBottomEdge_ = bottomLeft.y;
  screenTopRight_ = topRight;
  screenRightEdge_ = topRight.x;
  screenTopEdge_ = topRight.y;
}

void ResolutionManager::LateUpdate() {
  if (scene().clock().frameCount() % kEdgeCheckFrames != 0) return;
  currentPosition_ = transform().position();
  // Compared with the position at the last accepted move, so slow drift adds up until it counts. A
  // squared distance of 1e-10 is 0.00001 units.
  if ((currentPosition_ - previousePosition_).SqrMagnitude() >= kMovedSqrDistance) {
    previousePosition_ = currentPosition_;
    GetEdge();
  }
}

bool ResolutionManager::IsPointInScreen(engine::Vec3 point, float offsetX, float offsetY) const {
  return point.x >= screenLeftEdge_ - offsetX && point.x <= screenRightEdge_ + offsetX &&
         point.y >= screenBottomEdge_ - offsetY && point.y <= screenTopEdge_ + offsetY;
}

bool ResolutionManager::PointIsVisibleToCamera(engine::Vec3 point, const engine::Camera& cam) {
  const engine::Vec2 v = cam.WorldToViewport(point.xy());
  return v.x >= 0.0f && v.x <= 1.0f && v.y >= 0.0f && v.y <= 1.0f;
}

void ResolutionManager::ZoomIn(engine::Vec3 point, engine::Camera& cam) const {
  // Written as a negation so that NaN is turned away along with zero and negative steps.
  if (!(zoomAccuracy > 0.0f)) return;
  // In a 9:16 view centred on the canvas, a corner at (-3.6, -6.4) stays visible down to a size of
  // 6.4, so starting from 8 takes about 160 steps of 0.01.
  for (int step = 0; step < kMaxFitSteps && PointIsVisibleToCamera(point, cam); ++step) {
    const float before = cam.orthographicSize();
    cam.SetOrthographicSize(before - zoomAccuracy);
    if (cam.orthographicSize() == before) return;  // at the camera's smallest size
  }
}

void ResolutionManager::ZoomOut(engine::Vec3 point, engine::Camera& cam) const {
  if (!(zoomAccuracy > 0.0f)) return;
  for (int step = 0; step < kMaxFitSteps && !PointIsVisibleToCamera(point, cam); ++step) {
    const float before = cam.orthographicSize();
    cam.SetOrthographicSize(before + zoomAccuracy);
    if (cam.orthographicSize() == before) return;  // the step is below float resolution
  }
}

void ResolutionManager::ZoomCameraToCanvasSize() {
  engine::Camera* cam = mainCam.Get();
  const engine::GameObject* canvas = canvasScreenSize.Get();
  if (!cam || !canvas) return;
  const engine::Vec3 corner = canvas->transform().position() - engine::Vec3(canvasWorldSize_ * 0.5f);
  if (PointIsVisibleToCamera(corner, *cam))
    ZoomIn(corner, *cam);
  else
    ZoomOut(corner, *cam);
  // The rig owns the camera's size and would put the old one back in its LateUpdate.
  if (engine::CameraFollow* rig = virtualCamera.Get()) rig->SetSize(cam->orthographicSize());
  // LateUpdate watches position alone, so a change of size has to renew the edges here.
  GetEdge();
}

void ResolutionManager::ZoomInGamePannel() { ZoomToFraming(gameOffset, gameSoftZone, gameCamSize); }

void ResolutionManager::ZoomInUiPanel() { ZoomToFraming(uiOffset, uiSoftZone, uiCamSize); }

void ResolutionManager::ZoomToFraming(engine::Vec2 offset, float softZone, float camSize) {
  if (engine::CameraFollow* rig = virtualCamera.Get()) {
    // Offset and soft zone switch at once; only the size is eased.
    rig->offset = offset;
    rig->softZone = {softZone, softZone};
  }
  ZoomVirtualCam(camSize);
}

void ResolutionManager::ZoomVirtualCam(float value) {
  scene().tweens().Kill(zoomTween_);
  const engine::Ref<engine::CameraFollow> rig = virtualCamera;
  if (!rig) {
    // Without a rig nothing will animate, and a zoom killed just above must not leave the flag
    // set.
    zooming_ = false;
    return;
  }
  zooming_ = true;
  // Real time: menus zoom in while the game is paused (time scale 0).
  zoomTween_ = scene()
                   .tweens()
                   .Value(
                       *this, [rig] { return rig ? rig->size() : 0.0f; }, value, zoomTime,
                       [rig](float size) {
                         if (rig) rig->SetSize(size);
                       })
                   .SetTimeKind(engine::TimeKind::Realtime)
                   .OnUpdate([this] { RefreshResolution(); })
                   .OnComplete([this, rig, value] {
                     if (rig) rig->SetSize(value);
                     RefreshResolution();
                     // Dropped last, so Zooming() stays true through the final refresh.
                     zooming_ = false;
                   });
}

}  // namespace gorvo
