#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Describe.h"
#include "engine/core/List.h"
#include "engine/core/Ref.h"

namespace engine {

class Asset;
class Node;

namespace detail {
class SceneGraph;
void RenderersMoved(const Node& node);
}  // namespace detail

/// Whether a search takes in nodes that are not active in the hierarchy. The node it starts at always counts.
enum class Search { ActiveOnly, IncludeInactive };

/// Something attached to a node. Game classes derive from `Behaviour`, which adds the frame's hooks and routines.
class Component : public Object {
 public:
  using EngineOwned = void;

  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;

  /// Not set yet in the constructor.
  Ref<Node> node() const { return node_; }
  /// The same node: this name reads better where only its place matters.
  Ref<Node> transform() const { return node_; }
  const std::string& NodeName() const;
  const TypeInfo& Class() const { return *class_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled on a node that is active in the hierarchy: from `OnActivate` until `OnDeactivate`.
  bool IsActiveAndEnabled() const { return active_; }

  // As on `Node`.
  template <class T>
  Ref<T> GetComponent() const;
  template <class T>
  Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const;
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const;
  template <class T>
  List<Ref<T>> GetComponents() const;
  template <class T>
  List<Ref<T>> GetComponentsInParent(Search search = Search::ActiveOnly) const;
  template <class T>
  List<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const;

  /// Has a mesh, material or texture that was made at run time destroyed together with this component.
  template <class T>
  Ref<T> Own(Ref<T> asset) {
    OwnAsset(asset.Id());
    return asset;
  }

 protected:
  /// After loading or cloning, with every reference set, whether the node is active or not. Templates get these too.
  virtual void OnAfterAssetLoad() {}
  virtual void OnEditorValidate() {}
  /// Once, when the node is first active in the hierarchy, even if this component is disabled.
  virtual void OnCreate() {}
  virtual void OnActivate() {}
  virtual void OnDeactivate() {}
  /// Only after `OnCreate`. The hierarchy is still intact.
  virtual void OnDestroyed() {}
  /// The node or one of its ancestors got another parent.
  virtual void OnParentChanged() {}
  /// The node gained, lost or reordered a child.
  virtual void OnChildrenChanged() {}

  /// The node, without going through a reference, for code that reads it for every component in every frame.
  Node& Host() const { return *host_; }

 private:
  friend class Node;
  friend class Behaviour;
  friend class Renderer;
  friend void detail::RenderersMoved(const Node& node);
  friend class detail::SceneGraph;
  friend class detail::Cloner;

  void OwnAsset(ObjectId asset);

  // The flags first, beside the object's own header, so that a walk over a node's components reads one line of each.
  bool enabled_ = true;
  bool created_ = false;
  bool active_ = false;
  bool dying_ = false;
  bool isBehaviour_ = false;
  bool isRenderer_ = false;
  Ref<Node> node_;
  Node* host_ = nullptr;  ///< The same node: it outlives its components.
  const TypeInfo* class_ = nullptr;
  /// Made when it first owns one, which few do, so that every component's fields past these start a word later.
  std::unique_ptr<std::vector<ObjectId>> ownedAssets_;
};

}  // namespace engine
