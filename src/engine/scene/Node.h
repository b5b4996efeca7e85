#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Data.h"
#include "engine/math/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Behaviour;
class Renderer;

namespace detail {
/// Tells the cameras that the bounds of the node's renderers have moved, or their layer changed.
void RenderersMoved(const Node& node);
}  // namespace detail

/// Which pose a node keeps when it gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A bit for each of the 32 layers.
using LayerMask = uint32_t;
inline constexpr LayerMask kAllLayers = ~0u;

/// An object of the scene graph: a name, a transform, children and components. A template is a tree of nodes that
/// belongs to no scene and is never active in the hierarchy.
class Node final : public Object {
 public:
  /// An empty node, at its parent's origin or at the top of the active scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});

  std::string Name;
  std::string Tag;

  /// 0 to 31.
  int Layer() const { return layer_; }
  void SetLayer(int layer);

  bool IsActiveSelf() const { return activeSelf_; }
  bool IsActiveInHierarchy() const { return activeInHierarchy_; }
  /// Runs the hooks of the whole subtree before it returns.
  void SetActive(bool active);
  bool IsTemplate() const;
  /// Lets a top-level node and its subtree survive scene loads.
  void KeepAcrossScenes();
  bool IsKeptAcrossScenes() const;
  /// Gives a kept top-level node back to the active scene, to end with it.
  void MoveToActiveScene();

  // Hierarchy.

  Ref<Node> Parent() const { return parent_; }
  Ref<Node> Root() const;
  /// Makes this the last child of `parent`, or a top-level node. Nothing changes if that is its parent already.
  void SetParent(Ref<Node> parent, Keep keep = Keep::WorldPose);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Ref<Node> Child(int index) const;
  /// A copy, so the hierarchy may change while it is walked.
  List<Ref<Node>> Children() const;
  /// This node and all below it, parents before children.
  List<Ref<Node>> Subtree(Search search = Search::IncludeInactive) const;
  /// True for the node itself too.
  bool IsChildOf(Ref<Node> ancestor) const;
  int SiblingIndex() const;
  /// An index out of range means last.
  void SetSiblingIndex(int index);
  /// A child by name, or a descendant by a path such as "Body/Head".
  Ref<Node> Find(std::string_view path) const;
  /// The names from the top down, joined by "/".
  std::string Path() const;

  // Transform. Angles are in degrees, and read back in [0, 360).

  Vec3 LocalPosition() const { return position_; }
  Quat LocalRotation() const { return rotation_; }
  Vec3 LocalEulerAngles() const { return eulerAngles_; }
  Vec3 LocalScale() const { return scale_; }
  void SetLocalPosition(Vec3 position);
  void SetLocalRotation(Quat rotation);
  void SetLocalEulerAngles(Vec3 angles);
  void SetLocalScale(Vec3 scale);

  Vec3 Position() const;
  Quat Rotation() const;
  Vec3 EulerAngles() const;
  /// The scale with its ancestors'; approximate under a rotated, unevenly scaled parent.
  Vec3 WorldScale() const;
  void SetPosition(Vec3 position);
  void SetRotation(Quat rotation);
  void SetEulerAngles(Vec3 angles);
  /// Turns about the node's own axes.
  void Rotate(Vec3 angles);

  const Mat4& LocalToWorld() const;
  /// Asks for the memory that reading the pose takes, ahead of a walk over many nodes.
  void PrefetchPose() const {
    __builtin_prefetch(&localToWorld_);
    __builtin_prefetch(&position_);
  }
  Vec3 TransformPoint(Vec3 local) const;
  Vec3 TransformVector(Vec3 local) const;
  Vec3 TransformDirection(Vec3 local) const;
  /// Along an axis whose scale is zero, the result is zero.
  Vec3 InverseTransformPoint(Vec3 world) const;
  Vec3 InverseTransformVector(Vec3 world) const;
  Vec3 InverseTransformDirection(Vec3 world) const;

  // Components. T is a class or an interface, and disabled components count.

