#pragma once

#include "placement/VudizSurface.h"

class EffectObject;

/// A surface that wakes a prop while a character is on it: the prop shows frame 0 and can be tapped. At rest it shows
/// frame 1.
class SurfaceReceiveCharacterExtender : public VudizSurface {
 public:
  Ref<EffectObject> objectToActivate;
  PlayRandomClip onReceivedSound;

  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  void AttachThing(Ref<ComponentContainer> thing) override;
  void DetachThing(Ref<ComponentContainer> thing) override;

 private:
  void SetAwake(bool awake);
  void TurnedOffIntercept(bool silently, bool remotely);

  Ref<MeshAnimator> animator_;
};
