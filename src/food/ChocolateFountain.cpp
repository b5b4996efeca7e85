/*
 * Coats things in chocolate along two paths that share the same choice of coating. A thing
 * attached to a bowl reaches `OnAttachToContainer`, which starts a routine that waits and then
 * coats it. A thing held in the flow gets a countdown in `ChocolateFountainArea`, whose `Tick`
 * hands it to `OnHoldingAbove` when the time is up. Both paths pass through `Coatable` and
 * `WrapperFor`, and do nothing when either comes back empty.
 */
#include "food/ChocolateFountain.h"

#include "engine/particles/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "objects/Container.h"
#include "objects/Item.h"
#include "online/WrappingSpot.h"
#include "placement/CollisionArea.h"
#include "placement/TouchInputParser.h"
#include "puzzles/Pet.h"

DESCRIBE(ChocolateFountain, Behaviour, chocolateContainers, wrappings, timeBeforeWrap);
DESCRIBE(ChocolateFountainArea, EventAreaBase, chocolateFountain, chocolateDelay, chocolateSplashParticles);

namespace {

/// The size of the touch area, in units of its own node.
std::optional<Vec2> TouchSize(Ref<PlaysetObject> object) {
  const Ref<TouchInputParser> parser = object->TouchParser;
  if (!parser || !parser->CBArea) return std::nullopt;
  return Vec2(parser->CBArea->GetWidth(), parser->CBArea->GetHeight());
}

/// A thing that a coating can take: a wrappable item, and no pet.
Ref<Item> Coatable(Ref<PlaysetObject> object) {
  const Ref<Item> item = object.As<Item>();
  if (!item || !item->Wrappable || object.As<Pet>()) return {};
  return item;
}

void Coat(Ref<PlaysetObject> object, const KeloTemplateReference& wrapper) {
  WrappingSpot::CreateWrapperWithTemplate(object, wrapper, false, false, true);
}

}  // namespace

// The rows are tried from low to high, so each limit on `h` only sees what the earlier ones let
// through. A thing 0.9 high and 1.1 wide gets 2; one 1.5 high gets 9 if it is 1.2 wide and 5 if it
// is 2 wide. The result may lie beyond the list, which the caller has to handle.
int ChocolateFountain::ChocolateTemplateIndex(float h, float w, int count) {
  if (h < 0.7f && w < 1) return 0;
  if (h < 1) {
    if (w < 1) return 1;
    if (w < 1.2f) return 2;
    if (w < 1.68f) return 4;
    if (w > 1.68f) return 3;
  }
  if (h < 1.75f) return w < 1.6f ? 9 : 5;
  if (h < 2.3f) return 6;
  if (h < 2.8f) return 7;
  if (h > 2.8f) return 8;
  return Random::Int(0, count);  // Exactly 2.8 high fits every coating as well as any.
}

KeloTemplateReference ChocolateFountain::GetAppropriateChocolateTemplate(float height, float width) const {
  if (wrappings.Count() == 0) return {};
  const int index = ChocolateTemplateIndex(height, width, wrappings.Count());
  // A list that is too short gives its last coating: with six of them, index 9 becomes the sixth.
  return index < wrappings.Count() ? wrappings[index] : wrappings.Last();
}

// Without a touch area there is no size to go by, and the empty reference tells the callers to
// leave the thing alone.
KeloTemplateReference ChocolateFountain::WrapperFor(Ref<PlaysetObject> object) const {
  const std::optional<Vec2> size = TouchSize(object);
  return size ? GetAppropriateChocolateTemplate(size->y, size->x) : KeloTemplateReference();
}

void ChocolateFountain::OnActivate() {
  for (const Ref<Container>& bowl : chocolateContainers) {
    if (bowl) bowl->DepthSorting.OnAttachPost.Add(this, &ChocolateFountain::OnAttachToContainer);
  }
}

// Mirrors `OnActivate`, so that a fountain switched off and on again does not hear of one
// attachment twice.
void ChocolateFountain::OnDeactivate() {
  for (const Ref<Container>& bowl : chocolateContainers) {
    if (bowl) bowl->DepthSorting.OnAttachPost.Remove(this, &ChocolateFountain::OnAttachToContainer);
  }
}

void ChocolateFountain::OnFirstFrame() { fountainObject_ = GetComponent<ComponentContainer>(); }

