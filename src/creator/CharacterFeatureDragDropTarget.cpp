/*
 * Keeps a list of the active drop targets and finds those under a point, nearest centre first.
 * Each target finds or creates its own hit area and can take its category from its node's name.
 */
#include "creator/CharacterFeatureDragDropTarget.h"

#include "placement/CollisionArea.h"

DESCRIBE(CharacterFeatureDragDropTarget, Behaviour, characterFeatureCategory, area);

void CharacterFeatureDragDropTarget::ValidateArea() {
  for (Ref<CollisionArea> candidate : node()->GetComponents<CollisionArea>()) {
    if (candidate->AreaName != kAreaName) continue;
    area = candidate;
    break;
  }
  if (!area) {
    area = node()->AddComponent<CollisionArea>();
    area->AreaName = kAreaName;
  }
  // A node name that parses as a category overrides the field; with another name the field keeps
  // its value.
  if (std::optional<CharacterFeatureCategoryEnum> named = ParseEnum<CharacterFeatureCategoryEnum>(node()->Name))
    characterFeatureCategory = *named;
}

bool CharacterFeatureDragDropTarget::TryGetHitTargets(Vec2 position,
                                                      List<Ref<CharacterFeatureDragDropTarget>>& hitTargets) {
  hitTargets.Clear();
  for (Ref<CharacterFeatureDragDropTarget> target : targetsInScene) {
    if (target && target->area && target->area->Contains(position)) hitTargets.Add(target);
  }
  if (hitTargets.Count() >= 2) {
    hitTargets.Sort(
        [position](const Ref<CharacterFeatureDragDropTarget>& a, const Ref<CharacterFeatureDragDropTarget>& b) {
          // Squared distances give the same order as real ones, without a square root.
          return SqrLength(position - a->area->GetVudizCenter()) < SqrLength(position - b->area->GetVudizCenter());
        });
  }
  return !hitTargets.Empty();
}
