#pragma once

#include "engine/animation/AnimationCurve.h"
#include "frame/CountedBehaviour.h"
#include "presentation/sound/PlayRandomClip.h"

namespace engine {
class UiImage;
class UiRect;
class UiText;
}  // namespace engine
class SeasonalToggleButton;

/// A location's overlay, found from anywhere: the white flash with which a location changes its season, the season's
/// toggle button and a line of text for diagnostics.
class PlaySceneUI : public CountedBehaviour {
 public:
  /// The opaque moment comes no later than this into a flash, seconds.
  static constexpr float kLatestOpaqueTime = 0.5f;

  Ref<UiImage> flashImage;
  AnimationCurve flashAlphaCurve;  ///< Opacity over seconds.
  PlayRandomClip flashSound;
  Ref<::SeasonalToggleButton> SeasonalToggleButton;
  Ref<UiRect> SeasonalToggleButtonParentTransform;
  Ref<UiText> screenDebugText;

  /// None in a scene without the overlay.
  static Ref<PlaySceneUI> Instance();
  void SetScreenDebugText(const std::string& text);
  /// Replaces a flash that is still running, whose callbacks then never come.
  void FlashScreen(Action<> onFlashOpaque, Action<> onFlashComplete);

 private:
  Routine Flash(Action<> onFlashOpaque, Action<> onFlashComplete);

  static inline Ref<PlaySceneUI> instance;
  Routine flashRoutine;
};
