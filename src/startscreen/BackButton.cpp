#include "startscreen/BackButton.h"

#include "engine/animation/AnimationPlayer.h"
#include "engine/input/Input.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "frame/WaitForScene.h"
#include "persistence/VimoSerialization.h"
#include "placement/TouchParserManager.h"
#include "startscreen/MenuFeedback.h"

DESCRIBE(BackButton, Behaviour);
DESCRIBE_METHODS(BackButton, OnEnter, OnExit, OnRelease);

void BackButton::OnCreate() { buttonAnimation = GetComponentInChildren<AnimationPlayer>(Search::IncludeInactive); }

void BackButton::OnRelease() {
  if (LoadingManager::LockGuiInteractions || !hasTouch) return;
  BackButtonPressed.Raise();
  StaticBackButtonPressed.Raise();
  backButtonPressed = true;
  if (buttonAnimation) buttonAnimation->Play();
  MenuFeedback::PlayButtonClip();
  LoadingManager::Transition(LoadLevel(), false);
}

void BackButton::Tick() {
  const float target = hasTouch ? BIG_SCALE : DEFAULT_SCALE;
  transform()->SetLocalScale(Lerp(transform()->LocalScale(), Vec3(target), Time::Delta() * kScaleRate));
  // The key waits while a scene change is under way, since a second save and load would cut it short; a press that
  // comes while the location fades in counts once it is in.
  if (Input::WentDown(Key::Escape)) keyWaits = true;
  if (backButtonPressed || LoadingManager::LockGuiInteractions || !keyWaits) return;
  backButtonPressed = true;
  LoadingManager::Transition(LoadLevel(), false);
}

Routine BackButton::LoadLevel() {
  TouchParserManager::Instance()->ReleaseAll();
  co_await NextFrame();
  co_await WaitForScene(kSceneSettleTimeout);
  FadeRoutineComplete.Raise();
  VimoSerialization::Instance()->SaveVudizBeforeLeaving();
  LoadingManager::Load(PlaysetPlugin::GLOBAL_MAP);
  co_await NextFrame();
}
