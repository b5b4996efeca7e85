/*
 * Runs an object that holds items: it decides what fits, shakes its content on a refusal, shows or
 * hides what it holds, and saves its enabled flag. Content arrives and leaves through
 * DepthSorting's attach and detach events, heard only between OnActivate and OnDeactivate. Room
 * checks count held items together with pending ones, after dropping stale pending entries.
 * Showing and hiding recurse through containers inside held items, and SetEnabled keeps the layer
 * and the items in line with the container's own flag. Saving briefly shows everything, then puts
 * the earlier state back if the container was disabled.
 */
#include "objects/Container.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/physics/Collider.h"
#include "objects/Item.h"
#include "online/config/RemoteConfigManager.h"
#include "persistence/Persist.h"
#include "puzzles/CropGrower.h"
#include "tappables/Dispenser.h"

DESCRIBE_ENUM(Container::ContainerType, Container, Stackable);
DESCRIBE_ENUM(Container::OnTopOrderEnum, Messy, Centered);
DESCRIBE_ENUM(Container::EnabledState, Disabled, EnabledOnce, Enabled);
DESCRIBE(Container, ComponentContainer, myEnabled, Owner, Type, OnTopOrder, Surface, ContainerArea, VisualBlockingArea,
         MaxStackCount, MaxContainedCount, ReceiveWhileHeld, randomYOffsetAmount, ArcToContainerTime, AllowsCombining,
         IsCookingContainer, CookingOn, DropContentOnRecieve, DetachImmediately, CanBeFertilized, IsHopper,
         OnRecieveItemSound, OnContainedSoundLoop, OnLiquidHolderSound, OnRemoveClip, OnContainedParticles,
         OnRemoveParticles, MoveParticlesToObject, MoveParticlesTo, ParticleTransform, UseOnRemoveParticles);
PERSIST(Container::SerializableContainer, ComponentContainer::SerializableInternalCC, SerializableContainer, MyEnabled);

namespace {

constexpr float kCookingVolume = 0.074f;
constexpr float kCookingEarshot = 20;
/// A stack may be this much wider than what it stands on.
constexpr float kStackOverhang = 1.5f;
constexpr float kRefusalShakeDelay = 0.03f;
constexpr float kShakeBounceTime = 0.2f;
constexpr float kShakeBounceHeight = 0.5f;
constexpr float kShakeRestTime = 1;

// Accepts a null item or one without a TouchParser, so the shake code can pass entries of content_
// unchecked.
void SetTouchable(Ref<Item> item, bool touchable) {
  if (item && item->TouchParser) item->TouchParser->TouchBusy = !touchable;
}

// Records each node's own active flag, not the effective one, because SetActive later writes that
// same flag back. It descends into nested containers since SetContentsActive changes those too.
void NoteActiveFlags(const Container& container, Table<Ref<Node>, bool>& flags) {
  for (Ref<Item> item : container.ListContents()) {
    flags.Set(item->node(), item->node()->IsActiveSelf());
    for (Ref<Container> inner : item->MyContainers) NoteActiveFlags(*inner, flags);
  }
}

}  // namespace

void Container::OnEditorValidate() {
  ComponentContainer::OnEditorValidate();
  // Fills in only a missing owner, so one assigned by hand is kept.
  if (!Owner) Owner = GetBaseObjectForTransform(transform());
}

void Container::OnCreate() {
  if (auto item = Owner.As<Item>()) item->MyContainers.Add(this);
  Surface.Type = SurfaceCollider::SurfaceType::Container;
  if (IsCookingContainer) {
    OnContainedSoundLoop.Parameters.Volume = kCookingVolume;
    OnContainedSoundLoop.Parameters.MaxDistance = kCookingEarshot;
  }
  AddParts(Surface, OnContainedSoundLoop, OnLiquidHolderSound, OnRemoveClip, OnRecieveItemSound);
  ComponentContainer::OnCreate();
}

