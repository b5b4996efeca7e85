#pragma once

#include <span>
#include <vector>

#include "engine/scene/Assets.h"
#include "engine/scene/Behaviour.h"

namespace engine::detail {

/// Keeps the trees of nodes, and runs the hooks of creation, activation and destruction.
///
/// It holds raw pointers across hooks. That is safe because memory is freed only between frames.
class SceneGraph {
 public:
  using Home = Node::Home;

  static std::vector<Node*>& Roots(Home home);
  static Home HomeOf(const Node& node);
  static std::vector<Node*>& Siblings(const Node& node);
  static const std::vector<Node*>& Children(const Node& node) { return node.children_; }
  static const std::vector<Component*>& Components(const Node& node) { return node.components_; }
  static Node* ParentOf(const Node& node) { return node.parent_; }
  /// Null until it is attached.
  static Node* NodeOf(const Component& component) { return component.host_; }

  /// A node that is in no list of roots yet, with no hook run.
  static Node* NewNode(Node* parent);
  static Component* NewComponent(Node& node, const TypeInfo& type, bool enabled);
  /// Keeps count of the components of each class, from their attaching until they are destroyed, so that a search for
  /// a class or interface that none of them is ends before it begins.
  static void Counted(const TypeInfo& type, Component& component);
  static void Uncounted(Component& component);
  /// False when no component alive, in the scenes or the templates, can be a `type`.
  static bool MayBeAlive(const TypeInfo& type);
  static void Link(Node& node, Node* parent, Home home);
  static void Unlink(Node& node);

  /// Runs the hooks of trees that have just been built and linked.
  static void Introduce(std::span<Node* const> roots);
  /// Brings a subtree's activity in line with its flags and its parent.
  static void Refresh(Node& node);
  static void Sync(Component& component);
  static void NotifyParentChanged(Node& node);
  static void NotifyChildrenChanged(Node* node);

  static void Destroy(std::vector<Node*> roots);
  static void Destroy(Component& component);
  static void Destroy(Asset& asset);
  static void DestroyDue();

  /// Calls `hook` for every behaviour that has been created and is on an active node.
  static void Broadcast(void (*hook)(Behaviour&));
  static void SendPause(bool paused);
  static void SendFocus(bool focused);
  static void SendQuit();

  /// Carries out a pending `Scenes::Load`, and later notes that its first frames have run.
  static void BeginSceneLoad();
  static void FinishSceneLoad();

 private:
  static void CollectComponents(const Node& node, std::vector<Component*>& components);
  static void SpreadActivity(Node& node, std::vector<Component*>& changed);
  static void SetActivated(Component& component, bool active);
  static void Condemn(Node& node, std::vector<Component*>& components);
  static void RunLastHooks(std::span<Component* const> components);
  static void Bury(Node& node);
  static void Bury(Component& component);
};

/// Calls a hook. An exception ends it alone, and is logged with the component's class and place.
template <class C, class Hook>
void RunHook(C& component, Hook hook) {
  try {
    std::invoke(hook, component);
  } catch (...) {
    Log::CurrentException(fmt::format("{} on {}", component.Class().name, component.node()->Path()));
  }
}

}  // namespace engine::detail
