/*
 * Passes a photo from the camera to a screen, and from the screen to the printed items. TakePhoto
 * starts the camera's routine with this trigger as its argument; the camera's ScreenshotTaken
 * event then leads to OnPhotoTaken, which reveals screen and printer and puts the picture on the
 * screen. When the printer's spawner makes an item, PicturePrinted copies the screen's pixels onto
 * it, so prints show what the screen holds at that moment. The print button follows the spawner's
 * remaining count.
 */
#include "machines/CameraTrigger.h"

#include "engine/render/MeshRenderer.h"
#include "graphics/animation/MeshAnimator.h"
#include "graphics/drawing/DrawSurfacePrintout.h"
#include "objects/Item.h"
#include "presentation/photo/ScreenshotCamera.h"

DESCRIBE(CameraTrigger, Behaviour, screenshotCamera, pictureScreen, picturePrinter);

constexpr int kPrintButtonReadyFrame = 0;
constexpr int kPrintButtonIdleFrame = 1;

void CameraTrigger::OnActivate() {
  if (screenshotCamera) screenshotCamera->ScreenshotTaken.Add(this, &CameraTrigger::OnPhotoTaken);
  if (!picturePrinter) return;
  ObjectSpawner& spawner = picturePrinter->SpawnerComponent;
  spawner.OnSpawnedItem.Add(this, &CameraTrigger::PicturePrinted);
  spawner.OnRestockedItem.Add(this, &CameraTrigger::UpdateButton);
  spawner.OnLoadedObjectSpawner.Add(this, &CameraTrigger::UpdateButton);
}

void CameraTrigger::OnDeactivate() {
  if (screenshotCamera) screenshotCamera->ScreenshotTaken.Remove(this, &CameraTrigger::OnPhotoTaken);
  if (!picturePrinter) return;
  ObjectSpawner& spawner = picturePrinter->SpawnerComponent;
  spawner.OnSpawnedItem.Remove(this, &CameraTrigger::PicturePrinted);
  spawner.OnRestockedItem.Remove(this, &CameraTrigger::UpdateButton);
  spawner.OnLoadedObjectSpawner.Remove(this, &CameraTrigger::UpdateButton);
}

// A screen that already has a texture by the first frame is left as it is, and the printer with
// it.
void CameraTrigger::OnFirstFrame() {
  if (pictureScreen && !pictureScreen->HasTexture()) ShowScreenAndPrinter(false);
}

void CameraTrigger::TakePhoto() { StartRoutine(screenshotCamera->TakeScreenShot(this)); }

void CameraTrigger::TakePhotoAt(Vec3 photoPosition) {
  // The camera stays at this position afterwards; nothing here moves it back.
  screenshotCamera->transform()->SetPosition(photoPosition);
  TakePhoto();
}

void CameraTrigger::OnPhotoTaken(Ref<CameraTrigger> trigger) {
  // The event carries the trigger that asked for the photo, so triggers that share a camera ignore
  // each other's pictures.
  if (trigger != this || !pictureScreen) return;
  ShowScreenAndPrinter(true);
  screenshotCamera->ApplyTextureToPrintout(pictureScreen);
}

// Needs a pictureScreen: both callers check for one first. The printer and its button animator are
// optional.
void CameraTrigger::ShowScreenAndPrinter(bool show) {
  pictureScreen->node()->SetActive(show);
  if (!picturePrinter) return;
  picturePrinter->node()->SetActive(show);
  if (const auto button = picturePrinter->StatelessTappable.Animator) {
    button->Jump(show ? kPrintButtonReadyFrame : kPrintButtonIdleFrame);
  }
}

void CameraTrigger::PicturePrinted(Ref<Item> item) {
  const Ref<DrawSurfacePrintout> printout = item->GetComponentInChildren<DrawSurfacePrintout>();
  if (!printout) {
    Log::Error("{} was expected to contain a DrawSurfacePrintout-component, but did not!", item->NodeName());
  } else if (pictureScreen) {
    const Vec2i size = pictureScreen->GetDimensions();
    printout->ApplyPixels(pictureScreen->GetPixels(), size.x, size.y);
  }
  // Runs even when the item had no printout, because the spawner's remaining count decides the
  // button's look.
  UpdateButton();
}

void CameraTrigger::UpdateButton() {
  // picturePrinter is used unchecked, as the calls come from spawner events that are hooked up
  // only when there is a printer.
  StatelessTappableObject& button = picturePrinter->StatelessTappable;
  if (!button.Animator || !button.Animator->GetMeshRenderer()) return;
  const bool hasPaper = picturePrinter->SpawnerComponent.GetRemainingSpawnCount() > 0;
  button.Animator->GetMeshRenderer()->SetEnabled(hasPaper);
  // With no prints left and no tap sounds present there is nothing to silence, so MakeTapSounds is
  // not called.
  if (hasPaper || button.TapSounds) button.MakeTapSounds().Enabled = hasPaper;
}
