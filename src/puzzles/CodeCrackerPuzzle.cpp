/*
 * Compares a row of number wheels with a code and opens a glass door when all of them match. Each
 * frame switch of a wheel's animator has the whole code tested again, which opens the door or, if
 * it was open and the code is broken, shuts it. An object tagged as a code cracker that enters the
 * area starts a routine that steps the wheels one after another until the code is right; its
 * leaving stops the routine. Green digits mark right wheels and red ones wrong or reset wheels.
 */
#include "puzzles/CodeCrackerPuzzle.h"

#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/PlaysetObject.h"
#include "tappables/EffectObject.h"

DESCRIBE(CodeCrackerPuzzle, EventAreaBase, codeSequence, buttons, redNumbers, greenNumbers, crackStepTime, glassDoor,
         electricSparks, startSound, stopSound, loopSound);

constexpr float kLoopStartDelay = 0.05f;  ///< Seconds.

void CodeCrackerPuzzle::OnCreate() {
  EventAreaBase::OnCreate();
  // The cracker's sounds come from the lock's own prop.
  if (const Ref<ComponentContainer> lock = GetComponentInParent<ComponentContainer>()) {
    startSound.OnCreate(lock);
    stopSound.OnCreate(lock);
    loopSound.OnCreate(lock);
  }
}

void CodeCrackerPuzzle::OnActivate() {
  EventAreaBase::OnActivate();
  for (Ref<EffectObject> wheel : buttons) {
    if (wheel && wheel->StepTappable.Animator) {
      wheel->StepTappable.Animator->OnSwitchFrame.Add(this, &CodeCrackerPuzzle::NumberChanged);
    }
  }
}

void CodeCrackerPuzzle::OnDeactivate() {
  EventAreaBase::OnDeactivate();
  for (Ref<EffectObject> wheel : buttons) {
    if (wheel && wheel->StepTappable.Animator) {
      wheel->StepTappable.Animator->OnSwitchFrame.Remove(this, &CodeCrackerPuzzle::NumberChanged);
    }
  }
  crackRoutine.Stop();
}

// The wheels restore their frames from their own records; those already right are green from the start.
void CodeCrackerPuzzle::OnFirstFrame() {
  for (int i = 0; i < buttons.Count(); ++i) {
    if (!buttons[i] || !ValidateIndex(FrameOf(i), i)) continue;
    StepTappableObject& wheel = buttons[i]->StepTappable;
    wheel.Animation = greenNumbers;
    if (!wheel.Animator) continue;
    wheel.Animator->SetAnimation(greenNumbers);
    // Jumps to the index the animator already has, so the digit stays and only its set changes.
    wheel.Animator->Jump(wheel.Animator->CurrentIndex());
  }
}

int CodeCrackerPuzzle::FrameOf(int index) const {
  return buttons[index] ? buttons[index]->StepTappable.CurrentFrame : 0;
}

bool CodeCrackerPuzzle::ValidateIndex(int frame, int index) const {
  // The index is checked against the code's length, so a wheel beyond the end of the code is never
  // right.
  return index >= 0 && index < codeSequence.Count() && frame == codeSequence[index];
}

bool CodeCrackerPuzzle::IsCodeCracked() const {
  for (int i = 0; i < buttons.Count(); ++i) {
    if (!ValidateIndex(FrameOf(i), i)) return false;
  }
  return true;
}

void CodeCrackerPuzzle::NumberChanged(int /*frame*/) {
  if (IsCodeCracked()) return CodeCracked();
  // A wrong code matters only while the door is open: it then shuts, and every wheel turns red,
  // even those whose digit is still right.
  if (!glassDoor || !glassDoor->Mover.HasMoved) return;
  glassDoor->Mover.MoveBack();
  RedrawAll(redNumbers);
}

