/*
 * Keeps the tree of nodes and the components on them, and searches both. A change of parent
 * unlinks and links the node, then has SceneGraph::Refresh bring the activity of the subtree into
 * line, and only then tells the components about it. FindOne and FindAll share VisitComponents and
 * differ in the visitor they pass, whose result decides whether the walk stops. What
 * NotifyBeforeObjectRender learns about a node is cached there until Attach drops it.
 */
#include "engine/scene/Node.h"

#include <algorithm>

#include "engine/scene/SceneGraph.h"
#include "engine/scene/Ticker.h"

namespace engine {

using detail::SceneGraph;

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node* node = SceneGraph::NewNode(nullptr);
  node->Name = std::move(name);
  // NewNode leaves the node marked as a template, and Link overwrites that. Under a parent the
  // home given here has no effect, as HomeOf goes by the root of the tree.
  SceneGraph::Link(*node, parent.Get(), Home::Scene);
  SceneGraph::Refresh(*node);
  SceneGraph::NotifyChildrenChanged(node->parent_);
  return node;
}

void Node::SetActive(bool active) {
  // The flag is stored even on a dying node, but only a real change on a living one gets as far as
  // Refresh, so setting the same value twice runs no hooks.
  if (std::exchange(activeSelf_, active) != active && !dying_) SceneGraph::Refresh(*this);
}

bool Node::IsTemplate() const { return SceneGraph::HomeOf(*this) == Home::Templates; }

bool Node::IsKeptAcrossScenes() const { return SceneGraph::HomeOf(*this) == Home::Kept; }

void Node::MoveToActiveScene() {
  if (parent_) return Log::Warning("{} is not a top-level node, so it belongs to its parent's scene", Path());
  if (home_ != Home::Kept || dying_) return;
  // Unlink finds the list through home_, so it must come before Link overwrites it. No Refresh is
  // needed, because a root counts as active in the scene and kept lists alike.
  SceneGraph::Unlink(*this);
  SceneGraph::Link(*this, nullptr, Home::Scene);
}

void Node::KeepAcrossScenes() {
  if (parent_) return Log::Warning("{} is not a top-level node, so it cannot be kept across scenes", Path());
  if (home_ != Home::Scene || dying_) return;
  SceneGraph::Unlink(*this);
  SceneGraph::Link(*this, nullptr, Home::Kept);
}

Ref<Node> Node::Root() const { return parent_ ? parent_->Root() : const_cast<Node*>(this); }

void Node::SetParent(Ref<Node> parentReference, Keep keep) {
  Node* parent = parentReference.Get();
  if (parent == parent_ || dying_) return;
  // Checked before anything is unlinked, so the fault leaves the tree as it was. IsChildOf is true
  // for the node itself, so it cannot become its own parent either.
  if (parent && parent->IsChildOf(this)) detail::ThrowFault("A node cannot be put below itself: ", Path());

  // The world pose has to be read while the old parent is still linked; afterwards it would be
  // worked out from the new one.
  Vec3 position = Position(), scale = WorldScale();
  Quat rotation = Rotation();
  Node* oldParent = parent_;
  // Taken from the old root, so a child that becomes top-level stays in the list of its tree: one
  // from under a kept root becomes a kept root.
  Home home = SceneGraph::HomeOf(*this);
  SceneGraph::Unlink(*this);
  SceneGraph::Link(*this, parent, home);
  if (keep == Keep::WorldPose) {
    Vec3 parentScale = parent ? parent->WorldScale() : Vec3(1);
    for (int axis = 0; axis < 3; ++axis) {
      // A world scale of 6 under a parent scale of 2 gives a local scale of 3. Where the parent's
      // scale is zero no local scale can restore the old one, so the axis keeps what it had.
      if (parentScale[axis] != 0) scale_[axis] = scale[axis] / parentScale[axis];
    }
    Moved();
    if (Rotation() != rotation) SetRotation(rotation);
    SetPosition(position);
  }

  SceneGraph::Refresh(*this);
  SceneGraph::NotifyParentChanged(*this);
  SceneGraph::NotifyChildrenChanged(oldParent);
  SceneGraph::NotifyChildrenChanged(parent);
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) detail::ThrowBadIndex(index, children_.size());
  return children_[index];
}

