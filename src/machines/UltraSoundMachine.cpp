/*
 * Shows one frame of an animated mesh according to who is attached to a chair. The chair's attach
 * event picks the frame through FrameFor, and its detach event goes back to frame 0. Without a
 * chair nothing is bound, and without an Animator the events change no picture.
 */
#include "machines/UltraSoundMachine.h"

#include "characters/Character.h"
#include "characters/ClothingSpot.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "placement/VudizSurface.h"

DESCRIBE(UltraSoundMachine, ComponentContainer, ConnectedChair, Animator);

constexpr float kRareChance = 0.1f;  ///< Of a rare picture for a baby or a fantasy character.

void UltraSoundMachine::OnActivate() {
  if (!ConnectedChair) return;
  ConnectedChair->OnAttachPost.Add(this, &UltraSoundMachine::OnAttach);
  ConnectedChair->OnDetachPost.Add(this, &UltraSoundMachine::OnDetach);
}

void UltraSoundMachine::OnDeactivate() {
  if (!ConnectedChair) return;
  ConnectedChair->OnAttachPost.Remove(this, &UltraSoundMachine::OnAttach);
  ConnectedChair->OnDetachPost.Remove(this, &UltraSoundMachine::OnDetach);
}

void UltraSoundMachine::OnAttach(Ref<ComponentContainer> thing) {
  // The cast gives null for a thing that is not a character, and FrameFor answers that with frame
  // 0.
  patient = thing.As<Character>();
  if (Animator) Animator->Jump(FrameFor(patient));
}

void UltraSoundMachine::OnDetach(Ref<ComponentContainer> /*thing*/) {
  if (Animator) Animator->Jump(0);
}

int UltraSoundMachine::FrameFor(Ref<Character> character) const {
  if (!character) return 0;
  const Ref<Node> worn = character->MyClothingSpot ? character->MyClothingSpot->CurrentClothingObject : nullptr;
  const Ref<Item> clothes = worn ? worn->GetComponent<Item>() : nullptr;
  // Clothes are tested first, so they win over both rare pictures.
  if (clothes && clothes->ClothingComponent.ClothesTag == Clothing::ClothesTagEnum::Pregnant) {
    return Random::Int(PREGNANT_FRAMES_MIN, PREGNANT_FRAMES_MAX);
  }
  if (character->IsBaby() && Random::Float(0, 1) <= kRareChance) return BABY_RARE_FRAME;
  // A fantasy baby gets both rolls: about 10% end in the baby picture, 9% in the fantasy one and
  // 81% in the empty stomach.
  if (character->IsFantasy() && Random::Float(0, 1) <= kRareChance) return FANTASY_RARE_FRAME;
  return EMPTY_STOMACH_FRAME;
}
