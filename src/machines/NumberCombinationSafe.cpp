/*
 * Runs a combination safe whose state follows from its digits alone. A release on a button raises
 * its digit and tells the safe, which compares all the digits with the combination, redraws every
 * button and starts the routine that unlocks or locks. That routine keeps the buttons busy while
 * it swaps the lock for the door, or back, and moves the contents. Loading a record sets the
 * digits and takes the same path silently.
 */
#include "machines/NumberCombinationSafe.h"

#include "frame/CSTransform.h"
#include "graphics/animation/MeshAnimator.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(NumberCombinationSafe::NumberAnimations, void, AnimationLocked, AnimationUnlocked);
DESCRIBE(NumberCombinationSafe::NumberButton, void, button, unlockNumber, tapSound);
DESCRIBE(NumberCombinationSafe, ComponentContainer, numberAnimations, buttons, doorLock, door, contents);
PERSIST(NumberCombinationSafe::SerializableNumberCombinationSafe, ComponentContainer::SerializableInternalCC,
        SerializableNumberCombinationSafe, numbers);

constexpr float kLockedContentsY = 100;  ///< Out of reach behind the locked door.

void NumberCombinationSafe::NumberButton::Lock() const {
  if (touchInputParser) touchInputParser->TouchBusy = true;
}

void NumberCombinationSafe::NumberButton::Unlock() const {
  if (touchInputParser) touchInputParser->TouchBusy = false;
}

// Needs a button node. The handlers are bound to this very object, so the safe's list of buttons
// must not be rebuilt while they are hooked up.
void NumberCombinationSafe::NumberButton::OnActivate(Ref<NumberCombinationSafe> safe) {
  owner = safe;
  touchInputParser = button->GetComponent<TouchInputParser>();
  animator = button->GetComponent<MeshAnimator>();
  if (!animator) animator = button->GetComponentInChildren<MeshAnimator>();
  if (!touchInputParser) return;
  touchInputParser->OnPick.Add(this, &NumberButton::OnPick);
  touchInputParser->OnRelease.Add(this, &NumberButton::OnRelease);
}

void NumberCombinationSafe::NumberButton::OnDeactivate() {
  if (!touchInputParser) return;
  touchInputParser->OnPick.Remove(this, &NumberButton::OnPick);
  touchInputParser->OnRelease.Remove(this, &NumberButton::OnRelease);
}

void NumberCombinationSafe::NumberButton::OnPick(const VTouch&, bool insideTouchArea) {
  if (insideTouchArea && animator) animator->Jump(1);
}

void NumberCombinationSafe::NumberButton::OnRelease(const VTouch&, bool insideTouchArea) {
  // A finger that slides off before letting go only lets the button spring back; the digit stays.
  if (!insideTouchArea) {
    if (animator) animator->Jump(0);
    return;
  }
  tapSound.Play();
  // After 9 comes 0. The button's pressed frame is undone by the redraw that this event sets off.
  selectedNumber = (selectedNumber + 1) % DIGIT_COUNT;
  OnIncrementNumber.Raise();
}

void NumberCombinationSafe::NumberButton::UpdateAnimationAsset(bool isUnlocked) {
  // The digit has no drawing if the list is short, and there is no owner before the first
  // activation.
  if (!animator || !owner || selectedNumber >= owner->numberAnimations.Count()) return;
  const Ref<MeshAnimationAsset> drawing = owner->numberAnimations[selectedNumber].GetAnimation(isUnlocked);
  animator->AnimationAsset = drawing;
  animator->SetAnimation(drawing);
  animator->Jump(0);
}

void NumberCombinationSafe::NumberButton::OnEditorValidate(int index, const List<NumberAnimations>& animations) const {
  if (!button || !button->GetComponent<TouchInputParser>()) Log::Error("Button needs a TouchInputParser!");
  if (!button || (!button->GetComponent<MeshAnimator>() && !button->GetComponentInChildren<MeshAnimator>())) {
    Log::Error("Button needs a MeshAnimator!");
  }
  // The range is checked first, since the number indexes the list in the next test.
  const bool known = unlockNumber >= 0 && unlockNumber < animations.Count();
  if (!known || !animations[unlockNumber].AnimationUnlocked) {
    Log::Error("Button #{} is missing an unlocked state animation for its unlock number ({})!", index, unlockNumber);
  }
}

void NumberCombinationSafe::OnCreate() {
  for (NumberButton& button : buttons) AddParts(button.tapSound);
  ComponentContainer::OnCreate();
}

void NumberCombinationSafe::OnActivate() {
  for (NumberButton& button : buttons) {
    button.OnActivate(this);
    button.OnIncrementNumber.Add(this, &NumberCombinationSafe::OnIncrementNumber);
  }
}

void NumberCombinationSafe::OnDeactivate() {
  for (NumberButton& button : buttons) {
    button.OnDeactivate();
    button.OnIncrementNumber.Remove(this, &NumberCombinationSafe::OnIncrementNumber);
  }
}

