#pragma once

#include "placement/VudizSurface.h"

class Item;

/// A surface on an item, such as a folding tray, that is there or not depending on where the item is.
class ToggleableItemSurface : public VudizSurface {
 public:
  /// Also the frames of the animation.
  enum class StateEnum { Off, On };

  class SerializableToggleableItemSurface;

  StateEnum State = StateEnum::On;
  StateEnum InHandState = StateEnum::Off;
  StateEnum OnHookState = StateEnum::Off;
  StateEnum TouchingState = StateEnum::Off;
  StateEnum GroundState = StateEnum::On;
  Ref<MeshAnimator> Animator;
  Ref<::MeshAnimationAsset> MeshAnimationAsset;
  Ref<Item> Owner;
  bool canBeLiftedWhenThingsAreAttached = false;
  bool useHookStateOnShelf = false;
  List<Tag> dontToggleOnTag;  ///< Landing on a surface with one of these leaves it as it is.
  bool requireTapStateToBeTrue = false;
  List<Ref<VudizSurface>> otherSurfaces;  ///< Of the same item.

  void OnActivate() override;
  void OnFirstFrame() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;
  void AttachThing(Ref<ComponentContainer> thing) override;
  void DetachThing(Ref<ComponentContainer> thing) override;
  void OnOwnerItemAttachedToCC(Ref<ComponentContainer> parent) override;
  void OnOwnerItemDetachedFromCC(Ref<ComponentContainer> parent) override;

  void Enable(bool force = false);
  bool TryDisable(bool force = false);
  void Touching();
  void OnLanded(Ref<PlaysetObject> owner);

 private:
  void Take(StateEnum state, bool force = false);
  void TakeWithOthers(StateEnum ToggleableItemSurface::* state);
  void TakeStateFor(Ref<ComponentContainer> parent);
  void Show(StateEnum state);
};

class ToggleableItemSurface::SerializableToggleableItemSurface : public ComponentContainer::SerializableBaseCC {
 public:
  StateEnum state = StateEnum::Off;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
