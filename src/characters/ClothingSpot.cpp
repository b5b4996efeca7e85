/*
 * Shows worn clothes on a character's body and handles changing them. Two paths meet here: `React`
 * is called for a change of clothes, drops the old ones and draws the new, while `AttachClothes`
 * runs whenever something is attached to the spot's depth sorter, and makes an attached clothes
 * item the current one and hides it. Both draw through the owner's `CharacterPartHelper`. The spot
 * listens to its owner's sleep and wake events, and ignores `React` in between.
 */
#include "characters/ClothingSpot.h"

#include "behaviours/GlowInTheDark.h"
#include "characters/ArmAnimator.h"
#include "characters/Character.h"
#include "characters/CharacterPartHelper.h"
#include "characters/FaceAnimator.h"
#include "characters/LegAnimator.h"
#include "engine/particles/ParticleSystem.h"
#include "frame/CSTransform.h"
#include "frame/ErrorHandlingUtils.h"
#include "frame/Extensions.h"
#include "frame/ResourcePackageGeneral.h"
#include "graphics/animation/MeshAnimator.h"
#include "objects/Item.h"
#include "presentation/sound/AudioManager.h"

DESCRIBE(ClothingSpot, ComponentContainer, ClothingArea, FaceAnimator, HasArms, DontRenderTag, CanRecieveClothes,
         OnChangeParticles, owner);

namespace {

constexpr float kDressSmileSeconds = 2;
constexpr float kIceSkatesHeight = 0.11f;  ///< How far skates lift their wearer.
constexpr float kDroppedClothesBelowOwner = 0.45f;
constexpr float kDressEffectZ = -3;

bool AreIceSkates(const Clothing& clothes) { return clothes.ClothesTag == Clothing::ClothesTagEnum::IceSkates; }

// Moves the bottom while the top stays put. With the bottom at 0 and a height of 1, lowering by
// 0.11 gives a bottom of -0.11 and a height of 1.11, so the top is still at 1. A negative amount
// raises the bottom.
void LowerGroundBoxBottom(Ref<CollisionArea> box, float by) {
  box->BoxTestRect.BlPos.y -= by;
  box->BoxTestRect.Size.y += by;
}

}  // namespace

void ClothingSpot::OnCreate() {
  ComponentContainer::OnCreate();
  FindOwner();
  // A spot that takes no clothes may lack the parts checked below, and keeps an empty `glows_`.
  if (!CanRecieveClothes) return;
  CheckParts();
  const Ref<CharacterPartHelper> body = owner->CharacterPartHelper;
  BackClothes = body->ShirtBackAnimator->GetComponent<ComponentContainer>();
  glows_.Clear();
  const List<Ref<Component>> animators{body->ShirtFrontAnimator, body->SleeveLeftAnimator, body->SleeveRightAnimator,
                                       body->PantLeftAnimator,   body->PantRightAnimator,  body->ShirtBackAnimator};
  // Entries can be null, for a body without arms or for parts that do not glow, so users of the
  // list test each one.
  for (Ref<Component> animator : animators) glows_.Add(animator ? animator->GetComponent<GlowInTheDark>() : nullptr);
}

void ClothingSpot::FindOwner() {
  // An owner that was assigned beforehand is kept. Inactive parents count too, since the character
  // may not be active yet.
  if (!owner) owner = GetComponentInParent<Character>(Search::IncludeInactive);
}

/// A body that takes clothes must be able to draw them.
void ClothingSpot::CheckParts() const {
  const std::string spot = Extensions::HierarchyName(transform());
  const Ref<CharacterPartHelper> body = owner ? owner->CharacterPartHelper : nullptr;
  auto require = [](bool present, const std::string& name, const char* message) {
    if (!present) throw ContentError(name + message);
  };
  require(static_cast<bool>(FaceAnimator), spot, " clothing spot is missing it's faceanimator!");
  // A missing owner or body also fails here, under the message about the left arm. The checks
  // further down rely on that when they dereference `body`.
  require(body && (!HasArms || body->SleeveLeftAnimator), spot, " clothing spot is missing it's left armanimator!");
  require(body && body->PantLeftAnimator, spot, " clothing spot is missing it's left leganimator!");
  require(!HasArms || body->SleeveRightAnimator, spot, " clothing spot is missing it's right armanimator!");
  require(static_cast<bool>(body->PantRightAnimator), spot, " clothing spot is missing it's right leganimator!");
  require(static_cast<bool>(body->ShirtFrontAnimator), spot, " clothing spot is missing it's body animator!");
  const std::string parent = Extensions::HierarchyName(transform()->Parent());
  require(static_cast<bool>(body->ShirtBackAnimator), parent, " clothing spot is missing it's back clothes animator!");
  require(static_cast<bool>(ClothingArea), parent, " clothing spot is missing it's clothing area!");
}

