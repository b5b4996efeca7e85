#pragma once

#include "characters/CharacterExpression.h"
#include "engine/Engine.h"
#include "graphics/svg/SVGMeshResource.h"

/// How one expression looks.
class CEXConfig : public Asset {
 public:
  /// What one feature of the face does. Drawings play at 24 frames a second.
  struct BaseFeatureConfig {
    bool HideFeature = false;
    bool UseCharacterUniqueBaseFeature = false;  ///< Shows frame `BaseFeature` of the character's own animation.
    CharacterExpression BaseFeature = CharacterExpression::Neutral;
    List<SVGMeshResource::Reference> TransitionFeatureAnimation;  ///< Played once, before the loop.
    List<SVGMeshResource::Reference> LoopingFeatureAnimation;
  };

  Ref<Node> Particles;  ///< A template.
  bool ParticlesAlwaysVudizUp = true;
  CharacterExpression FallbackFeature = CharacterExpression::Neutral;  ///< The frame for the face's other animators.
  bool HideNose = false;
  BaseFeatureConfig EyeBrows, Eyes, Mouth, Blush;
};

/// An expression that also shakes the head.
class CEXConfigShake : public CEXConfig {};
