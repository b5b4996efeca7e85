#pragma once

#include "presentation/photo/Photo.h"
#include "presentation/sound/PlayRandomClip.h"

class CameraTrigger;

/// Takes pictures with the camera on its node, for the props that trigger it.
class ScreenshotCamera : public Behaviour {
 public:
  using Filter = PhotoFilter;

  Ref<CollisionArea> photoArea;  ///< Only its proportions matter.
  Filter currentFilter = Filter::Normal;
  float delay = 0;             ///< Seconds from the photo to `ScreenshotTaken`.
  float dpiMultiplier = 0.2f;  ///< The picture's height, as a fraction of the screen's.
  Ref<Node> flashObject;
  PlayRandomClip CameraSound;

  Event<Ref<CameraTrigger>> ScreenshotTaken;

  /// The trigger starts it as its own routine.
  Routine TakeScreenShot(Ref<CameraTrigger> trigger);
  void ApplyTextureToPrintout(Ref<DrawSurfacePrintout> printout) const { photo.ApplyTo(printout); }
  void NextFilter() { currentFilter = PhotoFilters::Next(currentFilter); }
  void SetCurrentFilter(Filter filter) { currentFilter = filter; }
  Filter GetCurrentFilter() const { return currentFilter; }

 protected:
  void OnCreate() override;

 private:
  Photo photo;
};
