/*
 * Makes a tappable object in a scene open the character creator. It borrows the tappable of the
 * EffectObject or SceneObject on its own node and listens to it only while active. A tap gives
 * LoadingManager a routine that lets go of touches, waits for the scene and then opens the
 * creator.
 */
#include "startscreen/VavavevTVLoadSceneButton.h"

#include "creator/CharacterCreatorLoadArgs.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "frame/WaitForScene.h"
#include "placement/TouchParserManager.h"
#include "presentation/scenery/SceneObject.h"
#include "tappables/EffectObject.h"

DESCRIBE(VavavevTVLoadSceneButton, Behaviour);

void VavavevTVLoadSceneButton::OnCreate() {
  effectObject = GetComponent<EffectObject>();
  // An EffectObject takes precedence; sceneObject stays empty when there is one.
  if (!effectObject) sceneObject = GetComponent<SceneObject>();
}

StatelessTappableObject* VavavevTVLoadSceneButton::GetStatelessTappableObject() const {
  if (effectObject) return &effectObject->StatelessTappable;
  if (sceneObject) return &sceneObject->StatelessTappable;
  // With neither component there is nothing to listen to, and both callers skip their work.
  return nullptr;
}

void VavavevTVLoadSceneButton::OnActivate() {
  if (StatelessTappableObject* tappable = GetStatelessTappableObject()) {
    // OnTap is overloaded, so the cast is needed to pick the version without parameters.
    tappable->OnTapped.Add(this, static_cast<void (VavavevTVLoadSceneButton::*)()>(&VavavevTVLoadSceneButton::OnTap));
  }
}

void VavavevTVLoadSceneButton::OnDeactivate() {
  if (StatelessTappableObject* tappable = GetStatelessTappableObject()) {
    tappable->OnTapped.Remove(this,
                              static_cast<void (VavavevTVLoadSceneButton::*)()>(&VavavevTVLoadSceneButton::OnTap));
  }
}

void VavavevTVLoadSceneButton::OnTap(bool /*silently*/, bool /*remotely*/) {
  // The state is logged only for a SceneObject; the tap goes ahead either way.
  if (sceneObject) {
    Log::Info("VavavevTVLoadSceneButton: tappable is {}",
              sceneObject->Tappable.State == TappableObject::StateEnum::On ? "On" : "Off");
  }
  OnTap();
}

void VavavevTVLoadSceneButton::OnTap() { LoadingManager::Transition(LoadCreator(), false); }

Routine VavavevTVLoadSceneButton::LoadCreator() {
  // Touches still held are released first, and a frame passes before the wait for the scene
  // begins.
  TouchParserManager::Instance()->ReleaseAll();
  co_await NextFrame();
  co_await WaitForScene(kSceneSettleTimeout);
  CharacterCreatorLoadArgs::OpenCreator(CharacterCreatorLoadArgs::EntryButton::VavavevTV, true);
}
