#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"
#include "tappables/TappableObject.h"

/// Per-frame tables of what is shown, which switches are on and what glows, applied whenever an animation moves on.
class AnimationFrameEventController : public Behaviour {
 public:
  enum class SetActiveEnum { SetInactive, SetActive };

  class FrameEvent {
   public:
    virtual ~FrameEvent() = default;
    virtual void OnValidate(const AnimationFrameEventController& controller) = 0;
    virtual void ApplyFrameState(int frame, bool playEffects) = 0;
  };

  /// One state for each frame of the animation, indexed by frame number.
  template <class T>
  class FrameEventOf : public FrameEvent {
   public:
    List<Ref<Node>> targets;
    List<T> frameStates;

    void OnValidate(const AnimationFrameEventController& controller) override;
  };

  class SetSceneObjectActiveEvent : public FrameEventOf<SetActiveEnum> {
   public:
    void ApplyFrameState(int frame, bool playEffects) override;
  };
  class SetTappableStateEvent : public FrameEventOf<TappableObject::StateEnum> {
   public:
    void ApplyFrameState(int frame, bool playEffects) override;
  };
  class SetGlowInTheDarkStateEvent : public FrameEventOf<TappableObject::StateEnum> {
   public:
    void ApplyFrameState(int frame, bool playEffects) override;
  };

  Ref<MeshAnimator> animator;
  List<SetSceneObjectActiveEvent> setSceneObjectsActive;
  List<SetTappableStateEvent> setTappableStates;
  List<SetGlowInTheDarkStateEvent> setGlowInTheDarkStates;

  void OnSwitchFrame(int frame);
  void UpdateAllEvents(int frame, bool playEffects);
  List<FrameEvent*> GetAllFrameEvents();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void OnEditorValidate() override;

 private:
  void JoinListsIfNeeded();

  List<FrameEvent*> allEvents_;  ///< Scene-object events, then switch events, then glow events.
};
