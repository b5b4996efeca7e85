#pragma once

#include <unordered_set>

#include "engine/Engine.h"

/// Copies of a template, handed out by their component T and taken back for reuse.
template <class T>
class SceneObjectPool {
 public:
  void InitPool(Ref<T> original, int capacity) {
    template_ = original;
    container_ = Node::Create(original->NodeName() + "Pool");
    container_->SetActive(false);
    idle_.Clear();
    inUse_.clear();
    for (int i = 0; i < capacity; ++i) idle_.Add(Instantiate(template_, container_));
  }

  bool HasTemplate() const { return static_cast<bool>(template_); }

  /// The one recycled last comes out first.
  Ref<T> AcquireObject(Ref<Node> parent) {
    if (idle_.Empty()) {
      Log::Warning("No more objects in {}! Spawning a new one", container_->Name);
      idle_.Add(Instantiate(template_, container_));
    }
    Ref<T> object = idle_.TakeLast();
    object->node()->SetParent(parent, Keep::LocalPose);
    inUse_.insert(object);
    return object;
  }

  void RecycleObject(Ref<T> object) {
    if (!object) return;
    Ref<Node> node = object->node();
    Ref<Node> original = template_->node();
    node->SetParent(container_, Keep::LocalPose);
    node->SetLocalPosition(original->LocalPosition());
    node->SetLocalRotation(original->LocalRotation());
    node->SetLocalScale(original->LocalScale());
    inUse_.erase(object);
    idle_.Add(object);
  }

  /// False for an object that this pool has not handed out.
  bool TryRecycleObject(Ref<T> object) {
    if (!inUse_.contains(object)) return false;
    RecycleObject(object);
    return true;
  }

 private:
  Ref<Node> container_;
  Ref<T> template_;
  List<Ref<T>> idle_;
  std::unordered_set<Ref<T>> inUse_;
};
