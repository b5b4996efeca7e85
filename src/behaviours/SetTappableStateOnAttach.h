#pragma once

#include "engine/Engine.h"
#include "tappables/TappableObject.h"

class ComponentContainer;
class Item;

/// Switches an item when a character takes it in a hand, hangs it on a hook or puts it on the face.
class SetTappableStateOnAttach : public Behaviour {
 public:
  enum class AttachTypeEnum { None, All, Hand, Hook, Face };

  AttachTypeEnum OnAttachTo = AttachTypeEnum::None;
  TappableObject::StateEnum State = TappableObject::StateEnum::On;
  bool SetOppositeOnDetach = true;
  bool LockTappableOnAttach = true;  ///< While attached, its switch ignores taps.

  bool ShouldDoStuff(Ref<ComponentContainer> parent) const;
  void OnAttach(Ref<ComponentContainer> newParent);
  void OnDetach(Ref<ComponentContainer> oldParent);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  Ref<Item> ownerItem_;
};
