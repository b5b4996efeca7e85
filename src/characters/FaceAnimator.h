#pragma once

#include <array>

#include "characters/CEXConfig.h"
#include "characters/CharacterExpression.h"
#include "characters/HeadShaker.h"
#include "objects/ComponentContainer.h"

namespace engine {
class ParticleSystem;
}
class Character;
class Pet;

/// Shows expressions through the mesh animators at and below its node. Those named "Eyes", "Eyebrows", "Mouth" and
/// "Blush" can show any drawing; the others have a frame for each base expression.
///
/// A sick face shows nothing but `Sick`. A menu expression that the child chose yields to a reaction, or to
/// `Neutral`, only with `overrideMenuExpressions`.
class FaceAnimator : public ComponentContainer {
 public:
  CharacterExpression DefaultExpression = CharacterExpression::Neutral;  ///< What temporary ones return to.

  Ref<Character> Owner;
  Event<> OnMenuExpressionApplied;

  void OnCreate() override;
  void OnDestroyed() override;
  void SetupOwner(Ref<Character> character);
  void SetupOwnerPet(Ref<Pet> pet);

  CharacterExpression CurrentExpression() const { return currentExpression_; }
  bool IsFantasyCharacter() const;
  bool CanAnimate(CharacterExpression expression) const;

  void SetExpressionTemporarily(CharacterExpression expression, float duration, bool overrideMenuExpressions = false);
  /// Makes it the default, and tells whether the face took it.
  bool SetExpressionAndStay(CharacterExpression expression, bool overrideMenuExpressions = false,
                            bool resetParticles = true);
  /// These two leave the default and its timer alone.
  void SetExpressionSimple(CharacterExpression expression) { SetExpression(expression, false, false); }
  void SetExpression(CharacterExpression expression, bool resetParticles, bool overrideMenuExpressions);

 private:
  /// Plays the drawings of one feature, and keeps their meshes cached meanwhile.
  class AnimationRelay {
   public:
    void Init(Ref<MeshAnimator> target, const CEXConfig::BaseFeatureConfig& config);
    void Update();
    void Clear();

   private:
    void TransitionUpdate(int frame);
    void LoopingUpdate(int frame);

    Ref<MeshAnimator> target_;
    List<SVGMeshResource::Reference> transitionGraphics_, loopingGraphics_;
    float startTime_ = 0;  ///< Of the transition, and then of the loop.
    int currentFrame_ = -1;
    bool active_ = false;
    bool isInTransition_ = false;
  };

  struct Feature {
    Ref<MeshAnimator> animator;
    AnimationRelay relay;
  };

  void Tick() override;
  std::array<Feature*, 4> Features() { return {&eyes_, &eyebrows_, &mouth_, &blush_}; }
  bool HasSeparatedFeatures() const {
    return eyes_.animator || eyebrows_.animator || mouth_.animator || blush_.animator;
  }
  bool IsOwnerSick() const;
  void AssignFeatureConfig(Ref<CEXConfig> config);
  static void AssignSpecialFeature(Feature& feature, const CEXConfig::BaseFeatureConfig& config);
  static void AssignBaseUniqueFeature(Ref<MeshAnimator> animator, CharacterExpression frame);
  void ClearAllAnimationRelays();
  void ClearParticles();
  void AddParticles(Ref<Node> effect, bool useVudizUp);

  Ref<Pet> ownerPet_;
  CharacterExpression currentExpression_ = CharacterExpression::Neutral;
  Feature eyes_, eyebrows_, mouth_, blush_;
  List<Ref<MeshAnimator>> variousFeatures_;
  Ref<Node> nose_;
  HeadShaker headShaker_;
  bool shouldReturnToDefault_ = false;
  float returnToDefaultTimer_ = 0;
  Ref<ParticleSystem> currentParticles_;
  bool particlesAlwaysVudizUp_ = false;
};
