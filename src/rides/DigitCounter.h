#pragma once

#include <stack>

#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"

/// Shows a whole number on a row of digit pictures, right-aligned with leading zeros. Frame n of each digit's
/// animation is the digit n.
class DigitCounter : public ComponentContainer {
 public:
  class SerializableDigitCounter;

  List<Ref<MeshAnimator>> numberAnimators;  ///< The leftmost digit first.
  int currentCount = 0;                     ///< Kept whole, even when the display cannot show it.

  void SetCountTo(int count);
  void IncreaseCountBy(int amount);
  int GetCurrentCount() const { return currentCount; }
  void SetFrame(int animatorIndex, int frame);
  static int GetNumberOfDigits(int number, int digits = 0);

  void OnFirstFrame() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  friend class SerializableDigitCounter;

  void SetAnimatorsToCount();
  void SplitCountToStack();

  std::optional<std::stack<int>> numberStack;  ///< The digits of a refresh, the most significant on top.
};

class DigitCounter::SerializableDigitCounter : public ComponentContainer::SerializableBaseCC {
 public:
  int currentCount = 0;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
