#pragma once

#include "engine/Engine.h"
#include "frame/KeloTemplateReference.h"
#include "presentation/sound/PlayRandomClip.h"

class Character;
class ComponentContainer;
class Hand;
class Item;
class PlaysetObject;

/// Worn on a face, slime colours the wearer's skin and wraps whatever the hands are given.
class SlimeMask : public Behaviour {
 public:
  Color skinColor = Color::White();
  float timeBeforeWrapHeldObject = 1;  ///< Seconds.
  List<KeloTemplateReference> wrappings;
  Ref<Node> onAttachParticlesTemplate, onDetachParticlesTemplate;
  PlayRandomClip onAttachSound;
  Ref<Item> maskItem;  ///< By default the item on the same node.

 protected:
  void OnEditorValidate() override;
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
  void OnAttachToAnything(Ref<ComponentContainer> newParent);
  void OnDetachFromAnything(Ref<ComponentContainer> oldParent);
  Routine WaitWhileMaskIsMovingToFace();
  void PostMoveToMaskSpot();
  void StopWatchingHands();
  void OnCharacterHeldObject(Ref<PlaysetObject> object, Ref<Hand> hand);
  static Routine WrapObjectWithDelay(Ref<Item> object, KeloTemplateReference wrapping, float delay);
  void SpawnParticlesAndAttach(Ref<Node> effect, Ref<Node> attachTo) const;

  static inline List<Ref<Item>> objectsToWrap_;
  Ref<Character> currentCharacter_;
  bool hasFinishedMoveToFace_ = false;
};
