#pragma once

#include "engine/Engine.h"

class NineSliceSVGMesh;

/// Keeps a nine-slice mesh the size of its node's `UiRect`, centred where the mesh is.
class SVGNineSliceFitter : public Behaviour {
 public:
  Ref<NineSliceSVGMesh> nineSlicer;

  void OnRectSizeChanged();

 protected:
  void LateTick() override;

 private:
  std::optional<Vec2> fittedSize;
};
