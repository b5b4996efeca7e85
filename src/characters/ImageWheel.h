#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/KeloComponent.h"

class TouchInputParser;
struct VTouch;

/// The part that steps through the frames of an animation with two buttons, and shows three of them at a time.
class ImageWheel : public KeloComponent {
 public:
  struct TripleInt {
    int top = 0, center = 0, bottom = 0;

    bool operator==(const TripleInt&) const = default;
  };

  /// Copy it to clone it.
  struct SerializableImageWheel {
    TripleInt HairMachineIndex;

    void Save(const ImageWheel& wheel) { HairMachineIndex = wheel.curIndex; }
    void Load(ImageWheel& wheel) const { wheel.curIndex = HairMachineIndex; }
  };

  bool InverseScroll = false;
  Ref<TouchInputParser> ButtonUp, ButtonDown;  ///< Each beside a `MeshAnimator`, whose frame 1 is pressed.
  Ref<MeshAnimationAsset> AllImages;
  Ref<MeshAnimator> TopAnimator, CenterAnimator, BottomAnimator;
  float HoldScrollDelay = 0.4f;       ///< Seconds between the steps of a held button, at first.
  float ScrollDelayDecreaseTime = 3;  ///< Seconds for which they speed up.
  float ScrollDelayTimeMod = 0.88f;

  TripleInt curIndex;  ///< All 0 until the wheel has been set up.

  void OnEnabled();
  void OnDisabled();
  void OnFirstFrame();
  /// Up for 1, and down for -1.
  void Scroll(int step);
  void JumpToFrames();

 private:
  void OnUpPicked(const VTouch&, bool inside) { Press(ButtonUp, inside); }
  void OnDownPicked(const VTouch&, bool inside) { Press(ButtonDown, inside); }
  void OnUpHeld(const VTouch&, bool inside) { Hold(ButtonUp, inside); }
  void OnDownHeld(const VTouch&, bool inside) { Hold(ButtonDown, inside); }
  void OnUpReleased(const VTouch&, bool) { Release(ButtonUp); }
  void OnDownReleased(const VTouch&, bool) { Release(ButtonDown); }
  int StepOf(Ref<TouchInputParser> button) const { return (button == ButtonUp) != InverseScroll ? 1 : -1; }
  void Press(Ref<TouchInputParser> button, bool inside);
  void Hold(Ref<TouchInputParser> button, bool inside);
  void Release(Ref<TouchInputParser> button);
  void ResetScroll();

  float holdTime_ = 0, sinceStep_ = 0, stepDelay_ = 0;
};
