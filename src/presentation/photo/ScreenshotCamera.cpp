/*
 * Plays the sound and the flash, takes the photo at the end of the frame, and raises
 * `ScreenshotTaken` after the delay, when the trigger's listeners can fetch the finished picture.
 */
#include "presentation/photo/ScreenshotCamera.h"

#include "placement/CollisionArea.h"

DESCRIBE(ScreenshotCamera, Behaviour, photoArea, currentFilter, delay, dpiMultiplier, flashObject, CameraSound);
DESCRIBE_METHODS(ScreenshotCamera, NextFilter);

void ScreenshotCamera::OnCreate() { photo.Measure(*photoArea, dpiMultiplier); }

Routine ScreenshotCamera::TakeScreenShot(Ref<CameraTrigger> trigger) {
  CameraSound.Play();
  if (flashObject) flashObject->SetActive(true);
  co_await EndOfFrame();
  photo.Take(*GetComponent<Camera>(), currentFilter, true);
  co_await Seconds{delay};
  if (flashObject) flashObject->SetActive(false);
  ScreenshotTaken.Raise(trigger);
}
