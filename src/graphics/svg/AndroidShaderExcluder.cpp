/*
 * Replaces the shared material once, at creation, and does nothing on a node without a renderer.
 */
#include "graphics/svg/AndroidShaderExcluder.h"

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

DESCRIBE(AndroidShaderExcluder, Behaviour, FallbackMaterial);

void AndroidShaderExcluder::OnCreate() {
  if (auto renderer = GetComponent<Renderer>()) renderer->SetSharedMaterial(FallbackMaterial);
}
