/*
 * Keeps track of the existing containers, starts up the parts of each, and searches the containers
 * around it. Construction enters a container in a shared list and destruction takes it out again,
 * so that `AllInScenes` can start from that list. A subclass lists its parts before `OnCreate`
 * runs here, which adds the identity and the sorter behind them and then creates them from the
 * back. The searches for base objects climb from parent to parent, and whether a container counts
 * as a base depends on its sorter's current type.
 */
#include "objects/ComponentContainer.h"

#include "engine/render/Renderer.h"
#include "frame/LoadingManager.h"
#include "frame/TemplatePathLookup.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/PlaysetObject.h"

DESCRIBE(ComponentContainer, CountedBehaviour, MySaveState, DepthSorting);

bool ComponentContainer::ApplicationQuitting = false;

namespace {

/// Every container that has been made and not yet freed: in a scene, a template, a copy made ahead, or destroyed.
/// Never destroyed itself, since containers may be freed as the program ends.
std::vector<Component*>& Existing() {
  static auto* existing = new std::vector<Component*>();
  return *existing;
}

}  // namespace

ComponentContainer::ComponentContainer() : placeAmongAll_(Existing().size()) { Existing().push_back(this); }

ComponentContainer::~ComponentContainer() {
  std::vector<Component*>& existing = Existing();
  // The last entry fills the gap and is told its new place, which spares shifting the rest: of A,
  // B, C, freeing A leaves C, B, with C at 0. If this container is itself the last, it is written
  // over itself and then dropped.
  existing[placeAmongAll_] = existing.back();
  static_cast<ComponentContainer*>(existing[placeAmongAll_])->placeAmongAll_ = placeAmongAll_;
  existing.pop_back();
}

List<Ref<ComponentContainer>> ComponentContainer::AllInScenes() {
  return Node::AsRefs<ComponentContainer>(
      Scenes::FindComponentsAmong(Existing(), TypeOf<ComponentContainer>(), Search::IncludeInactive));
}

void ComponentContainer::OnAfterAssetLoad() { authored_ = true; }

void ComponentContainer::OnCreate() {
  // An object that no asset load has marked and that has no id by now is left out of saves.
  if (!authored_ && !MySaveState.MyID.HasData()) MySaveState.ignoreSerialize = true;
  AddPart(MySaveState);
  AddPart(DepthSorting);
  for (int i = MyComponents.Count(); i-- > 0;) MyComponents[i]->OnCreate(this);
}

void ComponentContainer::OnFirstFrame() { DepthSorting.OnFirstFrame(); }

void ComponentContainer::OnDestroyed() {
  CountedBehaviour::OnDestroyed();
  if (!ApplicationQuitting && !LoadingManager::IsLoadingScene) DepthSorting.Cleanup();
}

void ComponentContainer::OnAppQuit() { ApplicationQuitting = true; }

Shared<ComponentContainer::SerializableInternalCC> ComponentContainer::ConstructSerializableObject() {
  // The sorting type is read at the time of the call, so it must be set before a record is made.
  if (IsBase()) return MakeShared<SerializableBaseCC>();
  return MakeShared<SerializableInternalCC>();
}

void ComponentContainer::SetMySICC(Shared<SerializableInternalCC> record) {
  sicc_ = std::move(record);
  if (sicc_) HasSICCEverBeenNotNull = true;
}

void ComponentContainer::BindRecord(Shared<SerializableInternalCC> record) {
  record->MyCC = this;
  SetMySICC(std::move(record));
}

bool ComponentContainer::HasTag(Tag tag) const { return TagBehaviour && TagBehaviour->Tags.Contains(tag); }

Ref<ComponentContainer> ComponentContainer::ParentContainer() const {
  Ref<Node> parent = transform()->Parent();
  return parent ? parent->GetComponent<ComponentContainer>() : nullptr;
}

Ref<ComponentContainer> ComponentContainer::GetBaseObject() {
  Ref<ComponentContainer> container = this;
  while (container && !container->IsBase()) container = container->ParentContainer();
  return container;
}

Ref<ComponentContainer> ComponentContainer::GetBaseObjectForTransform(Ref<Node> start) {
  for (Ref<Node> each = start; each; each = each->Parent()) {
    if (auto container = each->GetComponent<ComponentContainer>(); container && container->IsBase()) return container;
  }
  return {};
}

Ref<ComponentContainer> ComponentContainer::GetBasiestObject() {
  List<Ref<ComponentContainer>> above;
  GetAllParentBaseObjects(above);
  // The list runs from the nearest outwards, so its last entry is the outermost. This object
  // itself counts only when no base lies above it.
  if (!above.Empty()) return above.Last();
  return IsBase() ? this : nullptr;
}

void ComponentContainer::GetAllParentBaseObjects(List<Ref<ComponentContainer>>& found) const {
  // Each round starts from the parent of the base just found, so no base is found twice, and the
  // climb ends when the parents run out.
  for (Ref<Node> below = transform(); auto base = GetBaseObjectForTransform(below->Parent());) {
    found.Add(base);
    below = base->transform();
  }
}

std::string ComponentContainer::GetTemplatePath() const {
  return sicc_ ? sicc_->serializableSaveState.GetTemplatePath() : TemplatePathLookup::GetPath(MySaveState.MyID);
}

void ComponentContainer::SetRenderersEnabled(bool enabled) {
  for (Ref<Renderer> renderer : GetComponentsInChildren<Renderer>()) renderer->SetEnabled(enabled);
}

List<Ref<ComponentContainer>> ComponentContainer::GetSerializableChildCCs() const {
  auto children = GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive);
  children.RemoveIf([this](Ref<ComponentContainer> child) { return child == this || !child->IsSaved(); });
  return children;
}

void ComponentContainer::GetAnimatorsInHierarchyRecursively(Ref<Node> start, List<Ref<MeshAnimator>>& found) {
  if (auto animator = start->GetComponent<MeshAnimator>()) found.Add(animator);
  for (Ref<Node> child : start->Children()) {
    // Only children are tested, so a call that starts on a pickable object still collects that
    // object's own animators.
    if (!child->GetComponent<PlaysetObject>()) GetAnimatorsInHierarchyRecursively(child, found);
  }
}

void ComponentContainer::ReportMissingComponent(std::string_view type) const {
  Log::Error("Expected to find component of type {} but found none for {}", type, NodeName());
}
