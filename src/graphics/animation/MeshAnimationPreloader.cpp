/*
 * Adds a mesh interface to its node and sets the drawings of all listed animations on it in turn.
 */
#include "graphics/animation/MeshAnimationPreloader.h"

#include "graphics/svg/SvgMeshInterface.h"

DESCRIBE(MeshAnimationPreloader, Behaviour, animations);

void MeshAnimationPreloader::OnFirstFrame() {
  Ref<SvgMeshInterface> svg = node()->AddComponent<SvgMeshInterface>();
  for (auto animation : animations) {
    for (const auto& frame : animation->frameReferences) svg->SetMesh(frame);
  }
}
