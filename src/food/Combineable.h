#pragma once

#include "frame/KeloTemplateReference.h"
#include "objects/KeloComponent.h"

class CollisionArea;
class Item;
struct Rectangle;

/// The part that joins food that is dropped on other food: into a dish of the `CombinationTable`, or else into a
/// stack of slices. What was used up stays hidden under the result.
///
/// A stack is an item of its own. Its slices hang in a chain, each under the one that it rests on.
class Combineable : public KeloComponent {
 public:
  /// The kinds of ingredient. Saves hold their numbers.
  enum class CombineIDEnum {
    None = -1,
    Tomato,
    Tortillas,
    Pasta,
    Shrimp,
    Tofu,
    BurgerBread,
    Steak,
    Cucumber,
    Fish,
    Rice,
    Sausage,
    Baguette,
    Potato,
    Chicken,
    Cheese,
    Brie,
    Egg,
    Leek,
    Dough,
    HotDogBun,
    Milk,
    Corn,
    SoyBean,
    Wheat,
    Orange,
    Strawberry,
    Cocoa,
    Poop,
    GrainForage,
    LoafBread,
    StrawberryJam,
    BlueberryJam,
    Seed,
    BlueBerry,
    Pumpkin,
    Sugar,
    Bacon,
    Sauce,
    Macaroni,
    Sallad,
    BrusselSprout,
    Beans,
    Squid,
    Crab,
    Lobster,
    Lemon,
    SpaceFruitPink,
    SpaceFruitPurple,
    SpaceFruitGreen,
    Coconut,
    Pineapple,
    RottenMush,
    MoldyTomato,
    Worms,
    Cloudberry,
    Crepe,
    NutCreme,
    Tooth,
    Money,
    PitaBread,
    Chickpeas,
    Chili,
    SweetPotato,
    Cherry,
    Apple,
    Glue,
    SlimeColorBottleFairy,
    SlimeColorBottleMango,
    SlimeColorBottleNebula,
    CandyCane,
    Cream,
    LasagnaPlates,
    Mushroom,
    Pizza,
    Marshmallow,
    SlimeColorBottleIce,
    SlimeColorBottleNeonPink,
    SlimeColorBottleOcean,
    BabyFoodBolognese,
    BabyFoodPeas,
    MiniChocEggs,
    PieCrust
  };
  enum class SlicePart { Top, Bottom };
  enum class CollisionAreaTypeEnum { VudizCollision, Touch };

  struct SerializableCombineable {
    bool IsSliced = false;

    void Save(const Combineable& part) { IsSliced = part.IsSliced; }
    void Load(Combineable& part) const { part.IsSliced = IsSliced; }
  };

  /// The active ones, in order of activation.
  static inline List<Ref<Combineable>> AllCombineables;

  bool Enabled = false;
  bool SliceInCookingContainer = false;
  CombineIDEnum CombineID = CombineIDEnum::None;
  Ref<CollisionArea> CombineArea;
  Ref<CollisionArea> AlternativeCombineArea;  ///< A stack's top slice, which is what others must touch.
  KeloTemplateReference BottomSliceTemplateReference;
  KeloTemplateReference TopSliceTemplateReference;  ///< By default the bottom one.
  bool IsSliced = false;

  bool IsInFixedCombo = false;      ///< Its kind is an ingredient of some dish.
  bool IsSliceCombo = false;        ///< It is a stack.
  bool IsInSliceCombo = false;      ///< It is a slice that rests on another.
  Ref<Item> BottomSlice, TopSlice;  ///< Of a stack.
  Ref<Item> sliceCombo;             ///< The stack that a slice belongs to.
  Ref<Item> originalObject;         ///< The whole food that a slice was cut from.

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnActivate();
  void OnFirstFrame();
  void OnDeactivate();

  /// Combines with the nearest food that it touches, if it can.
  bool Combine() { return static_cast<bool>(CombineAndReturn()); }
  /// Returns the dish, or the slice that was put on the stack.
  Ref<Item> CombineAndReturn();
  /// The owner and every item below it; with `forceDeactivation`, only the hidden ones.
  List<Ref<Item>> GetAllDeactivatedChildItems(bool forceDeactivation = false) const;
  static void Poof(Ref<Item> activeObject, Ref<Node> transform);

  /// Spawns a slice of this food.
  Ref<Item> Slice(SlicePart part = SlicePart::Bottom) const;
  /// Replaces this food with its bottom slice.
  bool JustSliceIt();
  /// Takes this, the top slice, off its stack. A stack that is left with one slice dissolves.
  void DetachSlice();
  /// Has a stack find its slices and measure itself, once.
  void CalculateAreasAndDepthSort();
  /// Around the slices below `transform` but for the top one, and local to `transform`.
  static Rectangle CreateRectangleEncapsulatingAllMeshesInHierachy(Ref<Node> transform,
                                                                   CollisionAreaTypeEnum collisionAreaType);

 private:
  /// The stack that a dropped food comes to rest on, and its top slice.
  struct StackBase {
    Ref<Item> stack, lower;
    bool placeOnPartner = false;  ///< A new stack on the floor stands where its first slice stood.
  };

  bool IsStackable() const;
  bool CanPartnerWith(const Combineable& other) const;
  Ref<Item> FindPartner() const;
  Ref<Item> MakeDish(Ref<Item> partner, const KeloTemplateReference& dishTemplate);

  Ref<Item> StackOn(Ref<Item> partner);
  StackBase StartStack(Ref<Item> partner);
  /// Of a stack that is dropped on another: its slices go over, and it goes.
  Ref<Item> MoveSlicesTo(Ref<Item> stack, Ref<Item> lower, Combineable& partnerPart);
  static void RestOn(Ref<Item> upper, Ref<Item> lower);
  static void PlaceOn(Ref<Item> stack, Ref<Item> partner);
  Routine CalculateAreasAndDepthSortDelayed();

  // Of a stack.
  void FitAreaToSlice(Ref<CollisionArea> area, Ref<Item> slice) const;
  void FitGroundBox(float lift) const;
  void FitTouchArea(float drop, float extraHeight) const;
  void Dissolve();

  Ref<Item> owner_;
  bool hasCalculatedAreasAndDepthSort_ = false;
  bool hasTriedCalculatingAreasAndDepthSortDelayed_ = false;
};
