#pragma once

#include "engine/Engine.h"

/// Keeps a part of a mirrored thing, such as writing, the right way round: while the watched node is flipped, it flips
/// itself too.
class NegateMirroring : public Behaviour {
 public:
  Ref<Node> mirrorTransform;

  void SetMirrorTransform(Ref<Node> watched) { mirrorTransform = watched; }

 protected:
  void OnEditorValidate() override;

 private:
  void Tick() override;

  bool shouldBeNegative = false, isNegative = false;
};
