#pragma once

#include "frame/CountedBehaviour.h"

/// Further settings for the sorter of the container on its node.
class DepthSortExtender : public CountedBehaviour {
 public:
  /// Takes `AttachedBases` from the hierarchy at the first frame, and not from the save.
  bool forceUpdateAttachableBasesOnStart = false;

 protected:
  void OnCreate() override;
};
