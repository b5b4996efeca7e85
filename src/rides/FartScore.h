#pragma once

#include "presentation/sound/PlayRandomClip.h"

class ComponentContainer;
class DigitCounter;
class Item;
class VudizSurface;

/// A toilet whose display counts up whenever a character sitting on it is tapped; its flush button clears it.
class FartScore : public Behaviour {
 public:
  Ref<VudizSurface> toilet;
  Ref<Item> flushButton;
  int scoreMax = 0;  ///< Points for one are fewer than this.
  Ref<DigitCounter> scoreCounter;
  PlayRandomClip scoreSound, resetSound;

  void CharacterOnToilet(Ref<ComponentContainer> attached);
  void CharacterLeftToilet(Ref<ComponentContainer> detached);
  void Farted();
  void ResetScore();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
};
