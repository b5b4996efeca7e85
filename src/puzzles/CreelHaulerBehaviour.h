#pragma once

#include "puzzles/FishingBehaviour.h"

class Item;

/// A creel on a rope: a tap on its button lets it down, after a while its spawner puts a catch in it, and the next
/// tap hauls it up. Its button shows when there is nothing left to catch.
class CreelHaulerBehaviour : public FishingBehaviour {
 public:
  /// The button's frames.
  static constexpr int kButtonPressable = 0, kButtonPressed = 1, kButtonEmpty = 2;

  Ref<Item> spawner;  ///< Its spawner makes the catch.
  Ref<MeshAnimator> ropeAnimator, buttonAnimator, splashAnimator, rippleAnimator;
  PlayRandomClip buttonSound;

  void OnCreate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void Tapped() override;

  /// 0 for on, 1 for off; the empty frame when nothing is left.
  void ToggleButton(int buttonState);
  void CatchFish();

 private:
  bool IsEmpty() const;
  float RopeDuration() const;

  float biteCounter = 0;
};
