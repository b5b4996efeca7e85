#pragma once

#include "objects/Tag.h"
#include "presentation/sound/PlayRandomClip.h"

class ComponentContainer;
class Container;
class EffectObject;
class Item;

/// A card reader: a card with the right tag in its slot opens the way, and anything else, or no card, keeps it shut.
/// It shows one set of things or the other and lets the camera into the area behind, or keeps it out.
class KeycardReader : public Behaviour {
 public:
  Tag tag{};                                  ///< The one an accepted card carries.
  float validationTime = 0.5f;                ///< Seconds from a card's arrival to its judgement.
  Ref<Container> keycardContainer;            ///< The slot.
  Ref<EffectObject> keycardContainerBlocker;  ///< A cover: the slot takes cards only while it is on.
  List<Ref<ComponentContainer>> objectsToRevealOnSuccess;
  List<Ref<ComponentContainer>> objectsToRevealOnFail;
  List<Ref<EffectObject>> effectObjectsToTap;  ///< On while a card is accepted.
  PlayRandomClip correctCardSound, wrongCardSound;

  static bool DoesAcceptKeycard(Ref<Item> item, Tag tag);

  void OnInsertKeycard(Ref<ComponentContainer> arrived);
  void OnRemoveKeycard(Ref<ComponentContainer> left);
  void DoStuff();

  Ref<Item> Keycard() const { return keycard; }
  bool IsValidating() const { return shouldValidateKeycard; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;
  void Tick() override;
  void LateTick() override;

 private:
  Ref<Item> keycard;
  float timeAtStartValidate = 0;  ///< Seconds of game time.
  bool shouldValidateKeycard = false;
  bool shouldMoveCamera = false;
};
