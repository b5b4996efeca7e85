/*
 * Starts loading the playset's start scene through a transition and then calls the delegate, for a
 * press or for the Escape key, whose flag lets it through once per button.
 */
#include "globemap/HomeButton.h"

#include "engine/input/Input.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"

DESCRIBE(HomeButton, GlobeMapUIBaseButton);

void HomeButton::ActionInternal() {
  LoadingManager::Transition(LoadLevel());
  if (ActionDelegate) ActionDelegate();
}

Routine HomeButton::LoadLevel() {
  LoadingManager::Load(PlaysetScene::TitleOfPath(PlaysetPlugin::GetStartScene()->Title));
  co_return;
}

void HomeButton::ManagedTick() {
  GlobeMapUIBaseButton::ManagedTick();
  if (!Input::WentDown(Key::Escape) || backButtonPressed) return;
  backButtonPressed = true;
  ActionInternal();
}
