#pragma once

#include "engine/Engine.h"

class CollisionArea;
class Item;
class PlaysetObject;

/// Notices objects entering and leaving the `CollisionArea` on its node. Overrides call the base.
class EventAreaBase : public Behaviour {
 public:
  static inline List<Ref<EventAreaBase>> AllEventAreas;

  List<Ref<PlaysetObject>> affectedObjects;
  Ref<CollisionArea> collisionArea;
  Ref<Item> owner;  ///< The item that carries the area, if any.

  /// Called at every check that finds the object inside, not only at the first.
  virtual void EnterEvent(Ref<PlaysetObject> object);
  virtual void ExitEvent(Ref<PlaysetObject> object);
  bool ContainsObject(Ref<PlaysetObject> object) const { return affectedObjects.Contains(object); }
  /// Lets the object enter or leave.
  void Report(Ref<PlaysetObject> object, bool inside);
  void RemoveFromAffectedObjects(Ref<PlaysetObject> object);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void Tick() override;

 private:
  void MoveArea();

  Vec2 previousPos_;
};
