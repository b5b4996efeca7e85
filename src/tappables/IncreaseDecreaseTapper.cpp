/*
 * Counts up or down by one for each short tap on a button and shows the result as frames of two
 * animators. A pick opens a time window, and a release within it goes to Count, which steps the
 * ones and carries into the tens when they wrap. The two digits are kept in fields of their own,
 * which the record saves and loads. Load changes just these fields, so it must come before
 * OnFirstFrame, which brings them to the screen.
 */
#include "tappables/IncreaseDecreaseTapper.h"

#include "graphics/animation/MeshAnimator.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"

using CounterRecord = IncreaseDecreaseTapper::SerializableIncreaseDecreaseTapper;

DESCRIBE(IncreaseDecreaseTapper, ComponentContainer, StepTappable, SecondaryAnimator, SecondaryAnimation,
         TouchParsersIncrease, TouchParsersDecrease, onIncreaseSound, onDecreaseSound);
PERSIST(CounterRecord, ComponentContainer::SerializableBaseCC, SerializableIncreaseDecreaseTapper, singularDigit,
        tenDigit);

void IncreaseDecreaseTapper::OnCreate() {
  AddParts(StepTappable, onIncreaseSound, onDecreaseSound);
  ComponentContainer::OnCreate();
}

void IncreaseDecreaseTapper::OnActivate() {
  // A missing list is reported but does not stop the activation: the loops below pass over an
  // empty list, and the other direction still counts.
  if (TouchParsersIncrease.Empty() || TouchParsersDecrease.Empty()) {
    Log::Error("IncreaseDecreaseTapper is missing TouchParsers and will be sad and angry!");
  }
  for (Ref<TouchInputParser> button : TouchParsersIncrease) {
    button->OnPick.Add(this, &IncreaseDecreaseTapper::OnPickIncrease);
    button->OnRelease.Add(this, &IncreaseDecreaseTapper::OnReleasedIncrease);
  }
  for (Ref<TouchInputParser> button : TouchParsersDecrease) {
    button->OnPick.Add(this, &IncreaseDecreaseTapper::OnPickDecrease);
    button->OnRelease.Add(this, &IncreaseDecreaseTapper::OnReleasedDecrease);
  }
  if (HasTens()) SecondaryAnimator->SetAnimation(SecondaryAnimation);
  StepTappable.OnActivate();
}

void IncreaseDecreaseTapper::OnDeactivate() {
  for (Ref<TouchInputParser> button : TouchParsersIncrease) {
    // A button can be destroyed before the counter is deactivated, so its reference may be empty
    // here.
    if (!button) continue;
    button->OnPick.Remove(this, &IncreaseDecreaseTapper::OnPickIncrease);
    button->OnRelease.Remove(this, &IncreaseDecreaseTapper::OnReleasedIncrease);
  }
  for (Ref<TouchInputParser> button : TouchParsersDecrease) {
    if (!button) continue;
    button->OnPick.Remove(this, &IncreaseDecreaseTapper::OnPickDecrease);
    button->OnRelease.Remove(this, &IncreaseDecreaseTapper::OnReleasedDecrease);
  }
  StepTappable.OnDeactivate();
}

void IncreaseDecreaseTapper::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  StepTappable.OnFirstFrame();
  // This steps forward by the loaded digit and does not set it, so it relies on the ones standing
  // at frame 0 beforehand.
  StepTappable.OnTap(singularDigit_);
  if (HasTens()) SecondaryAnimator->Jump(tenDigit_);
}

bool IncreaseDecreaseTapper::HasTens() const { return SecondaryAnimator && SecondaryAnimation; }

void IncreaseDecreaseTapper::OnReleasedIncrease(const VTouch&, bool /*inside*/) {
  if (Time::Now() <= increaseTapTimeWindow_) Count(1, onIncreaseSound);
}

void IncreaseDecreaseTapper::OnReleasedDecrease(const VTouch&, bool /*inside*/) {
  if (Time::Now() <= decreaseTapTimeWindow_) Count(-1, onDecreaseSound);
}

void IncreaseDecreaseTapper::Count(int step, PlayRandomClip& sound) {
  StepTappable.OnTap(step);
  singularDigit_ = StepTappable.CurrentFrame;
  // The ones have wrapped if they arrive at 0 on the way up or at their last frame on the way
  // down. With ten frames each, 19 goes to 20 and 20 back to 19.
  if (HasTens() && singularDigit_ == (step > 0 ? 0 : StepTappable.Animator->LastIndex())) {
    const int tens = SecondaryAnimator->LastIndex() + 1;
    // Adding the number of frames keeps the remainder from being negative. Down from 00, the tens
    // become (0 - 1 + 10) % 10 = 9, so the counter shows 99.
    tenDigit_ = (SecondaryAnimator->CurrentFrame + step + tens) % tens;
    SecondaryAnimator->Jump(tenDigit_);
  }
  sound.Stop();
  sound.Play();
}

Shared<ComponentContainer::SerializableInternalCC> IncreaseDecreaseTapper::ConstructSerializableObject() {
  return MakeShared<CounterRecord>();
}

CounterRecord::Record CounterRecord::Clone(Record target) const {
  auto copy = GetObjAsType<CounterRecord>(target);
  copy->singularDigit = singularDigit;
  copy->tenDigit = tenDigit;
  return SerializableBaseCC::Clone(copy);
}

void CounterRecord::Save() {
  singularDigit = Live<IncreaseDecreaseTapper>().singularDigit_;
  tenDigit = Live<IncreaseDecreaseTapper>().tenDigit_;
  SerializableBaseCC::Save();
}

void CounterRecord::Load() {
  Live<IncreaseDecreaseTapper>().singularDigit_ = singularDigit;
  Live<IncreaseDecreaseTapper>().tenDigit_ = tenDigit;
  SerializableBaseCC::Load();
}
