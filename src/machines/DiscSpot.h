#pragma once

#include "objects/ComponentContainer.h"
#include "tappables/TappableObject.h"

class Item;
class TvAnimation;

/// A disc player. It hides the disc that is dropped on it while it is on, and plays that on its television.
class DiscSpot : public ComponentContainer {
 public:
  class SerializableDiscSpot;

  static constexpr const char* STATIC_VIDEO = "TvAnimations/static/static.mp4";
  /// The active ones, in order of activation.
  static inline List<Ref<DiscSpot>> AllDiscSpots;

  ::TappableObject TappableObject;
  Ref<CollisionArea> DiscArea;
  Ref<Node> EjectSpot;  ///< Where a disc goes when the next one arrives.
  Ref<TvAnimation> Screen;
  Ref<TouchInputParser> extraTouchParser;

  Ref<Item> containedDvd;

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void OnDeactivate() override;
  void SyncLoadStateWhenInstantiated() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

 private:
  void ReceiveDvd(Ref<ComponentContainer> newObject);
  void LoseDisc(Ref<ComponentContainer> object);
  void OnTurnedOn(bool silently, bool remotely);
  void OnTurnedOff(bool silently, bool remotely);
  void SwitchState(const VTouch& touch, bool inside);
  void Eject();
  void SetDiscShown(bool shown);
  void PlayContainedDisc();

  int recievedDvdFrame_ = -1;
};

/// The disc is not here: it saves its parent.
class DiscSpot::SerializableDiscSpot : public ComponentContainer::SerializableInternalCC {
 public:
  ::TappableObject::SerializableTappableObject serializableTappableObject;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
