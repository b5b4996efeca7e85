#pragma once

#include "placement/VTouch.h"

class VimoUITouchInputParser;

/// Passes the fingers that the `VimoUITouchInputParser` on its node wins on to the views.
class VimoUITouches : public Behaviour {
 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
  void OnPick(const VTouch& touch, bool inside);
  void OnMoveOrHold(const VTouch& touch, bool inside);
  void OnRelease(const VTouch& touch, bool inside);
  void OnForceRelease(const VTouch& touch, bool inside);

  Ref<VimoUITouchInputParser> parser_;
};
