/*
 * Runs a button combination against a clock. Each button listens to its touch parser and reports
 * its index on release, and OnButtonTap checks the indices one by one. Solve starts the flashes
 * and the surprised faces, brings the surfaces in, locks the buttons and turns the movers on.
 * OnButtonResetTap turns them off again, called by the reset button or by the clock in Tick, and
 * the surfaces stay until the first mover reports that it has moved back.
 */
#include "puzzles/MallDisplayPuzzle.h"

#include "characters/Character.h"
#include "characters/CharacterExpression.h"
#include "characters/FaceAnimator.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/ComponentContainer.h"
#include "placement/TouchInputParser.h"
#include "tappables/EffectObject.h"

DESCRIBE(MallDisplayPuzzle::EmojiButton, void, button, index, buttonSound);
DESCRIBE(MallDisplayPuzzle, Behaviour, movers, buttons, buttonReset, onFinishedSound, buttonCombination, timeLimit,
         surfacesParentObject);

// Pairs with OnDeactivate, which removes the same two handlers. A button without a touch parser
// reports no taps and ignores SetLocked.
void MallDisplayPuzzle::EmojiButton::OnActivate(Ref<MallDisplayPuzzle> puzzle) {
  owner = puzzle;
  if (!button) return;
  touchInputParser = button->GetComponent<TouchInputParser>();
  animator = button->GetComponentInChildren<MeshAnimator>();
  if (!touchInputParser) return;
  touchInputParser->OnPick.Add(this, &EmojiButton::OnPick);
  touchInputParser->OnRelease.Add(this, &EmojiButton::OnRelease);
}

void MallDisplayPuzzle::EmojiButton::OnDeactivate() {
  if (!touchInputParser) return;
  touchInputParser->OnPick.Remove(this, &EmojiButton::OnPick);
  touchInputParser->OnRelease.Remove(this, &EmojiButton::OnRelease);
}

void MallDisplayPuzzle::EmojiButton::OnPick(const VTouch& /*touch*/, bool inside) {
  if (!inside) return;
  if (animator) animator->Jump(1);
  buttonSound.Stop();
  buttonSound.Play();
}

void MallDisplayPuzzle::EmojiButton::OnRelease(const VTouch& /*touch*/, bool inside) {
  // The button springs back wherever the finger lifts, but only a release inside counts as a tap,
  // so a press can be abandoned by sliding off.
  if (animator) animator->Jump(0);
  if (inside && owner) owner->OnButtonTap(index);
}

void MallDisplayPuzzle::EmojiButton::SetLocked(bool locked) {
  if (touchInputParser) touchInputParser->TouchBusy = locked;
}

void MallDisplayPuzzle::EmojiButton::OnEditorValidate() const {
  if (!button) return;
  if (!button->GetComponent<TouchInputParser>()) Log::Error("Button needs a TouchInputParser!");
  if (!button->GetComponentInChildren<MeshAnimator>()) Log::Error("Button needs a MeshAnimator!");
}

void MallDisplayPuzzle::OnActivate() {
  for (EmojiButton& button : buttons) button.OnActivate(this);
  if (buttonReset) buttonReset->StatelessTappable.OnTapped.Add(this, &MallDisplayPuzzle::OnButtonResetTap);
  if (!movers.Empty() && movers[0]) movers[0]->Mover.OnMoveBackFinished.Add(this, &MallDisplayPuzzle::HideSurfaces);
}

void MallDisplayPuzzle::OnDeactivate() {
  for (EmojiButton& button : buttons) button.OnDeactivate();
  if (buttonReset) buttonReset->StatelessTappable.OnTapped.Remove(this, &MallDisplayPuzzle::OnButtonResetTap);
  if (!movers.Empty() && movers[0]) {
    movers[0]->Mover.OnMoveBackFinished.Remove(this, &MallDisplayPuzzle::HideSurfaces);
  }
}

// A display left solved comes back solved: the movers keep their places through their own records, and the surfaces,
// with whatever was put on them, must come back out with them.
void MallDisplayPuzzle::OnFirstFrame() {
  // The state of the first mover stands for the whole display, so it must be switched together
  // with the others, as SwitchMovers does.
  if (movers.Empty() || !movers[0] || !movers[0]->Tappable.IsOn()) return;
  ShowSurfaces();
  SetButtonsTouchLocked(true);
}

