#pragma once

#include "objects/ComponentContainer.h"
#include "placement/VTouch.h"
#include "startscreen/ParentalLockPanel.h"

class Squash;
class TouchInputParser;

/// A button for grown-ups: a tap opens the parental gate, and the button's action follows only when the gate is
/// passed. While the gate is open, the scene takes no touches and the parents' section hides its buttons.
class ParentalGateButton : public ComponentContainer, public ParentalLockPanel::IStateChangeListener {
 public:
  void OnPick(const VTouch& touch, bool insideTouchArea);
  void OnMove(const VTouch& touch, bool insideTouchArea);
  void OnRelease(const VTouch& touch, bool insideTouchArea);
  void ParentalLockAfterStateChange(ParentalLockPanel::State from, ParentalLockPanel::State to) override;
  bool LostTouch() const { return lostTouch; }

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  /// What the gate was passed for.
  virtual void OnGatePassed() = 0;

  Ref<TouchInputParser> touchParser;

 private:
  void SetPushed();
  void SetUnpushed();
  void OpenGate();

  Ref<Squash> squash;
  Vec2 squashOriginalMax;
  bool lostTouch = false;
  Ref<ParentalLockPanel> parentalLock;
};
