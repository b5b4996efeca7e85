/*
 * Runs what happens as a thing arrives on a surface, lands on it and leaves it. While active, the
 * surface listens to its sorter: `AttachPre` notes a seated or posed character, then `AttachThing`
 * records the arrival, starts reactions, effects or cooking, and locks what must not be used
 * meanwhile. `AwaitLanding` then asks for `OnReachedCollider`, which handles the end of the fall,
 * and `DetachThing` takes the arrival back. `IsAllowedToAttach` reads the state that these steps
 * leave behind. Active surfaces also share static lists of their colliders, sorted by type.
 */
#include "placement/VudizSurface.h"

#include "behaviours/AutoKillParticleSystem.h"
#include "characters/Character.h"
#include "engine/particles/ParticleSystem.h"
#include "food/Liquid.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"
#include "objects/ToggleableItemSurface.h"
#include "objects/VimoExtensions.h"
#include "presentation/scenery/SceneObject.h"
#include "puzzles/Pet.h"
#include "startscreen/parade/ParadeDraw.h"

DESCRIBE_ENUM(DirectionX, None, Left, Right, Both);
DESCRIBE_ENUM(VudizSurface::MoveParticlesEnum, None, AttachedCenter, AttachedBottom);
DESCRIBE(VudizSurface, ComponentContainer, SurfaceCollider, AllowFoodCombining, AllowItems, AllowPets,
         AllowWiderObjects, CharacterReact, LegToHide, ArmToRaise, BedHeadSide, InheritParentsCharacterFloorFlags,
         ToggleLid, TouchParserToLockWhenHasItems, AttachableToDisable, OnAttachedSound, OnHitSurfaceSound,
         OnLiquidHolderSound, OnAttachedParticles, PlayParticlesOnHitSurface, ParticleTransform, MoveParticlesTo,
         ParticleOffsetY, WaterDepth, WaterContents, FishableItemTemplateReferences, CookingOn);

namespace {

constexpr float kSurfaceSettlingTime =
    1;  ///< Seconds in which a loaded scene's things arrive without particles or sound.
constexpr float kUnsortedParticlesZ = -0.1f;

// Pointers to members let `LockWhileOccupied` and `Unlock` walk the same abilities in the same
// order. A saved value is found again by its index alone, and the array in `originalAbilities_`
// has room for exactly these seven, so both must grow together.
constexpr std::array kAttachAbilities = {
    &AttachableComponent::AttachToHand,       &AttachableComponent::AttachToHead, &AttachableComponent::AttachToFace,
    &AttachableComponent::AttachToSaddleSpot, &AttachableComponent::Hangable,     &AttachableComponent::Magnetic,
    &AttachableComponent::AttachToContainer};

}  // namespace

void VudizSurface::OnCreate() {
  ownerItem = GetComponentInParent<Item>();
  if (ownerItem) ownerItem->MyVudizSurfaces.Add(this);
  // `TrySpawnNewParticles` makes nothing new while earlier particles exist, so a burst that does
  // not remove itself would block the ones for later landings. Looping particles are meant to stay
  // and need no such component.
  if (PlayParticlesOnHitSurface && OnAttachedParticles && !OnAttachedParticles->Looping &&
      !OnAttachedParticles->GetComponentInChildren<AutoKillParticleSystem>(Search::IncludeInactive)) {
    Log::Error(
        "{}'s OnAttachedParticles isn't looping but doesn't have AutoKillParticles! We could work around it if "
        "they're looping, but would be nice if everyone used it.",
        node()->Path());
  }
  AddParts(SurfaceCollider, OnAttachedSound, OnHitSurfaceSound, OnLiquidHolderSound);
  ComponentContainer::OnCreate();
}

