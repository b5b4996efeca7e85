/*
 * Turns an item's attach and detach events into checks of the character that holds it. An attach
 * to a hand while a puzzle scene is active passes the parent character to that scene; a primary
 * item also subscribes to the character, so that each later attach or landing of the character
 * repeats the check. Detaching the item ends the subscription, and listenerCharacter records whom
 * it is with.
 */
#include "puzzles/BasePuzzleItem.h"

#include "characters/Character.h"
#include "characters/Hand.h"
#include "objects/Item.h"
#include "puzzles/PluxPuzzleScene.h"

DESCRIBE_ENUM(Plux::BasePuzzleItem::ID, BlackSunglasses, Binoculars, RedRose, SaladHead, ToiletPaperRoll, PurpleOctopus,
              PinkPillow, GoldController, YellowPhone, BlackCamera, PizzaSlice, DiscoLamp, GoldPoop, Football,
              GreenDiamond, Chips, BandMagazine, Baguette, WaterColorBox, HairDryer, Scissors, GreetingCardHeart, Fish,
              PurpleSharpie, Glue, BasketBall, Trophy, Carrot, Tofu, BigSucculentPlant, BooFrame, OrangeActionFigure,
              BlueActionFigure, SkateboardBo, Sloth, SnowGlobeTokyo, TheatreCandleHolder, PartyHatDotted,
              ToyMarbleGreen, Cucumber, Sponge, BallPink, BigTinCan, CupLoft, MallBasket, TailorIron, Rice, LetterFish,
              TVCamera, TrafficCone, Burger, CatFood, Milk, PartyHatStars, LayeredCake);
DESCRIBE(Plux::BasePuzzleItem, Behaviour, ItemID, item, listenerCharacter);

namespace Plux {

void BasePuzzleItem::OnCreate() {
  item = GetComponent<Item>();
  if (!item) return;
  item->OnAttachedTo.Add(this, &BasePuzzleItem::ItemAttachedTo);
  item->OnDetachedTo.Add(this, &BasePuzzleItem::ItemDetachedFrom);
}

void BasePuzzleItem::ItemAttachedTo(Ref<ComponentContainer> container) {
  // The second item of a pair has the character checked once but does not subscribe. The ID's
  // number decides: GoldController is 7 and listens, YellowPhone is 8 and does not.
  if (PluxPuzzleScene::IsActive() && container.Is<Hand>()) TryParseCharacter(IsPrimaryItemInPair());
}

void BasePuzzleItem::ItemDetachedFrom(Ref<ComponentContainer> /*container*/) { ClearCharacterListener(); }

void BasePuzzleItem::TryParseCharacter(bool attachListener) {
  const Ref<Character> character = GetComponentInParent<Character>();
  if (!character) return;
  // ActiveScene is used without a test here, so the caller must have found IsActive true first.
  PluxPuzzleScene::ActiveScene->TryParseCharacter(character);
  if (attachListener) SetupCharacterListener(character);
}

void BasePuzzleItem::SetupCharacterListener(Ref<Character> character) {
  // Must come before listenerCharacter is overwritten: it is the only reference through which the
  // handlers on the former character can be removed.
  ClearCharacterListener();
  listenerCharacter = character;
  character->OnAttachedTo.Add(this, &BasePuzzleItem::OnHoldingCharacterAttached);
  character->OnObjectLandedOnSurface.Add(this, &BasePuzzleItem::OnHoldingCharacterLandedOnSurface);
}

void BasePuzzleItem::OnHoldingCharacterAttached(Ref<ComponentContainer> /*container*/) { HoldingCharacterMoved(); }

void BasePuzzleItem::OnHoldingCharacterLandedOnSurface(Ref<VudizSurface> /*surface*/) { HoldingCharacterMoved(); }

/// Carried in from the sidewalk with its pair in hand, a character is checked where it is put down.
void BasePuzzleItem::HoldingCharacterMoved() {
  if (PluxPuzzleScene::IsActive()) {
    PluxPuzzleScene::ActiveScene->TryParseCharacter(listenerCharacter);
  } else {
    // With no puzzle scene active, the first move ends the subscription; only another attach to a
    // hand during an active scene sets it up again.
    ClearCharacterListener();
  }
}

void BasePuzzleItem::ClearCharacterListener() {
  if (!listenerCharacter) return;
  listenerCharacter->OnAttachedTo.Remove(this, &BasePuzzleItem::OnHoldingCharacterAttached);
  listenerCharacter->OnObjectLandedOnSurface.Remove(this, &BasePuzzleItem::OnHoldingCharacterLandedOnSurface);
  listenerCharacter = nullptr;
}

}  // namespace Plux
