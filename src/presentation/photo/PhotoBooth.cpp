/*
 * A tap on the photo button starts a routine that fills the one `photo` at the end of the frame,
 * shows it on the screen and, after a delay, has the spawner give out an item. The spawner's event
 * brings that item back here, where the same photo goes onto its printout. The second button only
 * changes the filter for photos still to be taken.
 */
#include "presentation/photo/PhotoBooth.h"

#include "graphics/animation/MeshAnimator.h"
#include "graphics/drawing/DrawSurfacePrintout.h"
#include "objects/Item.h"
#include "placement/CollisionArea.h"
#include "tappables/EffectObject.h"

DESCRIBE(PhotoBooth, Behaviour, pictureScreen, photoArea, photoSpawner, photoButton, nextFilterButton, filterAnimator,
         currentFilter, spawnDelay, shouldUseBlur, onTakePictureSound, screenshotCamera);

constexpr float kBoothPhotoScreenFraction = 0.2f;

void PhotoBooth::OnCreate() { photo.Measure(*photoArea, kBoothPhotoScreenFraction); }

void PhotoBooth::OnActivate() {
  photoButton->StatelessTappable.OnTapped.Add(this, &PhotoBooth::OnButtonPushed);
  photoSpawner->SpawnerComponent.OnSpawnedItem.Add(this, &PhotoBooth::OnSpawnedPictureItem);
  nextFilterButton->StatelessTappable.OnTapped.Add(this, &PhotoBooth::NextFilterButtonPushed);
}

void PhotoBooth::OnDeactivate() {
  // The buttons and the spawner may be gone by now, so each is checked before its handler is taken
  // off.
  if (photoButton) photoButton->StatelessTappable.OnTapped.Remove(this, &PhotoBooth::OnButtonPushed);
  if (photoSpawner) photoSpawner->SpawnerComponent.OnSpawnedItem.Remove(this, &PhotoBooth::OnSpawnedPictureItem);
  if (nextFilterButton) nextFilterButton->StatelessTappable.OnTapped.Remove(this, &PhotoBooth::NextFilterButtonPushed);
}

void PhotoBooth::SetCurrentFilter(Filter filter) {
  currentFilter = filter;
  // The animator's frames must stand in the enum's order: `Sepia` is 2 and shows frame 2.
  if (filterAnimator) filterAnimator->Jump(static_cast<int>(filter));
}

void PhotoBooth::NextFilterButtonPushed() { SetCurrentFilter(PhotoFilters::Next(currentFilter)); }

void PhotoBooth::OnButtonPushed() {
  onTakePictureSound.Play();
  StartRoutine(TakeScreenShot());
}

Routine PhotoBooth::TakeScreenShot() {
  co_await EndOfFrame();
  photo.Take(*screenshotCamera, currentFilter, shouldUseBlur);
  if (pictureScreen) photo.ApplyTo(pictureScreen);
  co_await Seconds{spawnDelay};
  photoSpawner->SpawnerComponent.SpawnObject();
}

void PhotoBooth::OnSpawnedPictureItem(Ref<Item> item) {
  const auto printout = item->GetComponentInChildren<DrawSurfacePrintout>();
  if (!printout) {
    return Log::Error("{} was expected to contain a DrawSurfacePrintout-component, but did not!", item->NodeName());
  }
  photo.ApplyTo(printout);
}