void ChocolateFountain::OnAttachToContainer(Ref<ComponentContainer> thing) {
  const Ref<Item> item = Coatable(thing.As<PlaysetObject>());
  // `fountainObject_` is set on the first frame; what is attached before then is not coated.
  if (!item || !fountainObject_) return;
  const KeloTemplateReference wrapper = WrapperFor(item);
  if (!wrapper.HasReference()) return;
  fountainObject_->StartCountedRoutine(WrapObjectWithDelay(item, wrapper, timeBeforeWrap));
}

// The parameters are taken by value because the routine outlives the call that starts it. The list
// of pending things keeps a second drop during the wait from starting a second coating.
Routine ChocolateFountain::WrapObjectWithDelay(Ref<PlaysetObject> object, KeloTemplateReference wrapper, float delay) {
  if (objectsToWrap.Contains(object)) co_return;
  objectsToWrap.Add(object);
  co_await Seconds{delay};
  // The thing may have been destroyed during the wait. Its entry is taken off the list either way.
  if (object) Coat(object, wrapper);
  objectsToWrap.Remove(object);
}

void ChocolateFountain::OnHoldingAbove(Ref<PlaysetObject> object) {
  // Pets are dealt with first, since `Coatable` turns them away.
  if (const Ref<Pet> pet = object.As<Pet>()) {
    pet->Dirtiness.MakeDirty(false);
    return;
  }
  const Ref<Item> item = Coatable(object);
  if (!item) return;
  const KeloTemplateReference wrapper = WrapperFor(item);
  if (!wrapper.HasReference()) return;
  // The drag ends and the original scale returns before the wrapper is made, so the coating goes
  // on a thing at its normal size.
  item->Drag.SetDragging(false);
  if (item->scaleTransform) item->scaleTransform->SetLocalScale(item->OriginalScale);
  Coat(item, wrapper);
}

void ChocolateFountainArea::EnterEvent(Ref<PlaysetObject> object) {
  const Ref<Item> item = object.As<Item>();
  if (!item) return;
  const bool held = item->TouchParser && item->TouchParser->IsTouching();
  // A thing that is not held, or is wrapped already, is treated as if it had left.
  if (!held || item->WrappingComponent.Enabled) {
    ExitEvent(object);
    return;
  }
  EventAreaBase::EnterEvent(object);
  // Entering again while the countdown runs neither restarts it nor adds a second splash.
  if (activeTimers_.Contains(object)) return;
  activeTimers_.Add(object, chocolateDelay);
  if (!chocolateSplashParticles) return;
  const Ref<MeshRenderer> look = object->GetComponentInChildren<MeshRenderer>();
  const Ref<Node> splash = Instantiate(chocolateSplashParticles, look ? look->node() : object->node());
  activeParticles_ = splash->GetComponent<ParticleSystem>();
}

void ChocolateFountainArea::ExitEvent(Ref<PlaysetObject> object) {
  EventAreaBase::ExitEvent(object);
  // Only marked here. `Tick` removes the timer after its loop, so an exit caused by `ActivateArea`
  // does not change the table during the walk.
  timersToRemove_.Add(object);
  if (activeParticles_) activeParticles_->Stop();
}

void ChocolateFountainArea::ActivateArea(Ref<PlaysetObject> object) {
  if (chocolateFountain) chocolateFountain->OnHoldingAbove(object);
}

void ChocolateFountainArea::Tick() {
  EventAreaBase::Tick();
  if (activeTimers_.Empty()) return;
  for (const Ref<PlaysetObject>& object : activeTimers_.Keys()) {
    const bool held = object && object->TouchParser && object->TouchParser->IsTouching();
    if (!held) {
      timersToRemove_.Add(object);
      continue;
    }
    float& left = activeTimers_[object];
    // With a delay of 0.6 and frames of 0.25 seconds, the rest is 0.35, then 0.1, then -0.15, so
    // the third tick acts.
    left -= Time::Delta();
    if (left > 0) continue;
    ActivateArea(object);
    // The timer goes once it has fired, so holding on does not coat again without a new entry.
    timersToRemove_.Add(object);
  }
  for (const Ref<PlaysetObject>& object : timersToRemove_) activeTimers_.Remove(object);
  timersToRemove_.Clear();
}