List<Ref<Node>> Node::Children() const { return {children_.begin(), children_.end()}; }

List<Ref<Node>> Node::Subtree(Search search) const {
  List<Ref<Node>> nodes;
  auto add = [&](auto& add, Node* node) -> void {
    nodes.Add(node);
    for (Node* child : node->children_) {
      // Goes by the node's own flag, so it works in templates too. An inactive child cuts off its
      // whole branch, while the starting node is listed whatever its flag.
      if (child->activeSelf_ || search == Search::IncludeInactive) add(add, child);
    }
  };
  add(add, const_cast<Node*>(this));
  return nodes;
}

bool Node::IsChildOf(Ref<Node> ancestor) const { return ancestor == this || (parent_ && parent_->IsChildOf(ancestor)); }

int Node::SiblingIndex() const {
  const std::vector<Node*>& siblings = SceneGraph::Siblings(*this);
  // Siblings are commonly asked for in turn, as a save goes over thousands of things at the top of a scene: the
  // search begins where it found the last one in the same list, and goes round.
  static const std::vector<Node*>* lastList = nullptr;
  static size_t last = 0;
  // With the last hit at 5, the search covers 5 to the end and then 0 to 4. The remembered place
  // is only a hint: it is dropped for another list or when the list has become too short.
  const size_t start = lastList == &siblings && last < siblings.size() ? last : 0;
  const auto from = siblings.begin() + static_cast<std::ptrdiff_t>(start);
  auto found = std::find(from, siblings.end(), this);
  if (found == siblings.end()) {
    found = std::find(siblings.begin(), from, this);
    // Here `from` is the end of the second search, so reaching it means not found, and the result
    // becomes the length of the list.
    if (found == from) found = siblings.end();
  }
  lastList = &siblings;
  last = static_cast<size_t>(found - siblings.begin());
  return static_cast<int>(last);
}

void Node::SetSiblingIndex(int index) {
  if (dying_) return;
  std::vector<Node*>& siblings = SceneGraph::Siblings(*this);
  // Removed first, so the index counts places among the others: in A B C D, moving A to 2 gives B
  // C A D.
  std::erase(siblings, this);
  siblings.insert(index >= 0 && index < std::ssize(siblings) ? siblings.begin() + index : siblings.end(), this);
  SceneGraph::NotifyChildrenChanged(parent_);
}

Ref<Node> Node::Find(std::string_view path) const {
  size_t slash = path.find('/');
  for (Node* child : children_) {
    if (child->Name != path.substr(0, slash)) continue;
    if (slash == std::string_view::npos) return child;
    // Siblings may share a name. If the first "Body" has no "Head", the search goes on to the next
    // "Body" instead of giving up.
    if (Ref<Node> found = child->Find(path.substr(slash + 1))) return found;
  }
  return {};
}

std::string Node::Path() const { return parent_ ? parent_->Path() + '/' + Name : Name; }

void Node::SetLayer(int layer) {
  if (layer_ == layer) return;
  layer_ = layer;
  // Cameras keep the layer with the bounds.
  if (activeRenderers_ > 0) detail::RenderersMoved(*this);
}

void Node::Attach(Component& component, const TypeInfo& type) {
  component.node_ = this;
  component.host_ = this;
  // The new component may have the hook, so both cached answers are dropped.
  noObjectRenderHook_ = false;
  objectRenderHook_ = nullptr;
  ++componentRound_;
  component.class_ = &type;
  if (IsDestroyed()) {
    // Goes straight to Lifetime, as SceneGraph::Bury would take the component off a count it has
    // not yet joined.
    detail::Lifetime::Bury(&component);
    detail::ThrowFault("A component was added to the destroyed node ", Name);
  }
  components_.push_back(&component);
  SceneGraph::Counted(type, component);
}

void Node::Awaken(Component& component) { SceneGraph::Sync(component); }

Ref<Component> Node::AddComponent(const TypeInfo& type) {
  Component* component = SceneGraph::NewComponent(*this, type, true);
  Awaken(*component);
  return component;
}

