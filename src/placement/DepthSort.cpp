/*
 * Keeps track of which object rests on which, so that a whole pile can be sorted in depth through
 * its outermost base. Attaching and detaching change the node tree, the cached parents and the
 * carriers' lists at once, then queue the sorter with `SceneDepthHandler`. `FinishAttach` and
 * `FinishDetach` are the second halves and rely on the parents that the first halves stored. An
 * override parent replaces the node's real one for sorting, so walks up the pile go through
 * `GetParent`.
 */
#include "placement/DepthSort.h"

#include "characters/Character.h"
#include "characters/CharacterPool.h"
#include "frame/Extensions.h"
#include "objects/PlaysetObject.h"
#include "placement/DepthSortExtender.h"
#include "placement/SceneDepthHandler.h"
#include "placement/VudizSurface.h"
#include "startscreen/parade/ParadeDraw.h"

DESCRIBE_ENUM(DepthSort::SortType, None, Internal, Base);
DESCRIBE_ENUM(DepthSort::SortOrder, BehindParent, AheadParent, Front, Back);
DESCRIBE_ENUM(DepthSort::SortBasesBy, Normal, Height, InvHeight);
DESCRIBE(DepthSort, KeloComponent, SortingType, SortInHierarchy, SortArea, NeverPartlyInFront,
         OverrideThicknessWithPathCount, SortKidsInto, SortAttachedBasesBy);

// Bounds the walk up the pile, so that it ends even if the parents form a loop.
constexpr int kMaxAttachmentAncestors = 50;

BTree<Ref<DepthSort>> DepthSort::BaseDepthHandlers([](Ref<DepthSort> sorter) { return sorter->GetTheY(); });

void DepthSort::OnCreate(Ref<ComponentContainer> container) {
  // The flag is set in any case, but a second setup is refused only while playing.
  if (std::exchange(hasSetup_, true) && App::IsPlaying()) {
    return Log::Warning("{} has setup already", container->NodeName());
  }
  if (SortingType == SortType::Base && !SortArea) {
    Log::Error("{}'s DepthSorting is missing it's sorting area! This is now a required component",
               container->NodeName());
  }
  owner = container;
  KeloComponent::OnCreate(container);
  baseNode_.value = this;
  for (auto* node : {&sortNode_, &attachNode_, &detachNode_, &attachLaterNode_, &thicknessNode_}) node->value = this;
  CalculateInstanceThickness();
}

void DepthSort::OnFirstFrame() {
  if (Extender && Extender->forceUpdateAttachableBasesOnStart) {
    AttachedBases = owner->GetComponentsInChildren<ComponentContainer>();
    AttachedBases.RemoveIf([](Ref<ComponentContainer> container) { return !container->IsBase(); });
  }
  if (SortingType == SortType::Base) AllBaseDepthHandlers.Add(this);
}

void DepthSort::Reset() {
  CalculateInstanceThickness();
  BaseDepthHandlers.Remove(baseNode_);
  for (auto* node : {&sortNode_, &attachNode_, &detachNode_, &attachLaterNode_, &thicknessNode_}) {
    // A sorter may still wait in a queue. Taking it out keeps work that was queued before the
    // reset from reaching it.
    if (node->CurrentList) node->CurrentList->Remove(*node);
  }
}

void DepthSort::Cleanup() {
  BaseDepthHandlers.Remove(baseNode_);
  if (SortingType == SortType::Base) AllBaseDepthHandlers.Remove(this);
}

void DepthSort::CleanStatics() {
  minDepth = 0;
  BaseDepthHandlers.Clear();
  AllBaseDepthHandlers.Clear();
}

Ref<Node> DepthSort::GetParent() const {
  if (overrideSortParent) return overrideSortParent;
  return MyTransform ? MyTransform->Parent() : nullptr;
}

