#pragma once

#include "objects/EventAreaBase.h"

/// An area that tilts the items that are dragged through it.
class TiltItemArea : public EventAreaBase {
 public:
  float angle = 0;            ///< Degrees.
  float timeToRotate = 0.2f;  ///< Seconds.
  bool onlyContainerAttachables = false;
  float maxWidthOfItem = 0;  ///< 0 for no limit.

  void EnterEvent(Ref<PlaysetObject> object) override;
  void ExitEvent(Ref<PlaysetObject> object) override;

 private:
  void Tilt(Ref<Item> item, float degrees) const;
};
