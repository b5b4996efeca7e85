#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

class AnimationSwitcher;
class EffectObject;
class PlaysetObject;
class VudizSurface;

/// A belt that carries what rests on it along a chain of straight sections, forward or backward at three speeds,
/// driven by its speed and stop buttons. Another prop can take its power away and give it back.
class ConveyorBelt : public ComponentContainer {
 public:
  class SerializableConveyorBelt;

  enum class SpeedEnum { None, Slow, Medium, Fast };
  enum class MotionEnum { Backward = -1, None = 0, Forward = 1 };
  enum class DirectionEnum { Right, Left, Up, Down, None };

  struct Section {
    Ref<Node> Start, End;
    DirectionEnum ForwardDirection = DirectionEnum::None;  ///< The axis of the arrival test when running forward.
    DirectionEnum ReverseDirection = DirectionEnum::None;
    Ref<VudizSurface> SectionSurface;  ///< What the carried things rest on here; may be empty.
  };

  struct MovingObject {
    Ref<ComponentContainer> CC;
    const Section* CurrentSection = nullptr;
    int CurrentSectionIndex = 0;
  };

  List<Ref<EffectObject>> speedUpButtons, speedDownButtons, stopButtons;
  List<Ref<MeshAnimator>> onMoveAnimators;  ///< Entries may be empty.
  Ref<Node> loopStartTransform;  ///< Where a thing reappears when forward running wraps to the first section.
  Ref<Node> loopEndTransform;    ///< Where a thing reappears when backward running wraps to the last section.
  PlayRandomClip ButtonTapSound, TurnOnSound, TurnOffSound;
  PlaySoundLoop OnMoveSoundLeft;   ///< While running forward.
  PlaySoundLoop OnMoveSoundRight;  ///< While running backward.
  List<Section> sections;          ///< In forward order; at least one.

  SpeedEnum currentSpeed = SpeedEnum::None;
  MotionEnum motion = MotionEnum::Forward;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void OnDeactivate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  void SpeedUp();
  void SpeedDown();
  void Stop(bool silently = false, bool remotely = false);
  /// Callers restoring the power on their first frame pass `silent`, so that the belt stops even when it is not
  /// moving.
  void TogglePower(bool powerOn, bool silent = false);
  void StartedMoving();
  void StoppedMoving(bool silent = false);
  void StartMovingPostBounce(Ref<PlaysetObject> po);

  bool HasPower() const { return hasPower_; }
  bool IsMoving() const { return moving_; }
  int CarriedCount() const { return objectsMovingSection_.Count(); }

 private:
  void OnAttachPost(Ref<ComponentContainer> attacher);
  void OnDetachPost(Ref<ComponentContainer> detacher);
  void FindSection(MovingObject& entry) const;
  void ObjectReachedDestination(MovingObject& entry, float bottom);
  /// A tap on a button of `direction`: `own` are its switchers, `other` those of the other direction.
  void SpeedTap(MotionEnum direction, List<Ref<AnimationSwitcher>>& own, List<Ref<AnimationSwitcher>>& other);
  List<Ref<AnimationSwitcher>>& CurrentGroup();
  void SwitchAllInstant(int index);
  void Listen(bool listen);

  List<MovingObject> objectsMovingSection_;
  List<Ref<AnimationSwitcher>> speedUpButtonSwitchers_, speedDownButtonSwitchers_;
  bool hasPower_ = true;
  bool moving_ = false;
  float baseBeltSoundPitch_ = 1;
};

class ConveyorBelt::SerializableConveyorBelt : public ComponentContainer::SerializableBaseCC {
 public:
  int currentSpeed = 0;
  int motion = 1;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
