/*
 * Declares the counter and its record; the digits live in the counter's fields, and the animators
 * follow them.
 */
#pragma once

#include "objects/ComponentContainer.h"
#include "tappables/StepTappableObject.h"

/// A counter of two digits, with buttons to count up and down.
class IncreaseDecreaseTapper : public ComponentContainer {
 public:
  class SerializableIncreaseDecreaseTapper;

  // Seconds from pick to release for a tap to count: picked at 5.0, a button counts until 5.2.
  static constexpr float TAP_TIME = 0.2f;

  StepTappableObject StepTappable;      ///< The ones.
  Ref<MeshAnimator> SecondaryAnimator;  ///< The tens, if it has any.
  Ref<MeshAnimationAsset> SecondaryAnimation;
  List<Ref<TouchInputParser>> TouchParsersIncrease, TouchParsersDecrease;
  PlayRandomClip onIncreaseSound, onDecreaseSound;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  // Leaves out the tens: at 42 this gives 2.
  int GetSingularDigit() const { return singularDigit_; }

 private:
  bool HasTens() const;
  void OnPickIncrease(const VTouch&, bool /*inside*/) { increaseTapTimeWindow_ = Time::Now() + TAP_TIME; }
  void OnPickDecrease(const VTouch&, bool /*inside*/) { decreaseTapTimeWindow_ = Time::Now() + TAP_TIME; }
  void OnReleasedIncrease(const VTouch& touch, bool inside);
  void OnReleasedDecrease(const VTouch& touch, bool inside);
  void Count(int step, PlayRandomClip& sound);

  // After each count these match the frames shown. Between a load and the first frame they are
  // ahead of the animators.
  int singularDigit_ = 0, tenDigit_ = 0;
  // Points in time, not durations. Each direction has its own, so a pick on one button does not
  // prolong a press on the other.
  float increaseTapTimeWindow_ = 0, decreaseTapTimeWindow_ = 0;
};

class IncreaseDecreaseTapper::SerializableIncreaseDecreaseTapper : public ComponentContainer::SerializableBaseCC {
 public:
  int singularDigit = 0;
  int tenDigit = 0;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
