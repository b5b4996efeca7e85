#pragma once

#include "presentation/sound/PlayRandomClip.h"

class Item;

/// A toilet whose flush, at night, calls a ghost out of a puff of smoke.
class ToiletGhostController : public Behaviour {
 public:
  static constexpr float PARKED_BELOW_X = -90;  ///< Local x under which the ghost is away.

  Ref<Item> toiletButton;
  Ref<Node> poofParticles;  ///< A template.
  Ref<Node> poofTransform;  ///< Where the ghost shows; its first child is the ghost.
  PlayRandomClip appearSound;
  Ref<Node> ghost;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void OnFlush();
};
