#pragma once

#include <functional>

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
  using FlashCallback = std::function<void()>;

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
  /// `onFlashOpaque` runs while the screen is covered. A flash that is still running is replaced, and its callbacks
  /// never come.
  void FlashScreen(FlashCallback onFlashOpaque, FlashCallback onFlashComplete = {});

 private:
  Routine Flash(FlashCallback onFlashOpaque, FlashCallback onFlashComplete);

  static inline Ref<PlaySceneUI> instance;
  Routine flashRoutine;
};
