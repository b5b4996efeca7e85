#include "frame/GUICamera.h"

DESCRIBE(GUICamera, Behaviour);

GUICamera::GUICamera() { all_.Add(this); }

Ref<GUICamera> GUICamera::FindActive() {
  all_.RemoveIf([](Ref<GUICamera> camera) { return !camera; });
  Ref<GUICamera> found;
  for (Ref<GUICamera> camera : all_) {
    if (!camera->node() || !camera->node()->IsActiveInHierarchy()) continue;
    // Which of several comes first is the search's to tell.
    if (found) return Scenes::Find<GUICamera>();
    found = camera;
  }
  return found;
}
