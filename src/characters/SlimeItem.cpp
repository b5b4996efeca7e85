/*
 * Keeps a piece of slime looking and colliding as its whereabouts ask: smeared on a mask spot,
 * contained in a parent that accepts the slime tag, normal once detached. These changes go through
 * ChangeShape, which shows one of three graphics and resizes a single collision area to match.
 */
#include "characters/SlimeItem.h"

#include <stdexcept>

#include "characters/MaskSpot.h"
#include "placement/CollisionArea.h"

DESCRIBE_ENUM(SlimeItem::ShapeEnum, Normal, Contained, SmearedOnFace);
DESCRIBE(SlimeItem, Item, initializeWithShape, normalGraphics, containedGraphics, smearedOnFaceGraphics, normalArea,
         containedArea, smearedOnFaceArea, dynamicallySetArea);

void SlimeItem::OnFirstFrame() {
  Item::OnFirstFrame();
  ChangeShape(initializeWithShape);
}

void SlimeItem::ChangeShape(ShapeEnum shape) {
  Ref<CollisionArea> area;
  switch (shape) {
    case ShapeEnum::Normal: area = normalArea; break;
    case ShapeEnum::Contained: area = containedArea; break;
    case ShapeEnum::SmearedOnFace: area = smearedOnFaceArea; break;
    // Thrown before any graphics are switched, so an unknown value leaves the slime as it was.
    default: throw std::out_of_range("shape");
  }
  normalGraphics->SetActive(shape == ShapeEnum::Normal);
  containedGraphics->SetActive(shape == ShapeEnum::Contained);
  smearedOnFaceGraphics->SetActive(shape == ShapeEnum::SmearedOnFace);
  dynamicallySetArea->SetSizeToBounds(area->GetBounds());
}

void SlimeItem::OnAttachTo(Ref<ComponentContainer> newParent) {
  Item::OnAttachTo(newParent);
  // A mask spot wins even if it would also accept slime; a parent that fits neither test leaves
  // the shape unchanged.
  if (newParent.Is<MaskSpot>()) {
    ChangeShape(ShapeEnum::SmearedOnFace);
  } else if (newParent && newParent->AcceptableTagsBehaviour &&
             newParent->AcceptableTagsBehaviour->AcceptableTags.Contains(Tag::Slime)) {
    ChangeShape(ShapeEnum::Contained);
  }
}

void SlimeItem::OnDetachFrom(Ref<ComponentContainer> oldParent) {
  Item::OnDetachFrom(oldParent);
  ChangeShape(ShapeEnum::Normal);
}
