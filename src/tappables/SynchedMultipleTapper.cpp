/*
 * Steps a dial on each touch release and keeps it off the frame that its partner shows. The
 * container forwards activation, first frame and deactivation to its step tappable, and listens to
 * the touch parser only while active. A record saves and loads the state of that part along with
 * the base container's.
 */
#include "tappables/SynchedMultipleTapper.h"

#include "graphics/animation/MeshAnimator.h"
#include "persistence/Persist.h"
#include "placement/TouchInputParser.h"

using SynchedTapperRecord = SynchedMultipleTapper::SerializableSynchedMultipleTapper;

DESCRIBE(SynchedMultipleTapper, ComponentContainer, StepTappable, TapperToSynchWith);
PERSIST(SynchedTapperRecord, ComponentContainer::SerializableBaseCC, SerializableSynchedMultipleTapper,
        serializableStepTappable);

void SynchedMultipleTapper::OnCreate() {
  AddParts(StepTappable);
  ComponentContainer::OnCreate();
  touchParser_ = GetComponent<TouchInputParser>();
}

void SynchedMultipleTapper::OnActivate() {
  if (touchParser_) touchParser_->OnRelease.Add(this, &SynchedMultipleTapper::OnReleased);
  StepTappable.OnActivate();
}

void SynchedMultipleTapper::OnDeactivate() {
  if (touchParser_) touchParser_->OnRelease.Remove(this, &SynchedMultipleTapper::OnReleased);
  StepTappable.OnDeactivate();
}

void SynchedMultipleTapper::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  StepTappable.OnFirstFrame();
}

void SynchedMultipleTapper::OnReleased(const VTouch&, bool /*inside*/) {
  // At least 1, because the remainder on the next line must not divide by zero when there are no
  // frames.
  const int frameCount = std::max(StepTappable.Animation->frameReferences.Count(), 1);
  const int next = (StepTappable.Animator->CurrentFrame + 1) % frameCount;
  // With 4 frames, this dial at 1 and the partner at 2, next is 2, so the tap is made with 2
  // instead of 1.
  StepTappable.OnTap(next == TapperToSynchWith->StepTappable.Animator->CurrentFrame ? 2 : 1);
}

Shared<ComponentContainer::SerializableInternalCC> SynchedMultipleTapper::ConstructSerializableObject() {
  return MakeShared<SynchedTapperRecord>();
}

SynchedTapperRecord::Record SynchedTapperRecord::Clone(Record target) const {
  auto copy = GetObjAsType<SynchedTapperRecord>(target);
  copy->serializableStepTappable = serializableStepTappable;
  return SerializableBaseCC::Clone(copy);
}

void SynchedTapperRecord::Save() {
  // A disabled part is skipped here and in Load, which leaves its stored values as they were.
  if (auto& steps = Live<SynchedMultipleTapper>().StepTappable; steps.Enabled) serializableStepTappable.Save(steps);
  SerializableBaseCC::Save();
}

void SynchedTapperRecord::Load() {
  if (auto& steps = Live<SynchedMultipleTapper>().StepTappable; steps.Enabled) serializableStepTappable.Load(steps);
  SerializableBaseCC::Load();
}