  /// Runs `OnCreate` and `OnActivate` before it returns if the node is active in the hierarchy.
  template <class T>
  Ref<T> AddComponent() {
    return AddComponent<T>([](T&) {});
  }
  /// Lets `configure` set the fields before any hook runs.
  template <class T, class Configure>
  Ref<T> AddComponent(Configure configure) {
    Ref<T> component = detail::Lifetime::New<T>();
    Attach(*component, TypeOf<T>());
    configure(*component);
    Awaken(*component);
    return component;
  }
  Ref<Component> AddComponent(const TypeInfo& type);

  template <class T>
  Ref<T> GetComponent() const {
    return Ref<T>::FromId(FindOne(TypeOf<T>(), Reach::Self, Search::ActiveOnly));
  }
  /// Starts with the node itself.
  template <class T>
  Ref<T> GetComponentInParent(Search search = Search::ActiveOnly) const {
    return Ref<T>::FromId(FindOne(TypeOf<T>(), Reach::Up, search));
  }
  /// Starts with the node itself, and goes depth first.
  template <class T>
  Ref<T> GetComponentInChildren(Search search = Search::ActiveOnly) const {
    return Ref<T>::FromId(FindOne(TypeOf<T>(), Reach::Down, search));
  }
  template <class T>
  List<Ref<T>> GetComponents() const {
    return AsRefs<T>(FindAll(TypeOf<T>(), Reach::Self, Search::ActiveOnly));
  }
  template <class T>
  List<Ref<T>> GetComponentsInParent(Search search = Search::ActiveOnly) const {
    return AsRefs<T>(FindAll(TypeOf<T>(), Reach::Up, search));
  }
  template <class T>
  List<Ref<T>> GetComponentsInChildren(Search search = Search::ActiveOnly) const {
    return AsRefs<T>(FindAll(TypeOf<T>(), Reach::Down, search));
  }
  /// The first component whose class is exactly `type`.
  Ref<Component> GetComponentOfClass(const TypeInfo& type) const;

  /// Calls a method of `DESCRIBE_METHODS` on every component that has it, and tells whether one had.
  bool Send(std::string_view method, const Data& argument = {});
  /// Calls a hook on this node's active and enabled behaviours.
  void Notify(void (Behaviour::*hook)());
  /// The same with `OnBeforeObjectRender`, which most nodes learn that they can skip.
  void NotifyBeforeObjectRender();
  /// A number that moves on whenever a component comes to this node or leaves it, and at no other time: while it is
  /// the same, the components it held are still held, and alive.
  uint32_t ComponentRound() const { return componentRound_; }
  /// Tells `listener` once, through `Behaviour::OnNodeMoved`, when this node or one above it next moves (its
  /// position, rotation, scale or parent), and then forgets it. One that is gone by then is not told.
  void HearNextMove(const Behaviour& listener);
  /// Asks for the memory that `NotifyBeforeObjectRender` reads, ahead of a walk over many nodes: the behaviour's
  /// first line, and the first line of its class's own fields, which come after the behaviour's.
  void PrefetchObjectRenderHook() const {
    if (!objectRenderHook_) return;
    __builtin_prefetch(objectRenderHook_);
    __builtin_prefetch(reinterpret_cast<const char*>(objectRenderHook_) + kBehaviourBytes);
  }
  /// The size of a `Behaviour`, which this header cannot know.
  static constexpr size_t kBehaviourBytes = 128;

  enum class Reach { Self, Up, Down };
  ObjectId FindOne(const TypeInfo& type, Reach reach, Search search) const;
  std::vector<ObjectId> FindAll(const TypeInfo& type, Reach reach, Search search) const;
  template <class T>
  static List<Ref<T>> AsRefs(const std::vector<ObjectId>& ids) {
    List<Ref<T>> refs;
    for (ObjectId id : ids) refs.Add(Ref<T>::FromId(id));
    return refs;
  }

 private:
  friend class detail::Cloner;
  friend class detail::Lifetime;
  friend class detail::SceneGraph;
  friend class Renderer;
  friend void detail::RenderersMoved(const Node& node);

  /// Which list of top-level nodes holds a tree.
  enum class Home : uint8_t { Scene, Kept, Templates };

  Node() = default;
  Node(const Node&) = delete;
  ~Node() override;

