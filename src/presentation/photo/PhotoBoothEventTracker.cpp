/*
 * Listens to the booth's own photo button and sends the filter's name and the background's current
 * frame, both read at the tap.
 */
#include "presentation/photo/PhotoBoothEventTracker.h"

#include "kit/reachkit/Facade.h"
#include "presentation/photo/PhotoBooth.h"
#include "tappables/EffectObject.h"
#include "tappables/IncreaseDecreaseTapper.h"

DESCRIBE(PhotoBoothEventTracker, Behaviour, photoButton, photoBooth, backgroundTapper);

void PhotoBoothEventTracker::OnActivate() {
  photoButton->StatelessTappable.OnTapped.Add(this, &PhotoBoothEventTracker::OnPhotoTaken);
}

void PhotoBoothEventTracker::OnDeactivate() {
  if (photoButton) photoButton->StatelessTappable.OnTapped.Remove(this, &PhotoBoothEventTracker::OnPhotoTaken);
}

void PhotoBoothEventTracker::OnPhotoTaken() {
  // A tap on this button leaves the filter alone, so it makes no difference whether the booth's
  // handler or this one runs first.
  Kelo::ReachKit::Facade::TrackEvent("Kelo Vimo: Brookmere PhotoBooth",
                                     {{"Photo filter", EnumName(photoBooth->GetCurrentFilter())},
                                      {"Background", backgroundTapper->StepTappable.CurrentFrame}},
                                     true);
}
