/*
 * Raises and lowers a stage curtain and exchanges the set behind it. A tap comes in through
 * `OnReleased` and a cord through `OnTrigger` and `SwitchSet`; both choose a direction with
 * `SetSnapUp` or `SetSnapDown` and then run `MoveCurtain`, which reads the target and direction
 * left there, so that order matters. `ActivateSet` puts one set on stage and the others away.
 * `TouchInternalBusy` keeps taps and cords from starting a second move during the first. A save
 * holds the set's index, the direction and the identities of the props.
 */
#include "machines/TheatricCurtain.h"

#include "graphics/animation/MeshAnimator.h"
#include "machines/TheatricCurtainTrigger.h"
#include "objects/PlaysetObject.h"
#include "persistence/Persist.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchInputParser.h"
#include "presentation/camera/ScrollingBackground.h"

DESCRIBE(TheatricCurtain::ToggleSet::SetObject, void, Object, Transform);
DESCRIBE(TheatricCurtain::ToggleSet, void, Trigger, ToggleStuff, SetObjects);
DESCRIBE(TheatricCurtain, SceneObject, AllSets, CurStageSet, ScrollBackground, Animator, SnapDownAnimation, SnapUpSound,
         SnapDownSound);
PERSIST(TheatricCurtain::SerializableTheatricCurtain, SceneObject::SerializableSceneObject, SerializableTheatricCurtain,
        CurrentStageSetIndex, StageSetObjectIdComponents, SnapToOriginalHeight);

constexpr float kCurtainLerpSpeed = 3.5f;
constexpr float kArrivalCheckSeconds = 0.1f;

void TheatricCurtain::OnCreate() {
  AddParts(SnapUpSound, SnapDownSound);
  Drag.LerpSpeed = kCurtainLerpSpeed;
  SceneObject::OnCreate();
}

void TheatricCurtain::OnActivate() {
  SceneObject::OnActivate();
  if (!TouchParser) return;
  TouchParser->OnRelease.Add(this, &TheatricCurtain::OnReleased);
  // Taps work without a `ScrollBackground`; the handlers below, which pass a drag on to the
  // location, need one.
  if (!ScrollBackground) return;
  TouchParser->OnPick.Add(this, &TheatricCurtain::OnPicked);
  TouchParser->OnMove.Add(ScrollBackground, &ScrollingBackground::OnMove);
  TouchParser->OnRelease.Add(ScrollBackground, &ScrollingBackground::OnRelease);
  TouchParser->OnForceRelease.Add(ScrollBackground, &ScrollingBackground::OnRelease);
}

void TheatricCurtain::OnDeactivate() {
  SceneObject::OnDeactivate();
  if (!TouchParser) return;
  TouchParser->OnRelease.Remove(this, &TheatricCurtain::OnReleased);
  if (!ScrollBackground) return;
  TouchParser->OnPick.Remove(this, &TheatricCurtain::OnPicked);
  TouchParser->OnMove.Remove(ScrollBackground, &ScrollingBackground::OnMove);
  TouchParser->OnRelease.Remove(ScrollBackground, &ScrollingBackground::OnRelease);
  TouchParser->OnForceRelease.Remove(ScrollBackground, &ScrollingBackground::OnRelease);
}

void TheatricCurtain::OnFirstFrame() {
  SceneObject::OnFirstFrame();
  // Binding comes before `LateStart`, so that `ActivateSet` moves the restored props and not the
  // objects they replace.
  if (const auto restored = MySICC().As<SerializableTheatricCurtain>())
    BindRestoredProps(restored->StageSetObjectIdComponents);
  StartCountedRoutine(LateStart());
}

// Props that the save made anew are other objects than the scene's: each finds its set again by its identity.
void TheatricCurtain::BindRestoredProps(const List<IDcomponent>& saved) {
  const Ref<VimoSerialization> saves = VimoSerialization::Instance();
  if (!saves) return;
  for (ToggleSet& set : AllSets) {
    for (ToggleSet::SetObject& prop : set.SetObjects) {
      // The search goes by saved identity, so a prop that is not saved stays bound to the scene's
      // object.
      if (!prop.Object || !prop.Object->IsSaved()) continue;
      const IDcomponent& id = prop.Object->MySaveState.MyID;
      for (const IDcomponent& known : saved) {
        if (!(known == id)) continue;
        const Ref<ComponentContainer> live = saves->ComponentContainersInPlay.GetOr(known);
        // An identity with nothing in play leaves the prop's reference as it was.
        if (!live) continue;
        prop.Object = live;
        break;
      }
    }
  }
}

