/*
 * Copies a subtree in two passes, then brings the copy into the scene. The first pass walks the
 * nodes, components and described fields, pairs objects with their copies through `copy_`, and
 * notes where it wrote references. The second redirects those references that lead to something
 * copied and leaves the rest alone. Placing is a separate step that links the copy to its parent,
 * positions it and only then introduces it. `CopyAhead` stops before that step and marks the top
 * node, until `Place` or `Discard` takes the mark away.
 */
#include <algorithm>

#include "engine/scene/SceneGraph.h"

namespace engine {
namespace detail {

/// Copies a subtree. While it does, each original points at its copy, which is how references find their way in.
class Cloner {
 public:
  Cloner() { originals_.reserve(64); }
  // Runs after a failure too. A `copy_` left behind would make a later clone redirect its
  // references to this copy. As the link sits on the original, two cloners cannot work on the same
  // subtree at once.
  ~Cloner() {
    for (const Object* original : originals_) original->copy_ = nullptr;
  }

  /// Takes the copy out of those made ahead, if it is one.
  static Node* TakeMadeAhead(Ref<Node> node) {
    Node* copy = node.Get();
    // Takes the mark away as it reads it, so a second `Place` or `Discard` of the same node gets
    // null.
    return copy && std::exchange(copy->madeAhead_, false) ? copy : nullptr;
  }

  static void MarkMadeAhead(Node& copy) { copy.madeAhead_ = true; }

  Node* Clone(const Node& original) {
    Node* copy = nullptr;
    try {
      copy = CopyNode(original, nullptr);
    } catch (...) {
      // What was made of the copy goes with it. None of its hooks has run, and none runs now.
      if (top_) SceneGraph::Destroy({top_});
      throw;
    }
    // This waits until the whole tree is copied, since a reference may lead to a node that comes
    // later in the walk. A door that refers to a handle below it gets the new handle; its
    // reference to a player elsewhere stays.
    for (ObjectId* reference : references_) {
      Object* target = Resolve(*reference);
      if (target && target->copy_) *reference = target->copy_->Id();
    }
    return copy;
  }

 private:
  void Pair(const Object& original, Object& copy) {
    original.copy_ = &copy;
    originals_.push_back(&original);
  }

  Node* CopyNode(const Node& original, Node* parent) {
    Node& copy = *SceneGraph::NewNode(parent);
    // Set as soon as the top node exists, so that `Clone` can destroy a partial copy if something
    // below throws.
    if (!parent) top_ = &copy;
    Pair(original, copy);
    copy.Name = original.Name;
    if (!original.Tag.empty()) copy.Tag = original.Tag;
    copy.SetLayer(original.Layer());
    copy.activeSelf_ = original.activeSelf_;
    copy.position_ = original.position_;
    copy.rotation_ = original.rotation_;
    copy.eulerAngles_ = original.eulerAngles_;
    copy.scale_ = original.scale_;
    copy.components_.reserve(original.components_.size());
    for (Component* component : original.components_) CopyComponent(*component, copy);
    copy.children_.reserve(original.children_.size());
    for (Node* child : original.children_) CopyNode(*child, &copy);
    return &copy;
  }

  void CopyComponent(Component& original, Node& node) {
    // `owner_` is set along with the copy, so that objects held in its fields are adopted by this
    // component and not by the previous one.
    Component* copy = owner_ = SceneGraph::NewComponent(node, original.Class(), true);
    copy->enabled_ = original.enabled_;
    // The cast to `void*` gives the start of the most derived object, which can differ from the
    // `Component` pointer. `CopyFields` finds the fields from there.
    CopyFields(original.Class(), dynamic_cast<void*>(copy), dynamic_cast<void*>(&original));
  }

  void CopyFields(const TypeInfo& type, void* to, void* from) {
    if (type.asObject) {
      Pair(*type.asObject(from), *type.asObject(to));
      if (owner_) Lifetime::Adopt(*type.asObject(to), *owner_);
    }
    for (const FieldInfo& field : type.AllFields()) CopyValue(*field.type, field.In(to), field.In(from));
  }

  void CopyValue(const TypeInfo& type, void* to, void* from) {
    using enum TypeInfo::Kind;
    switch (type.kind) {
      case Class: return CopyFields(type, to, from);
      case Shared: return CopyShared(type, to, from);
      case Ref: return CopyReference(*static_cast<ObjectId*>(to), *static_cast<ObjectId*>(from));
      case List:
      case Optional:
      case Table: return CopyElements(type, to, from);
      default: return type.assign(to, from);
    }
  }

  // Copies the id as it is and notes the address of the new one for `Clone` to redirect. That
  // address must stay valid until then, so what holds it must not move.
  void CopyReference(ObjectId& to, ObjectId from) {
    to = from;
    if (from.generation != 0) references_.push_back(&to);
  }

