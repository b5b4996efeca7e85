#pragma once

#include "engine/Engine.h"
#include "placement/VTouch.h"

class CollisionArea;

/// A speech bubble under the play button that tells of gifts; tapping it is tapping play.
class StartScreenGiftIcon : public Behaviour {
 public:
  static constexpr float kPopInSeconds = 0.35f;

  Ref<CollisionArea> _touchArea;

  void LocalizeNotificationText();
  void OnTapped(const VTouch& touch, bool insideTouchArea);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
};
