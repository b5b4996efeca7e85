/*
 * Turns a tap on a map location into a camera zoom and a scene load. The touch parser's events
 * drive it: a press sets scambigood and pushes the squash, a drag beyond the parser's threshold
 * undoes both, and a release inside with scambigood still set starts the zoom. Presses count only
 * once Setup has been called.
 */
#include "globemap/MapButton.h"

#include "behaviours/Squash.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "frame/LoadingManager.h"
#include "frame/ResourcePackageMap.h"
#include "placement/TouchInputParser.h"
#include "placement/TouchParserManager.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(MapButton, Behaviour, SceneTitle, ZoomTransform);

void MapButton::OnActivate() {
  touchParser = GetComponent<TouchInputParser>();
  if (touchParser) {
    touchParser->OnPick.Add(this, &MapButton::OnPick);
    touchParser->OnMove.Add(this, &MapButton::OnMove);
    // A hold runs the same distance check as a move, so both must be removed again in
    // OnDeactivate.
    touchParser->OnHold.Add(this, &MapButton::OnMove);
    touchParser->OnRelease.Add(this, &MapButton::OnRelease);
  }
  if (SceneTitle.empty()) Log::Error("{} is missing it's Level to Load!", node()->Name);
  squash = GetComponent<Squash>();
  if (!squash) Log::Error("{} is missing it's squash component!", node()->Name);
}

void MapButton::OnDeactivate() {
  if (!touchParser) return;
  touchParser->OnPick.Remove(this, &MapButton::OnPick);
  touchParser->OnMove.Remove(this, &MapButton::OnMove);
  touchParser->OnHold.Remove(this, &MapButton::OnMove);
  touchParser->OnRelease.Remove(this, &MapButton::OnRelease);
}

void MapButton::OnFirstFrame() { cam = Camera::Main(); }

void MapButton::OnPick(const VTouch& touch, bool /*inside*/) {
  if (LoadingManager::LockGuiInteractions || !setup) return;
  pickTouchPos = touch.Position;
  scambigood = true;
  if (squash) squash->SetPushed(true);
}

void MapButton::OnMove(const VTouch& touch, bool /*inside*/) {
  if (LoadingManager::LockGuiInteractions || !setup || !cam) return;
  // Subtracting the converted origin cancels the camera's own position and leaves the finger's
  // travel in world units, the unit in which the threshold is compared.
  const Vec3 moved = cam->ScreenToWorld(touch.Position - pickTouchPos) - cam->ScreenToWorld(Vec3(0));
  if (glm::length(Vec2(moved)) < touchParser->TouchMoveThreshold) return;
  scambigood = false;
  if (squash) squash->SetPushed(false);
}

void MapButton::OnRelease(const VTouch& /*touch*/, bool inside) {
  if (!setup || !scambigood) return;
  if (squash) squash->SetPushed(false);
  if (LoadingManager::LockGuiInteractions || TouchParserManager::Instance()->BlockAllInputs || !inside) return;
  if (ResourcePackageMap::IsPresent() && ResourcePackageMap::Instance()->SelectLocation)
    AudioManager::PlayClip(ResourcePackageMap::Instance()->SelectLocation);
  LoadingManager::PrepareEnterLocation(SceneTitle, std::nullopt);
  if (!cam) return;
  const Ref<Node> camera = cam->transform();
  const Vec3 zoomAt = ZoomTransform->Position();
  // The target takes on the camera's depth first, so that the move below shifts the camera in x
  // and y only.
  ZoomTransform->SetPosition({zoomAt.x, zoomAt.y, camera->Position().z});
  // Move and zoom run side by side for 1.5 seconds; the load starts at 0.75 seconds, while the
  // camera is still closing in.
  Tweens::Sequence(this)
      .Append(Tweens::Move(camera, ZoomTransform->Position(), LERPTIME))
      .Join(Tweens::Field(cam, cam->HalfHeight, ZOOMED_IN_SIZE, LERPTIME))
      .InsertCallback(LERPTIME / 2, this, &MapButton::LoadTappedScene);
}

void MapButton::LoadTappedScene() { LoadingManager::Transition(LoadingManager::LoadSceneTimed(SceneTitle)); }
