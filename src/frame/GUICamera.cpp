#include "frame/GUICamera.h"

DESCRIBE(GUICamera, Behaviour);

GUICamera::GUICamera() { all_.push_back(this); }

GUICamera::~GUICamera() { std::erase(all_, this); }

Ref<GUICamera> GUICamera::FindActive() {
  GUICamera* found = nullptr;
  for (GUICamera* camera : all_) {
    const Ref<Node> node = camera->IsDestroyed() ? Ref<Node>() : camera->node();
    if (!node || !node->IsActiveInHierarchy()) continue;
    // Which of several comes first is the search's to tell.
    if (found) return Scenes::Find<GUICamera>();
    found = camera;
  }
  return found;
}
