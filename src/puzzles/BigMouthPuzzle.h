#pragma once

#include "objects/ComponentContainer.h"
#include "presentation/sound/PlayRandomClip.h"
#include "presentation/sound/PlaySoundLoop.h"

class CollisionArea;
class EffectObject;
namespace engine {
class ParticleSystem;
}

/// A giant mouth whose teeth are brushed with giant toothbrushes: a tooth that a dragged brush touches gets a
/// sparkle, and with every tooth sparkling the tongue comes out. Brushing has its sound of start, stroke and end.
class BigMouthPuzzle : public ComponentContainer {
 public:
  enum class BrushPhaseEnum { None, Start, Brushing, End };

  /// The brush areas of every giant toothbrush that registered, for the whole program.
  static inline List<Ref<CollisionArea>> brushes;

  Ref<Node> particle;              ///< The sparkle template copied onto a brushed tooth.
  List<Ref<CollisionArea>> teeth;  ///< Each on a node of its own; a tooth with a child on it counts as brushed.
  Ref<EffectObject> tounge;        ///< Turned on once every tooth is brushed.
  PlayRandomClip brushSoundStart;
  PlaySoundLoop brushSoundMoving;
  PlayRandomClip brushSoundEnd;
  Ref<ParticleSystem> sparkles;  ///< Burst as the tongue comes out.
  bool mouthIsOpen = false;      ///< While set, the mouth does nothing at all.
  BrushPhaseEnum brushPhase = BrushPhaseEnum::None;

  /// Every brush adds its area at each of its activations.
  static void AddBrushArea(Ref<CollisionArea> brushArea) { brushes.Add(brushArea); }

  void UpdateBrushPhase(bool touching);
  void PlaySound();

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void Tick() override;

 private:
  /// Whether a dragged brush touches the tooth, which then gets its sparkle if it has none yet.
  bool BrushTooth(Ref<CollisionArea> tooth);
  void AddSparkle(Ref<CollisionArea> tooth);
};
