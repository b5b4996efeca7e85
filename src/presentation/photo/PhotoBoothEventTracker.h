#pragma once

#include "engine/Engine.h"

class EffectObject;
class IncreaseDecreaseTapper;
class PhotoBooth;

/// Reports each photo of a booth to analytics.
class PhotoBoothEventTracker : public Behaviour {
 public:
  Ref<EffectObject> photoButton;
  Ref<PhotoBooth> photoBooth;
  Ref<IncreaseDecreaseTapper> backgroundTapper;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnPhotoTaken();
};
