#pragma once

#include "engine/Engine.h"
#include "placement/VTouch.h"

class Squash;
class TouchInputParser;
class ViewportAnchor;

/// A button of the start screen that keeps to its place on the screen and squashes under the finger.
class StartScreenButton : public Behaviour {
 public:
  using ButtonActionDelegate = Event<Ref<StartScreenButton>>;

  ButtonActionDelegate OnButtonPressed;
  Vec2 androidScreenAnchor;  ///< From the anchor's corner, in world units.
  Vec2 iosScreenAnchor;

  void OnPick(const VTouch& touch, bool insideTouchArea);
  void OnMove(const VTouch& touch, bool insideTouchArea);
  void OnRelease(const VTouch& touch, bool insideTouchArea);
  void SetPushed(bool pushed);
  bool LostTouch() const { return lostTouch; }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  Ref<Squash> squash;
  Vec2 squashOriginalMax;
  bool lostTouch = false;
  Ref<TouchInputParser> touchParser;
  Ref<ViewportAnchor> viewportAnchor;
};
