#include "online/gifts/PostOfficeGiftButton.h"

#include <stdexcept>

#include "engine/animation/AnimationPlayer.h"
#include "engine/physics/Collider.h"
#include "frame/BehaviourUpdater.h"
#include "frame/CSTransform.h"
#include "frame/PlaysetPlugin.h"
#include "kit/reachkit/Facade.h"
#include "machines/TvAnimation.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"
#include "online/gifts/GiftBehaviour.h"
#include "online/gifts/GiftLibrary.h"
#include "online/gifts/GiftSerializationManager.h"
#include "online/services/GiftServiceManager.h"
#include "placement/CollisionArea.h"
#include "presentation/scenery/SceneObject.h"
#include "tappables/EffectObject.h"

DESCRIBE_ENUM(PostOfficeGiftButton::InteractionState, Closed, Open);
DESCRIBE(PostOfficeGiftButton, CountedBehaviour, claimButton, lidButton, tapSounds, openLidSound, closeLidSound,
         lidTransform, lidAnimation, lidAnimationUp, lidAnimationDown, spawnOwner, tv, tvSceneObject);

void PostOfficeGiftButton::OnActivate() {
  BehaviourUpdater::TickBehaviours.Add(this);
  BehaviourUpdater::LateTickBehaviours.Add(this);
  if (claimButton) claimButton->StatelessTappable.OnTapped.Add(this, &PostOfficeGiftButton::ReceiveNextGift);
  if (lidButton) lidButton->StatelessTappable.OnTapped.Add(this, &PostOfficeGiftButton::OpenLid);
}

void PostOfficeGiftButton::OnDeactivate() {
  BehaviourUpdater::TickBehaviours.Remove(this);
  BehaviourUpdater::LateTickBehaviours.Remove(this);
  if (claimButton) claimButton->StatelessTappable.OnTapped.Remove(this, &PostOfficeGiftButton::ReceiveNextGift);
  if (lidButton) lidButton->StatelessTappable.OnTapped.Remove(this, &PostOfficeGiftButton::OpenLid);
}

void PostOfficeGiftButton::OnFirstFrame() { StartCountedRoutine(StartCounter()); }

Routine PostOfficeGiftButton::StartCounter() {
  EnableClaimButton(false);
  // Gifts handed out and never opened, whose things have gone, wait on the counter again.
  for (const Shared<GiftSaveState>& record : GiftSerializationManager::GetAllResetAndUnopened()) {
    if (!GiftSerializationManager::AppContainsGiftID(record->GiftID)) continue;
    if (const Ref<Gift> gift = GiftSerializationManager::GetGiftFromID(record->GiftID)) InstantiateAndPlaceGift(*gift);
  }
  co_await NextFrame();
  if (lidTransform) lidTransformZ = lidTransform->LocalPosition().z;
  lidZTaken_ = true;
}

void PostOfficeGiftButton::ManagedTick() {
  if (animationCooldown >= 0) {
    animationCooldown -= Time::Delta();
  } else if (state == InteractionState::Open) {
    EnableClaimButton(true);
  }
}

void PostOfficeGiftButton::ManagedLateTick() {
  if (lidTransform && lidZTaken_) CSTransform::SetLocalZ(lidTransform, lidTransformZ);
}

void PostOfficeGiftButton::EnableClaimButton(bool enabled) {
  if (claimButton) claimButton->StatelessTappable.MyEnabled = enabled;
}

void PostOfficeGiftButton::OpenLid() {
  if (state != InteractionState::Closed || animationCooldown > 0) return;
  state = InteractionState::Open;
  if (lidAnimation && lidAnimationUp) lidAnimation->Play(lidAnimationUp->Name);
  openLidSound.Play();
  animationCooldown = lidAnimationUp ? lidAnimationUp->Length() / lidAnimationUp->Speed * 0.5f : 0;
}

void PostOfficeGiftButton::CloseLid() {
  state = InteractionState::Closed;
  if (lidAnimation && lidAnimationDown) lidAnimation->Play(lidAnimationDown->Name);
  closeLidSound.Play();
  EnableClaimButton(false);
}

void PostOfficeGiftButton::ReceiveNextGift() {
  if (const Ref<Gift> gift = GiftSerializationManager::ReceiveNextGift()) {
    Kelo::ReachKit::Facade::TrackEvent("[Vimo Wexo] Gift Redemption", {{"Gift Name", gift->Name}},
                                       !PlaysetPlugin::HasCustomTrackingPrefix());
    for (PlayRandomClip& sound : tapSounds) sound.Stop();
    const int rarity = static_cast<int>(gift->Rarity);
    if (rarity < tapSounds.Count()) tapSounds[rarity].Play();
    InstantiateAndPlaceGift(*gift);
    animationCooldown = kClaimCooldown;
  }
  if (!GiftServiceManager::HasUnlockableGifts()) CloseLid();
}

void PostOfficeGiftButton::InstantiateAndPlaceGift(const Gift& gift) {
  const Ref<Node> original = gift.Template.GetTemplate();
  if (!original || !spawnOwner) return;
  const Ref<Node> owner = spawnOwner->transform();
  const Ref<Node> made =
      VimoExtensions::SpawnUniqueAt(original, owner->Position(), {1, 0, 0, 0}, gift.Template.KeloTemplateGUID);
  const Ref<Item> item = made ? made->GetComponent<Item>() : nullptr;
  const Ref<GiftBehaviour> giftBehaviour = made ? made->GetComponent<GiftBehaviour>() : nullptr;
  if (!item || !giftBehaviour) return;
  made->SetParent(owner);

  const Ref<Collider> area = spawnOwner->GetComponent<Collider>();
  const float spread = area ? area->WorldBounds().extents.y : 0;
  const float r = Random::Float(-spread, spread);
  const Ref<CollisionArea> foot = item->GroundBox();
  const float lift = foot ? made->Position().y - foot->GetBottomVudizPoint().y : 0;
  made->SetLocalPosition({kGiftOffsetX, r + lift, 0});
  item->DepthSorting.AttachToParentDepthSorter(owner);
  GiftSerializationManager::MarkGiftAsActive(giftBehaviour->GiftID);

  if (tvSceneObject && !tvSceneObject->Tappable.IsOn()) tvSceneObject->Tappable.TurnOn(false, false);
  if (tv) tv->PlayOnceVideoAndReturnToNormal(GetGiftVideoPath(gift.Rarity));
  item->LoadedThis = ComponentContainer::LoadType::LOADED;
}

std::string PostOfficeGiftButton::GetGiftVideoPath(Gift::GiftRarity rarity) {
  switch (rarity) {
    case Gift::GiftRarity::Common: return std::string(GIFT_VIDEO_PATH) + "Common.mp4";
    case Gift::GiftRarity::Legendary: return std::string(GIFT_VIDEO_PATH) + "Legendary.mp4";
    case Gift::GiftRarity::Christmas: return std::string(GIFT_VIDEO_PATH) + "Christmas.mp4";
  }
  throw std::out_of_range("rarity");
}
