#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/ComponentContainer.h"

class Character;
class VudizSurface;

/// An ultrasound: whoever sits down in its chair gets a picture on its screen, a baby for one in pregnancy clothes.
class UltraSoundMachine : public ComponentContainer {
 public:
  static constexpr int PREGNANT_FRAMES_MIN = 1;
  static constexpr int PREGNANT_FRAMES_MAX = 6;  ///< Exclusive.
  static constexpr int FANTASY_RARE_FRAME = 7;
  static constexpr int BABY_RARE_FRAME = 8;
  static constexpr int EMPTY_STOMACH_FRAME = 9;

  Ref<VudizSurface> ConnectedChair;
  Ref<MeshAnimator> Animator;

  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnAttach(Ref<ComponentContainer> thing);
  void OnDetach(Ref<ComponentContainer> thing);
  int FrameFor(Ref<Character> character) const;

  Ref<Character> patient;
};
