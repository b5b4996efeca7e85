/*
 * Makes a slime item act on the character whose face it sits on. The item's attach and detach
 * events drive it: attaching to a mask spot owned by a character stores that character, and a
 * routine waits until the item stops falling before the sound, particles and hand listeners start.
 * From then on Tick holds the skin colour, and wrappable items put into the hands are wrapped
 * after a delay. Detaching restores the colour, stops the listening and forgets the character.
 */
#include "characters/SlimeMask.h"

#include "characters/Character.h"
#include "characters/CharacterPartHelper.h"
#include "characters/Hand.h"
#include "characters/MaskSpot.h"
#include "engine/particles/ParticleSystem.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "objects/VimoExtensions.h"
#include "online/WrappingSpot.h"

DESCRIBE(SlimeMask, Behaviour, skinColor, timeBeforeWrapHeldObject, wrappings, onAttachParticlesTemplate,
         onDetachParticlesTemplate, onAttachSound, maskItem);

namespace {

/// Takes an object off the waiting list however its wrap ends.
struct WaitingToWrap {
  // Held by reference, so the list must outlive the guard; the static objectsToWrap_ does.
  List<Ref<Item>>& waiting;
  Ref<Item> object;
  ~WaitingToWrap() { waiting.Remove(object); }
};

}  // namespace

void SlimeMask::OnEditorValidate() {
  if (!maskItem) maskItem = GetComponent<Item>();
}

void SlimeMask::OnActivate() {
  maskItem->OnAttachedTo.Add(this, &SlimeMask::OnAttachToAnything);
  maskItem->OnDetachedTo.Add(this, &SlimeMask::OnDetachFromAnything);
}

void SlimeMask::OnDeactivate() {
  if (!maskItem) return;
  maskItem->OnAttachedTo.Remove(this, &SlimeMask::OnAttachToAnything);
  maskItem->OnDetachedTo.Remove(this, &SlimeMask::OnDetachFromAnything);
}

void SlimeMask::OnAttachToAnything(Ref<ComponentContainer> newParent) {
  auto spot = newParent.As<MaskSpot>();
  if (!spot || !spot->Owner) return;
  currentCharacter_ = spot->Owner.As<Character>();
  if (currentCharacter_) StartRoutine(WaitWhileMaskIsMovingToFace());
}

Routine SlimeMask::WaitWhileMaskIsMovingToFace() {
  // Cleared for every new wearing, so Tick leaves the skin alone until the item has landed.
  hasFinishedMoveToFace_ = false;
  while (maskItem->IsFalling) co_await NextFrame();
  hasFinishedMoveToFace_ = true;
  PostMoveToMaskSpot();
}

void SlimeMask::PostMoveToMaskSpot() {
  // The mask can come off while it is still falling; the wearer is then already cleared, and
  // nothing may start.
  if (!currentCharacter_) return;
  onAttachSound.Play();
  SpawnParticlesAndAttach(onAttachParticlesTemplate, currentCharacter_->MaskSpot->node());
  for (Ref<Hand> hand : {currentCharacter_->LeftHand, currentCharacter_->RightHand}) {
    if (hand) hand->OnRecieveObject.Add(this, &SlimeMask::OnCharacterHeldObject);
  }
}

/// The skin keeps the slime's colour, whatever else colours it meanwhile.
void SlimeMask::Tick() {
  if (!currentCharacter_ || !hasFinishedMoveToFace_) return;
  // Compared as Color32, the form in which the character keeps its last colour; when they are
  // equal, the shader is left alone this frame.
  if (currentCharacter_->LastAssignedSkinColor == Color32(skinColor)) return;
  currentCharacter_->SetBodyShaderColor(skinColor, SkinHelper::ColorTypeEnum::SkinColor);
}

void SlimeMask::OnDetachFromAnything(Ref<ComponentContainer> oldParent) {
  auto spot = oldParent.As<MaskSpot>();
  if (!spot || !spot->Owner || !currentCharacter_) return;
  // The wearer's own colour is read from the feature set, so nothing had to be saved when the mask
  // went on.
  currentCharacter_->SetBodyShaderColor(Color(currentCharacter_->FeatureSet.SkinColor.Color),
                                        SkinHelper::ColorTypeEnum::SkinColor);
  SpawnParticlesAndAttach(onDetachParticlesTemplate, currentCharacter_->node());
  StopWatchingHands();
  // Cleared last, because the particles and StopWatchingHands still read the wearer.
  currentCharacter_ = {};
}

void SlimeMask::StopWatchingHands() {
  for (Ref<Hand> hand : {currentCharacter_->LeftHand, currentCharacter_->RightHand}) {
    if (hand) hand->OnRecieveObject.Remove(this, &SlimeMask::OnCharacterHeldObject);
  }
}

void SlimeMask::OnCharacterHeldObject(Ref<PlaysetObject> object, Ref<Hand> /*hand*/) {
  if (object->HasTag(Tag::IsSlimeWrapping)) return;
  auto item = object.As<Item>();
  if (!item || !item->Wrappable || wrappings.Empty()) return;
  const KeloTemplateReference& wrapping = wrappings[Random::Int(0, wrappings.Count())];
  // The routine is static and runs on the item, so it needs nothing from this behaviour while it
  // waits.
  maskItem->StartCountedRoutine(WrapObjectWithDelay(item, wrapping, timeBeforeWrapHeldObject));
}

Routine SlimeMask::WrapObjectWithDelay(Ref<Item> object, KeloTemplateReference wrapping, float delay) {
  // The list is shared by all masks, so an object passed to the other hand during the delay does
  // not get a second wrap.
  if (objectsToWrap_.Contains(object)) co_return;
  objectsToWrap_.Add(object);
  const WaitingToWrap waiting{objectsToWrap_, object};
  co_await Seconds(delay);
  // It may have been eaten or thrown away meanwhile.
  if (object) WrappingSpot::CreateWrapperWithTemplate(object, wrapping, false, false, true);
}

void SlimeMask::SpawnParticlesAndAttach(Ref<Node> effect, Ref<Node> attachTo) const {
  if (!effect) return;
  Ref<Node> spawned = VimoExtensions::SpawnUniqueAt(effect, Vec3{}, Quat{1, 0, 0, 0});
  auto particles = spawned->GetComponentInChildren<ParticleSystem>();
  if (!particles) return;
  // Needs currentCharacter_ to be set: the effect appears at the head's x and y, whichever node it
  // is attached to.
  const Vec3 head = currentCharacter_->CharacterPartHelper->HeadAnimator->transform()->Position();
  particles->transform()->SetParent(attachTo);
  particles->transform()->SetPosition({head.x, head.y, 0});
}