  void Attach(Component& component, const TypeInfo& type);
  void Awaken(Component& component);
  void Moved();
  void UpdateWorldPose() const;
  template <class Visit>
  bool VisitComponents(const TypeInfo& type, Reach reach, Search search, Visit& visit) const;

  // Each frame reads the layer, the pose and the components of every renderer's node, so these come together, to
  // take as few cache lines as they can.
  int layer_ = 0;
  mutable bool moved_ = true;
  uint16_t activeRenderers_ = 0;     ///< Those that have to hear when it moves.
  bool noObjectRenderHook_ = false;  ///< No class of its components has one.
  bool heardMoves_ = false;          ///< Some wait to hear of its next move.
  uint32_t componentRound_ = 0;      ///< Moves on whenever a component comes or goes.
  /// The one component whose class may have the hook before an object is drawn, while it is the only one: then the
  /// hook goes to it alone, without reading the others. Dropped when a component comes or goes.
  Behaviour* objectRenderHook_ = nullptr;
  mutable Mat4 localToWorld_;
  std::vector<Component*> components_;
  Node* parent_ = nullptr;
  std::vector<Node*> children_;
  Vec3 position_;
  Quat rotation_{1, 0, 0, 0};
  Vec3 eulerAngles_;
  Vec3 scale_{1};
  mutable Quat worldRotation_;
  mutable Vec3 worldScale_;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool dying_ = false;
  bool madeAhead_ = false;   ///< A copy made ahead, not yet placed or discarded.
  Home home_ = Home::Scene;  ///< Meaningful on a top-level node.
};

/// Copies a template or a live subtree, with its described fields. References within it lead into the copy, and
/// others are kept. The copy is named with "(Clone)", keeps the original's local pose, and has had `OnCreate` and
/// `OnActivate` if it is active.
Ref<Node> Instantiate(Ref<Node> original, Ref<Node> parent = {});
/// Places the copy in the world before its hooks run.
Ref<Node> Instantiate(Ref<Node> original, Vec3 position, Quat rotation = {1, 0, 0, 0}, Ref<Node> parent = {});

/// Copies a template or a live subtree as `Instantiate` does, ahead of need: the copy is in no scene, nothing finds
/// it, and none of its hooks runs until `Place` puts it where `Instantiate` would have put it. So a crowded scene's
/// copies can be made in the frames before it is built. One that is not placed is destroyed with `Discard`.
Ref<Node> CopyAhead(Ref<Node> original);
/// Links a copy made by `CopyAhead` under `parent`, or at the top of the active scene, and runs the hooks that
/// `Instantiate` would have run, in the same order. Throws for anything else.
Ref<Node> Place(Ref<Node> copy, Ref<Node> parent = {});
/// Destroys a copy made by `CopyAhead` that was never placed. No hook of it runs.
void Discard(Ref<Node> copy);

namespace detail {
ObjectId CounterpartIn(Ref<Node> copy, const Component& original);
}

/// Copies the component's node, and returns the component's counterpart.
template <class T, class... Placement>
  requires(!std::is_same_v<T, Node>)
Ref<T> Instantiate(Ref<T> original, Placement... placement) {
  return Ref<T>::FromId(detail::CounterpartIn(Instantiate(original->node(), placement...), *original));
}

/// Destroys a node with its subtree, a component or an asset at the end of the frame, or of the first frame after
/// `delay` seconds. An empty or dead reference is harmless.
void Destroy(Ref<Object> object, float delay = 0);
void DestroyNow(Ref<Object> object);

template <class T>
Ref<T> Component::GetComponent() const {
  return node_->GetComponent<T>();
}
template <class T>
Ref<T> Component::GetComponentInParent(Search search) const {
  return node_->GetComponentInParent<T>(search);
}
template <class T>
Ref<T> Component::GetComponentInChildren(Search search) const {
  return node_->GetComponentInChildren<T>(search);
}
template <class T>
List<Ref<T>> Component::GetComponents() const {
  return node_->GetComponents<T>();
}
template <class T>
List<Ref<T>> Component::GetComponentsInParent(Search search) const {
  return node_->GetComponentsInParent<T>(search);
}
template <class T>
List<Ref<T>> Component::GetComponentsInChildren(Search search) const {
  return node_->GetComponentsInChildren<T>(search);
}

}  // namespace engine
