#pragma once

#include "behaviours/BobBehaviour.h"
#include "characters/CharacterExpression.h"

class Blinking;
class ComponentContainer;
class FaceAnimator;
class PlaysetObject;
namespace engine {
class Collider;
}

/// Makes what is put on a surface bob or bounce, and lets what does not float sink.
class BobStuffOnSurface : public BobBehaviour {
 public:
  enum class ClampModeEnum { ClampWithinCollider, ClampToTop };
  enum class BobModeEnum { Bob, Bounce };

  ClampModeEnum ClampMode = ClampModeEnum::ClampWithinCollider;
  BobModeEnum BobMode = BobModeEnum::Bob;
  bool ForceFacialExpression = false;  ///< It also keeps them from blinking.
  CharacterExpression FacialExpression = CharacterExpression::Neutral;
  bool isSinkingEnabled = false;
  float sinkSpeed = 1;
  Ref<ComponentContainer> surface;  ///< By default the one on `bobTransform`.
  Ref<Collider> collider;           ///< A box or a polygon; by default the surface's.

  void ChangeFacialExpressionSettings(bool forceExpression, CharacterExpression expression);
  /// The local height at which the object stands on the bottom.
  float GetLocalSinkPosY(Ref<PlaysetObject> object) const;

 protected:
  void OnEditorValidate() override;
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  /// One object on the surface, with the faces of all that it carries.
  struct Bobber {
    struct Blinker {
      Ref<Blinking> part;
      bool wasActive = false;
    };

    Ref<PlaysetObject> object;
    bool hasBeenSetup = false;  ///< It has come to rest.
    Vec2 origin{};              ///< Local.
    float bounceVelocityY = 0;
    float bobTime = 0;
    List<Ref<FaceAnimator>> faces{};
    List<Blinker> blinks{};

    /// Of the characters and pets at and below `root`.
    void AddBlinks(Ref<Node> root);
    void AddHierarchy(Ref<Node> root);
    void RemoveHierarchy(Ref<Node> root, bool hadForcedExpression);
    void AnimateFaces(CharacterExpression expression) const;
    void ForceStopBlinking(bool stop);
  };

  void LateTick() override;
  void OnAttachToSurface(Ref<ComponentContainer> container);
  void OnDetachFromSurface(Ref<ComponentContainer> container);
  void OnAttachToChildOfSurface(Ref<ComponentContainer> container);
  void OnDetachFromChildOfSurface(Ref<ComponentContainer> container);
  Bobber* CarrierOf(Ref<ComponentContainer> container);

  void Setup(Bobber& bobber, bool shouldRandomizeTimeOffset) const;
  float RestHeight(const PlaysetObject& object) const;
  void ForceFaces(Bobber& bobber) const;
  void Move(Bobber& bobber) const;
  float Bounce(Bobber& bobber) const;
  void Sink();
  float BottomBelow(float worldX) const;

  List<Bobber> bobbingObjects_;
  Table<Ref<Node>, float> sinkingObjects_;  ///< Each with the local height that it sinks to.
  float localBottom_ = 0, localTop_ = 0;    ///< Of the collider.
  float startupTime_ = 0;
  float gravity_ = 0;
  float velocityMin_ = 0, velocityMax_ = 0;
};