void Container::OnActivate() {
  AllContainers.Add(this);
  // These three subscriptions must match the removals in OnDeactivate.
  DepthSorting.OnAttachPre.Add(this, &Container::AddContentPre);
  DepthSorting.OnAttachPost.Add(this, &Container::AddContent);
  DepthSorting.OnDetachPre.Add(this, &Container::RemoveContent);
}

void Container::OnFirstFrame() {
  for (Ref<Item> item : content_) ApplyMud(item, true);
  ComponentContainer::OnFirstFrame();
}

void Container::OnDeactivate() {
  AllContainers.Remove(this);
  DepthSorting.OnAttachPre.Remove(this, &Container::AddContentPre);
  DepthSorting.OnAttachPost.Remove(this, &Container::AddContent);
  DepthSorting.OnDetachPre.Remove(this, &Container::RemoveContent);
  // Ends a running shake now, so items become touchable and the flag clears even if ResetBounces
  // never resumes.
  if (bouncingContents_) EndShake();
}

Shared<ComponentContainer::SerializableInternalCC> Container::ConstructSerializableObject() {
  return MakeShared<SerializableContainer>();
}

Ref<BoxCollider> Container::GetCollider2D() const { return GetComponent<BoxCollider>(); }

// The grower must share this container's base object. A container that belongs to some other
// object placed under a grower does not count.
bool Container::IsPartOfGrower() {
  auto grower = GetComponentInParent<CropGrower>();
  return grower && grower->GetBaseObject() == GetBaseObject();
}

bool Container::IsFertilizer(const Item& item) const { return CanBeFertilized && item.Seed.IsFertilizer; }

bool Container::IsCrashHuntingContainer() {
  bool isOn = false;
  // Gone for good once the game is quitting, when containers still empty themselves.
  const Ref<RemoteConfigManager> config = RemoteConfigManager::I();
  // With no manager, no such key or a false value, the answer is false.
  return config && config->TryGetValue("crash_hunting.container", isOn) && isOn;
}

void Container::OnMove() {
  if (!ContainerArea) return;
  // Loops over a copy, so dispensing may change the shared list without upsetting the iteration.
  for (Ref<Dispenser> dispenser : Dispenser::AllDispensers.Copy()) {
    if (ContainerArea->Touches(dispenser->AutoDispenseArea)) dispenser->DispenseAndRelease(this);
  }
}

// Room.

void Container::PrunePendingContent() {
  for (Ref<Item> item : pendingContent_.Keys()) {
    if (!item || item->transform()->Parent() != transform()) pendingContent_.Remove(item);
  }
}

/// Then the next item belongs on top of that one.
bool Container::ContainsNonEdibleStackable() const {
  auto stacks = [](Ref<Container> container) { return container->Type == ContainerType::Stackable; };
  return Type == ContainerType::Stackable && std::ranges::any_of(content_, [&](Ref<Item> item) {
           return !item->Trashable.Edible && std::ranges::any_of(item->MyContainers, stacks);
         });
}

bool Container::HasRoomForSomething() {
  // Entries for items that are gone or no longer parented here would otherwise keep taking up
  // room.
  PrunePendingContent();
  return !ContainsNonEdibleStackable() && content_.Count() + pendingContent_.Count() < GetMaxContent();
}

