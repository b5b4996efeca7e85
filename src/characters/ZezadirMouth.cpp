// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/ZezadirMouth.h"

auto ZezadirMouth::ReactToEating(Ref<ComponentContainer> /*eaten*/) -> EnumPostEatAction {
  NotBuiltYet("ZezadirMouth::ReactToEating");
}
auto ZezadirMouth::FindPossiblePoops(Ref<Item> /*food*/) const -> List<KeloTemplateReference> {
  NotBuiltYet("ZezadirMouth::FindPossiblePoops");
}
auto ZezadirMouth::PoopAfterEating(List<FoodPoopPair> /*pairs*/) -> Routine {
  NotBuiltYet("ZezadirMouth::PoopAfterEating");
}
