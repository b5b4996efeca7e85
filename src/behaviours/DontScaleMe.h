#pragma once

#include "engine/Engine.h"

/// Keeps its size while another node, usually a parent, is scaled.
class DontScaleMe : public Behaviour {
 public:
  Ref<Node> reference;

 protected:
  void OnActivate() override;

 private:
  void LateTick() override;

  Vec3 initScale_{1}, initRefScale_{1};
};