void ClothingSpot::OnActivate() {
  FindOwner();
  if (CanRecieveClothes) AllClothingSpots.Add(this);
  if (owner) {
    owner->GoToSleep.Add(this, &ClothingSpot::Disable);
    owner->WakeUp.Add(this, &ClothingSpot::Enable);
  }
  DepthSorting.OnAttachPost.Add(this, &ClothingSpot::AttachClothes);
}

void ClothingSpot::OnDeactivate() {
  // Done whatever `CanRecieveClothes` says now, as the flag may have changed since activation.
  AllClothingSpots.Remove(this);
  if (owner) {
    owner->GoToSleep.Remove(this, &ClothingSpot::Disable);
    owner->WakeUp.Remove(this, &ClothingSpot::Enable);
  }
  DepthSorting.OnAttachPost.Remove(this, &ClothingSpot::AttachClothes);
}

bool ClothingSpot::IsBaby() const { return owner && owner->IsBaby(); }

bool ClothingSpot::ShouldApplyClothingAnimations(const Clothing& clothes) const {
  // The first test is needed because `None` is also the tag of ordinary clothes: without it, a
  // spot that filters nothing would hide all untagged clothes.
  return DontRenderTag == Clothing::ClothesTagEnum::None || DontRenderTag != clothes.ClothesTag;
}

void ClothingSpot::React(const Clothing& clothes, bool dropOldClothes, bool playEffect) {
  // For a sleeping owner nothing happens at all: the old clothes are not dropped and the new ones
  // are not drawn.
  if (!myEnabled_) return;
  if (FaceAnimator) FaceAnimator->SetExpressionTemporarily(CharacterExpression::Happy, kDressSmileSeconds);
  if (dropOldClothes) TakeOffFor(clothes);
  Draw(clothes);
  DepthSorting.CalculateBaseThickness();
  if (!playEffect) return;
  if (OnChangeParticles) {
    Ref<ParticleSystem> particles = Instantiate(OnChangeParticles, transform()->Position());
    particles->node()->SetParent(transform());
    // Set after the parenting, so that the depth is relative to the spot; lower values are nearer
    // the front.
    CSTransform::SetLocalZ(particles->node(), kDressEffectZ);
    particles->Play();
  }
  AudioManager::Play(AudioParams::Create(ResourcePackageGeneral::Instance()->Sfx_HairChange, transform()));
}

/// The clothes worn now fall off, and the character stands as high as its new shoes make it.
void ClothingSpot::TakeOffFor(const Clothing& newClothes) {
  const Ref<Item> old = CurrentClothingObject ? CurrentClothingObject->GetComponent<Item>() : nullptr;
  if (!old) {
    ErrorHandlingUtils::SendDiagnosticsEvent(
        "Naked character", Extensions::HierarchyName(transform()) +
                               " has no CurrentClothingObject\nCharacter scene: " + MySaveState.CurrentScene);
  } else {
    // Worn clothes are inactive, so they are woken here, and `DropClothes` is told not to do it
    // again.
    old->node()->SetActive(true);
    if (old->ClothingComponent.IsWorn) DropClothes(old, false);
  }
  const bool oldSkates = old && AreIceSkates(old->ClothingComponent);
  const Ref<CollisionArea> groundBox = owner ? owner->GroundBox() : nullptr;
  // The ground box changes only when skates are put on or taken off. From shoes to skates its
  // bottom goes down by 0.11, and from skates to shoes it comes back up by the same amount; skates
  // to skates leaves it alone. With no old clothes, the character counts as having worn no skates.
  if (!groundBox || oldSkates == AreIceSkates(newClothes)) return;
  LowerGroundBoxBottom(groundBox, oldSkates ? -kIceSkatesHeight : kIceSkatesHeight);
}

