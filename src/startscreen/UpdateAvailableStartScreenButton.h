#pragma once

#include "startscreen/ParentalGateButton.h"

namespace engine {
class TextRenderer;
}

/// Waits beyond the edge of the start screen, and slides in when the game server says that a newer version exists.
/// Behind the parental gate, it opens the game's page in the store.
class UpdateAvailableStartScreenButton : public ParentalGateButton {
 public:
  static constexpr float kSlideSeconds = 0.8f;

  Ref<TextRenderer> title;
  List<Ref<Node>> OtherButtonsToMove;  ///< They slide with it.

  void SlideIn();

 protected:
  void OnFirstFrame() override;
  void OnGatePassed() override;

 private:
  float activeStateXPositionDiff = 0;  ///< World units.
};
