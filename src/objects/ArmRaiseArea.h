#pragma once

#include "objects/EventAreaBase.h"

enum class CharacterExpression;

/// An area in which characters pull a face and raise their hands.
class ArmRaiseArea : public EventAreaBase {
 public:
  CharacterExpression expression{};
  bool raiseHands = true;
  bool onlyOnRelease = false;
  bool onlyOnDragged = false;
  Ref<Node> requiredParent;

  void EnterEvent(Ref<PlaysetObject> object) override;
  void ExitEvent(Ref<PlaysetObject> object) override;

 protected:
  void OnFirstFrame() override;
};
