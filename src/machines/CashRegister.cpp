/*
 * Builds a till out of a container with an embedded drawer and surface, and passes the container's
 * lifecycle calls on to the drawer by hand. While active, the till is ticked by BehaviourUpdater
 * and listed in AllCashRegisters. EatCash gives the feedback for a payment: drawer animation,
 * optional extra animation and a sound. The nested record stores the drawer's state beside the
 * container's own.
 */
#include "machines/CashRegister.h"

#include "frame/BehaviourUpdater.h"
#include "frame/ResourcePackageGeneral.h"
#include "graphics/animation/MeshAnimator.h"
#include "persistence/Persist.h"
#include "placement/CollisionArea.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(CashRegister, ComponentContainer, TappableObject, Surface, CashArea, AudioParameters, StatelessAnimator);
PERSIST(CashRegister::SerializableCashRegister, ComponentContainer::SerializableInternalCC, SerializableCashRegister,
        serializableTappableObject);

constexpr float kTillEarshot = 200;

void CashRegister::OnCreate() {
  Surface.Type = SurfaceCollider::SurfaceType::CashSpot;
  // The parts are added before the base class's OnCreate, so they are already in place when it
  // runs.
  AddParts(TappableObject, Surface);
  ComponentContainer::OnCreate();
}

void CashRegister::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  AllCashRegisters.Add(this);
  TappableObject.OnActivate();
}

void CashRegister::OnFirstFrame() {
  ComponentContainer::OnFirstFrame();
  TappableObject.OnFirstFrame();
  if (!CashArea) Log::Error("{} is missing it's cash area!", NodeName());
}

void CashRegister::ManagedTick() { TappableObject.Tick(Time::Delta()); }

// Undoes OnActivate step by step; a till left in the static list would still be found there after
// it was switched off.
void CashRegister::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  AllCashRegisters.Remove(this);
  TappableObject.OnDeactivate();
}

void CashRegister::SyncLoadStateWhenInstantiated() {
  ComponentContainer::SyncLoadStateWhenInstantiated();
  TappableObject.SyncLoadStateWhenInstantiated();
}

Shared<ComponentContainer::SerializableInternalCC> CashRegister::ConstructSerializableObject() {
  return MakeShared<SerializableCashRegister>();
}

void CashRegister::EatCash() {
  TappableObject.PlayOnAnimationRegardlessOfState();
  // A payment that arrives while the animation plays neither restarts it nor adds a second
  // completion handler.
  if (StatelessAnimator && !StatelessAnimator->IsPlaying()) {
    StatelessAnimator->PlayFromFrame(0);
    StatelessAnimator->OnPlayComplete.Add(this, &CashRegister::StatelessAnimatorReset);
  }
  // The till's own clip takes precedence, and returning here keeps the shared sound from ringing
  // as well.
  if (AudioParameters.Clip) return AudioManager::Play(AudioParams::CreateForEmitter(transform(), AudioParameters));
  // A scene without the shared sounds has no till to ring: the package says so, and the payment is taken all the same.
  const Ref<ResourcePackageGeneral> general = ResourcePackageGeneral::Instance();
  if (!general) return;
  Ref<AudioParams> ring = AudioParams::Create(general->Sfx_CashRegisterOpen, transform());
  ring->MaxDistance = kTillEarshot;
  AudioManager::Play(ring);
}

// The handler takes itself off again, so the next EatCash can add it afresh and one playing ends
// in one reset.
void CashRegister::StatelessAnimatorReset() {
  StatelessAnimator->Jump(0);
  StatelessAnimator->OnPlayComplete.Remove(this, &CashRegister::StatelessAnimatorReset);
}

Shared<ComponentContainer::SerializableInternalCC> CashRegister::SerializableCashRegister::Clone(Record target) const {
  auto copy = GetObjAsType<SerializableCashRegister>(target);
  copy->serializableTappableObject = serializableTappableObject;
  // The base class goes on filling the same copy, so the drawer's part and the container's part
  // end up in one record.
  return SerializableInternalCC::Clone(copy);
}

void CashRegister::SerializableCashRegister::Save() {
  auto& drawer = Live<CashRegister>().TappableObject;
  // A disabled drawer leaves its record untouched. Load makes the same check, so such a drawer is
  // not overwritten either.
  if (drawer.IsEnabled()) serializableTappableObject.Save(drawer);
  SerializableInternalCC::Save();
}

void CashRegister::SerializableCashRegister::Load() {
  auto& drawer = Live<CashRegister>().TappableObject;
  if (drawer.IsEnabled()) serializableTappableObject.Load(drawer);
  SerializableInternalCC::Load();
}
