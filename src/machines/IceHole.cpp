/*
 * Lets items sink into a hole in the ice and wraps each in a block of ice once its arc ends.
 * AddContent chooses the jump, starts the routine for the splash and hooks PostArc, which does the
 * wrapping and remembers the block in lastCreatedWrapper. Blocks of ice are recognised by their
 * tag, float at the water line and are not wrapped again. Other items are placed with their top
 * edge at the water line.
 */
#include "machines/IceHole.h"

#include "frame/RecursiveAdditions.h"
#include "objects/Item.h"
#include "online/WrappingSpot.h"
#include "placement/CollisionArea.h"
#include "puzzles/Easter.h"

DESCRIBE(IceHole, Container, WrappingTemplateReferences, easterTemplateReferences);

namespace {

constexpr float kSinkSortPoint = 0.5f;
// A narrow item splashes high and soft, a wide one deep and loud.
constexpr float kNarrowWidth = 0.3f, kWideWidth = 2.2f;
constexpr float kNarrowVolume = 0.5f, kWideVolume = 1, kNarrowPitch = 1.3f, kWidePitch = 0.8f;

}  // namespace

float IceHole::WaterTop() const {
  return VisualBlockingArea ? VisualBlockingArea->GetTopVudizPoint().y : transform()->Position().y;
}

bool IceHole::IsIceWrapper(Ref<ComponentContainer> obj) { return obj && obj->HasTag(Tag::IsIceWrapping); }

Vec2 IceHole::CalculateContainedPosition(Ref<Item> item) {
  Vec2 place = Container::CalculateContainedPosition(item);
  if (IsIceWrapper(item)) {
    // A block is placed by its own origin, without measuring its bounds.
    place.y = WaterTop();
  } else {
    const Bounds bounds =
        RecursiveAdditions::TotalBounds(item->node(), /*includeInactive=*/true, /*includeParticleSystems=*/true);
    // Subtracts how far the item reaches above its origin. With the water at 0, an origin at 1 and
    // a top at 3, the place is -2, which brings the top to 0.
    place.y = WaterTop() - (bounds.Max().y - item->transform()->Position().y);
  }
  return place;
}

bool IceHole::IsWideEnoughToContain(Ref<PlaysetObject> obj) {
  return RecursiveAdditions::TotalBounds(obj->node()).Size().x <= CalculateWidth();
}

void IceHole::AddContent(Ref<ComponentContainer> addingContent) {
  auto item = addingContent.As<Item>();
  if (!item) return;
  float jump = ARBITRARY_MINIMUM_JUMP_HEIGHT, sortPoint = 0;
  if (item == lastCreatedWrapper) {
    jump = 0;  // A fresh block of ice drops straight in.
  } else {
    if (Ref<CollisionArea> feet = item->GroundBox()) {
      // An item whose feet are below the water jumps twice that depth, so feet 3 units under ask
      // for 6. Feet above the water give a negative number, and the minimum holds.
      jump = std::max(jump, 2 * (WaterTop() - feet->GetBottomVudizPoint().y));
    }
    // Items restored from a save are put in without a splash.
    if (!item->IsLoading()) StartCountedRoutine(SpawnParticlesWhenItemHitsWater(item));
    sortPoint = kSinkSortPoint;
  }
  AddContentItem(item, jump, sortPoint);
  item->PostArc.Add(this, &IceHole::PostArc);
}

void IceHole::RemoveContent(Ref<ComponentContainer> removingContent) {
  if (auto item = removingContent.As<Item>()) item->PostArc.Remove(this, &IceHole::PostArc);
  // Forgotten once it leaves, so that a block put back later jumps like other items.
  if (removingContent == lastCreatedWrapper) lastCreatedWrapper = nullptr;
  Container::RemoveContent(removingContent);
}

Routine IceHole::SpawnParticlesWhenItemHitsWater(Ref<Item> item) {
  float last = kInfinity;
  // Ends quietly if the item or its ground box disappears on the way.
  while (item && item->GroundBox()) {
    const float bottom = item->GroundBox()->GetBottomVudizPoint().y;
    if (bottom >= last && bottom <= WaterTop()) {
      // Gives 0 at the narrow width and 1 at the wide one. A width of 1.25 gives 0.5, hence a
      // volume of 0.75 and a pitch of 1.05.
      const float w = InverseLerp(kNarrowWidth, kWideWidth, item->GroundBox()->GetVudizWidth());
      OnRecieveItemSound.Parameters.Volume = Lerp(kNarrowVolume, kWideVolume, w);
      OnRecieveItemSound.Parameters.Pitch = Lerp(kNarrowPitch, kWidePitch, w);
      Container::PlayOnReceiveSound();
      if (OnContainedParticles) Container::SpawnParticles(item);
      co_return;
    }
    last = bottom;
    co_await NextFrame();
  }
}

/// What has sunk in freezes into a block of ice; the block itself is not frozen again.
void IceHole::PostArc(Ref<PlaysetObject> arrived) {
  if (!arrived) return;
  // Unhooked on arrival, so one drop into the hole freezes an item once.
  arrived->PostArc.Remove(this, &IceHole::PostArc);
  if (IsIceWrapper(arrived)) return;
  Ref<PlaysetObject> playsetObject = arrived;
  Easter::IceHoleSecret(playsetObject, easterTemplateReferences);  // It may give something else to freeze.
  if (!playsetObject || WrappingTemplateReferences.Empty()) return;
  const KeloTemplateReference& block = WrappingTemplateReferences[Random::Int(0, WrappingTemplateReferences.Count())];
  WrappingSpot::CreateWrapperWithTemplate(playsetObject, block, /*delayed=*/false, /*useItemRotation=*/false,
                                          /*playFx=*/false);
  // The wrapper is found as the new parent of the wrapped object. The object is checked again
  // because the call above received the same reference.
  const Ref<Node> parent = playsetObject ? playsetObject->transform()->Parent() : nullptr;
  lastCreatedWrapper = parent ? parent->GetComponent<Item>() : nullptr;
}
