#pragma once

#include "graphics/GraphicsForward.h"
#include "objects/KeloComponent.h"

/// The part that gives an item one of several looks, for good.
class RandomizeFrame : public KeloComponent {
 public:
  struct SerializableRandomizeFrame {
    int SavedRandomFrame = 0;

    void Save(const RandomizeFrame& part) { SavedRandomFrame = part.StartFrame; }
    void Load(RandomizeFrame& part) const { part.StartFrame = SavedRandomFrame; }
  };

  bool Enabled = false;
  Ref<MeshAnimator> Animator;
  int StartFrame = -1;  ///< -1 until it is chosen.

  void OnFirstFrame();
};
