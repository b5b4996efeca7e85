#pragma once

#include "frame/CountedBehaviour.h"

/// The bin of edit mode. It opens once something has been dragged for a while.
class HDTrashArea : public CountedBehaviour {
 public:
  Ref<Node> TrashSpot;  ///< Where things fly to.
  float minSqrDist = 12;
  float activationDelay = 0.8f;  ///< Seconds.

  bool IsVisible() const { return timeSinceActivated_ >= activationDelay; }
  bool IsTransformInsideArea(Ref<Node> other) const;
  void KeepItOpenFor(float seconds);

  void ManagedTick() override;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  float timeSinceActivated_ = 0;
  float keepItOpenUntilTime_ = 0;
};
