/*
 * Sets the camera's clip planes on creation, 300 units apart.
 */
#include "frame/PlaySceneCamera.h"

#include "engine/render/Camera.h"

DESCRIBE(PlaySceneCamera, Behaviour);

void PlaySceneCamera::OnCreate() {
  Ref<Camera> camera = GetComponent<Camera>();
  camera->Near = 1000;
  camera->Far = 1300;
}