Ref<Component> Node::GetComponentOfClass(const TypeInfo& type) const {
  // Compares the address of the class description, so a derived class does not match, unlike in
  // VisitComponents.
  auto found = std::ranges::find(components_, &type, &Component::class_);
  return found == components_.end() ? nullptr : *found;
}

/// Stops, and gives true, as soon as `visit` does.
template <class Visit>
bool Node::VisitComponents(const TypeInfo& type, Reach reach, Search search, Visit& visit) const {
  auto visitOwn = [&](const Node& node) {
    return std::ranges::any_of(node.components_,
                               [&](Component* c) { return c->class_->Implements(type, c) && visit(*c); });
  };
  if (visitOwn(*this)) return true;
  bool any = search == Search::IncludeInactive;
  if (reach == Reach::Up) {
    for (const Node* node = parent_; node; node = node->parent_) {
      // Nodes of a template are never active in the hierarchy, so they are let through here, or an
      // ActiveOnly search inside one would find nothing above its start.
      if ((any || node->activeInHierarchy_ || node->IsTemplate()) && visitOwn(*node)) return true;
    }
  } else if (reach == Reach::Down) {
    for (const Node* child : children_) {
      // In a template the child's own flag decides, and since the walk does not enter a child that
      // is switched off, its ancestors up to the start need no second look.
      bool counts = any || child->activeInHierarchy_ || (child->activeSelf_ && child->IsTemplate());
      if (counts && child->VisitComponents(type, reach, search, visit)) return true;
    }
  }
  return false;
}

ObjectId Node::FindOne(const TypeInfo& type, Reach reach, Search search) const {
  ObjectId found;
  // The true after the comma ends the walk at the first match; FindAll's visitor gives false to
  // see them all.
  auto take = [&](Component& component) { return found = component.Id(), true; };
  VisitComponents(type, reach, search, take);
  return found;
}

std::vector<ObjectId> Node::FindAll(const TypeInfo& type, Reach reach, Search search) const {
  std::vector<ObjectId> found;
  auto take = [&](Component& component) { return found.push_back(component.Id()), false; };
  VisitComponents(type, reach, search, take);
  return found;
}

bool Node::Send(std::string_view name, const Data& argument) {
  bool received = false;
  // Walks a copy, as a called method may add or remove components. Those added meanwhile are not
  // called, and those destroyed meanwhile are skipped.
  for (Component* component : std::vector(components_)) {
    const MethodInfo* method = component->Class().FindMethod(name);
    if (!method || component->IsDestroyed()) continue;
    received = true;
    detail::RunHook(*component, [&](Component& receiver) { method->call(receiver, argument); });
  }
  return received;
}

void Node::NotifyBeforeObjectRender() {
  if (noObjectRenderHook_) return;
  if (Behaviour* only = objectRenderHook_) {
    if (only->active_) detail::RunHook(*only, &Behaviour::OnBeforeObjectRender);
    return;
  }
  Behaviour* hooked = nullptr;
  int hookedCount = 0;
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (!component.isBehaviour_) continue;
    auto& behaviour = static_cast<Behaviour&>(component);
    if (component.active_) detail::RunHook(behaviour, &Behaviour::OnBeforeObjectRender);
    // Known once the class's default has run, on this node or another.
    if (component.Class().unusedHooks & detail::Ticker::kObjectRenderBit) continue;
    // An inactive behaviour is counted too, since it can become active later without Attach
    // dropping the cached answer.
    hooked = &behaviour;
    ++hookedCount;
  }
  noObjectRenderHook_ = hookedCount == 0;
  // A hook may have taken its own component away.
  const bool stays = hookedCount == 1 && std::ranges::find(components_, hooked) != components_.end();
  objectRenderHook_ = stays ? hooked : nullptr;
}

void Node::Notify(void (Behaviour::*hook)()) {
  // Goes by index because a hook may add a component, and the growing vector would invalidate
  // iterators. What is added during the walk is reached as well.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    if (component.isBehaviour_ && component.active_) detail::RunHook(static_cast<Behaviour&>(component), hook);
  }
}

}  // namespace engine
