/*
 * Holds the lists of top-level nodes, turns changes of activity into component hooks, and takes
 * trees apart. SpreadActivity first settles the flags of a whole subtree and gathers the
 * components concerned, and then Sync brings them into line one by one, so hooks start on a tree
 * whose flags are already set. Destruction marks everything as dying, runs the last hooks, and
 * only then unlinks and buries. Delayed requests wait in one shared list for DestroyDue. Counts of
 * live components by class let MayBeAlive answer without walking the trees.
 */
#include "engine/scene/SceneGraph.h"

#include <algorithm>

#include "engine/core/Frame.h"
#include "engine/scene/Ticker.h"

namespace engine {
namespace detail {
namespace {

struct Doomed {
  Ref<Object> object;
  double time;
};

std::vector<Doomed> doomedObjects;

void SortByExecutionOrder(std::vector<Component*>& components) {
  auto order = [](const Component* component) { return component->Class().executionOrder; };
  // The sort is stable, so components of equal order keep the order of the tree, parents before
  // children.
  if (!std::ranges::is_sorted(components, {}, order)) std::ranges::stable_sort(components, {}, order);
}

}  // namespace

std::vector<Node*>& SceneGraph::Roots(Home home) {
  // Never freed, so the lists can still be used while other static objects are being destroyed at
  // exit.
  static auto& roots = *new std::array<std::vector<Node*>, 3>;
  return roots[static_cast<int>(home)];
}

// Only the root's home_ counts. Link does not update the nodes below the one it moves, so theirs
// may be out of date.
SceneGraph::Home SceneGraph::HomeOf(const Node& node) { return node.parent_ ? HomeOf(*node.parent_) : node.home_; }

std::vector<Node*>& SceneGraph::Siblings(const Node& node) {
  return node.parent_ ? node.parent_->children_ : Roots(node.home_);
}

Node* SceneGraph::NewNode(Node* parent) {
  Node* node = Lifetime::New<Node>();
  // Without a parent the node is in no list yet. Counting as a template keeps it inactive until
  // Link gives it another home.
  node->home_ = Home::Templates;
  if (parent) Link(*node, parent, Home::Templates);
  return node;
}

Component* SceneGraph::NewComponent(Node& node, const TypeInfo& type, bool enabled) {
  if (!type.makeObject) ThrowFault("To be loaded or cloned, a component needs DESCRIBE: ", type.name);
  auto* component = static_cast<Component*>(type.makeObject());
  // The argument can only switch a component off: one that its class makes disabled stays so.
  component->enabled_ = component->enabled_ && enabled;
  node.Attach(*component, type);
  return component;
}

namespace {

/// Every class that has had a component, in the order they came.
std::vector<const TypeInfo*>& CountedClasses() {
  static std::vector<const TypeInfo*> classes;
  return classes;
}

}  // namespace

void SceneGraph::Counted(const TypeInfo& type, Component& component) {
  // The flag stays set after the last component has gone, so a class enters the list once however
  // often its count returns to zero.
  if (!std::exchange(type.hadComponents, true)) CountedClasses().push_back(&type);
  ++type.liveComponents;
  if (!type.someComponent) type.someComponent = &component;
}

void SceneGraph::Uncounted(Component& component) {
  const TypeInfo& type = *component.class_;
  --type.liveComponents;
  // The count has already dropped, so above zero it means that others of the class remain. The
  // sample is then empty until the next component of the class is counted.
  if (type.someComponent != &component) return;
  // Before it goes, it answers for the others of its class what has been asked so far.
  if (type.liveComponents > 0) type.LearnWhatItImplements(&component);
  type.someComponent = nullptr;
}

// An interface or base class may have no components counted under its own description, so the
// classes that do have live ones are asked whether they implement it. In doubt the answer is true.
bool SceneGraph::MayBeAlive(const TypeInfo& type) {
  if (type.liveComponents > 0) return true;
  for (const TypeInfo* counted : CountedClasses()) {
    if (counted->liveComponents == 0) continue;
    // A class is asked once, of one of its components; with none at hand to ask, it may be one.
    if (!counted->KnowsWhetherItImplements(type) && !counted->someComponent) return true;
    if (counted->Implements(type, counted->someComponent)) return true;
  }
  return false;
}

void SceneGraph::Link(Node& node, Node* parent, Home home) {
  node.parent_ = parent;
  node.home_ = home;
  // Siblings chooses the list by parent_ and home_, so both are set first. The node becomes the
  // last in its list.
  Siblings(node).push_back(&node);
  node.Moved();
}

void SceneGraph::Unlink(Node& node) {
  std::vector<Node*>& siblings = Siblings(node);
  auto found = std::find(siblings.rbegin(), siblings.rend(), &node);
  // The base of a reverse iterator lies one past its element: for the last of three nodes it is
  // the end, and the step back gives index 2.
  if (found != siblings.rend()) siblings.erase(std::prev(found.base()));
  node.parent_ = nullptr;
}

void SceneGraph::CollectComponents(const Node& node, std::vector<Component*>& components) {
  for (Component* component : node.components_) components.push_back(component);
  for (Node* child : node.children_) CollectComponents(*child, components);
}

void SceneGraph::SpreadActivity(Node& node, std::vector<Component*>& changed) {
  bool active = node.activeSelf_ && (node.parent_ ? node.parent_->activeInHierarchy_ : node.home_ != Home::Templates);
  // If this node's activity stays the same, so does that of everything below it, and the branch is
  // skipped. A child switched off by its own flag thus stays out when its parent is switched on.
  if (std::exchange(node.activeInHierarchy_, active) == active) return;
  for (Component* component : node.components_) changed.push_back(component);
  for (Node* child : node.children_) SpreadActivity(*child, changed);
}

void SceneGraph::Introduce(std::span<Node* const> roots) {
  std::vector<Component*> components;
  components.reserve(64);
  for (Node* root : roots) SpreadActivity(*root, components);
  // The first walk only served to set the flags. The second also takes components of inactive
  // nodes, as the two load hooks run for them too.
  components.clear();
  for (Node* root : roots) CollectComponents(*root, components);
  SortByExecutionOrder(components);
  // Three separate passes, so every component has had its load hook before the first is validated,
  // and both are over before Sync runs the first OnCreate.
  for (Component* component : components) RunHook(*component, &Component::OnAfterAssetLoad);
  for (Component* component : components) RunHook(*component, &Component::OnEditorValidate);
  for (Component* component : components) Sync(*component);
}

void SceneGraph::Refresh(Node& node) {
  std::vector<Component*> changed;
  SpreadActivity(node, changed);
  SortByExecutionOrder(changed);
  for (Component* component : changed) Sync(*component);
}

void SceneGraph::Sync(Component& component) {
  if (component.dying_ || !App::IsPlaying()) return;
  const Node& node = *component.node_;
  // The flag is set before the hook runs, so a nested Sync cannot create the component twice. A
  // disabled component on an active node is created as well, only not activated.
  if (node.activeInHierarchy_ && !std::exchange(component.created_, true)) RunHook(component, &Component::OnCreate);
  if (!node.activeInHierarchy_ && component.isBehaviour_) static_cast<Behaviour&>(component).StopAllRoutines();
  // The flags are read again here, as OnCreate may have disabled the component, switched off its
  // node or destroyed either.
  SetActivated(component, node.activeInHierarchy_ && component.enabled_ && !component.dying_);
}

void SceneGraph::SetActivated(Component& component, bool active) {
  // The new state is stored before the hook runs, so a nested call for the same state does
  // nothing.
  if (std::exchange(component.active_, active) == active) return;
  if (component.isBehaviour_) (active ? Ticker::Join : Ticker::Leave)(static_cast<Behaviour&>(component));
  RunHook(component, active ? &Component::OnActivate : &Component::OnDeactivate);
}

void SceneGraph::NotifyParentChanged(Node& node) {
  std::vector<Component*> components;
  // Gathered before the first hook runs, because a hook may change the tree being walked.
  CollectComponents(node, components);
  for (Component* component : components) {
    if (component->created_ && !component->dying_) RunHook(*component, &Component::OnParentChanged);
  }
}

void SceneGraph::NotifyChildrenChanged(Node* node) {
  for (size_t i = 0; node && i < node->components_.size(); ++i) {
    Component& component = *node->components_[i];
    if (component.created_ && !component.dying_) RunHook(component, &Component::OnChildrenChanged);
  }
}

void SceneGraph::Condemn(Node& node, std::vector<Component*>& components) {
  node.dying_ = true;
  for (Component* component : node.components_) {
    // Only components not yet marked are gathered, so a repeated call on the same tree gives just
    // those added since.
    if (!std::exchange(component->dying_, true)) components.push_back(component);
  }
  for (Node* child : node.children_) Condemn(*child, components);
}

void SceneGraph::RunLastHooks(std::span<Component* const> components) {
  // Everything is deactivated before the first OnDestroyed runs. A component that was never
  // created gets no OnDestroyed.
  for (Component* component : components) SetActivated(*component, false);
  for (Component* component : components) {
    if (component->created_) RunHook(*component, &Component::OnDestroyed);
  }
}

void SceneGraph::Destroy(std::vector<Node*> roots) {
  // A root already dying belongs to a destruction under way, perhaps the one whose hook led here.
  std::erase_if(roots, [](Node* root) { return root->dying_; });
  // The hooks may add to the dying trees, and what they add dies too.
  std::vector<Component*> components;
  components.reserve(64);
  // The last round finds no new components and so runs no hooks, which leaves the whole tree
  // marked and at rest before it is buried.
  do {
    components.clear();
    for (Node* root : roots) Condemn(*root, components);
    RunLastHooks(components);
  } while (!components.empty());

  // From the back, where taking a root out of its list is cheap.
  for (auto root = roots.rbegin(); root != roots.rend(); ++root) {
    // Read before Unlink clears it.
    Node* parent = (*root)->parent_;
    Unlink(**root);
    Bury(**root);
    NotifyChildrenChanged(parent);
  }
}

void SceneGraph::Destroy(Component& component) {
  if (std::exchange(component.dying_, true)) return;
  RunLastHooks(std::array{&component});
  // Taken out only after the last hooks, so they still find the component on its node.
  std::erase(component.node_->components_, &component);
  // The cached pointer may be to this component. noObjectRenderHook_ can stay, as losing a
  // component never brings a hook.
  component.node_->objectRenderHook_ = nullptr;
  ++component.node_->componentRound_;
  Bury(component);
}

void SceneGraph::Destroy(Asset& asset) {
  if (asset.IsDestroyed()) return;
  Guarded([&] { asset.OnDestroyed(); });
  Lifetime::Bury(&asset);
}

void SceneGraph::Bury(Node& node) {
  for (Component* component : node.components_) Bury(*component);
  for (Node* child : node.children_) Bury(*child);
  node.components_.clear();
  node.objectRenderHook_ = nullptr;
  ++node.componentRound_;
  node.children_.clear();
  node.parent_ = nullptr;
  node.activeInHierarchy_ = false;
  Lifetime::Bury(&node);
}

void SceneGraph::Bury(Component& component) {
  // The check keeps a component that is already buried from being taken off its class's count
  // twice.
  if (!component.IsDestroyed()) Uncounted(component);
  Lifetime::Bury(&component);
  if (component.isBehaviour_) static_cast<Behaviour&>(component).StopAllRoutines();
  // The list is emptied before the first asset goes, so a nested call finds nothing left to
  // destroy.
  for (ObjectId id : std::exchange(component.ownedAssets_, {})) DestroyNow(Ref<Object>::FromId(id));
}

void SceneGraph::DestroyDue() {
  std::vector<Doomed> later;
  for (size_t i = 0; i < doomedObjects.size(); ++i) {
    // Copied, and reached by index, because the hooks run by DestroyNow may call Destroy and make
    // the list grow.
    Doomed doomed = doomedObjects[i];
    // With a delay of 2 asked for at time 10, the object waits until the time reaches 12. A
    // request without delay made during this loop is due at once and is met in the same pass.
    if (doomed.time > frameTimes.now && doomed.object) {
      later.push_back(doomed);
    } else {
      DestroyNow(doomed.object);
    }
  }
  doomedObjects.assign(later.begin(), later.end());
}

void SceneGraph::Broadcast(void (*hook)(Behaviour&)) {
  std::vector<Component*> components;
  // Templates are left out, as their nodes are never active.
  for (Home home : {Home::Scene, Home::Kept}) {
    for (Node* root : Roots(home)) CollectComponents(*root, components);
  }
  SortByExecutionOrder(components);
  for (Component* component : components) {
    // Neither enabled_ nor active_ is looked at, so disabled behaviours on active nodes hear of it
    // too. The flags are read just before each call, as an earlier hook may have changed them.
    if (!component->isBehaviour_ || !component->created_ || !component->node_->activeInHierarchy_) continue;
    if (!component->dying_) RunHook(static_cast<Behaviour&>(*component), hook);
  }
}

void SceneGraph::SendPause(bool paused) {
  // The plus signs turn both lambdas into plain function pointers, which gives the two branches
  // one type.
  Broadcast(paused ? +[](Behaviour& b) { b.OnAppPause(true); } : +[](Behaviour& b) { b.OnAppPause(false); });
}

void SceneGraph::SendFocus(bool focused) {
  Broadcast(focused ? +[](Behaviour& b) { b.OnAppFocus(true); } : +[](Behaviour& b) { b.OnAppFocus(false); });
}

void SceneGraph::SendQuit() {
  Broadcast([](Behaviour& behaviour) { behaviour.OnAppQuit(); });
}

}  // namespace detail

void Destroy(Ref<Object> object, float delay) {
  if (object) detail::doomedObjects.push_back({object, detail::frameTimes.now + delay});
}

void DestroyNow(Ref<Object> reference) {
  Object* object = reference.Get();
  if (!object) return;
  if (auto* node = dynamic_cast<Node*>(object)) {
    if (node->IsTemplate()) return Log::Error("The template {} cannot be destroyed", node->Path());
    detail::SceneGraph::Destroy({node});
  } else if (auto* component = dynamic_cast<Component*>(object)) {
    detail::SceneGraph::Destroy(*component);
  } else if (auto* asset = dynamic_cast<Asset*>(object)) {
    detail::SceneGraph::Destroy(*asset);
  } else {
    Log::Error("Only a node, a component or an asset can be destroyed");
  }
}

}  // namespace engine
