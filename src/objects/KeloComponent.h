#pragma once

#include "engine/Engine.h"

class ComponentContainer;

/// A part that a `ComponentContainer` embeds by value. It has no place in the scene of its own, and gets only the
/// hooks that its owner passes on.
class KeloComponent : public Object {
 public:
  /// The owner's transform, from `OnCreate` on.
  Ref<Node> MyTransform;
  List<Ref<KeloComponent>> SubComponents;

  virtual void OnCreate(Ref<ComponentContainer> container);

 protected:
  /// Passes the owner's hooks on to those of these parts that have been made.
  template <class... Parts>
  void AddSubComponents(OnDemand<Parts>&... parts) {
    (
        [&] {
          if (KeloComponent* part = parts.Find(); part && !SubComponents.Contains(part)) SubComponents.Add(part);
        }(),
        ...);
  }
};
