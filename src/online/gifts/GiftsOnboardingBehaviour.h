#pragma once

#include "engine/Engine.h"
#include "placement/VTouch.h"

class CollisionArea;

/// A speech bubble that tells the child a gift waits: it pops up once the loading screen has gone and bobs now and
/// then, until a gift is received or a finger is lifted on it. Once five gifts are stored it no longer shows, and
/// takes the pending-gift toggle above it along.
class GiftsOnboardingBehaviour : public Behaviour {
 public:
  static constexpr float ShowHideDuration = 0.3f;  ///< Seconds.

  Ref<CollisionArea> _touchArea;
  Routine _boppingAnimation;

  void LocalizeNotificationText();
  Routine ShowAndBop();
  void Hide();
  void OnReceivedGift();
  void OnTapped(const VTouch& touch, bool insideTouchArea);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnActivate() override;
  void OnDeactivate() override;
};
