#pragma once

#include "objects/ComponentContainer.h"
#include "placement/SurfaceCollider.h"
#include "tappables/TappableObject.h"

/// A shop's till: its drawer opens at a tap, and it swallows the money that is dropped on it.
class CashRegister : public ComponentContainer {
 public:
  class SerializableCashRegister;

  static inline List<Ref<CashRegister>> AllCashRegisters;

  ::TappableObject TappableObject;  ///< The drawer.
  SurfaceCollider Surface;
  Ref<CollisionArea> CashArea;
  ::AudioParameters AudioParameters;    ///< Without a clip, it rings like any till.
  Ref<MeshAnimator> StatelessAnimator;  ///< Plays once for each payment.

  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void ManagedTick() override;
  void OnDeactivate() override;
  void SyncLoadStateWhenInstantiated() override;
  Shared<SerializableInternalCC> ConstructSerializableObject() override;

  void EatCash();

 private:
  void StatelessAnimatorReset();
};

class CashRegister::SerializableCashRegister : public ComponentContainer::SerializableInternalCC {
 public:
  ::TappableObject::SerializableTappableObject serializableTappableObject;

  Record Clone(Record target = {}) const override;
  void Save() override;
  void Load() override;
};
