/*
 * Decides from the count of location loads whether the button is hidden at the first frame, and
 * whether a routine then brings it back with a slide, a punch and a sound.
 */
#include "presentation/photo/RecordButtonOnboardingBehaviour.h"

#include "engine/animation/Tweens.h"
#include "frame/LocalAppMetrics.h"
#include "frame/Onboarding.h"
#include "frame/PlaysetPlugin.h"
#include "frame/PlaysetScene.h"
#include "frame/ResourcePackageGeneral.h"
#include "presentation/sound/AudioParameters.h"

DESCRIBE(RecordButtonOnboardingBehaviour, Behaviour, _recordButton);

constexpr int kRecordButtonDebutVisit = 3;
constexpr float kRecordButtonPunch = 1.1f;

void RecordButtonOnboardingBehaviour::OnCreate() {
  const Shared<PlaysetScene> scene = PlaysetPlugin::CurrentScene();
  if ((scene && scene->IsHomeDesignerScene()) || !Onboarding::ShouldPlayFTUE()) return;
  // Loads 1 to 3 hide the button and load 3 also shows it, so on the third it starts hidden and
  // comes in after the delay.
  _shouldHideButton = LocalAppMetrics::LocationLoadCount() <= kRecordButtonDebutVisit;
  _shouldShowButton = LocalAppMetrics::LocationLoadCount() == kRecordButtonDebutVisit;
}

void RecordButtonOnboardingBehaviour::OnFirstFrame() {
  if (_shouldHideButton) _recordButton->node()->SetActive(false);
  if (_shouldShowButton) StartRoutine(ShowButton());
}

Routine RecordButtonOnboardingBehaviour::ShowButton() {
  co_await Seconds{ShowDelay};
  _recordButton->node()->SetActive(true);
  co_await NextFrame();

  const Vec2 place = _recordButton->AnchoredPosition();
  // Starts mirrored across its anchor and slides home: a button resting at y 40 sets out from -40.
  _recordButton->SetAnchoredPosition({place.x, -place.y});
  Tweens::AnchorMoveY(_recordButton, place.y, ShowDuration).SetEase(Ease::OutBack);
  // The punch and its sound begin at 0.4 seconds, just before the slide of 0.5 seconds ends.
  Tweens::PunchScale(_recordButton->node(), Vec3(kRecordButtonPunch), PunchDuration).SetDelay(PunchDelay);
  if (const auto general = ResourcePackageGeneral::Instance()) {
    AudioParameters{.Clip = general->Sfx_GUIButtonBack, .Delay = PunchDelay}.Play();
  }
}
