/*
 * Tests all bone slots whenever a hook reports a change, and starts the removal of the wall once
 * every slot holds the item with its saved identity. The removal waits, drops the bones and then
 * turns the wall's tappable off, which is the state that later checks and the first frame read to
 * know that the wall is gone.
 */
#include "puzzles/BonePuzzle.h"

#include "engine/particles/ParticleSystem.h"
#include "objects/Hook.h"
#include "objects/Item.h"
#include "tappables/EffectObject.h"

DESCRIBE(BonePuzzle::IDComponentRefStruct, void, OriginalScene, SceneID);
DESCRIBE(BonePuzzle::BoneSlot, void, Slot, CorrectItemID);
DESCRIBE(BonePuzzle, Behaviour, boneSlots, wall, revealParticle, activateSound);

constexpr float kWallDelay = 0.5f;  ///< Seconds from the last right bone to the wall going.

Ref<Item> BonePuzzle::BoneSlot::Bone() const { return Slot ? Slot->GetComponentInChildren<Item>() : Ref<Item>(); }

bool BonePuzzle::BoneSlot::HasCorrectID(Ref<Item> item) const {
  return item && item->MySaveState.MyID == static_cast<IDcomponent>(CorrectItemID);
}

// No container creates the sound, so the puzzle's own node is its emitter.
void BonePuzzle::OnCreate() { activateSound.MyTransform = transform(); }

void BonePuzzle::OnActivate() {
  for (const BoneSlot& slot : boneSlots) {
    if (slot.Slot) slot.Slot->OnHangObject.Add(this, &BonePuzzle::BoneAddedOrRemoved);
  }
}

void BonePuzzle::OnDeactivate() {
  for (const BoneSlot& slot : boneSlots) {
    if (slot.Slot) slot.Slot->OnHangObject.Remove(this, &BonePuzzle::BoneAddedOrRemoved);
  }
}

void BonePuzzle::OnFirstFrame() {
  // A wall already off is hidden at once, without the particles, sound or delay of the removal.
  if (wall && !wall->Tappable.IsOn()) wall->node()->SetActive(false);
}

void BonePuzzle::BoneAddedOrRemoved(Ref<ComponentContainer>) {
  for (const BoneSlot& slot : boneSlots) {
    // The first unfulfilled slot ends the check, so a wrong bone is logged only if each slot
    // before it is right. An empty slot ends it without a log.
    if (slot.IsFulfilled()) continue;
    if (const Ref<Item> bone = slot.Bone()) Log::Info("{} is in incorrect slot", bone->node()->Name);
    return;
  }
  // A hook tells of one bone more than once, and a wall goes only once.
  if (removing_.IsRunning() || (wall && !wall->Tappable.IsOn())) return;
  if (revealParticle) revealParticle->Play();
  removing_ = StartRoutine(RemoveWallDelayed());
}

Routine BonePuzzle::RemoveWallDelayed() {
  activateSound.Play();
  co_await Seconds{kWallDelay};
  for (const BoneSlot& slot : boneSlots) {
    // Looked up again after the wait: a hook emptied during that half second is skipped, but the
    // wall still goes.
    const Ref<Item> bone = slot.Bone();
    if (!bone) continue;
    bone->DepthSorting.DetachFromParentDepthSorter();
    bone->BoxCastDown();
  }
  if (!wall) co_return;
  wall->Tappable.TurnOff();
  wall->node()->SetActive(false);
}
