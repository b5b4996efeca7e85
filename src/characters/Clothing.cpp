/*
 * Puts an item on a character and supplies the animations that its wearer draws. `Dress` looks for
 * a `ClothingSpot` with the area that `OnFirstFrame` stored, lets the spot react, then attaches
 * the item to it. The tag decides both the glow and the hiding of legs, and it is saved together
 * with the enabled and worn flags. Loading restores those fields before it sets up the glow, which
 * depends on them.
 */
#include "characters/Clothing.h"

#include "behaviours/GlowInTheDark.h"
#include "characters/ClothingSpot.h"
#include "graphics/animation/MeshAnimationAsset.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "persistence/Persist.h"

DESCRIBE_ENUM(Clothing::ClothesTagEnum, None, Skeleton, Pregnant, GlowInTheDark, HideLegs, IceSkates);
DESCRIBE(ClothingAnimations, void, ShirtFrontAnimation, ShirtBackAnimation, LeftSleeveAnimation, LeftPantAnimation,
         RightSleeveAnimation, RightPantAnimation, HidesLegs);
DESCRIBE(Clothing, KeloComponent, Enabled, ShirtAnimation, BackClothesAnimation, LeftSleeveAnimation, LeftPantAnimation,
         RightSleeveAnimation, RightPantAnimation, ClothesTag, ForBabies);
PERSIST(Clothing::SerializableClothing, void, SerializableClothing, IsClothing, IsWorn, ClothesTag);

void Clothing::OnCreate(Ref<ComponentContainer> container) {
  Owner = container.As<Item>();
  KeloComponent::OnCreate(container);
}

void Clothing::OnFirstFrame(Ref<CollisionArea> detectionArea) {
  if (!Enabled) return;
  detectionArea_ = detectionArea;
  if (Owner->MyContainers.Empty()) Log::Error("{} is missing it's Container Component!", Owner->NodeName());
}

/// Of the characters that the clothes touch and fit, the frontmost takes them.
bool Clothing::Dress() {
  if (!Enabled || Owner->HasContent()) return false;
  List<Ref<ClothingSpot>> candidates;
  for (Ref<ClothingSpot> spot : ClothingSpot::AllClothingSpots) {
    // A sleeping character's spot stays in the list, so `IsEnabled` has to be tested here. The
    // baby test is an equality: it keeps ordinary clothes off babies as well as baby clothes off
    // everyone else.
    if (spot->ClothingArea->Touches(detectionArea_) && spot->CanRecieveClothes && spot->IsEnabled() &&
        spot->IsBaby() == ForBabies)
      candidates.Add(spot);
  }
  if (candidates.Empty()) return false;

  const Ref<ClothingSpot> wearer = ComponentContainer::GetComponentContainerWithLowestZ(candidates);
  Owner->SetContainerEnabled(false);
  // This must come before the attachment: `React` finds the old clothes through
  // `CurrentClothingObject`, which attaching replaces with this item.
  wearer->React(*this, true, true);
  Owner->DepthSorting.AttachToParentDepthSorter(wearer->transform());
  IsWorn = true;
  return true;
}

void Clothing::UnFold() {
  if (!Enabled || Owner->HasContent() || !Owner->Animator) return;
  if (Owner->Animator->State != ItemAnimator::StateEnum::Held) Owner->Animator->Animate(ItemAnimator::StateEnum::Held);
}

void Clothing::Fold() {
  if (!Enabled || !Owner->Animator) return;
  if (Owner->Animator->State != ItemAnimator::StateEnum::Default)
    Owner->Animator->Animate(ItemAnimator::StateEnum::Default);
}

ClothingAnimations Clothing::GetClothingAnimations() const {
  return {ShirtAnimation,
          BackClothesAnimation,
          LeftSleeveAnimation,
          LeftPantAnimation,
          RightSleeveAnimation,
          RightPantAnimation,
          ClothesTag == ClothesTagEnum::HideLegs};
}

// `HidesLegs` is not taken over, because `GetClothingAnimations` derives it from `ClothesTag`.
// Whoever reshapes an item has to set the tag as well.
void Clothing::SetClothingAnimations(const ClothingAnimations& animations) {
  ShirtAnimation = animations.ShirtFrontAnimation;
  BackClothesAnimation = animations.ShirtBackAnimation;
  LeftSleeveAnimation = animations.LeftSleeveAnimation;
  LeftPantAnimation = animations.LeftPantAnimation;
  RightSleeveAnimation = animations.RightSleeveAnimation;
  RightPantAnimation = animations.RightPantAnimation;
}

void Clothing::SetUpGlow() {
  if (ClothesTag != ClothesTagEnum::GlowInTheDark || !Owner) return;
  Ref<GlowInTheDark> glow = Owner->GetComponent<GlowInTheDark>();
  // A component that is already there is reused, so repeated set-ups do not pile up glows.
  if (!glow) glow = Owner->node()->AddComponent<GlowInTheDark>();
  glow->applyToAllChildSVGs = true;
  glow->UpdateSvgs();
  glow->SetGlow(true);
}

void Clothing::SerializableClothing::Save(const Clothing& part, Ref<Node> transform) {
  IsClothing = part.Enabled;
  if (App::IsPlaying()) {
    IsWorn = part.IsWorn;
  } else {
    Ref<Node> parent = transform->Parent();
    // Outside play, being worn is read from the hierarchy: the direct parent must carry a
    // `ClothingSpot`.
    IsWorn = parent && parent->GetComponent<ClothingSpot>();
  }
  ClothesTag = part.ClothesTag;
  if (ClothesTag != ClothesTagEnum::GlowInTheDark) return;
  // The glow component is not kept through a save. `SetUpGlow` builds it again from the tag on
  // loading or instantiation.
  if (Ref<GlowInTheDark> glow = transform->GetComponent<GlowInTheDark>()) {
    glow->SetGlow(false);
    DestroyNow(glow);
  }
}

void Clothing::SerializableClothing::Load(Clothing& part) const {
  part.Enabled = IsClothing;
  part.IsWorn = IsWorn;
  part.ClothesTag = ClothesTag;
  // Comes last, since it reads the tag that was just restored.
  part.SetUpGlow();
}