void VudizSurface::OnActivate() {
  DepthSorting.OnAttachPre.Add(this, &VudizSurface::AttachPre);
  DepthSorting.OnAttachPost.Add(this, &VudizSurface::AttachThing);
  DepthSorting.OnDetachPost.Add(this, &VudizSurface::DetachThing);
  // Chairs, sofas and beds are not ground and go only into their own lists below. Water is in two
  // lists: here as ground, and in `WaterColliders`.
  switch (SurfaceCollider.Type) {
    case SurfaceType::Normal:
    case SurfaceType::Water:
    case SurfaceType::Counter:
    case SurfaceType::WrappingArea:
    case SurfaceType::CookingSurface:
    case SurfaceType::SkiSlope:
    case SurfaceType::Ice: VudizColliders.Add(&SurfaceCollider); break;
    default: break;
  }
  if (IsSeat()) ChairColliders.Add(&SurfaceCollider);
  if (Is(SurfaceType::Water)) WaterColliders.Add(&SurfaceCollider);
  if (Is(SurfaceType::Bed)) BedColliders.Add(&SurfaceCollider);
  // The exchange returns the old value, so the sleepers are woken only when the flag turns from
  // false to true. A second ice surface finds it set and wakes nobody.
  if (Is(SurfaceType::Ice) && !std::exchange(SceneContainsIceSurface, true)) CountedBehaviour::WakeAll();

  auto isOneSide = [](DirectionX sides) { return sides == DirectionX::Left || sides == DirectionX::Right; };
  // Mirroring swaps left and right, which changes nothing for None or Both. Only a pose with a
  // single side has to follow the owner.
  if (ownerItem && (isOneSide(LegToHide) || isOneSide(ArmToRaise))) {
    ownerItem->ScaleComponent.OnMirrored.Add(this, &VudizSurface::OnMirroredOwner);
  }
}

void VudizSurface::OnDeactivate() {
  for (auto* list : {&VudizColliders, &ChairColliders, &WaterColliders, &BedColliders}) list->Remove(&SurfaceCollider);
  DepthSorting.OnAttachPre.Remove(this, &VudizSurface::AttachPre);
  DepthSorting.OnAttachPost.Remove(this, &VudizSurface::AttachThing);
  DepthSorting.OnDetachPost.Remove(this, &VudizSurface::DetachThing);
  if (ownerItem) ownerItem->ScaleComponent.OnMirrored.Remove(this, &VudizSurface::OnMirroredOwner);
  // This collider has left `VudizColliders` above, so the flag stays true only if another active
  // surface is ice. Searching before the removal would find this one and never clear it.
  if (Is(SurfaceType::Ice)) {
    SceneContainsIceSurface = std::ranges::any_of(VudizColliders, [](auto s) { return s->Type == SurfaceType::Ice; });
  }
}

void VudizSurface::OnFirstFrame() {
  if (HasTag(Tag::Mud) || HasTag(Tag::RemoveMud)) {
    // Pets that are already here at the start get no landing, so their state is set now, and
    // silently.
    for (Ref<Pet> pet : GetComponentsInChildren<Pet>()) ApplyMud(pet, true);
  }
  ComponentContainer::OnFirstFrame();
}

void VudizSurface::OnDestroyed() {
  if (WaterContents) WaterContents->OnDestroyed();
  if (ownerItem) ownerItem->MyVudizSurfaces.Remove(this);
  ComponentContainer::OnDestroyed();
}

// Refusals that hold for any kind of object come first: disabled, occupied, wrong tags, or an
// owner that is falling or being dragged. After that a character is judged by age alone, a pet by
// `AllowPets` and an item by `AllowItems`; anything else is accepted.
bool VudizSurface::IsAllowedToAttach(Ref<PlaysetObject> object, AgeSetting ageOverride) const {
  if (!isEnabled_ || IsOccupied() || !AcceptsTagsOf(object)) return false;
  if (ownerItem && (ownerItem->IsFalling || (ownerItem->Drag.Enabled && ownerItem->Drag.IsDragging()))) return false;
  if (ageOverride != AgeSetting::None && !SurfaceCollider.CanStandOnCharacterFloor(ageOverride)) return false;
  if (Ref<Character> character = object.As<Character>()) {
    return SurfaceCollider.CanStandOnCharacterFloor(character->GetAge());
  }
  if (object.Is<Pet>()) return AllowPets;
  return AllowItems || !object.Is<Item>();
}

// A sofa is a seat too, but a character on it does not fill it unless the surface also poses
// limbs. So several can share a sofa, while a chair or a bed takes one.
bool VudizSurface::IsOccupied() const {
  return (attachedCharacter && (PosesLimbs() || Is(SurfaceType::Chair))) ||
         (sleepingPlaysetObject && Is(SurfaceType::Bed));
}

