#pragma once

#include "graphics/GraphicsForward.h"

class Container;
class EffectObject;
class GlowInTheDark;
class Hand;
class Item;
class PlaysetObject;

/// A toy robot that eats crumpets: one put into the slot in its head sinks in and its eyes light; shutting its head
/// hides the crumpet and lights the eyes again after a pause. Folded up, its hands hold their things as a baby's do.
class MechCrump : public Behaviour {
 public:
  float InsertSpeed = 1;           ///< Of the sinking, in sinkings a second.
  float TimeBeforeInsert = 0.25f;  ///< Seconds between landing and sinking.
  float InsertHeight = -0.4f;      ///< Change of the crumpet's local height as it sinks.
  float TimeBeforeFaceOn = 1;      ///< Seconds between shutting the head over a crumpet and the eyes lighting.
  Ref<EffectObject> head;          ///< Off: shut; on: open.
  Ref<MeshAnimator> faceAnimator;  ///< Frame 0 dark, 1 lit.
  Ref<Hand> handRight, handLeft;
  Vec2 handRightUnfoldedPos, handRightFoldedPos, handLeftUnfoldedPos, handLeftFoldedPos;

  void OnFold(bool silently, bool remotely);
  void OnUnfold(bool silently, bool remotely);
  void OnDetachFromContainer(Ref<ComponentContainer> leaving);
  void OnLandedInContainer(Ref<PlaysetObject> landed);
  void OnTurnedOn(bool silently, bool remotely);
  void OnTurnedOff(bool silently, bool remotely);
  void ResetStuff();
  void TurnOnEyeLights();
  void TrySetBabyRotationForHeldItem(Ref<Hand> hand);
  void SetAdultRotationForHeldItem(Ref<Hand> hand);

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnDeactivate() override;
  void LateTick() override;

 private:
  void ShowFace(bool lit);
  void KeepSlotWithHead();
  void PoseHeldItems(Ref<Hand> hand, bool baby);

  Ref<Item> mechCrump;
  Ref<Container> crumpetContainer;
  Ref<GlowInTheDark> faceGlower;
  Ref<Item> attachedItem;
  bool moveDown = false;
  float originalY = 0;
  float timeWaited = 0, timeMoved = 0;
  bool waitThenAnimate = false;
};
