/*
 * Copies an arrangement and gives the listed things in the copy ids of their own.
 * InstantiateAndSetNewIDs pairs the containers of original and copy, wraps each listed one in an
 * ItemInstance, and takes all of them through detaching, new ids, attaching and load state, one
 * full pass after another. MarkLoaded then finishes the load state over the end of the frame.
 */
#include "homedesigner/interior/HDComboItem.h"

#include "objects/ComponentContainer.h"

DESCRIBE(HDComboItem::ItemTemplate, void, Template, Root);
DESCRIBE(HDComboItem, Behaviour, containedTemplates);

HDComboItem::ItemInstance::ItemInstance(Ref<ComponentContainer> root, std::string templateGUID)
    : root(root), templateGUID(std::move(templateGUID)) {
  // A thing whose parent node has no container keeps `parent` empty, so Detach and Attach leave it
  // where it is. The sibling index has to be read here, since Detach loses it.
  const Ref<Node> up = root->transform()->Parent();
  parent = up ? up->GetComponent<ComponentContainer>() : Ref<ComponentContainer>();
  if (parent) siblingIndex = root->transform()->SiblingIndex();
  root->LoadedThis = ComponentContainer::LoadType::LOADING;
}

void HDComboItem::ItemInstance::Detach() {
  if (parent) root->transform()->SetParent(nullptr);
}

void HDComboItem::ItemInstance::SetNewID(InstantiatedType idKind) {
  VimoExtensions::SetNewUniqueID(root->node(), templateGUID, idKind);
}

void HDComboItem::ItemInstance::Attach() {
  if (parent) root->DepthSorting.AttachToParentDepthSorter(parent->transform(), false, siblingIndex);
}

void HDComboItem::ItemInstance::SyncLoadState() { root->SyncLoadStateWhenInstantiated(); }

void HDComboItem::ItemInstance::SetLoaded(bool ignoreInactive) {
  if (!root || (ignoreInactive && !root->node()->IsActiveInHierarchy())) return;
  root->LoadedThis = ComponentContainer::LoadType::LOADED;
}

Ref<Node> HDComboItem::RootItem() const { return transform()->ChildCount() > 0 ? transform()->Child(0) : Ref<Node>(); }

List<KeloTemplateReference> HDComboItem::GetContainedTemplates() const {
  List<KeloTemplateReference> templates;
  for (const ItemTemplate& entry : containedTemplates) templates.Add(entry.Template);
  return templates;
}

Ref<Node> HDComboItem::InstantiateAndSetNewIDs(Vec3 position, InstantiatedType idKind) {
  const Ref<Node> original = RootItem();
  if (!original) return nullptr;
  const Ref<Node> copy = Instantiate(original, position);
  const List<Ref<ComponentContainer>> originals =
      original->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive);
  const List<Ref<ComponentContainer>> copies =
      copy->GetComponentsInChildren<ComponentContainer>(Search::IncludeInactive);
  List<ItemInstance> instances;
  // Index i means the same thing in both lists, because a copy has the hierarchy of its original
  // and both searches include inactive nodes.
  for (int i = 0; i < originals.Count() && i < copies.Count(); ++i) {
    for (const ItemTemplate& entry : containedTemplates) {
      if (entry.Root == originals[i]) instances.Add(ItemInstance(copies[i], entry.Template.KeloTemplateGUID));
    }
  }
  for (int i = 0; i < originals.Count() && i < copies.Count(); ++i) {
    // One that is inactive in the original is active for a moment here before it takes over the
    // original's own flag.
    copies[i]->node()->SetActive(true);
    copies[i]->node()->SetActive(originals[i]->node()->IsActiveSelf());
  }
  // Every thing leaves its parent before any gets an id, and returns only once all have theirs.
  for (ItemInstance& instance : instances) instance.Detach();
  for (ItemInstance& instance : instances) instance.SetNewID(idKind);
  for (ItemInstance& instance : instances) instance.Attach();
  for (ItemInstance& instance : instances) instance.SyncLoadState();
  // The routine runs on the copy's own container; a copy without one at its root gets no
  // MarkLoaded.
  if (const Ref<ComponentContainer> container = copy->GetComponent<ComponentContainer>())
    container->StartRoutine(MarkLoaded(instances));
  return copy;
}

Routine HDComboItem::MarkLoaded(List<ItemInstance> instances) {
  // Things inactive in the hierarchy are passed over now and marked after the end of the frame,
  // with the rest.
  for (ItemInstance& instance : instances) instance.SetLoaded(true);
  co_await EndOfFrame{};
  for (ItemInstance& instance : instances) instance.SetLoaded(false);
}