Routine TheatricCurtain::LateStart() {
  co_await NextFrame();
  ActivateSet(CurStageSet);
}

// Puts the set with this index on stage and the others away. With index 1, set 1 has its backdrop
// shown and its props at the heights of their `Transform`s, while the other sets' backdrops are
// hidden and their props wait at y = 50. An index that matches no set clears the whole stage,
// apart from props that were touched.
void TheatricCurtain::ActivateSet(int stageSetIndex) {
  for (int i = 0; i < AllSets.Count(); ++i) {
    ToggleSet& set = AllSets[i];
    const bool onStage = i == stageSetIndex;
    if (set.ToggleStuff) {
      set.ToggleStuff->SetActive(onStage);
      if (onStage) {
        for (const Ref<ComponentContainer>& container :
             set.ToggleStuff->GetComponentsInChildren<ComponentContainer>()) {
          if (container->IsBase()) container->DepthSorting.Sort();
        }
      }
    }
    for (const ToggleSet::SetObject& prop : set.SetObjects) {
      if (!prop.Object) continue;
      const Ref<PlaysetObject> thing = prop.Object.As<PlaysetObject>();
      if (thing && thing->Touched) continue;  // Where the child put it, it stays.
      // A prop without a `Transform` has no stage height and waits off screen even when its own
      // set is on.
      const float y = onStage && prop.Transform ? prop.Transform->Position().y : OFF_SCREEN_OFFSET;
      const Vec3 position = prop.Object->transform()->Position();
      prop.Object->transform()->SetPosition({position.x, y, position.z});
      prop.Object->DepthSorting.SortAtFutureY(y);
    }
  }
  DepthSorting.Sort();
}

void TheatricCurtain::SetSnapUp() {
  targetPos = {transform()->Position().x, OPEN_HEIGHT};
  snapToOriginalHeight = true;
  SnapUpSound.Play();
}

void TheatricCurtain::SetSnapDown() {
  targetPos = Drag.LerpTarget;
  snapToOriginalHeight = false;
  SnapDownSound.Play();
  if (!SnapDownAnimation || !Animator) return;
  Animator->SetAnimation(SnapDownAnimation);
  Animator->SetLoop(0);
  Animator->PlayFromFrame(0);
}

// Moves the curtain to `targetPos`. On the way up the set is put in place first and given a frame,
// so that it stands there before the curtain uncovers it; on the way down it is cleared only after
// arrival, while the curtain hides it. Arrival is checked every 0.1 seconds, so the busy flag can
// outlast the movement by about that long.
Routine TheatricCurtain::MoveCurtain() {
  TouchInternalBusy = true;
  if (snapToOriginalHeight) {
    ActivateSet(CurStageSet);
    co_await NextFrame();
  }
  Drag.LerpTo(true, targetPos);
  do {
    co_await Seconds{kArrivalCheckSeconds};
    DepthSorting.Sort();  // In front of the stage as it comes down, behind what stands there as it goes up.
  } while (!Drag.HasLerpedToTarget(Draggable::Axis::Y, targetPos));
  if (!snapToOriginalHeight) ActivateSet(EMPTY_INDEX);  // Nothing stands behind a closed curtain.
  TouchInternalBusy = false;
}

void TheatricCurtain::OnPicked(const VTouch& touch, bool insideTouchArea) {
  // Used without a check because `OnActivate` subscribes this handler only when there is a
  // `ScrollBackground`.
  ScrollBackground->OnPick(touch, insideTouchArea);
  if (const Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance()) scroller->LockTouch();
}

