#include "startscreen/PlaySceneUI.h"

#include "presentation/scenery/SeasonalToggleButton.h"

DESCRIBE(PlaySceneUI, CountedBehaviour, flashImage, flashAlphaCurve, flashSound, SeasonalToggleButton);

constexpr float kLatestOpaqueTime = 0.5f;  ///< Seconds: by then the change behind the flash is made anyway.

Ref<PlaySceneUI> PlaySceneUI::Instance() {
  if (!instance) instance = Scenes::Find<PlaySceneUI>();
  return instance;
}

void PlaySceneUI::FlashScreen(FlashCallback onFlashOpaque, FlashCallback onFlashComplete) {
  StopCountedRoutine(flashRoutine);
  flashRoutine = StartCountedRoutine(Flash(std::move(onFlashOpaque), std::move(onFlashComplete)));
}

Routine PlaySceneUI::Flash(FlashCallback onFlashOpaque, FlashCallback onFlashComplete) {
  bool coveredYet = false;
  const auto cover = [&] {
    if (std::exchange(coveredYet, true)) return;
    if (onFlashOpaque) onFlashOpaque();
  };
  flashImage->node()->SetActive(true);
  flashImage->SetAlpha(0);
  flashSound.Play();
  for (float t = 0; t < flashAlphaCurve.EndTime();) {
    t += Time::Delta();
    const float alpha = flashAlphaCurve.Evaluate(t);
    flashImage->SetAlpha(alpha);
    if (alpha >= 1 || t > kLatestOpaqueTime) cover();
    co_await NextFrame();
  }
  cover();
  flashImage->node()->SetActive(false);
  if (onFlashComplete) onFlashComplete();
}