Ref<Item> ClothingSpot::WornClothes() const {
  if (Ref<Item> current = CurrentClothingObject ? CurrentClothingObject->GetComponent<Item>() : nullptr) return current;
  // Until `AttachClothes` has set the current object, worn clothes can still be found among the
  // children by their saved flag.
  for (Ref<Node> child : transform()->Children()) {
    const auto item = child->GetComponent<Item>();
    if (item && item->ClothingComponent.Enabled && item->ClothingComponent.IsWorn) return item;
  }
  return nullptr;
}

void ClothingSpot::Draw(const Clothing& clothes) {
  if (!owner || !owner->CharacterPartHelper) return;
  // Unseen clothes pass an empty set rather than skipping the call, so whatever was drawn before
  // is replaced. Its `HidesLegs` is false, so such clothes do not hide the legs either.
  const ClothingAnimations animations =
      ShouldApplyClothingAnimations(clothes) ? clothes.GetClothingAnimations() : ClothingAnimations{};
  owner->CharacterPartHelper->SetClothingAnimations(animations, HasArms);
}

/// Worn clothes stay, hidden, on the spot. Any others that were still worn there fall off.
void ClothingSpot::AttachClothes(Ref<ComponentContainer> object) {
  const auto clothes = object.As<Item>();
  if (!clothes || !clothes->ClothingComponent.Enabled) return;
  CurrentClothingObject = clothes->node();
  if (owner) owner->UpdateCurrentClothesID(clothes);
  Draw(clothes->ClothingComponent);
  DepthSorting.CalculateBaseThickness();
  clothes->node()->SetActive(false);

  for (Ref<Node> child : transform()->Children()) {
    const auto other = child->GetComponent<Item>();
    // Inactive and still flagged as worn marks an earlier set that nobody took off. The newcomer
    // is excluded by identity, since its own flag may already be set, as it is after a load.
    if (other && other != clothes && !child->IsActiveSelf() && other->ClothingComponent.Enabled &&
        other->ClothingComponent.IsWorn)
      DropClothes(other, true);
  }
  const bool glowing = clothes->ClothingComponent.ClothesTag == Clothing::ClothesTagEnum::GlowInTheDark;
  // Set to off as well as on, so that the glow of the previous clothes does not linger on the
  // body.
  for (Ref<GlowInTheDark> glow : glows_)
    if (glow) glow->SetGlow(glowing);
}

void ClothingSpot::DropClothes(Ref<Item> item, bool activate) {
  // Done while the item is still a child of the spot, so that zero means the spot's own position.
  CSTransform::SetLocalXAndY(item->transform(), 0, 0);
  item->ClothingComponent.IsWorn = false;
  if (activate) item->node()->SetActive(true);
  item->DepthSorting.DetachFromParentDepthSorter();
  // Off a body of the pool, which outlives scenes, they stay in the place where they fell.
  if (!item->transform()->Parent()) item->transform()->MoveToActiveScene();
  const Ref<CollisionArea> ownArea = item->DepthSorting.SortArea;
  const Ref<CollisionArea> ownerArea = owner ? owner->DepthSorting.SortArea : nullptr;
  if (ownArea && ownerArea) {
    // Shifts the item until its lowest point is 0.45 below the owner's. With the owner's bottom at
    // 1.0 the target is 0.55; an item at y 2.0 whose bottom is at 1.7 moves to 0.85, which puts
    // its bottom at 0.55. Without both areas it stays where the spot was.
    const float targetBottom = ownerArea->GetBottomVudizPoint().y - kDroppedClothesBelowOwner;
    const Vec3 position = item->transform()->Position();
    item->transform()->SetPosition(
        {position.x, position.y + targetBottom - ownArea->GetBottomVudizPoint().y, position.z});
  }
  // Must follow the placement above, which sets where the cast starts from.
  item->BoxCastDown();
}
