#pragma once

#include "engine/Engine.h"

class Character;
class ComponentContainer;
class Item;
class VudizSurface;

namespace Plux {

/// An item that a puzzle character of the toy lodge may want. Put into a hand, it has the character checked; a
/// primary item keeps listening, so the character is checked again wherever it is put while it still holds it.
class BasePuzzleItem : public Behaviour {
 public:
  /// The first eight are the primary items of their pairs.
  enum class ID : int32_t {
    BlackSunglasses,
    Binoculars,
    RedRose,
    SaladHead,
    ToiletPaperRoll,
    PurpleOctopus,
    PinkPillow,
    GoldController,
    YellowPhone,
    BlackCamera,
    PizzaSlice,
    DiscoLamp,
    GoldPoop,
    Football,
    GreenDiamond,
    Chips,
    BandMagazine,
    Baguette,
    WaterColorBox,
    HairDryer,
    Scissors,
    GreetingCardHeart,
    Fish,
    PurpleSharpie,
    Glue,
    BasketBall,
    Trophy,
    Carrot,
    Tofu,
    BigSucculentPlant,
    BooFrame,
    OrangeActionFigure,
    BlueActionFigure,
    SkateboardBo,
    Sloth,
    SnowGlobeTokyo,
    TheatreCandleHolder,
    PartyHatDotted,
    ToyMarbleGreen,
    Cucumber,
    Sponge,
    BallPink,
    BigTinCan,
    CupLoft,
    MallBasket,
    TailorIron,
    Rice,
    LetterFish,
    TVCamera,
    TrafficCone,
    Burger,
    CatFood,
    Milk,
    PartyHatStars,
    LayeredCake
  };
  static constexpr int kPrimaryItems = 8;

  ID ItemID = ID::BlackSunglasses;
  Ref<::Item> item;
  Ref<Character> listenerCharacter;

  bool IsPrimaryItemInPair() const { return static_cast<int>(ItemID) < kPrimaryItems; }
  void ItemAttachedTo(Ref<ComponentContainer> container);
  void ItemDetachedFrom(Ref<ComponentContainer> container);
  void TryParseCharacter(bool attachListener);
  void SetupCharacterListener(Ref<Character> character);
  void OnHoldingCharacterAttached(Ref<ComponentContainer> container);
  void OnHoldingCharacterLandedOnSurface(Ref<VudizSurface> surface);
  void HoldingCharacterMoved();
  void ClearCharacterListener();

 protected:
  void OnCreate() override;
};

}  // namespace Plux
