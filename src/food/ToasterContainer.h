#pragma once

#include "objects/Container.h"

namespace engine {
class AnimationPlayer;
class ParticleSystem;
}  // namespace engine

/// A toaster: a slice put in goes down with the lever, glows and smokes a while, and pops up browned.
class ToasterContainer : public Container {
 public:
  Ref<ComponentContainer> popUpSwitch;  ///< The lever.
  Ref<Node> popUpSwitchDownPosition;
  Ref<AnimationPlayer> popUpAnimation;
  bool toastFood = false;  ///< Toast comes out well done.
  Ref<Node> meshOn;        ///< The glow while it toasts.
  Ref<ParticleSystem> smokeParticles;

  void OnFirstFrame() override;
  void AddContent(Ref<ComponentContainer> object) override;
  Vec2 CalculateContainedPosition(Ref<Item> item) override;
  void RemoveContent(Ref<ComponentContainer> object) override;

  bool IsToasting() const { return popUpRoutine_.IsRunning(); }

 private:
  void OnTapped();
  void StartToaster(Ref<Item> item);
  Routine PopUpRoutine(Ref<Item> item);
  void PopSwitchBackUp();
  void ShowToasting(bool toasting);
  Ref<ComponentContainer> Host();

  Routine popUpRoutine_;
};
