#pragma once

#include "engine/Engine.h"

class SvgMeshInterface;

/// Tints vector meshes once with a fixed colour.
class ColorTint : public Behaviour {
 public:
  Color color = Color::White();
  List<Ref<SvgMeshInterface>> SVGs;

  void ApplyColor();

 protected:
  void OnFirstFrame() override { ApplyColor(); }
};
