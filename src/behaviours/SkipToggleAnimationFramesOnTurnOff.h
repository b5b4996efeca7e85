#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"
#include "graphics/svg/SVGMeshResource.h"

class TappableObject;

/// Leaves out the last frames of a switch's toggle animation when it turns off.
class SkipToggleAnimationFramesOnTurnOff : public Behaviour {
 public:
  int numberOfFramesToSkip = 0;

  void TurnedOn(bool silently, bool remotely);
  void TurnedOff(bool silently, bool remotely);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void MakeOwnCopy();

  Ref<TappableObject> tappable_;
  Ref<MeshAnimationAsset> copy_;  ///< The shared asset is never changed.
  List<SVGMeshResource::Reference> fullFrames_, shortFrames_;
};
