#pragma once

#include <functional>

#include "engine/animation/AnimationCurve.h"
#include "engine/ui/UiImage.h"
#include "frame/CountedBehaviour.h"
#include "presentation/sound/PlayRandomClip.h"

class SeasonalToggleButton;

/// A location's overlay: it flashes the whole screen white, and holds the seasonal button.
class PlaySceneUI : public CountedBehaviour {
 public:
  using FlashCallback = std::function<void()>;

  Ref<UiImage> flashImage;  ///< Full-screen, and inactive but while it flashes.
  AnimationCurve flashAlphaCurve;
  PlayRandomClip flashSound;
  Ref<::SeasonalToggleButton> SeasonalToggleButton;  ///< Inactive until a seasonal scene switches it on.

  /// None in a scene without an overlay.
  static Ref<PlaySceneUI> Instance();

  /// `onFlashOpaque` runs while the screen is covered; a flash that is under way is cut short, without its calls.
  void FlashScreen(FlashCallback onFlashOpaque, FlashCallback onFlashComplete = {});

 private:
  Routine Flash(FlashCallback onFlashOpaque, FlashCallback onFlashComplete);

  static inline Ref<PlaySceneUI> instance;
  Routine flashRoutine;
};
