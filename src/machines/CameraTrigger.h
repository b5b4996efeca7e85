#pragma once

#include "engine/Engine.h"

class DrawSurfacePrintout;
class Item;
class ScreenshotCamera;

/// Connects a photo camera to a screen that shows its last picture, and to a printer that hands out copies.
class CameraTrigger : public Behaviour {
 public:
  Ref<ScreenshotCamera> screenshotCamera;
  Ref<DrawSurfacePrintout> pictureScreen;
  Ref<Item> picturePrinter;  ///< Its spawner gives the prints, and its stateless tappable draws the print button.

  void TakePhoto();
  void TakePhotoAt(Vec3 photoPosition);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void OnPhotoTaken(Ref<CameraTrigger> trigger);
  void ShowScreenAndPrinter(bool show);
  void PicturePrinted(Ref<Item> item);
  void UpdateButton();
};