Ref<DepthSort> DepthSort::GetParentBaseDepthSort() const {
  for (Ref<Node> above = GetParent(); above;) {
    const Ref<ComponentContainer> container = above->GetComponent<ComponentContainer>();
    if (container && container->IsBase()) return &container->DepthSorting;
    // A container may have an override parent, which has to be followed; a plain node has just its
    // real one.
    above = container ? container->DepthSorting.GetParent() : above->Parent();
  }
  return {};
}

Ref<DepthSort> DepthSort::GetBasiestDephtSort() {
  Ref<DepthSort> outermost = this;
  while (Ref<DepthSort> above = outermost->GetParentBaseDepthSort()) outermost = above;
  // Starts from this sorter, so a free-standing base finds itself. Callers must expect null when
  // the outermost one is no base.
  if (outermost->SortingType == SortType::Base) return outermost;
  Log::Error("couldn't find base depth sorter of {}", MyTransform ? MyTransform->Name : "");
  return {};
}

List<Ref<ComponentContainer>> DepthSort::GetComponentContainersInChildren() const {
  auto containers = MyTransform->GetComponentsInChildren<ComponentContainer>();
  // Adopted containers hang elsewhere in the node tree, so their subtrees have to be added by
  // hand.
  for (Ref<ComponentContainer> adopted : overrideSortChildren) {
    if (adopted) containers.AddRange(adopted->GetComponentsInChildren<ComponentContainer>());
  }
  return containers;
}

int DepthSort::GetChildCount() const { return MyTransform->ChildCount() + overrideSortChildren.Count(); }

Ref<ComponentContainer> DepthSort::GetComponentContainerInChild(int index) const {
  if (index < 0 || index >= GetChildCount()) return {};
  // Adopted children are numbered after the real ones: with three real children, index 3 is the
  // first adopted one.
  if (index >= MyTransform->ChildCount()) return overrideSortChildren[index - MyTransform->ChildCount()];
  const Ref<ComponentContainer> child = MyTransform->Child(index)->GetComponent<ComponentContainer>();
  // A child adopted by another sorter keeps its index here but yields null, so that it is not
  // counted under both parents.
  return child && !child->DepthSorting.overrideSortParent ? child : nullptr;
}

void DepthSort::SortAtFutureY(float futureY) {
  futureY_ = futureY;
  if (Ref<DepthSort> base = GetBasiestDephtSort()) SceneDepthHandler::Instance()->AddToPendingSort(*base);
}

void DepthSort::CalculateBaseThickness() {
  if (Ref<DepthSort> base = GetBasiestDephtSort()) SceneDepthHandler::Instance()->AddToPendingThickness(*base);
}

void DepthSort::UpdateInternalHierarchy(SortOrder order) {
  SortInHierarchy = order;
  CalculateBaseThickness();
}

void DepthSort::ChangeSortArea(Ref<CollisionArea> area) {
  SortArea = area;
  CalculateBaseThickness();
}

void DepthSort::AttachToParentDepthSorter(Ref<Node> parent, bool processLater, int siblingIndex) {
  // The node has to be moved first, because the searches for the new bases walk up from its new
  // place.
  MyTransform->SetParent(parent);
  if (!MyTransform->Parent()) return;
  if (siblingIndex >= 0) MyTransform->SetSiblingIndex(siblingIndex);
  parentCc = GetParent()->GetComponent<ComponentContainer>();
  // Under a plain node there is nothing to join. The sorter is still queued, but `FinishAttach`
  // then does nothing.
  if (parentCc) JoinParent(parent);
  SceneDepthHandler::Instance()->AddToPendingAttach(*this, processLater);
}

