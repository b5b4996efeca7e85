#pragma once

#include "engine/Engine.h"

/// Paints every vertex of its node's mesh in one colour. The cached mesh stays as it is.
class VertexTint : public Behaviour {
 public:
  Color32 tint{255, 255, 255};
  bool ApplyOnStart = false;

  void ApplyTint(Color32 color);

 protected:
  void OnFirstFrame() override;
};
