/*
 * Tracks whether a character wearing something on its head is asleep, and supplies the placement
 * helpers for such items. Sleep events are followed only while the spot is active and its owner is
 * a character.
 */
#include "characters/HeadSpot.h"

#include "characters/Character.h"
#include "characters/FaceAnimator.h"
#include "frame/CSTransform.h"
#include "objects/Item.h"

DESCRIBE(HeadSpot, ComponentContainer, FaceAnimator, Owner);

void HeadSpot::OnActivate() {
  if (Ref<Character> character = Wearer()) {
    character->GoToSleep.Add(this, &HeadSpot::OnSleep);
    character->WakeUp.Add(this, &HeadSpot::OnWakeUp);
  }
}

void HeadSpot::OnDeactivate() {
  if (Ref<Character> character = Wearer()) {
    character->GoToSleep.Remove(this, &HeadSpot::OnSleep);
    character->WakeUp.Remove(this, &HeadSpot::OnWakeUp);
  }
}

Ref<Character> HeadSpot::Wearer() const { return Owner.As<Character>(); }

void HeadSpot::WhileUpright(const std::function<void()>& place) {
  const float localAngle = transform()->LocalEulerAngles().z;
  CSTransform::SetVudizEulerAngleZ(transform(), 0);
  place();
  CSTransform::SetLocalEulerAngleZ(transform(), localAngle);
}

void HeadSpot::PlaceAtOnce(Ref<Item> item, float rotation, Ref<Node> pivot) {
  // The rotation comes first because the pivot is then measured in the turned item's frame. An
  // unmirrored pivot at (0.1, 0.3) there puts the item at (-0.1, -0.3).
  CSTransform::SetLocalEulerAngleZ(item->transform(), rotation);
  if (!pivot) {
    CSTransform::SetLocalXAndY(item->transform(), 0, 0);
    return;
  }
  Vec3 point = pivot->Position();
  if (item->ScaleComponent.Mirrored) point.x = -point.x;
  CSTransform::SetLocalXAndYVector(item->transform(), -XY(item->transform()->InverseTransformPoint(point)));
}
