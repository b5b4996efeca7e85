#pragma once

#include "objects/EventAreaBase.h"

class ComponentContainer;
class Mouth;

/// Where the breath of characters and pets shows.
class BreathArea : public EventAreaBase {
 public:
  Ref<Node> breathParticles;  ///< A template, with a container on its top node.
  bool isUnderwaterArea = false;

  void EnterEvent(Ref<PlaysetObject> object) override;
  void ExitEvent(Ref<PlaysetObject> object) override;

 protected:
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  bool CanBreathe(Ref<PlaysetObject> object) const;
  void AttachBreath(Ref<Mouth> mouth);

  Table<Ref<Mouth>, Ref<Node>> attachedMouths_;
};
