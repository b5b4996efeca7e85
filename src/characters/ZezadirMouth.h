#pragma once

#include "frame/KeloTemplateReference.h"
#include "objects/Mouth.h"
#include "presentation/sound/AudioParameters.h"

class Item;
class ShakeBehaviour;

/// A mouth that digests: each food that it knows comes out again, wrapped in a poop.
class ZezadirMouth : public Mouth {
 public:
  struct FoodToPoop {
    Tag FoodCriterion{};
    KeloTemplateReference PoopTemplate;
  };

  List<FoodToPoop> foodToPoopTable;
  Ref<Node> bungholeTransform;
  AudioParameters digestionSound;
  List<Ref<ShakeBehaviour>> shakeBehaviours;

  EnumPostEatAction ReactToEating(Ref<ComponentContainer> eaten) override;
  List<KeloTemplateReference> FindPossiblePoops(Ref<Item> food) const;

 private:
  struct FoodPoopPair {
    Ref<Item> FoodItem;
    KeloTemplateReference PoopTemplate;
  };

  Routine PoopAfterEating(List<FoodPoopPair> pairs);
};
