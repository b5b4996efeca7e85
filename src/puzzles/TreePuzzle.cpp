/*
 * Derives one on or off state from all the switches and passes it to the tree's tappables. Each
 * toggle checks every switch afresh instead of counting changes, so the order of events does not
 * matter.
 */
#include "puzzles/TreePuzzle.h"

DESCRIBE(TreePuzzle::PuzzleSwitch, void, SwitchObject, CorrectState);
DESCRIBE(TreePuzzle, ComponentContainer, puzzleSwitches, TappableToTrigger);

Ref<TappableObject> TreePuzzle::PuzzleSwitch::GetTappable() {
  // Only a successful search is remembered; a switch without a tappable is searched again at the
  // next call.
  if (!tappableCached && SwitchObject) {
    for (Ref<KeloComponent> part : SwitchObject->MyComponents) {
      if ((tappableCached = part.As<TappableObject>())) break;
    }
  }
  return tappableCached;
}

// The switches keep their states in their own records, so the tree follows them from its first frame on, with the
// full show when the two disagree.
void TreePuzzle::OnFirstFrame() {
  UpdateOnOffState();
  for (PuzzleSwitch& puzzleSwitch : puzzleSwitches) {
    const Ref<TappableObject> tappable = puzzleSwitch.GetTappable();
    if (!tappable) continue;
    tappable->OnTurnedOn.Add(this, &TreePuzzle::HandleSwitchToggle);
    tappable->OnTurnedOff.Add(this, &TreePuzzle::HandleSwitchToggle);
  }
}

bool TreePuzzle::IsSwitchCorrect(PuzzleSwitch& puzzleSwitch) const {
  const Ref<TappableObject> tappable = puzzleSwitch.GetTappable();
  // A switch without a tappable counts as wrong and keeps the puzzle unsolved.
  return tappable && tappable->State == puzzleSwitch.CorrectState;
}

void TreePuzzle::UpdateOnOffState() {
  const bool solved =
      std::ranges::all_of(puzzleSwitches, [this](PuzzleSwitch& puzzleSwitch) { return IsSwitchCorrect(puzzleSwitch); });
  const TappableObject::StateEnum target = TappableObject::StateOf(solved);
  if (!TappableToTrigger) return;
  // The loop runs over a copy, so handlers called by SetState may change the object's parts
  // without upsetting it.
  for (Ref<KeloComponent> part : List<Ref<KeloComponent>>(TappableToTrigger->MyComponents)) {
    const Ref<TappableObject> tappable = part.As<TappableObject>();
    if (tappable && tappable->State != target) tappable->SetState(target, false, true);
  }
}