bool Container::HasRoomFor(Ref<Item> item, bool forceNoShake) {
  PrunePendingContent();
  // An item already pending must not count against itself. With a limit of 3, two held items and
  // this one pending, 2 + 1 - 1 = 2 leaves room; without the subtraction 3 < 3 would refuse it.
  bool hasRoom = content_.Count() + pendingContent_.Count() - pendingContent_.Contains(item) < GetMaxContent();
  // Stackables answer here, so their refusals never trigger a shake. A non-edible item with
  // containers of its own may not go on top of food.
  if (Type == ContainerType::Stackable) {
    const bool holdsFood = std::ranges::any_of(content_, [](Ref<Item> held) { return held->Trashable.Edible; });
    const bool isDishOnFood = holdsFood && item && !item->MyContainers.Empty() && !item->Trashable.Edible;
    return hasRoom && !isDishOnFood && !ContainsNonEdibleStackable();
  }
  // Fertilizer is accepted even when the container is full or its grower cannot be seeded.
  if (item && IsFertilizer(*item)) return true;
  // In a grower, CanBeSeeded replaces the count altogether.
  if (IsPartOfGrower()) hasRoom = GetComponentInParent<CropGrower>()->CanBeSeeded();
  if (!hasRoom && !forceNoShake) PlayShakeAnimation(kRefusalShakeDelay);
  return hasRoom;
}

// Takes the collider's longer side and corrects it for the outermost object's current scale. A 2
// by 1 collider with an original scale of 1, inside an object scaled to 0.5, gives 2 * 1 / 0.5 =
// 4. The absolute value keeps the width positive when that object is mirrored. Without an item
// owner that has a scale transform, the raw side is returned.
float Container::CalculateWidth() {
  const Vec2 size = GetCollider2D()->Size;
  const float width = std::max(size.x, size.y);
  auto item = Owner.As<Item>();
  if (!item || !item->ScaleComponent.Enabled || !item->ScaleComponent.ScaleTransform) return width;
  auto outermost = GetBasiestObject().As<PlaysetObject>();
  if (!outermost || !outermost->ScaleComponent.ScaleTransform) outermost = item;
  return width * item->OriginalScale.x / std::abs(outermost->ScaleComponent.ScaleTransform->LocalScale().x);
}

bool Container::IsWideEnoughToContain(Ref<PlaysetObject> object) {
  // At a width of 2, a Stackable takes objects up to 3 wide and a Container up to 2; an exact
  // match passes.
  const float widest = CalculateWidth() * (Type == ContainerType::Stackable ? kStackOverhang : 1);
  return object->VudizCollisionDetector.GetWidthTestArea()->GetVudizWidth() <= widest;
}

// Shaking.

void Container::PlayShakeAnimation(float upperDelay) {
  // One shake at a time: a second request is dropped until EndShake clears the flag.
  if (bouncingContents_ || !IsActiveAndEnabled()) return;
  bouncingContents_ = true;
  float longestDelay = 0;
  for (Ref<Item> item : content_) {
    if (item->IsFalling) continue;
    const float delay = Random::Float(0, upperDelay);
    longestDelay = std::max(longestDelay, delay);
    StartCountedRoutine(BounceItemWithDelay(item, delay));
  }
  // Waits on the longest delay drawn, so the reset comes after the last bounce has started. With
  // an upper delay of 0.03, that is at most 1.03 seconds.
  StartCountedRoutine(ResetBounces(longestDelay));
}

Routine Container::BounceItemWithDelay(Ref<Item> item, float delay) {
  SetTouchable(item, false);
  co_await Seconds(delay);
  // The item may have been taken out during the delay, in which case it must not bounce back here.
  if (content_.Contains(item)) item->StartCountedRoutine(item->Bounce(this, kShakeBounceTime, kShakeBounceHeight));
}

Routine Container::ResetBounces(float longestDelay) {
  co_await Seconds(longestDelay + kShakeRestTime);
  EndShake();
}

// Reaches only items still in content_. One that leaves in mid-shake needs ExcuseFromShake to
// become touchable again.
void Container::EndShake() {
  for (Ref<Item> item : content_) SetTouchable(item, true);
  bouncingContents_ = false;
}

void Container::ExcuseFromShake(Ref<Item> item) {
  if (!bouncingContents_) return;
  SetTouchable(item, true);
  // Stops all of the item's routines, not just its bounce.
  if (item->IsFalling) item->StopAllRoutinesAndCleanDelegates();
}

// Enabling and showing.

