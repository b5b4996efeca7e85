/*
 * Opens a secret door when every puzzle button shows the solved picture and shuts it when one no
 * longer does. Each switch of a button leads to ButtonPressed, which reads all the buttons afresh
 * instead of keeping a tally. The record holds just the buttons' picture indexes; loading sets
 * them, and the first frame makes them visible.
 */
#include "puzzles/RobotCafePuzzle.h"

#include "behaviours/AnimationSwitcher.h"
#include "engine/particles/ParticleSystem.h"
#include "objects/VimoExtensions.h"
#include "persistence/Persist.h"
#include "tappables/EffectObject.h"

using RobotCafeRecord = RobotCafePuzzle::SerializableRobotCafePuzzle;

DESCRIBE(RobotCafePuzzle, ComponentContainer, puzzleButtons, secretDoor, doorButton, revealParticles);
PERSIST(RobotCafeRecord, ComponentContainer::SerializableBaseCC, SerializableRobotCafePuzzle, puzzleButtonIndexes);

void RobotCafePuzzle::OnActivate() {
  ComponentContainer::OnActivate();
  // Listens only while active; OnDeactivate removes the same handlers, so none is registered
  // twice.
  for (Ref<AnimationSwitcher> button : puzzleButtons) {
    if (button) button->SwitchedAnimation.Add(this, &RobotCafePuzzle::ButtonPressed);
  }
}

void RobotCafePuzzle::OnDeactivate() {
  ComponentContainer::OnDeactivate();
  for (Ref<AnimationSwitcher> button : puzzleButtons) {
    if (button) button->SwitchedAnimation.Remove(this, &RobotCafePuzzle::ButtonPressed);
  }
}

// A restored picture is shown from the first frame on, with its own tap sound.
void RobotCafePuzzle::OnFirstFrame() {
  for (Ref<AnimationSwitcher> button : puzzleButtons) {
    if (button) button->SwitchInstant(button->GetCurrentIndex());
  }
  // Noted once, so the burst appears where the door stood on the first frame, even if it has moved
  // since.
  if (secretDoor) revealParticlePosition = secretDoor->transform()->Position();
}

void RobotCafePuzzle::ButtonPressed(Ref<AnimationSwitcher> /*button*/, int /*index*/) {
  if (!secretDoor) return;
  for (Ref<AnimationSwitcher> button : puzzleButtons) {
    // An empty slot counts as unsolved.
    if (button && button->GetCurrentIndex() == kSolvedIndex) continue;
    // The door button is turned on only when an open door shuts, not at every press that leaves
    // the puzzle unsolved.
    if (secretDoor->Tappable.IsOn()) {
      secretDoor->Tappable.TurnOff();
      if (doorButton) doorButton->Tappable.TurnOn();
    }
    return;
  }
  // Reached only when no button stopped the loop.
  secretDoor->Tappable.TurnOn();
  Reveal();
}

void RobotCafePuzzle::Reveal() {
  if (!revealParticles) return;
  const Ref<Node> burst = VimoExtensions::SpawnUniqueAt(revealParticles, revealParticlePosition);
  if (const Ref<ParticleSystem> particles = burst ? burst->GetComponentInChildren<ParticleSystem>() : nullptr) {
    particles->Play();
  }
}

Shared<ComponentContainer::SerializableInternalCC> RobotCafePuzzle::ConstructSerializableObject() {
  return MakeShared<SerializableRobotCafePuzzle>();
}

Shared<ComponentContainer::SerializableInternalCC> RobotCafeRecord::Clone(Record target) const {
  auto copy = GetObjAsType<SerializableRobotCafePuzzle>(target);
  copy->puzzleButtonIndexes = puzzleButtonIndexes;
  return SerializableBaseCC::Clone(copy);
}

void RobotCafeRecord::Save() {
  // Emptied first, since saving into the same record again would otherwise append to the old
  // indexes.
  puzzleButtonIndexes.Clear();
  for (Ref<AnimationSwitcher> button : Live<RobotCafePuzzle>().puzzleButtons) {
    // An empty slot still writes a 0, which keeps later entries in line with their buttons:
    // pictures 2 and 1 around a missing button become 2, 0, 1.
    puzzleButtonIndexes.Add(button ? button->GetCurrentIndex() : 0);
  }
  SerializableBaseCC::Save();
}

void RobotCafeRecord::Load() {
  const auto& puzzle = Live<RobotCafePuzzle>();
  // A button that the record has no picture for, or none that the button knows, keeps the one it was made with.
  for (int i = 0; i < puzzle.puzzleButtons.Count() && i < puzzleButtonIndexes.Count(); ++i) {
    const Ref<AnimationSwitcher> button = puzzle.puzzleButtons[i];
    const int index = puzzleButtonIndexes[i];
    // With four animations, indexes 0 to 3 are accepted. This sets just the number; OnFirstFrame
    // then switches the button to that picture.
    if (button && index >= 0 && index < button->animations.Count()) button->SetCurrentIndex(index);
  }
  SerializableBaseCC::Load();
}
