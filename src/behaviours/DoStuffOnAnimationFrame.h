#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"
#include "presentation/sound/PlayRandomClip.h"
#include "tappables/TappableObject.h"

class Container;
class EffectObject;
class SceneObject;
class TouchInputParser;

/// Shows and hides things, plays sounds and changes touch areas at chosen frames of its node's animation.
class DoStuffOnAnimationFrame : public Behaviour {
 public:
  /// What must hold at a frame, applied while its conditions hold and reverted when they stop holding.
  struct FrameEvent {
    enum class DirectionEnum { Forward, Reverse, Both };
    enum class TouchAreaType { Default, Alternative };

    int Frame = 0;
    bool ShouldResetOnWrongFrame = false;     ///< Holds only on the frame, or when it was passed over.
    bool ShouldResetOnAnimationStop = false;  ///< Holds only while the animation plays.
    bool ResetOnStart = false;
    Ref<EffectObject> ResetIfThisTapStateWrong;
    TappableObject::StateEnum RequiredTappableState = TappableObject::StateEnum::On;
    DirectionEnum AnimationDirection = DirectionEnum::Forward;
    bool ShouldResetOnDisable = false;
    bool EnableRenderer = false;
    Ref<Node> RendererToEnable;
    bool UseTappableState = false;
    TappableObject::StateEnum TappableState = TappableObject::StateEnum::On;
    PlayRandomClip PlaySound;
    TappableObject::StateEnum ToggleState = TappableObject::StateEnum::Off;  ///< On shows, Off hides.
    Ref<Node> ToggleObject;
    Ref<Container> ToggleContainer;
    Ref<TouchInputParser> InputParserToChangeArea;
    TouchAreaType ChangeToArea = TouchAreaType::Default;
    bool IgnoreOnStart = false;

    bool isPlaying = false;
    bool hasReset = true;
    TappableObject::StateEnum LastRecordedTapState = TappableObject::StateEnum::On;
  };

  bool IsStepAnimation = false;  ///< Stepped by taps, so it counts as playing.
  List<FrameEvent> AllEvents;

  void DoStuff(FrameEvent& frameEvent);
  void RevertDoStuff(FrameEvent& frameEvent);

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  void LateTick() override;
  void Evaluate(FrameEvent& frameEvent, int current);
  void Revert(FrameEvent& frameEvent);
  static void ShowToggled(FrameEvent& frameEvent, bool shown);

  Ref<MeshAnimator> animator_;
  Ref<SceneObject> so_;
  int oldFrame_ = -1;  ///< None yet.
};