  void CopyElements(const TypeInfo& type, void* to, void* from) {
    int count = type.count(from);
    // When only the original is empty, the work goes on: the constructor may have filled the copy
    // with defaults, and the reset to 0 removes them.
    if (count == 0 && type.count(to) == 0) return;
    // The full count is given before any element is copied. An element that moved afterwards would
    // leave a dangling address in `references_`.
    type.reset(to, count);
    for (int i = 0; i < count; ++i) {
      // An entry of a table is reached by its key, that of the other kinds by its index.
      void* element = type.addEntry ? type.addEntry(to, type.keyAt(from, i)) : type.at(to, i);
      CopyValue(*type.element(), element, type.at(from, i));
    }
  }

  void CopyShared(const TypeInfo& type, void* to, void* from) {
    if (type.count(from) == 0) return type.reset(to, 0);
    // The pointer may hold a derived class, so the copy is made from the object's actual class and
    // not the declared one. Two pointers to one object end up with a copy each.
    auto [cppType, original] = type.dynamicObject(from);
    const TypeInfo* objectType = TypeInfo::FindClass(*cppType);
    if (!objectType || !objectType->makeShared) ThrowFault("To be cloned, a class needs DESCRIBE: ", type.name);
    std::shared_ptr<void> copy = objectType->makeShared();
    type.setShared(to, copy, *objectType);
    Component* owner = std::exchange(owner_, nullptr);  // What is shared may outlive the component.
    CopyFields(*objectType, copy.get(), original);
    owner_ = owner;
  }

  Component* owner_ = nullptr;
  Node* top_ = nullptr;  ///< Of the copy, once it is made.
  std::vector<const Object*> originals_;
  std::vector<ObjectId*> references_;
};

ObjectId CounterpartIn(Ref<Node> copy, const Component& original) {
  // By rank within its class, since the copy's hooks may have added or removed others.
  auto ofSameClass = [&](const Component* component) { return &component->Class() == &original.Class(); };
  const auto& originals = SceneGraph::Components(*original.node());
  // For the second component of its class the rank is 1: the loop passes one of that class and
  // returns the next. Components of other classes do not lower the rank. The id is empty when the
  // copy has too few.
  auto rank = std::count_if(originals.begin(), std::ranges::find(originals, &original), ofSameClass);
  for (Component* component : SceneGraph::Components(*copy)) {
    if (ofSameClass(component) && rank-- == 0) return component->Id();
  }
  return {};
}

}  // namespace detail

namespace {

Node* Copy(Ref<Node> original) {
  if (!original) detail::ThrowFault("There is nothing to instantiate");
  Node* copy = detail::Cloner().Clone(*original);
  copy->Name += "(Clone)";
  return copy;
}

template <class Place>
Ref<Node> PlaceCopy(Node* copy, Ref<Node> parent, Place place) {
  detail::SceneGraph::Link(*copy, parent.Get(), detail::SceneGraph::Home::Scene);
  // Runs once the copy has its parent, and before it is introduced, so that it is not introduced
  // at the original's position.
  place(*copy);
  detail::SceneGraph::Introduce({&copy, 1});
  detail::SceneGraph::NotifyChildrenChanged(parent.Get());
  return copy;
}

template <class Place>
Ref<Node> InstantiateAndPlace(Ref<Node> original, Ref<Node> parent, Place place) {
  // The copy is complete before anything is linked, so a failure while copying leaves the parent
  // untouched.
  return PlaceCopy(Copy(original), parent, place);
}

}  // namespace

// The copies made ahead and not yet placed or discarded are trees of the templates' kind in no list of top-level
// nodes, each marked on its top node.
Ref<Node> CopyAhead(Ref<Node> original) {
  Node* copy = Copy(original);
  detail::Cloner::MarkMadeAhead(*copy);
  return copy;
}

Ref<Node> Place(Ref<Node> copy, Ref<Node> parent) {
  Node* made = detail::Cloner::TakeMadeAhead(copy);
  // This covers null, an ordinary node, and a copy that was placed already.
  if (!made) detail::ThrowFault("Only a copy made ahead can be placed: ", copy ? copy->Path() : "nothing");
  return PlaceCopy(made, parent, [](Node&) {});
}

void Discard(Ref<Node> copy) {
  // Unlike `Place`, this ignores a node that was not made ahead or no longer carries the mark.
  if (Node* made = detail::Cloner::TakeMadeAhead(copy)) detail::SceneGraph::Destroy({made});
}

Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent) {
  return InstantiateAndPlace(original, parent, [](Node&) {});
}

Ref<Node> Instantiate(Ref<Node> original, Vec3 position, Quat rotation, Ref<Node> parent) {
  // Capturing by reference is enough, as the function is called before `InstantiateAndPlace`
  // returns.
  return InstantiateAndPlace(original, parent, [&](Node& copy) {
    copy.SetPosition(position);
    copy.SetRotation(rotation);
  });
}

}  // namespace engine