void NumberCombinationSafe::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  UpdateButtonGraphics(true);
}

void NumberCombinationSafe::OnEditorValidate() {
  ComponentContainer::OnEditorValidate();
  // A list of any other length is replaced by ten empty entries, and the drawings set in it are
  // lost.
  if (numberAnimations.Count() != DIGIT_COUNT) numberAnimations = List<NumberAnimations>(DIGIT_COUNT);
  for (int i = 0; i < buttons.Count(); ++i) buttons[i].OnEditorValidate(i, numberAnimations);
}

void NumberCombinationSafe::OnIncrementNumber() { UpdateButtonGraphics(false); }

void NumberCombinationSafe::UpdateButtonGraphics(bool silently) {
  // One wrong digit is enough to lock, and a safe without buttons counts as unlocked.
  const bool unlocked = std::ranges::all_of(
      buttons, [](const NumberButton& button) { return button.GetSelectedNumber() == button.GetUnlockNumber(); });
  for (NumberButton& button : buttons) button.UpdateAnimationAsset(unlocked);
  // Started after every tap, even when the outcome is the same as before, so both routines switch
  // the lock or door only if it isn't yet as wanted.
  StartRoutine(unlocked ? UnlockSafe(silently) : LockSafe(silently));
}

void NumberCombinationSafe::LockButtons(bool locked) {
  for (const NumberButton& button : buttons) locked ? button.Lock() : button.Unlock();
}

void NumberCombinationSafe::PlaceContents(float localY) {
  if (!contents) return;
  CSTransform::SetLocalY(contents->transform(), localY);
  contents->DepthSorting.CalculateBaseThickness();
}

Routine NumberCombinationSafe::UnlockSafe(bool silently) {
  // Busy until the end, so that a tap can't start the opposite routine while this one waits.
  LockButtons(true);
  TappableObject& lock = doorLock->Tappable;
  if (lock.IsOn()) lock.TurnOff(silently);
  if (!silently) {
    while ((lock.Animator && lock.Animator->IsPlaying()) || lock.TurnOffSound->IsPlaying()) co_await NextFrame();
  }
  // The lock is hidden only after its animation and sound have ended; sooner, its opening would
  // not be seen. A silent run skips the wait.
  doorLock->node()->SetActive(false);
  door->node()->SetActive(true);
  PlaceContents(0);
  LockButtons(false);
}

Routine NumberCombinationSafe::LockSafe(bool silently) {
  LockButtons(true);
  TappableObject& lock = doorLock->Tappable;
  TappableObject& hinge = door->Tappable;
  // An open door is shut first, and seen to shut, before the lock takes its place.
  if (hinge.IsOn()) {
    hinge.TurnOff(silently);
    if (!silently) {
      while (hinge.Animator && hinge.Animator->IsPlaying()) co_await NextFrame();
    }
  }
  doorLock->node()->SetActive(true);
  door->node()->SetActive(false);
  PlaceContents(kLockedContentsY);
  // The lock's node is active by now, so its closing can be seen.
  if (!lock.IsOn()) lock.TurnOn(silently);
  if (!silently) {
    while ((lock.Animator && lock.Animator->IsPlaying()) || lock.TurnOnSound->IsPlaying()) co_await NextFrame();
  }
  LockButtons(false);
}

Shared<ComponentContainer::SerializableInternalCC> NumberCombinationSafe::ConstructSerializableObject() {
  return MakeShared<SerializableNumberCombinationSafe>();
}

Shared<ComponentContainer::SerializableInternalCC> NumberCombinationSafe::SerializableNumberCombinationSafe::Clone(
    Record target) const {
  auto copy = GetObjAsType<SerializableNumberCombinationSafe>(target);
  // Copies only the digits here and leaves the rest of the record to the base class.
  copy->numbers = numbers;
  return SerializableInternalCC::Clone(copy);
}

void NumberCombinationSafe::SerializableNumberCombinationSafe::Save() {
  numbers.Clear();
  // Whether the safe is unlocked is not stored, as loading works it out from the digits.
  for (const NumberButton& button : Live<NumberCombinationSafe>().buttons) numbers.Add(button.GetSelectedNumber());
  SerializableInternalCC::Save();
}

void NumberCombinationSafe::SerializableNumberCombinationSafe::Load() {
  auto& safe = Live<NumberCombinationSafe>();
  for (int i = 0; i < safe.buttons.Count(); ++i) {
    // A digit that the record lacks, or that no wheel shows, reads as 0.
    const int number = i < numbers.Count() ? numbers[i] : 0;
    safe.buttons[i].SetSelectedNumber(number >= 0 && number < DIGIT_COUNT ? number : 0);
  }
  // Called once all the digits are set, as a half-loaded combination could give the wrong state.
  // Silent, so that a restored safe doesn't play its lock.
  safe.UpdateButtonGraphics(true);
  SerializableInternalCC::Load();
}
