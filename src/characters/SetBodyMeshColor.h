#pragma once

#include "engine/Engine.h"
#include "graphics/svg/SvgMeshInterface.h"

/// Gives the shapes of one user type in its node's drawing a fixed colour.
class SetBodyMeshColor : public Behaviour {
 public:
  SvgMeshInterface::UserType Tag = SvgMeshInterface::UserType::Skin;
  engine::Color Color = engine::Color::White();

 protected:
  void OnFirstFrame() override;
};
