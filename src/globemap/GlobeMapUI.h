#pragma once

#include "engine/Engine.h"

class GlobeMapOnboardingController;

/// The globe map's HUD: its buttons, which come and go with its state.
class GlobeMapUI : public Behaviour {
 public:
  enum class State { Idle, Hidden, PopupOpen };

  State CurrentState() const { return state_; }
  bool IsInEditMode() const { return editMode_; }
  void SetState(State state) {
    state_ = state;
    editMode_ = false;
  }
  void SetEditMode() { editMode_ = true; }
  void SetOnboardingController(Ref<GlobeMapOnboardingController> controller) { onboardingController_ = controller; }

 private:
  State state_ = State::Idle;
  bool editMode_ = false;
  Ref<GlobeMapOnboardingController> onboardingController_;
};