void DepthSort::JoinParent(Ref<Node> parent) {
  CurrentBaseSorter = GetBasiestDephtSort();
  parentBaseSorter = GetParentBaseDepthSort();
  parentCc->DepthSorting.OnAttachPre.Raise(owner);
  SortInHierarchy = parentCc->DepthSorting.SortKidsInto;
  OrderAmongSiblings(parent);
  NoteCharacterPlayedWith();
  ForceToFront = false;
  // The tree is for sorters that stand free; detaching puts this one back.
  BaseDepthHandlers.Remove(baseNode_);
  CalculateBaseThickness();

  if (owner->LoadedThis != ComponentContainer::LoadType::LOADED) return;
  List<Ref<ComponentContainer>> carriers;
  owner->GetAllParentBaseObjects(carriers);
  for (Ref<ComponentContainer> carrier : carriers) {
    // Every base below the object lists all that it carries, not just what is directly on it: a
    // plate with a cup, put on a table, adds both to the table's list.
    ListExtensions::AddDistinct(carrier->DepthSorting.AttachedBases, owner);
    for (auto carried : AttachedBases) ListExtensions::AddDistinct(carrier->DepthSorting.AttachedBases, carried);
  }
}

void DepthSort::OrderAmongSiblings(Ref<Node> parent) {
  // A reference, so a counter changes the parent's own setting, and it stays changed for later
  // attachments.
  SortBasesBy& by = parentCc->DepthSorting.SortAttachedBasesBy;
  const Ref<VudizSurface> surface = parentCc.As<VudizSurface>();
  if (surface && surface->Is(SurfaceCollider::SurfaceType::Counter)) by = SortBasesBy::Height;

  auto takePlaceIf = [&](int index, auto displaces) {
    const Ref<ComponentContainer> sibling = parent->Child(index)->GetComponent<ComponentContainer>();
    if (!sibling || sibling == owner || !sibling->IsBase()) return;
    if (displaces(sibling->DepthSorting)) MyTransform->SetSiblingIndex(index);
  };
  const int count = parent->ChildCount();
  if (owner->IsLoading()) {
    // Going down from the last, the object moves in front of each sibling with a larger saved
    // index. Saved indices 1, 3, 5 and an arriving 2 become 1, 2, 3, 5.
    for (int i = count - 1; i >= 0; --i) {
      takePlaceIf(i, [&](const DepthSort& sibling) { return SiblingIndex < sibling.SiblingIndex; });
    }
  } else if (by != SortBasesBy::Normal) {
    const float height = GetTheY();
    // Starts at the front, so that every sibling is compared. By `Height` and growing ahead, a 2
    // placed before 5, 3, 1 passes the 5 and the 3 and ends as 5, 3, 2, 1; otherwise the order is
    // the reverse.
    MyTransform->SetSiblingIndex(0);
    for (int i = 0; i < count; ++i) {
      takePlaceIf(GrowsAhead() ? i : count - 1 - i, [&](const DepthSort& sibling) {
        return by == SortBasesBy::InvHeight ? height > sibling.GetTheY() : height < sibling.GetTheY();
      });
    }
  }
}

void DepthSort::FinishAttach() {
  const auto aside = ParadeDraw::Aside();  // What a parade hands out or seats.
  // The object may have been detached again while it waited in the queue, which clears these.
  if (!GetParent() || !CurrentBaseSorter || !parentCc) return;
  parentCc->DepthSorting.OnAttachPost.Raise(owner);
  NotifyAttachmentPointAncestors(&DepthSort::OnAttachedToChildPost);
  if (Ref<PlaysetObject> object = owner.As<PlaysetObject>(); object && App::IsPlaying()) object->OnAttachTo(parentCc);
}

/// Tells each container on which one of the enclosing base objects hangs.
void DepthSort::NotifyAttachmentPointAncestors(AttachEvent DepthSort::* event) const {
  if (!parentBaseSorter || !parentCc) return;
  // The direct parent has been told by the caller. When the nearest base hangs on that same
  // container, the walk starts one base higher so as not to tell it twice.
  Ref<DepthSort> base = parentBaseSorter->parentCc == parentCc ? parentBaseSorter->parentBaseSorter : parentBaseSorter;
  for (int i = 0; i < kMaxAttachmentAncestors && base && base->parentCc; ++i) {
    (base->parentCc->DepthSorting.*event).Raise(owner);
    base = base->parentBaseSorter;
  }
}