void MallDisplayPuzzle::OnEditorValidate() {
  for (const EmojiButton& button : buttons) button.OnEditorValidate();
}

void MallDisplayPuzzle::Tick() {
  // Zero or less means the clock is stopped. The frame that crosses zero resets the puzzle once,
  // and later frames return here.
  if (combinationTimer <= 0) return;
  combinationTimer -= Time::Delta();
  if (combinationTimer <= 0) OnButtonResetTap();
}

void MallDisplayPuzzle::OnButtonTap(int index) {
  const int k = currentCombinationIndex;
  // A wrong tap starts the combination over, and leaves the clock running.
  if (k >= buttonCombination.Count() || index != buttonCombination[k]) {
    // The wrong tap is not tried as a new first step: for the combination 2, 0, 1 the taps 2, 2,
    // 0, 1 fail, because the second 2 only clears the progress.
    currentCombinationIndex = 0;
    return;
  }
  // The clock starts with the first right tap, so the limit covers the rest of the combination and
  // not the time before it. A limit of 0 leaves it stopped.
  if (k == 0) combinationTimer = timeLimit;
  currentCombinationIndex = k + 1;
  if (currentCombinationIndex == buttonCombination.Count()) Solve();
}

void MallDisplayPuzzle::Solve() {
  // Without this the clock would run on and close the solved display when the limit was reached.
  combinationTimer = 0;
  onFinishedSound.Play();
  for (int i = 0; i < buttonCombination.Count(); ++i) {
    // Here a value is a position in the list, while OnButtonTap compares it with a button's own
    // index. The right buttons flash only if each index equals its button's position.
    const int position = buttonCombination[i];
    // A position out of range is skipped, but its turn still passes as a gap in the flashes.
    if (position < 0 || position >= buttons.Count()) continue;
    // The flashes follow one another in combination order: the third button lights after two flash
    // lengths and goes dark after three.
    StartRoutine(AnimateButton(buttons[position].GetAnimator(), i * kFlashSeconds));
  }
  // The loop runs over a list of its own, so changes to the scene's list on the way do not disturb
  // it.
  for (Ref<Character> character : List<Ref<Character>>(Character::AllInScene)) {
    if (character && character->FaceAnimator) {
      character->FaceAnimator->SetExpressionTemporarily(CharacterExpression::Surprised, kSurprisedSeconds);
    }
  }
  ShowSurfaces();
  SetButtonsTouchLocked(true);
  SwitchMovers(true);
}

Routine MallDisplayPuzzle::AnimateButton(Ref<MeshAnimator> animator, float delay) {
  co_await Seconds{delay};
  if (animator) animator->Jump(1);
  co_await Seconds{kFlashSeconds};
  if (animator) animator->Jump(0);
}

// Serves a solved display and a half-entered combination alike. If time runs out before the
// solution, the movers are already off and are skipped, and only the progress is lost.
void MallDisplayPuzzle::OnButtonResetTap() {
  SwitchMovers(false);
  currentCombinationIndex = 0;
  SetButtonsTouchLocked(false);
}

void MallDisplayPuzzle::SetButtonsTouchLocked(bool locked) {
  for (EmojiButton& button : buttons) button.SetLocked(locked);
}

void MallDisplayPuzzle::ShowSurfaces() {
  if (!surfacesParentObject) return;
  surfacesParentObject->transform()->SetLocalPosition({0, 0, 0});
  surfacesParentObject->DepthSorting.CalculateBaseThickness();
}

void MallDisplayPuzzle::HideSurfaces() {
  if (surfacesParentObject) surfacesParentObject->transform()->SetLocalPosition(kHiddenSurfaces);
}

void MallDisplayPuzzle::SwitchMovers(bool on) {
  for (Ref<EffectObject> mover : movers) {
    // Movers already in the wanted state are left alone, so repeated resets do not turn them off
    // again.
    if (!mover || mover->Tappable.IsOn() == on) continue;
    on ? mover->Tappable.TurnOn() : mover->Tappable.TurnOff();
  }
}
