#pragma once

#include "characters/CharacterFeatureCategoryEnum.h"
#include "engine/Engine.h"

class CollisionArea;

/// A part of the big mannequin onto which a palette entry can be dropped.
class CharacterFeatureDragDropTarget : public Behaviour {
 public:
  static constexpr const char* kAreaName = "DragDropHitArea";
  static inline List<Ref<CharacterFeatureDragDropTarget>> targetsInScene;

  CharacterFeatureCategoryEnum GetCharacterFeatureCategory() const { return characterFeatureCategory; }
  void SetCharacterFeatureCategory(CharacterFeatureCategoryEnum category) { characterFeatureCategory = category; }
  Ref<CollisionArea> GetArea() const { return area; }
  /// The targets under a point, the one whose middle is nearest first.
  static bool TryGetHitTargets(Vec2 position, List<Ref<CharacterFeatureDragDropTarget>>& hitTargets);

  CharacterFeatureCategoryEnum characterFeatureCategory = CharacterFeatureCategoryEnum::Blush;
  Ref<CollisionArea> area;

 protected:
  void OnCreate() override { ValidateArea(); }
  void OnEditorValidate() override { ValidateArea(); }
  void OnActivate() override { targetsInScene.Add(this); }
  void OnDeactivate() override { targetsInScene.Remove(this); }

 private:
  void ValidateArea();
};
