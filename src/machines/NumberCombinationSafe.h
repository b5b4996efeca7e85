#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"

class EffectObject;
class TouchInputParser;
struct VTouch;

/// A safe with a row of number buttons: each tap turns a digit on by one, and the right combination opens the lock
/// and lets the child at the door and what is behind it.
class NumberCombinationSafe : public ComponentContainer {
 public:
  class SerializableNumberCombinationSafe;

  static constexpr int DIGIT_COUNT = 10;

  /// A digit's two drawings: while the combination is wrong, and once it is right.
  struct NumberAnimations {
    Ref<MeshAnimationAsset> AnimationLocked, AnimationUnlocked;

    Ref<MeshAnimationAsset> GetAnimation(bool isUnlocked) const {
      return isUnlocked ? AnimationUnlocked : AnimationLocked;
    }
  };

  /// One wheel of the combination.
  class NumberButton : public Object {
   public:
    Ref<Node> button;  ///< Has a touch parser, and an animator on it or below it.
    int unlockNumber = 0;
    PlayRandomClip tapSound;
    Event<> OnIncrementNumber;

    int GetUnlockNumber() const { return unlockNumber; }
    int GetSelectedNumber() const { return selectedNumber; }
    void SetSelectedNumber(int number) { selectedNumber = number; }
    void Lock() const;
    void Unlock() const;

    void OnActivate(Ref<NumberCombinationSafe> safe);
    void OnDeactivate();
    void OnPick(const VTouch& touch, bool insideTouchArea);
    void OnRelease(const VTouch& touch, bool insideTouchArea);
    void UpdateAnimationAsset(bool isUnlocked);
    void OnEditorValidate(int index, const List<NumberAnimations>& animations) const;

   private:
    Ref<NumberCombinationSafe> owner;
    Ref<TouchInputParser> touchInputParser;
    Ref<MeshAnimator> animator;
    int selectedNumber = 0;
  };

  List<NumberAnimations> numberAnimations = List<NumberAnimations>(DIGIT_COUNT);  ///< By digit.
  List<NumberButton> buttons;
  Ref<EffectObject> doorLock;  ///< On while locked.
  Ref<EffectObject> door;      ///< Shown only while unlocked; on while open.
  Ref<ComponentContainer> contents;

  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void OnEditorValidate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  void UpdateButtonGraphics(bool silently);
  void OnIncrementNumber();
  Routine UnlockSafe(bool silently);
  Routine LockSafe(bool silently);

 private:
  void LockButtons(bool locked);
  void PlaceContents(float localY);
};

class NumberCombinationSafe::SerializableNumberCombinationSafe : public ComponentContainer::SerializableInternalCC {
 public:
  List<int32_t> numbers;  ///< Each button's digit, in order.

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
