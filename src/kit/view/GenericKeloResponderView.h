#pragma once

#include "kit/view/KeloTouch.h"
#include "kit/view/KeloView.h"

/// Passes the touches that it gets on as events.
class GenericKeloResponderView : public KeloView, public IKeloResponder {
 public:
  using TouchEvent = Event<const KeloInternalTouch&>;

  TouchType touchType = TouchType::Tap;

  TouchEvent OnTouchBegan;
  TouchEvent OnTouchUpdated;
  TouchEvent OnTouchEnded;
  TouchEvent OnTouchCancelled;

  TouchType GetRespondsToTouchTypesMask() override { return touchType; }
  void TouchBegan(const KeloInternalTouch& touch) override { OnTouchBegan.Raise(touch); }
  void TouchUpdated(const KeloInternalTouch& touch) override { OnTouchUpdated.Raise(touch); }
  void TouchEnded(const KeloInternalTouch& touch) override { OnTouchEnded.Raise(touch); }
  void TouchCancelled(const KeloInternalTouch& touch) override { OnTouchCancelled.Raise(touch); }
};