// An object without a `TagBehaviour` matches no list: unacceptable tags cannot keep it out, but a
// surface that names acceptable ones refuses it. An empty acceptable list sets no condition. Where
// both lists match, the refusal wins.
bool VudizSurface::AcceptsTagsOf(Ref<PlaysetObject> object) const {
  auto matches = [&](const List<Tag>& tags) {
    return object && object->TagBehaviour && object->TagBehaviour->MatchesTagInSet(tags);
  };
  if (UnAcceptableTagsBehaviour && matches(UnAcceptableTagsBehaviour->UnAcceptableTags)) return false;
  return !AcceptableTagsBehaviour || AcceptableTagsBehaviour->AcceptableTags.Empty() ||
         matches(AcceptableTagsBehaviour->AcceptableTags);
}

bool VudizSurface::CanHaveCharacterOnIt() const {
  using enum ::SurfaceCollider::SurfaceType;
  return SurfaceCollider.CanStandOnCharacterFloor(AgeSetting::None) &&
         (IsSeat() || Is(Bed) || Is(CharacterFloor) || Is(Normal) || Is(Water) || Is(Elevator) || Is(SkiSlope));
}

void VudizSurface::PublicOnMove(const VTouch& touch) {
  if (attachedCharacter) attachedCharacter->PublicOnMove(touch);
}

void VudizSurface::PublicOnHold(const VTouch& touch) {
  if (attachedCharacter) attachedCharacter->PublicOnHold(touch);
}

void VudizSurface::PublicOnRelease() {
  if (attachedCharacter) attachedCharacter->PublicOnRelease();
}

void VudizSurface::AttachPre(Ref<ComponentContainer> thing) {
  if (IsSeat() || PosesLimbs()) attachedCharacter = thing.As<Character>();
}

void VudizSurface::AttachThing(Ref<ComponentContainer> thing) {
  const auto aside = ParadeDraw::Aside();  // A rider put on a parade's vehicle.
  if (!thing) return;
  const Ref<PlaysetObject> object = thing.As<PlaysetObject>();
  const Ref<Character> character = thing.As<Character>();
  // This has to be tested before the thing is added, as only the first arrival marks the parser
  // busy. `Unlock` frees it when the last one has left.
  if (attachedThings_.Empty() && TouchParserToLockWhenHasItems) TouchParserToLockWhenHasItems->TouchBusy = true;
  attachedThings_.Add(thing);

  if (character && IsSeat()) character->SitReact(this, CharacterReact);
  if (WeighsDownOwner(thing)) OnCharacterWasAttachedOrDetached(true);
  if (object && Is(SurfaceType::Bed)) PutToBed(object);
  // A cooking surface never plays the attach effects, even while it is switched off.
  if (!Is(SurfaceType::CookingSurface)) {
    PlayAttachEffects(object);
  } else if (CookingOn) {
    Cook(thing);
  }
  LockWhileOccupied();
  if (character) PoseOnAttach(character);
  OnAttachPost.Raise(thing);
  if (object) AwaitLanding(object);
}

void VudizSurface::DetachThing(Ref<ComponentContainer> thing) {
  if (!thing) return;
  // The thing leaves the list first, since the checks for an empty list below, and in `Unlock`,
  // ask about what remains. With two things here, the first to leave keeps the sound running and
  // the second stops it.
  attachedThings_.Remove(thing);
  if (Ref<Character> character = thing.As<Character>()) Unpose(character);
  if (attachedCharacter == thing) attachedCharacter = nullptr;
  if (WeighsDownOwner(thing)) OnCharacterWasAttachedOrDetached(false);
  if (sleepingPlaysetObject == thing) sleepingPlaysetObject = nullptr;
  if (Is(SurfaceType::CookingSurface)) {
    StopCooking(thing);
    StopIdleCookingSounds();
  }
  if (attachedThings_.Empty()) OnAttachedSound.Stop();
  Unlock();
  OnDetachPost.Raise(thing);
}

bool VudizSurface::WeighsDownOwner(Ref<ComponentContainer> thing) const {
  return thing.Is<Character>() || (thing.Is<Pet>() && dynamic_cast<const ToggleableItemSurface*>(this));
}