void DepthSort::DetachFromParentDepthSorter() {
  if (!CurrentBaseSorter) return;
  NoteCharacterPlayedWith();
  // The events before detaching, and the list of carriers, need the old parents, so they come
  // before the node is moved.
  if (parentCc) parentCc->DepthSorting.OnDetachPre.Raise(owner);
  NotifyAttachmentPointAncestors(&DepthSort::OnDetachedFromChildPre);

  Ref<PlaysetObject> outermostCarrier;
  if (parentCc) {
    outermostCarrier = owner->GetBasiestObject().As<PlaysetObject>();
    List<Ref<ComponentContainer>> carriers;
    owner->GetAllParentBaseObjects(carriers);
    for (Ref<ComponentContainer> carrier : carriers) {
      for (auto carried : AttachedBases) carrier->DepthSorting.AttachedBases.Remove(carried);
      carrier->DepthSorting.AttachedBases.Remove(owner);
    }
  }
  // Must come before the node leaves its parent: the search then still ends at the old pile, whose
  // thickness changes.
  CalculateBaseThickness();
  BaseDepthHandlers.Add(baseNode_);
  MyTransform->SetParent(nullptr);
  // A body of the pool outlives every scene, also after it has sat on something of one. A thing taken from a body's
  // hand belongs to the scene again: its record is saved with the scene, and it must end with it.
  if (owner.Is<Character>() && CharacterPool::HasInstance())
    MyTransform->KeepAcrossScenes();
  else if (MyTransform->IsKeptAcrossScenes())
    MyTransform->MoveToActiveScene();
  CurrentBaseSorter = parentBaseSorter = nullptr;
  // Kept for `FinishDetach`, which runs when the parent is already cleared.
  prevParentCC_ = std::exchange(parentCc, nullptr);
  if (outermostCarrier) outermostCarrier->UpdateWaterStuffWhenDetachThing(owner);
  SceneDepthHandler::Instance()->AddToPendingDetach(*this);
}

void DepthSort::FinishDetach() {
  const auto aside = ParadeDraw::Aside();  // What a parade hands out or seats.
  const Ref<ComponentContainer> oldParent = prevParentCC_;
  if (!oldParent) return;
  oldParent->DepthSorting.OnDetachPost.Raise(owner);
  if (Ref<PlaysetObject> object = owner.As<PlaysetObject>(); object && App::IsPlaying())
    object->OnDetachFrom(oldParent);
  // Cleared at the end, so a further call without a new detachment does nothing.
  prevParentCC_ = nullptr;
}

void DepthSort::AttachToOverrideSortParent(Ref<Node> parent) {
  if (!parent) return;
  const Ref<ComponentContainer> adopter = parent->GetComponent<ComponentContainer>();
  if (!adopter) return Log::Error("Trying to set override parent that doesn't have depth sort");
  // Leaves any earlier adopter first, so that the object is in one adopter's list at most. The
  // node's real parent does not change.
  DetachOverrideSortParent();
  adopter->DepthSorting.overrideSortChildren.Add(owner);
  overrideSortParent = parent;
  adopter->DepthSorting.CalculateBaseThickness();
  adopter->DepthSorting.Sort();
}

void DepthSort::DetachOverrideSortParent() {
  if (!overrideSortParent) return;
  DepthSort& adopter = overrideSortParent->GetComponent<ComponentContainer>()->DepthSorting;
  adopter.overrideSortChildren.Remove(owner);
  adopter.CalculateBaseThickness();
  adopter.Sort();
  // Cleared before the object's own pile is queued, since the search for its base would otherwise
  // still lead to the adopter.
  overrideSortParent = nullptr;
  CalculateBaseThickness();
  Sort();
}

void DepthSort::NoteCharacterPlayedWith() const {
  const Ref<Character> character = owner->GetComponentInParent<Character>();
  // The search can find the object itself if it is a character, which does not count. Nor does a
  // character that is still loading, so restoring a scene is not taken for play. Attaching calls
  // this after the move and detaching before it, so both find the character concerned.
  if (character && character != owner && character->LoadedThis == ComponentContainer::LoadType::LOADED) {
    character->SetLastPlayedWithNow();
  }
}
