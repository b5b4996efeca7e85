/*
 * Turns a sorter's sibling index and attached base objects into a saveable record and back.
 * Loading takes two steps, because the index can be restored at once while ids resolve only
 * against containers already in play.
 */
#include "characters/Character.h"
#include "persistence/Persist.h"
#include "persistence/VimoSerialization.h"
#include "placement/DepthSort.h"
#include "placement/DepthSortExtender.h"

PERSIST(DepthSort::SerializableDepthSort, void, SerializableDepthSort, SiblingIndex, AttachedBases, SortingType);

void DepthSort::SerializableDepthSort::Save(Ref<Node> transform, const DepthSort& sorter) {
  // A body of the pool that stands in a location has no place among the location's nodes: its index among what
  // outlives scenes follows the run, not the play.
  const bool keptAtTop = !transform->Parent() && transform->IsKeptAcrossScenes();
  SiblingIndex = keptAtTop ? -1 : transform->SiblingIndex();
  SortingType = sorter.SortingType;
}

void DepthSort::SerializableDepthSort::SaveAttachedBases(Ref<Node> transform, const DepthSort& sorter) {
  AttachedBases.Clear();
  // In play the sorter's own list counts. Otherwise the list is gathered from the nodes below,
  // leaving out the object itself.
  if (App::IsPlaying()) {
    for (Ref<ComponentContainer> attached : sorter.AttachedBases) {
      if (attached) AttachedBases.Add(attached->MySaveState.MyID);
    }
  } else if (sorter.SortingType == SortType::Base) {
    for (Ref<ComponentContainer> below : transform->GetComponentsInChildren<ComponentContainer>()) {
      if (below->IsBase() && below->node() != transform) AttachedBases.Add(below->MySaveState.MyID);
    }
  }
}

void DepthSort::SerializableDepthSort::Load(DepthSort& sorter) const { sorter.SiblingIndex = SiblingIndex; }

void DepthSort::SerializableDepthSort::LateLoadAttachedBases(DepthSort& sorter) const {
  // With this flag set, the sorter's present list stays untouched, not even cleared.
  if (sorter.Extender && sorter.Extender->forceUpdateAttachableBasesOnStart) return;
  sorter.AttachedBases.Clear();
  for (const IDcomponent& id : AttachedBases) {
    const Ref<ComponentContainer> attached = VimoSerialization::Instance()->ComponentContainersInPlay.GetOr(id);
    // An id that matches nothing in play is dropped.
    if (!attached) continue;
    // A character can be in play while its save state names another scene, and must not be
    // attached here then.
    const bool isElsewhere = attached.Is<Character>() && attached->MySaveState.CurrentScene != Scenes::ActiveName();
    if (!isElsewhere) sorter.AttachedBases.Add(attached);
  }
}
