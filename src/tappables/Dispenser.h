#pragma once

#include "frame/KeloTemplateReference.h"
#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"

class Container;
class Item;

/// Keeps one item waiting, and puts out the next when that is taken. A destroyed item counts as given back.
class Dispenser : public ComponentContainer {
 public:
  class SerializableDispenser;

  static constexpr float COOL_DOWN_TIME = 1;  ///< Seconds between fills, by any dispenser.

  static inline List<Ref<Dispenser>> AllDispensers;  ///< The active ones that have an `AutoDispenseArea`.

  List<KeloTemplateReference> DispenseTemplateReferences;
  bool isOrderedDispenser = false;            ///< Gives each template once, in order. Otherwise a random one each time.
  int NumberOfDispenseObjects = 4;            ///< How many are left.
  Ref<Node> DispenseTransform;                ///< Where the item waits; by default its own node. It needs a container.
  Vec3 dispenseRotation;                      ///< Degrees.
  Ref<Node> DispenseParticles;                ///< A template, or a node of the scene that has a parent.
  bool dispenseObjectHasCustomFrame = false;  ///< A waiting item shows frame 1.
  PlayRandomClip OnDispenseSound;
  Ref<Node> LastItemDispenseTransform;
  Ref<Node> HideThisOnLastItem;
  Ref<MeshAnimator> numberOfObjectsAnimator;  ///< From full at frame 0 to empty at its last.
  Ref<CollisionArea> AutoDispenseArea;        ///< Containers that are dragged through it are filled.

  void OnEditorValidate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  /// The item that now waits. Empty when there is none to give, or no room for it.
  virtual Ref<Item> Dispense(bool silently = false);
  /// Puts the waiting item into a container, and another in its place.
  void DispenseAndRelease(Ref<Container> target);
  /// Makes an item somewhere else. Without a container, it falls.
  void DispenseRemotely(float x, float y, Ref<Container> container = {});
  void Restock(Ref<Item> item);
  bool CanDispense() const { return NumberOfDispenseObjects > 0; }
  bool DoesDispenseObjectsHaveCustomAnimFrame() const { return dispenseObjectHasCustomFrame; }

 private:
  bool DoesDispenseTransformHaveAttachedObject() const;
  bool IsPlaceTaken(Ref<Item> except = {}) const;
  Ref<Item> GetNewDispensible(Vec2 position);
  void SpawnParticlesOn(Ref<Item> item) const;
  void TryUpdateNumberOfObjectsAnimator();
  bool CombineWithContentOf(Ref<Container> target, Ref<Item> item);

  static inline float coolDownEnd_ = 0;
  Ref<Container> dispenseContainer_;
  List<IDcomponent> spawnedIDs_;
};

class Dispenser::SerializableDispenser : public ComponentContainer::SerializableInternalCC {
 public:
  int NumberOfDispenseObjects = 0;
  List<IDcomponent> SpawnedIDs;

  Record Clone(Record target = {}) const override;
  void Save() override;
  /// Takes back what was destroyed while the dispenser was not in play.
  void Load() override;
};
