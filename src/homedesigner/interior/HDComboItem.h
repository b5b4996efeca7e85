#pragma once

#include "frame/KeloTemplateReference.h"
#include "objects/VimoExtensions.h"

class ComponentContainer;

/// A catalog entry that adds a whole arrangement at once, such as a table laid with plates. Its first child is the
/// arrangement. Each of the things in it that is an entry of its own is saved, loaded and thrown away as if it had
/// been added alone, while it keeps its place in the arrangement.
class HDComboItem : public Behaviour {
 public:
  struct ItemTemplate {
    KeloTemplateReference Template;  ///< What the thing is, as an entry of its own.
    Ref<ComponentContainer> Root;    ///< It, in the arrangement.
  };

  /// One thing of a new copy.
  class ItemInstance {
   public:
    ItemInstance(Ref<ComponentContainer> root, std::string templateGUID);
    void Detach();
    void SetNewID(InstantiatedType idKind);
    void Attach();
    void SyncLoadState();
    /// Those not active in the hierarchy are left, unless `ignoreInactive` is false.
    void SetLoaded(bool ignoreInactive);
    Ref<ComponentContainer> Root() const { return root; }

   private:
    Ref<ComponentContainer> root;
    std::string templateGUID;
    Ref<ComponentContainer> parent;
    int siblingIndex = -1;
  };

  List<ItemTemplate> containedTemplates;

  /// None when it has no children.
  Ref<Node> RootItem() const;
  Ref<Node> InstantiateAndSetNewIDs(Vec3 position, InstantiatedType idKind);
  List<KeloTemplateReference> GetContainedTemplates() const;

 private:
  static Routine MarkLoaded(List<ItemInstance> instances);
};
