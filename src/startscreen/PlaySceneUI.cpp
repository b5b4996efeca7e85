/*
 * Covers a change of the scene with a flash. FlashScreen stops the running flash and starts a new
 * routine, which follows the alpha curve frame by frame, reports once when the screen counts as
 * covered and again after the image is switched off.
 */
#include "startscreen/PlaySceneUI.h"

#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "presentation/scenery/SeasonalToggleButton.h"

DESCRIBE(PlaySceneUI, CountedBehaviour, flashImage, flashAlphaCurve, flashSound, SeasonalToggleButton,
         SeasonalToggleButtonParentTransform, screenDebugText);

Ref<PlaySceneUI> PlaySceneUI::Instance() {
  if (!instance) instance = Scenes::Find<PlaySceneUI>(Search::IncludeInactive);
  return instance;
}

void PlaySceneUI::SetScreenDebugText(const std::string& text) {
  if (!screenDebugText) return;
  screenDebugText->node()->SetActive(true);
  screenDebugText->Text = text;
}

void PlaySceneUI::FlashScreen(FlashCallback onFlashOpaque, FlashCallback onFlashComplete) {
  StopCountedRoutine(flashRoutine);
  flashRoutine = StartCountedRoutine(Flash(std::move(onFlashOpaque), std::move(onFlashComplete)));
}

Routine PlaySceneUI::Flash(FlashCallback onFlashOpaque, FlashCallback onFlashComplete) {
  flashImage->node()->SetActive(true);
  flashImage->SetAlpha(0);
  float t = 0;
  bool opaqueReported = false;
  flashSound.Play();
  while (t < flashAlphaCurve.EndTime()) {
    t += Time::Delta();
    const float alpha = flashAlphaCurve.Evaluate(t);
    flashImage->SetAlpha(alpha);
    // Full opacity or the time limit, whichever comes first: a curve that peaks at 0.9 reports on
    // the first frame past 0.5 seconds.
    if ((alpha >= 1 || t > kLatestOpaqueTime) && !opaqueReported) {
      opaqueReported = true;
      if (onFlashOpaque) onFlashOpaque();
    }
    co_await NextFrame();
  }
  // A short curve can end without meeting either condition; the covered callback still has to run
  // before the completion one.
  if (!opaqueReported && onFlashOpaque) onFlashOpaque();
  flashImage->node()->SetActive(false);
  if (onFlashComplete) onFlashComplete();
}