bool Container::RefusesEnabling() const {
  auto item = Owner.As<Item>();
  return item && !item->HasTag(Tag::Mechcrump) && (item->IsShut() || item->IsShelfRotated());
}

void Container::SetEnabled(bool enabled) {
  // Only enabling can be refused; disabling always goes through.
  if (enabled == myEnabled || (enabled && RefusesEnabling())) return;
  myEnabled = enabled;
  node()->SetLayer(SurfaceCollider::GetLayerFlagInt(enabled ? SurfaceCollider::LayerFlags::Stack
                                                            : SurfaceCollider::LayerFlags::IgnoreRaycast));
  // The index found in content_ is also used on diagnosticsStrings_, so both lists must keep the
  // same order. The fault is thrown after the flag and layer have changed but before any item is
  // told.
  const int lost = content_.FindIndex([](Ref<Item> item) { return !item; });
  if (diagnosticsStrings_.HasIndex(lost) && IsCrashHuntingContainer()) {
    throw Fault("Container item became null: " + diagnosticsStrings_[lost]);
  }
  for (Ref<Item> item : content_) {
    if (item) item->SetContainerEnabled(enabled);
  }
}

void Container::SetContentsActive(bool active, bool andSetTheContainer, bool overrideTappable) {
  auto item = Owner.As<Item>();
  // Hiding always reaches the items, while showing stops at a shut owner, whatever
  // overrideTappable says. The steps below still run, including the event.
  if (!active || !item || !item->IsShut()) {
    for (Ref<Item> held : content_.Copy()) SetItemActive(active, held, overrideTappable);
  }
  if (Owner && App::IsPlaying()) Owner->DepthSorting.CalculateBaseThickness();
  if (andSetTheContainer) SetEnabled(active);
  OnItemsActiveStateChanged.Raise(this, active);
}

void Container::SetItemActive(bool active, Ref<Item> item, bool overrideTappable) {
  if (!item) return;
  // A shut item is shown itself, but its inner containers are left as they are unless overridden.
  if (active && item->IsShut() && !overrideTappable) {
    if (!item->MyContainers.Empty()) Log::Info("don't mess with other suitcases");
  } else {
    for (Ref<Container> inner : item->MyContainers) {
      if (!inner->ParentContainer().Is<CropGrower>()) inner->SetContentsActive(active);
    }
  }
  item->node()->SetActive(active);
}

Routine Container::SetItemActiveDelayed(bool active, Ref<Item> item) {
  co_await NextFrame();
  // The item may have left during the frame's wait, and its state is then no longer this
  // container's concern.
  if (content_.Contains(item)) SetItemActive(active, item, false);
}

// Saving.

Shared<ComponentContainer::SerializableInternalCC> Container::SerializableContainer::Clone(Record target) const {
  auto copy = GetObjAsType<SerializableContainer>(target);
  copy->MyEnabled = MyEnabled;
  return SerializableInternalCC::Clone(copy);
}

void Container::SerializableContainer::Save() {
  auto& container = Live<Container>();
  // The flag and the active states must be read before SetContentsActive, which changes both.
  MyEnabled = container.myEnabled;
  Table<Ref<Node>, bool> wereActive;
  NoteActiveFlags(container, wereActive);

  container.SetContentsActive(true, true, true);
  SerializableInternalCC::Save();
  if (MyEnabled) return;

  // A container is also disabled while its owner is merely held, with all its content in view.
  container.SetEnabled(false);
  // Writes back each recorded flag instead of hiding everything, so an item that was visible in a
  // disabled container stays visible.
  for (const auto& [node, active] : wereActive) node->SetActive(active);
  // SetContentsActive announced true above, so listeners need this to return to the disabled
  // state.
  container.OnItemsActiveStateChanged.Raise(&container, false);
}

void Container::SerializableContainer::Load() {
  // Runs before the base Load, so it acts on the content held at this moment.
  Live<Container>().SetContentsActive(MyEnabled);
  SerializableInternalCC::Load();
}
