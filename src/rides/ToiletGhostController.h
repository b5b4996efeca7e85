#pragma once

#include "presentation/sound/PlayRandomClip.h"

class Item;

/// A toilet whose flush, at night, calls a ghost out of a puff of smoke, and a while later it is gone in another.
class ToiletGhostController : public Behaviour {
 public:
  static constexpr float PARKED_BELOW_X = -90;  ///< Local x under which the ghost is away.

  Ref<Item> toiletButton;
  Ref<Node> poofParticles;  ///< A template.
  Ref<Node> poofTransform;  ///< Where the ghost shows; its first child is the ghost.
  PlayRandomClip appearSound;
  Ref<Node> ghost;
  float hauntTime = 5;  ///< Seconds the ghost stays out.

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void OnFlush();
  void Poof(Vec3 at) const;
  Routine Haunt();

  Vec3 parkedAt{};  ///< The ghost's local position at the first frame, out of sight.
};
