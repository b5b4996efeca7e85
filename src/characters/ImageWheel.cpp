/*
 * Turns a wheel of three visible neighbouring images with an up and a down button. Press steps
 * once, Hold repeats the step with a shrinking delay, and Release restores the timing for the next
 * press. Every step goes through Scroll, which moves the three indices together and then shows
 * them. The buttons are listened to only while the component is enabled.
 */
#include "characters/ImageWheel.h"

#include "frame/ResourcePackageHairsalon.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "graphics/animation/MeshAnimator.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(ImageWheel, KeloComponent, InverseScroll, ButtonUp, ButtonDown, AllImages, TopAnimator, CenterAnimator,
         BottomAnimator, HoldScrollDelay, ScrollDelayDecreaseTime, ScrollDelayTimeMod);
PERSIST(ImageWheel::SerializableImageWheel, void, SerializableImageWheel, HairMachineIndex);

namespace {

constexpr int kButtonReleased = 0, kButtonPressed = 1;

void ShowButtonFrame(Ref<TouchInputParser> button, int frame) {
  if (auto animator = button->GetComponent<MeshAnimator>()) animator->Jump(frame);
}

int WheelImageCount(Ref<MeshAnimationAsset> images) { return images ? images->frameReferences.Count() : 0; }

}  // namespace

void ImageWheel::OnEnabled() {
  ButtonUp->OnPick.Add(this, &ImageWheel::OnUpPicked);
  ButtonUp->OnHold.Add(this, &ImageWheel::OnUpHeld);
  ButtonUp->OnRelease.Add(this, &ImageWheel::OnUpReleased);
  ButtonDown->OnPick.Add(this, &ImageWheel::OnDownPicked);
  ButtonDown->OnHold.Add(this, &ImageWheel::OnDownHeld);
  ButtonDown->OnRelease.Add(this, &ImageWheel::OnDownReleased);
}

void ImageWheel::OnDisabled() {
  // A button may already be gone by now, so each is checked before its handlers are removed.
  if (ButtonUp) {
    ButtonUp->OnPick.Remove(this, &ImageWheel::OnUpPicked);
    ButtonUp->OnHold.Remove(this, &ImageWheel::OnUpHeld);
    ButtonUp->OnRelease.Remove(this, &ImageWheel::OnUpReleased);
  }
  if (ButtonDown) {
    ButtonDown->OnPick.Remove(this, &ImageWheel::OnDownPicked);
    ButtonDown->OnHold.Remove(this, &ImageWheel::OnDownHeld);
    ButtonDown->OnRelease.Remove(this, &ImageWheel::OnDownReleased);
  }
}

/// A wheel that was never turned starts with the first image in the middle. Any saved position is kept, the first
/// image at the top included.
void ImageWheel::OnFirstFrame() {
  const int count = WheelImageCount(AllImages);
  if (count == 0) Log::Error("AllImages has to contain at least one image!");
  // Three equal zeros mark a wheel never turned. With five images it becomes 4, 0, 1, while a
  // saved 0, 1, 2 has the first image on top and is left alone.
  if (curIndex == TripleInt{}) curIndex = {count - 1, 0, 1};
  stepDelay_ = HoldScrollDelay;
  for (Ref<MeshAnimator> view : {TopAnimator, CenterAnimator, BottomAnimator})
    if (view) view->SetAnimation(AllImages);
  JumpToFrames();
}

void ImageWheel::Scroll(int step) {
  const int count = WheelImageCount(AllImages);
  if (count == 0) return;
  // The remainder of a negative number is negative in C++, so count is added before taking it
  // again. With five images, a step of -1 from 0 gives -1, then 4.
  for (int* index : {&curIndex.top, &curIndex.center, &curIndex.bottom})
    *index = ((*index + step) % count + count) % count;
  JumpToFrames();
  if (auto salon = ResourcePackageHairsalon::Instance())
    AudioManager::Play(AudioParams::Create(salon->HairmachineScroll, MyTransform));
}

void ImageWheel::JumpToFrames() {
  if (TopAnimator) TopAnimator->Jump(curIndex.top);
  if (CenterAnimator) CenterAnimator->Jump(curIndex.center);
  if (BottomAnimator) BottomAnimator->Jump(curIndex.bottom);
}

void ImageWheel::Press(Ref<TouchInputParser> button, bool inside) {
  ShowButtonFrame(button, kButtonPressed);
  if (inside) Scroll(StepOf(button));
}

/// A button held still steps again and again, faster during the first seconds.
void ImageWheel::Hold(Ref<TouchInputParser> button, bool inside) {
  ShowButtonFrame(button, kButtonPressed);
  // Outside the button the timers pause but keep their values, so coming back continues the same
  // hold.
  if (!inside) return;
  holdTime_ += Time::Delta();
  sinceStep_ += Time::Delta();
  if (sinceStep_ < stepDelay_) return;
  // Time beyond the delay is dropped, so one call makes at most one step even after a long frame.
  sinceStep_ = 0;
  Scroll(StepOf(button));
  // The delay shrinks by a factor at each step: with a factor of 0.5, 0.4 seconds becomes 0.2 and
  // then 0.1. Once the hold has lasted ScrollDelayDecreaseTime, the delay stays as it is.
  if (holdTime_ < ScrollDelayDecreaseTime) stepDelay_ *= ScrollDelayTimeMod;
}

void ImageWheel::Release(Ref<TouchInputParser> button) {
  // Without this the next hold would start at the shortened delay.
  ResetScroll();
  ShowButtonFrame(button, kButtonReleased);
}

void ImageWheel::ResetScroll() {
  holdTime_ = sinceStep_ = 0;
  stepDelay_ = HoldScrollDelay;
}
