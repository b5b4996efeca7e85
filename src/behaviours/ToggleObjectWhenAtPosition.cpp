/*
 * Both classes ask AtMark in each late tick whether their own node stands at the mark, and do
 * nothing while it has no answer. The first then switches active flags, the second moves objects
 * between their parent's origin and a far place. Objects already in the wanted state are skipped;
 * for the others the base thickness is recalculated after the change.
 */
#include "behaviours/ToggleObjectWhenAtPosition.h"

#include "objects/ComponentContainer.h"

DESCRIBE(ToggleObjectWhenAtPosition, Behaviour, LocalPosition, ToggleObject, On);
DESCRIBE(ToggleWhenAtPositionCharacterProof, Behaviour, LocalPosition, ToggleObjects, On);

constexpr float kSettleSeconds = 0.05f;  ///< After a scene load.
constexpr float kMarkRadius = 0.03f;
constexpr float kAwayX = 450;  ///< Objects beyond it are out of the way.
constexpr Vec3 kAwayPosition{500, 500, 0};

std::optional<bool> ToggleObjectWhenAtPosition::AtMark(Ref<Node> part, Vec2 mark) {
  if (Time::SinceSceneLoad() < kSettleSeconds) return std::nullopt;
  // Only x and y count; a difference in depth doesn't matter.
  return Distance(XY(part->LocalPosition()), mark) < kMarkRadius;
}

void ToggleObjectWhenAtPosition::LateTick() {
  const std::optional<bool> atMark = AtMark(transform(), LocalPosition);
  if (!atMark) return;
  const bool wanted = *atMark ? On : !On;
  for (Ref<ComponentContainer> object : ToggleObject) {
    if (object->node()->IsActiveSelf() == wanted) continue;
    object->node()->SetActive(wanted);
    object->DepthSorting.CalculateBaseThickness();
  }
}

void ToggleWhenAtPositionCharacterProof::LateTick() {
  const std::optional<bool> atMark = ToggleObjectWhenAtPosition::AtMark(transform(), LocalPosition);
  if (!atMark) return;
  for (Ref<ComponentContainer> object : ToggleObjects) {
    const float x = object->transform()->LocalPosition().x;
    // The object's own x records whether it is away: after a move it is 500, beyond the limit of
    // 450, so the next tick leaves it alone.
    if (*atMark && x < kAwayX) {
      object->transform()->SetLocalPosition(kAwayPosition);
    } else if (!*atMark && x > kAwayX) {
      // Objects return to the local origin, not to the place they were taken from, so that must be
      // their resting place.
      object->transform()->SetLocalPosition({});
    } else {
      continue;
    }
    object->DepthSorting.CalculateBaseThickness();
  }
}
