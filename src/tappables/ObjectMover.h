#pragma once

#include "engine/animation/AnimationCurve.h"
#include "presentation/sound/PlayRandomClip.h"

class EffectObject;
class ShakeBehaviour;
class TouchInputParser;
namespace engine {
class ParticleSystem;
}

/// The part of an effect object that slides things between two places, like a door. It moves them when the object is
/// switched on and back when it is switched off, or to and fro with stateless taps. Times are in seconds.
class ObjectMover : public KeloComponent {
 public:
  struct ObjectToMove {
    Ref<Node> ObjectTransform;
    Vec2 MoveToLocalPosition;
    float MoveForthDelay = 0, MoveBackDelay = 0;
    Ref<ShakeBehaviour> Shaker;
    List<Ref<ParticleSystem>> MoveParticles;
    bool UseSeparateMoveAndMoveBackParticles = false;
    List<Ref<ParticleSystem>> MoveBackParticles;

    Vec2 OriginalLocalPosition;
    Vec2 CurrentOriginPosition, CurrentTargetPosition;
    float Progress = 0;
    bool GoingBack = false;
  };

  /// Curves from progress to the share of the way.
  struct EasingSettings {
    bool UseAnimCurveForward = false;
    AnimationCurve AnimCurveForward;
    bool UseAnimCurveBack = false;
    AnimationCurve AnimCurveBack;
  };

  struct SerializableObjectMover {
    bool HasMoved = false;

    void Save(const ObjectMover& mover) { HasMoved = mover.HasMoved; }
    void Load(ObjectMover& mover) const { mover.HasMoved = HasMoved; }
  };

  bool Enabled = false;
  List<ObjectToMove> ObjectsToMove;
  List<Ref<EffectObject>> CoMovers;  ///< Their `HasMoved` follows this one's.
  PlayRandomClip MoveAudio, MoveBackAudio;
  List<Ref<TouchInputParser>> TouchParsersToLock;  ///< Busy during a move.
  float MoveTime = 1;
  bool UseMoveBackTime = false;
  float MoveBackTime = 1;
  float moveDelay = 0, moveBackDelay = 0;
  EasingSettings Easing;

  bool HasMoved = false;  ///< The things are at, or on their way to, their moved places.
  bool IsMoving = false;

  Event<> OnMoveStart, OnMoveBackStart;  ///< Once for each thing.
  Event<> OnMoveFinished, OnMoveBackFinished;

  void OnEditorValidate() const;
  void OnCreate(Ref<ComponentContainer> container) override;
  void OnActivate();
  void OnDeactivate();
  void OnFirstFrame();
  void Tick();

  void SwitchState();
  /// With `keepLocked` the parsers stay busy afterwards. A silent move is all but instant.
  void Move(bool keepLocked = false, bool silently = false) { StartMoves(false, keepLocked, silently); }
  void MoveBack(bool keepLocked = false, bool silently = false) { StartMoves(true, keepLocked, silently); }
  /// Puts the things at their rest places, and changes nothing else.
  void ResetPositions();
  void LockAllTouchParsersInvolved(bool lock);
  bool AreTouchParsersLocked() const;

 private:
  void OnTapStateOn(bool silently, bool /*remotely*/) { Move(false, silently); }
  void OnTapStateOff(bool silently, bool /*remotely*/) { MoveBack(false, silently); }
  void StartMoves(bool back, bool keepLocked, bool silently);
  void StartMove(int index, bool back, bool keepLocked, bool instantly);
  void Advance(ObjectToMove& object) const;
  void FinishMoving(int index);

  Ref<EffectObject> owner_;
  List<int> movingStuff_;  ///< Indices of `ObjectsToMove`.
  float nextTimeAllowedToMove_ = 0;
  bool unlockTouchParsersAfterMove_ = true;
};