/// An item that carries a character cannot be put on a shelf, a bed or the like.
void VudizSurface::OnCharacterWasAttachedOrDetached(bool attached) {
  if (!ownerItem || !ownerItem->Drag.Enabled) return;
  CollisionDetector& detector = ownerItem->VudizCollisionDetector;
  if (attached) {
    detector.ModifyLayermask(::SurfaceCollider::LAYERS_FORBIDDEN_FOR_ITEM_WHEN_CHARACTER_ATTACHED, false, false);
  } else if (!ownerItem->GetComponentInChildren<Character>()) {
    // An item can have several seats, so the original mask returns only when no character is left
    // anywhere below it.
    detector.ResetToOriginalLayermask();
  }
}

void VudizSurface::PutToBed(Ref<PlaysetObject> sleeper) {
  const bool snores = !sleeper->HasTag(Tag::DontSnore) && !HasTag(Tag::FarewellBed);
  sleeper->BedReact(BedHeadSide, CharacterReact, true, true, snores);
  sleepingPlaysetObject = sleeper;
}

void VudizSurface::PlayAttachEffects(Ref<PlaysetObject> object) {
  // `PutToBed` has already run for a bed, which therefore counts as occupied here: its new sleeper
  // gets neither the sound nor the particles.
  if (!IsAllowedToAttach(object)) return;
  if (OnAttachedSound.Enabled && ShouldPlaySound()) OnAttachedSound.Play();
  if (object && OnAttachedParticles && !PlayParticlesOnHitSurface && Time::SinceSceneLoad() > kSurfaceSettlingTime) {
    TrySpawnNewParticles(object);
  }
}

void VudizSurface::LockWhileOccupied() {
  if (Ref<SceneObject> lid = ToggleLid.As<SceneObject>()) lid->Tappable.MyEnabled = false;
  // The abilities are saved only by the first arrival. A second one would read the values already
  // switched off, and `Unlock` would then restore false for all of them.
  if (originalAbilities_ || !AttachableToDisable) return;
  originalAbilities_.emplace();
  for (size_t i = 0; i < kAttachAbilities.size(); ++i) {
    (*originalAbilities_)[i] = std::exchange(AttachableToDisable->Attachable.*kAttachAbilities[i], false);
  }
}

void VudizSurface::Unlock() {
  if (Ref<SceneObject> lid = ToggleLid.As<SceneObject>()) lid->Tappable.MyEnabled = true;
  if (!attachedThings_.Empty()) return;
  if (TouchParserToLockWhenHasItems) TouchParserToLockWhenHasItems->TouchBusy = false;
  if (!originalAbilities_ || !AttachableToDisable) return;
  for (size_t i = 0; i < kAttachAbilities.size(); ++i) {
    AttachableToDisable->Attachable.*kAttachAbilities[i] = (*originalAbilities_)[i];
  }
  // Emptied so that the next first arrival saves the current values afresh.
  originalAbilities_.reset();
}

void VudizSurface::AwaitLanding(Ref<PlaysetObject> object) {
  // The landing is followed only if something on this surface depends on it. An effect added to
  // `OnReachedCollider` needs its condition here too, or it will not run on surfaces that have
  // none of the others.
  if (!OnObjectLandedOnThis.Empty() || PlayParticlesOnHitSurface || OnHitSurfaceSound.Enabled || PosesLimbs() ||
      HasTag(Tag::Mud) || HasTag(Tag::RemoveMud)) {
    object->PostMoveAccelerated.Set(this, &VudizSurface::OnReachedCollider);
  }
  if (!OnObjectLandedOnThisAndBounced.Empty()) {
    object->PostBounce.Add(this, [this](Ref<PlaysetObject> bounced) { OnObjectLandedOnThisAndBounced.Raise(bounced); });
  }
}

void VudizSurface::OnReachedCollider(Ref<ComponentContainer> thing) {
  const Ref<PlaysetObject> object = thing.As<PlaysetObject>();
  // What a scene brings settles on its surfaces unheard, as it does without particles.
  if (OnHitSurfaceSound.Enabled && ShouldPlaySound() && Time::SinceSceneLoad() > kSurfaceSettlingTime) {
    OnHitSurfaceSound.Stop();
    OnHitSurfaceSound.Play();
  }
  if (object && PlayParticlesOnHitSurface && OnAttachedParticles) TrySpawnNewParticles(object);
  if (Ref<Character> character = thing.As<Character>()) PoseOnLanding(character);
  ApplyMud(thing, false);
  OnObjectLandedOnThis.Raise(object);
  if (object) object->OnLandedOnSurface(this);
}

