#pragma once

#include "engine/Engine.h"
#include "presentation/sound/PlayRandomClip.h"

class EffectObject;

/// A desk with three buttons and a reset button: pressing 0, 1, 1 and 2 in this order switches its movers on, and any
/// wrong press switches them off again.
class DeskPuzzle : public Behaviour {
 public:
  static constexpr int kResetButton = 3;

  List<Ref<EffectObject>> Movers;
  Ref<EffectObject> Button0, Button1, Button2, ButtonReset;  ///< Their stateless tappables.
  PlayRandomClip OnFinishedSound;

  int buttonToPushNext = 0;      ///< -1 once solved.
  int buttonPushedLastTime = 0;  ///< 1 once button 1 has been pressed in this try.

  void OnButtonTap(int index);

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnButton0Tap() { OnButtonTap(0); }
  void OnButton1Tap() { OnButtonTap(1); }
  void OnButton2Tap() { OnButtonTap(2); }
  void OnButtonResetTap() { OnButtonTap(kResetButton); }
  void SwitchMovers(bool on);
};
