#include "globemap/MapLocationButton.h"

#include "engine/render/Camera.h"
#include "frame/LoadingManager.h"
#include "globemap/GlobeDistrict.h"
#include "globemap/GlobeMapCamera.h"
#include "globemap/GlobeMapController.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"

DESCRIBE(MapLocationButton, Behaviour, SceneTitle, ZoomTransform, touchParser);

void MapLocationButton::OnActivate() {
  if (!touchParser) touchParser = GetComponent<TouchInputParser>();
  if (touchParser) {
    touchParser->OnPick.Add(this, &MapLocationButton::OnPick);
    touchParser->OnMove.Add(this, &MapLocationButton::OnMove);
    touchParser->OnHold.Add(this, &MapLocationButton::OnMove);
    touchParser->OnRelease.Add(this, &MapLocationButton::OnRelease);
  }
  if (const Ref<GlobeMapCamera> camera = GlobeMapCamera::Instance()) {
    camera->RegisterZoomTarget(SceneTitle, ZoomTransform ? ZoomTransform : transform());
  }
}

void MapLocationButton::OnDeactivate() {
  if (touchParser) {
    touchParser->OnPick.Remove(this, &MapLocationButton::OnPick);
    touchParser->OnMove.Remove(this, &MapLocationButton::OnMove);
    touchParser->OnHold.Remove(this, &MapLocationButton::OnMove);
    touchParser->OnRelease.Remove(this, &MapLocationButton::OnRelease);
  }
  if (const Ref<GlobeMapCamera> camera = GlobeMapCamera::Instance()) camera->UnregisterZoomTarget(SceneTitle);
}

void MapLocationButton::OnPick(const VTouch& touch, bool /*inside*/) {
  if (LoadingManager::LockGuiInteractions) return;
  pickTouchPos = touch.Position;
  handlingValidTap = true;
}

void MapLocationButton::OnMove(const VTouch& touch, bool /*inside*/) {
  if (LoadingManager::LockGuiInteractions || !handlingValidTap) return;
  const Ref<Camera> camera = touchParser->TargetCamera ? touchParser->TargetCamera : Camera::Main();
  const Vec3 moved = camera->ScreenToWorld(touch.Position - pickTouchPos) - camera->ScreenToWorld(Vec3());
  if (Length(Vec2(moved.x, moved.y)) < touchParser->TouchMoveThreshold) return;
  handlingValidTap = false;
}

void MapLocationButton::OnRelease(const VTouch& /*touch*/, bool inside) {
  const bool blocked = TouchParserManager::Exists() && TouchParserManager::Instance()->BlockAllInputs;
  if (LoadingManager::LockGuiInteractions || blocked || !handlingValidTap || !inside) return;
  handlingValidTap = false;
  if (const Ref<GlobeMapController> controller = GlobeMapController::GetInstance()) controller->EnterScene(SceneTitle);
}
