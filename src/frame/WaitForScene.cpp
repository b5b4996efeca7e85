/*
 * Announces the wait when it is constructed, then checks at each call whether the scene has
 * settled or time is up.
 */
#include "frame/WaitForScene.h"

#include "frame/CountedBehaviour.h"
#include "placement/SceneDepthHandler.h"

WaitForScene::WaitForScene(float timeout) : timeout_(timeout), startedAt_(Time::Now()) { WaitForSceneStart.Raise(); }

bool WaitForScene::KeepWaiting() const {
  if (CountedBehaviour::AmountOfRunningRoutines() == 0 && !SceneDepthHandler::Instance()->isDirty) return false;
  // Checked after the settled test, so a scene that settles late still ends the wait without
  // stopping anything.
  if (Time::Now() - startedAt_ <= timeout_) return true;
  CountedBehaviour::StopAllCountedRoutines();
  return false;
}
