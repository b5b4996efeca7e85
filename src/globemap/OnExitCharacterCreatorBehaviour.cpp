/*
 * Moves the camera and switches props off on the first frame, then switches them on once the delay
 * is over. This happens just when the previous scene was the character creator and characters were
 * changed there. OnFirstFrame arms the behaviour and Tick fires it once.
 */
#include "globemap/OnExitCharacterCreatorBehaviour.h"

#include "creator/AvatarInterfaceManager.h"
#include "engine/render/Camera.h"
#include "frame/LoadingManager.h"
#include "frame/PlaysetPlugin.h"
#include "tappables/EffectObject.h"

DESCRIBE(OnExitCharacterCreatorBehaviour, Behaviour, delay, cameraPosX, tappablesToTurnOn);

bool OnExitCharacterCreatorBehaviour::ShouldDoStuff() {
  return AvatarInterfaceManager::HasMadeChangesToCharacters &&
         LoadingManager::PreviousSceneName == PlaysetPlugin::CHARACTER_CREATOR_TOOL_SCENE;
}

void OnExitCharacterCreatorBehaviour::OnFirstFrame() {
  if (!ShouldDoStuff()) return;
  // The flag starts as true, so Tick does nothing until it is armed here.
  hasDoneStuff = false;
  timeToDoStuff = Time::Now() + delay;
  PrepareDoStuff();
}

void OnExitCharacterCreatorBehaviour::Tick() {
  if (hasDoneStuff || !ShouldDoStuff() || Time::Now() < timeToDoStuff) return;
  DoStuff();
}

void OnExitCharacterCreatorBehaviour::PrepareDoStuff() {
  if (const Ref<Camera> camera = Camera::Main()) {
    const Vec3 at = camera->transform()->Position();
    camera->transform()->SetPosition({cameraPosX, at.y, at.z});
  }
  // The props must be off first for the later TurnOn to be a visible change.
  for (const Ref<EffectObject> prop : tappablesToTurnOn) {
    if (prop) prop->Tappable.TurnOff(true, false);
  }
}

void OnExitCharacterCreatorBehaviour::DoStuff() {
  for (const Ref<EffectObject> prop : tappablesToTurnOn) {
    if (prop) prop->Tappable.TurnOn(false, false);
  }
  hasDoneStuff = true;
}