void TheatricCurtain::OnReleased(const VTouch&, bool insideTouchArea) {
  // Comes before the tests below, since a release that is no tap, such as the end of a drag, must
  // also undo the lock made in `OnPicked`.
  if (const Ref<ScrollingBackground> scroller = ScrollingBackground::GetInstance()) scroller->UnLockTouch();
  if (TouchInternalBusy || !insideTouchArea || !CountsAsTap()) return;
  if (snapToOriginalHeight) {
    SetSnapDown();
  } else {
    const bool known = CurStageSet >= 0 && CurStageSet < AllSets.Count();
    // Closing hid the backdrop through `ActivateSet(EMPTY_INDEX)`, so the chosen set is brought
    // back before the curtain rises.
    if (known && AllSets[CurStageSet].ToggleStuff && !AllSets[CurStageSet].ToggleStuff->IsActiveSelf()) {
      ActivateSet(CurStageSet);
    }
    SetSnapUp();
  }
  StartCountedRoutine(MoveCurtain());
}

// A pull that arrives during a move is dropped and not queued, and the cord of the set already
// chosen changes nothing.
void TheatricCurtain::OnTrigger(Ref<TheatricCurtainTrigger> trigger) {
  if (TouchInternalBusy) return;
  for (int i = 0; i < AllSets.Count(); ++i) {
    if (AllSets[i].Trigger != trigger) continue;
    if (i != CurStageSet) StartCountedRoutine(SwitchSet(i));
    return;
  }
}

// Closes the curtain if it is open, changes the index, and opens it again. Going from set 0 to set
// 2 with the curtain up: `MoveCurtain` lowers it and clears the stage, `CurStageSet` becomes 2,
// and the second `MoveCurtain` sets up 2 and raises it. With the curtain already down the first
// move is left out.
Routine TheatricCurtain::SwitchSet(int newSetIndex) {
  if (TouchInternalBusy) {
    Log::Error(
        "{}'s TouchParser is busy, but SwitchSet was still triggered! This will probably kill everyone you love!",
        NodeName());
  }
  TouchInternalBusy = true;
  if (snapToOriginalHeight) {
    SetSnapDown();
    co_await StartCountedRoutine(MoveCurtain());
    // The `MoveCurtain` that just ended cleared the flag, but the change of set is only half done.
    TouchInternalBusy = true;
  }
  CurStageSet = newSetIndex;
  SetSnapUp();
  StartCountedRoutine(MoveCurtain());
}

Shared<ComponentContainer::SerializableInternalCC> TheatricCurtain::ConstructSerializableObject() {
  return MakeShared<SerializableTheatricCurtain>();
}

Shared<ComponentContainer::SerializableInternalCC> TheatricCurtain::SerializableTheatricCurtain::Clone(
    Record target) const {
  auto copy = GetObjAsType<SerializableTheatricCurtain>(target);
  copy->CurrentStageSetIndex = CurrentStageSetIndex;
  copy->StageSetObjectIdComponents = StageSetObjectIdComponents;
  copy->SnapToOriginalHeight = SnapToOriginalHeight;
  return SerializableSceneObject::Clone(copy);
}

void TheatricCurtain::SerializableTheatricCurtain::Save() {
  const auto& curtain = Live<TheatricCurtain>();
  CurrentStageSetIndex = curtain.CurStageSet;
  SnapToOriginalHeight = curtain.snapToOriginalHeight;
  // Emptied first, or a record that is saved again would keep the identities from the time before.
  StageSetObjectIdComponents.Clear();
  for (const ToggleSet& set : curtain.AllSets) {
    for (const ToggleSet::SetObject& prop : set.SetObjects) {
      if (prop.Object && prop.Object->IsSaved()) StageSetObjectIdComponents.Add(prop.Object->MySaveState.MyID);
    }
  }
  SerializableSceneObject::Save();
}

// Restores only the fields and moves nothing: `LateStart` later sets the stage from `CurStageSet`,
// and the identities wait in the record for `OnFirstFrame`.
void TheatricCurtain::SerializableTheatricCurtain::Load() {
  auto& curtain = Live<TheatricCurtain>();
  curtain.CurStageSet = CurrentStageSetIndex;
  curtain.snapToOriginalHeight = SnapToOriginalHeight;
  SerializableSceneObject::Load();
}
