/*
 * Listens to the map's animation sequencer while active, and switches the listed objects off when
 * its work starts and on when it ends. The sequencer is looked up afresh through the map
 * controller on each activation and deactivation.
 */
#include "globemap/MapAnimationDisabler.h"

#include "globemap/GlobeMapController.h"
#include "globemap/MapAnimationManager.h"

DESCRIBE(MapAnimationDisabler, Behaviour, sceneObjectsToDisable);

namespace {

Ref<MapAnimationManager> Sequencer() {
  const Ref<GlobeMapController> controller = GlobeMapController::GetInstance();
  return controller ? controller->AnimationManager : nullptr;
}

}  // namespace

void MapAnimationDisabler::OnActivate() {
  const Ref<MapAnimationManager> sequencer = Sequencer();
  if (!sequencer) return;
  sequencer->AnimationStarted.Add(this, &MapAnimationDisabler::AnimationStarted);
  sequencer->AnimationFinished.Add(this, &MapAnimationDisabler::AnimationFinished);
}

void MapAnimationDisabler::OnDeactivate() {
  // On teardown the controller may go first, and then there is nothing to unsubscribe from.
  if (!GlobeMapController::HasInstance()) return;
  const Ref<MapAnimationManager> sequencer = Sequencer();
  if (!sequencer) return;
  sequencer->AnimationStarted.Remove(this, &MapAnimationDisabler::AnimationStarted);
  sequencer->AnimationFinished.Remove(this, &MapAnimationDisabler::AnimationFinished);
}

void MapAnimationDisabler::SetObjectsActive(bool active) {
  for (const Ref<Node> object : sceneObjectsToDisable) {
    if (object) object->SetActive(active);
  }
}
