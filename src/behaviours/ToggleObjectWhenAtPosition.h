#pragma once

#include "engine/Engine.h"

class ComponentContainer;

/// Shows or hides objects while a movable part stands at a marked point.
class ToggleObjectWhenAtPosition : public Behaviour {
 public:
  Vec2 LocalPosition;
  List<Ref<ComponentContainer>> ToggleObject;
  bool On = false;  ///< Their active flag at the mark.

  /// Whether a part is at the mark, once a scene has settled.
  static std::optional<bool> AtMark(Ref<Node> part, Vec2 mark);

 private:
  void LateTick() override;
};

/// Moves objects far away and back instead of hiding them, so that what stands on them stays active.
class ToggleWhenAtPositionCharacterProof : public Behaviour {
 public:
  Vec2 LocalPosition;
  List<Ref<ComponentContainer>> ToggleObjects;
  bool On = false;  ///< Not read.

 private:
  void LateTick() override;
};
