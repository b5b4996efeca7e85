#pragma once

#include "engine/Engine.h"
#include "kit/view/KeloButton.h"

/// Hides an object when the button on its node is tapped.
class DeactivateOnTap : public Behaviour, public IKeloButtonListener {
 public:
  Ref<Node> objectToDeactivate;

  void ButtonTapped(Ref<KeloButton> button) override;

 protected:
  void OnFirstFrame() override;
};
