#pragma once

#include "engine/Engine.h"
#include "graphics/GraphicsForward.h"

class SvgMeshInterface;

/// Remembers which drawing a node showed, to show it again on another.
struct SvgPathValues {
  std::string BundleName;
  uint32_t Filename32 = 0;

  void SaveSVGPathValues(Ref<SVGMeshComponent> holder);
  void LoadSVGPathValues(Ref<SvgMeshInterface> target, bool forceReload = false) const;
};
