/*
 * Eases the camera's position and half height towards the framing last given to SetOffsetAndZoom,
 * until a location is entered and a tween takes over. Zoom targets are registered by scene title
 * beforehand, and the controller's entering event looks one up and receives the delay for the
 * load. Once isZooming is set, Tick stands back, so that easing and tween don't pull at the same
 * values.
 */
#include "globemap/GlobeMapCamera.h"

#include "engine/animation/Tweens.h"
#include "engine/render/Camera.h"
#include "frame/CSTransform.h"
#include "globemap/GlobeMapController.h"
#include "globemap/GlobeMapScroller.h"

DESCRIBE(GlobeMapCamera, Behaviour, scroller, SkyTransform);

Ref<GlobeMapCamera> GlobeMapCamera::Instance() {
  if (!instance) instance = Scenes::Find<GlobeMapCamera>();
  return instance;
}

void GlobeMapCamera::OnCreate() {
  Camera = GetComponent<engine::Camera>();
  if (Camera) originalSize = Camera->HalfHeight;
  if (const Ref<GlobeMapController> controller = GlobeMapController::GetInstance()) {
    controller->EnteringLocation.Add(this, &GlobeMapCamera::OnEnteringLocation);
  }
}

void GlobeMapCamera::OnDestroyed() {
  // Only the registered camera clears the reference, so the end of another one leaves it in place.
  if (instance == Ref<GlobeMapCamera>(this)) instance = nullptr;
}

void GlobeMapCamera::SetOffsetAndZoom(float newPan, float newTilt, float zoomOffset) {
  pan = newPan;
  tilt = newTilt;
  sizeOffset = zoomOffset;
}

float GlobeMapCamera::GetScrollSpeedModifier() const {
  const float speed = scroller ? std::abs(scroller->GetScrollSpeed()) : 0;
  // The bounds are given in falling order, which turns the scale round: speed 200 gives 0, 120
  // gives 0.5 and 40 gives 1.
  return InverseLerp(INVERSE_SCROLL_SPEED_TO_ZOOM_LERP_MODIFIER_MAX, INVERSE_SCROLL_SPEED_TO_ZOOM_LERP_MODIFIER_MIN,
                     speed);
}

void GlobeMapCamera::Tick() {
  if (isZooming || !Camera) return;
  const float dt = Time::Delta();
  const Vec3 position = transform()->LocalPosition();
  // The share covered grows with the frame time: at 0.01 seconds, pan closes a fifth of its
  // remaining distance and tilt three tenths.
  CSTransform::SetLocalXAndY(transform(), Lerp(position.x, pan, dt * PAN_TARGET_LERP),
                             Lerp(position.y, tilt + ORIGINAL_TILT, dt * TILT_TARGET_LERP));
  Camera->HalfHeight =
      Lerp(Camera->HalfHeight, originalSize + sizeOffset, GetScrollSpeedModifier() * dt * ZOOM_TARGET_LERP);
}

float GlobeMapCamera::OnEnteringLocation(const std::string& sceneTitle) {
  const auto target = zoomTargets.find(sceneTitle);
  // A location without a target asks for no delay and leaves the camera easing as before.
  if (target == zoomTargets.end() || !target->second || !Camera) return 0;
  isZooming = true;
  if (SkyTransform) SkyTransform->SetParent(nullptr);  // The sky stays where it is.
  // Taken before the tween starts, so the matrix holds the wide view and not the narrowed one.
  Camera->CullingMatrix = Camera->Projection() * Camera->WorldToCamera();
  const Vec3 goal = target->second->Position();
  // Both tweens run together for 1.5 seconds, but the delay asked for is 0.7, so the load can
  // begin while the zoom is still under way. The camera keeps its own z.
  Tweens::Sequence(this)
      .Append(Tweens::Move(transform(), {goal.x, goal.y, transform()->Position().z}, ZOOM_DURATION))
      .Join(Tweens::Field(Camera, Camera->HalfHeight, ZOOMED_ORTHO_SIZE, ZOOM_DURATION));
  return LOAD_DELAY;
}
