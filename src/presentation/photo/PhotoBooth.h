#pragma once

#include "graphics/GraphicsForward.h"
#include "presentation/photo/Photo.h"
#include "presentation/sound/PlayRandomClip.h"

class EffectObject;
class Item;

/// Takes a picture through a choice of filters, shows it on a screen, and prints it.
class PhotoBooth : public Behaviour {
 public:
  using Filter = PhotoFilter;

  Ref<DrawSurfacePrintout> pictureScreen;
  Ref<CollisionArea> photoArea;  ///< Only its proportions matter.
  Ref<Item> photoSpawner;        ///< Its spawner gives out the prints.
  Ref<EffectObject> photoButton;
  Ref<EffectObject> nextFilterButton;
  Ref<MeshAnimator> filterAnimator;  ///< A frame for each filter.
  Filter currentFilter = Filter::Normal;
  float spawnDelay = 1;  ///< Seconds from the photo to its print.
  bool shouldUseBlur = true;
  PlayRandomClip onTakePictureSound;
  Ref<Camera> screenshotCamera;

  void SetCurrentFilter(Filter filter);
  Filter GetCurrentFilter() const { return currentFilter; }
  void NextFilterButtonPushed();
  void OnButtonPushed();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override { SetCurrentFilter(currentFilter); }

 private:
  Routine TakeScreenShot();
  void OnSpawnedPictureItem(Ref<Item> item);

  Photo photo;
};
