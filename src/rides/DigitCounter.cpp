/*
 * Turns a count into one animation frame per digit picture and keeps it in the save record. A
 * change of the count goes through SetAnimatorsToCount, which has SplitCountToStack lay the digits
 * on a stack and then pops them from left to right. Loading takes the same route, so the pictures
 * follow the restored count.
 */
#include "rides/DigitCounter.h"

#include "graphics/animation/MeshAnimator.h"
#include "persistence/Persist.h"

using CounterRecord = DigitCounter::SerializableDigitCounter;

DESCRIBE(DigitCounter, ComponentContainer, numberAnimators, currentCount);
PERSIST(CounterRecord, ComponentContainer::SerializableBaseCC, SerializableDigitCounter, currentCount);

namespace {

constexpr int kNine = 9;

}  // namespace

// In place of the container's own first frame.
void DigitCounter::OnFirstFrame() { numberStack.emplace(); }

Shared<ComponentContainer::SerializableInternalCC> DigitCounter::ConstructSerializableObject() {
  return MakeShared<CounterRecord>();
}

void DigitCounter::SetCountTo(int count) {
  currentCount = count;
  SetAnimatorsToCount();
}

void DigitCounter::IncreaseCountBy(int amount) {
  currentCount += amount;
  SetAnimatorsToCount();
}

void DigitCounter::SetFrame(int animatorIndex, int frame) {
  if (numberAnimators.HasIndex(animatorIndex) && numberAnimators[animatorIndex])
    numberAnimators[animatorIndex]->Jump(frame, 0);
}

int DigitCounter::GetNumberOfDigits(int number, int digits) {
  // Adds to the digits passed in: 407 gives 3 more, 0 gives none. Widening to long long leaves
  // room for the absolute value of the lowest int.
  for (long long rest = std::abs(static_cast<long long>(number)); rest > 0; rest /= 10) ++digits;
  return digits;
}

void DigitCounter::SplitCountToStack() {
  // A loaded count may be shown before OnFirstFrame has made the stack.
  if (!numberStack) numberStack.emplace();
  *numberStack = {};
  if (currentCount <= 0) return;  // No minus sign: zeros.
  int rest = currentCount;
  numberStack->push(rest % 10);
  while (rest > kNine) {
    rest /= 10;
    numberStack->push(rest % 10);
  }
}

void DigitCounter::SetAnimatorsToCount() {
  SplitCountToStack();
  std::stack<int>& digits = *numberStack;
  const int places = numberAnimators.Count();
  // A count too long for the row shows all nines: 1000 on three pictures reads 999.
  if (static_cast<int>(digits.size()) > places) {
    for (int i = 0; i < places; ++i) SetFrame(i, kNine);
    return;
  }
  for (int i = 0; i < places; ++i) {
    // The stack shrinks with each digit shown, so the test keeps step with i. For 407 on five
    // pictures, 5 and 4 places left exceed 3 digits and give zeros; then 4, 0 and 7 are popped.
    if (places - i > static_cast<int>(digits.size())) {
      SetFrame(i, 0);
      continue;
    }
    SetFrame(i, digits.top());
    digits.pop();
  }
}

CounterRecord::Record CounterRecord::Clone(Record target) const {
  auto copy = GetObjAsType<CounterRecord>(target);
  copy->currentCount = currentCount;
  return SerializableBaseCC::Clone(copy);
}

void CounterRecord::Save() {
  currentCount = Live<DigitCounter>().currentCount;
  SerializableBaseCC::Save();
}

void CounterRecord::Load() {
  DigitCounter& counter = Live<DigitCounter>();
  counter.currentCount = currentCount;
  counter.SetAnimatorsToCount();
  SerializableBaseCC::Load();
}