// Only pets get dirty or clean. If a surface carries both tags, mud wins.
void VudizSurface::ApplyMud(Ref<ComponentContainer> thing, bool silently) const {
  const Ref<Pet> pet = thing.As<Pet>();
  if (!pet) return;
  if (HasTag(Tag::Mud)) {
    pet->Dirtiness.MakeDirty(silently);
  } else if (HasTag(Tag::RemoveMud)) {
    pet->Dirtiness.MakeClean(silently);
  }
}

// A burst that stays in one place and its sound belong together, so the sound is held back while
// the earlier burst still exists. Without particles, or with looping or moved ones, it plays each
// time. Ask before spawning: afterwards the new burst would silence its own sound.
bool VudizSurface::ShouldPlaySound() const {
  return !OnAttachedParticles || OnAttachedParticles->Looping || MoveParticlesTo != MoveParticlesEnum::None ||
         !spawnedParticles_;
}

Ref<ParticleSystem> VudizSurface::TrySpawnNewParticles(Ref<PlaysetObject> object) {
  // One spawned system at a time: while it lives, a newcomer gets it back as it is, neither moved
  // nor restarted.
  if (spawnedParticles_) return spawnedParticles_;
  const Ref<Node> parent = ParticleTransform ? ParticleTransform : transform();
  Vec2 position;
  switch (MoveParticlesTo) {
    case MoveParticlesEnum::None: position = XY(parent->Position()); break;
    case MoveParticlesEnum::AttachedCenter: position = object->GroundBox()->GetVudizCenter(); break;
    case MoveParticlesEnum::AttachedBottom: position = object->GroundBox()->GetBottomCenterVudizPoint(); break;
    default:
      throw Fault(fmt::format("MoveParticlesEnum's {} hasn't been properly implemented!", EnumName(MoveParticlesTo)));
  }
  spawnedParticles_ =
      VimoExtensions::SpawnUniqueAt(OnAttachedParticles->node(), {position.x, position.y + ParticleOffsetY, 0})
          ->GetComponentInChildren<ParticleSystem>();
  const Ref<Node> particles = spawnedParticles_->transform();
  particles->SetParent(parent);
  // This comes after the change of parent because the depth is relative to it. A container's
  // sorter is made to recalculate; under a plain node nothing sorts the particles, so they get a
  // fixed local z.
  if (Ref<ComponentContainer> container = parent->GetComponent<ComponentContainer>()) {
    container->DepthSorting.CalculateBaseThickness();
  } else {
    CSTransform::SetLocalZ(particles, kUnsortedParticlesZ);
  }
  if (MoveParticlesTo != MoveParticlesEnum::None) {
    // The width of the arrived object becomes the scale itself: a ground box 3 wide gives an x
    // scale of 3. Particles that stay at their place keep the scale they have.
    CSTransform::SetLocalScaleX(particles, object->GroundBox()->GetVudizWidth());
  }
  spawnedParticles_->Play();
  return spawnedParticles_;
}

void VudizSurface::OnOwnerItemAttachedToCC(Ref<ComponentContainer> parent) {
  if (!InheritParentsCharacterFloorFlags) return;
  const Ref<VudizSurface> ground = parent.As<VudizSurface>();
  // Something that is not a surface has no flags to pass on, so they are cleared, as for the
  // surface types not listed below. On a normal floor the item's surface takes over the floor's
  // flags instead.
  if (!ground) return SurfaceCollider.SetNewCharacterFloorFlags(0);
  switch (ground->SurfaceCollider.Type) {
    case SurfaceType::Normal:
    case SurfaceType::Water:
    case SurfaceType::Elevator:
    case SurfaceType::SkiSlope:
      return SurfaceCollider.SetNewCharacterFloorFlags(ground->SurfaceCollider.GetCharacterFloorFlags());
    case SurfaceType::Ice:
    case SurfaceType::BobSurface:
      return Log::Error("{} hasn't been properly implemented yet!", EnumName(ground->SurfaceCollider.Type));
    default: return SurfaceCollider.SetNewCharacterFloorFlags(0);
  }
}

void VudizSurface::OnOwnerItemDetachedFromCC(Ref<ComponentContainer> /*parent*/) {
  // Goes back to the surface's own flags, not to those taken from an earlier support.
  SurfaceCollider.ResetToOriginalCharacterFloorFlags();
}