void CodeCrackerPuzzle::CodeCracked() {
  // Further frame switches with the code still right end here, so the door and the stop sound are
  // not set off again.
  if (!glassDoor || glassDoor->Mover.HasMoved) return;
  glassDoor->Mover.Move();
  if (electricSparks) electricSparks->Stop();
  SoundStop();
  RedrawAll(greenNumbers);
}

void CodeCrackerPuzzle::SoundStop() {
  if (stopSound.IsPlaying()) return;
  loopSound.Stop();
  startSound.Stop();
  stopSound.Play();
}

void CodeCrackerPuzzle::Redraw(int index, Ref<MeshAnimationAsset> digits) {
  if (!buttons[index]) return;
  StepTappableObject& wheel = buttons[index]->StepTappable;
  wheel.Animation = digits;
  if (!wheel.Animator) return;
  wheel.Animator->SetAnimation(digits);
  wheel.Animator->AssignFrame();
}

void CodeCrackerPuzzle::RedrawAll(Ref<MeshAnimationAsset> digits) {
  for (int i = 0; i < buttons.Count(); ++i) Redraw(i, digits);
}

void CodeCrackerPuzzle::EnterEvent(Ref<PlaysetObject> object) {
  EventAreaBase::EnterEvent(object);
  // One routine serves the area: a second cracker entering while the handle is set starts nothing.
  if (!object || !object->HasTag(Tag::CodeCracker) || crackRoutine) return;
  crackRoutine = StartRoutine(StartCracking());
}

void CodeCrackerPuzzle::ExitEvent(Ref<PlaysetObject> object) {
  EventAreaBase::ExitEvent(object);
  if (!object || !object->HasTag(Tag::CodeCracker) || !crackRoutine) return;
  crackRoutine.Stop();
  // Emptied as well as stopped, since EnterEvent starts a routine only when the handle tests
  // false.
  crackRoutine = {};
  if (electricSparks) electricSparks->Stop();
  // With the code cracked, CodeCracked has already dealt with the sounds; this is for a cracker
  // taken away early.
  if (!IsCodeCracked()) SoundStop();
}

Routine CodeCrackerPuzzle::StartCracking() {
  const int wheels = buttons.Count();
  if (wheels == 0) co_return;
  // The cracker starts at the first wheel that is wrong; past that, it compares the wheels with that wheel's digit.
  int k = 0;
  // For code 3 1 4 and wheels at 3 7 4, the first match moves k to 1; neither 7 nor 4 equals the
  // digit 1, so the work starts at the middle wheel.
  for (int i = 0; i < wheels; ++i) {
    if (ValidateIndex(FrameOf(i), k)) k = (k + 1) % wheels;
  }
  if (!IsCodeCracked()) startSound.Play();
  // Tested again after each step, so the routine also ends when the code is completed by other
  // means.
  while (!IsCodeCracked()) {
    if (!loopSound.IsPlaying) loopSound.Play(kLoopStartDelay);
    if (electricSparks && !electricSparks->IsPlaying()) electricSparks->Play();
    // The wheel that is stepped is the one taken before k moves on, so that it reaches its digit.
    const int wheel = k;
    const Ref<EffectObject> button = buttons[wheel];
    const Ref<MeshAnimator> animator = button ? button->StepTappable.Animator : nullptr;
    const int frames = animator && animator->Animation() ? animator->Animation()->frameReferences.Count() : 0;
    // Also guards the remainder below, which would divide by zero.
    if (frames == 0) co_return;
    // The coming digit is worked out before the tap, so that its colour can be chosen first. With
    // ten frames 9 is followed by 0; a wheel at 7 that needs 1 takes four steps, red at 8, 9 and 0
    // and green at 1.
    const int next = (button->StepTappable.CurrentFrame + 1) % frames;
    const bool right = ValidateIndex(next, wheel);
    if (right) k = (k + 1) % wheels;
    button->StepTappable.Animation = right ? greenNumbers : redNumbers;
    animator->SetAnimation(button->StepTappable.Animation);
    button->StepTappable.OnTap(1);
    co_await Seconds{crackStepTime};
  }
}
