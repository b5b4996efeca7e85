// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "online/WrappingSpot.h"

auto WrappingSpot::OnCreate() -> void { NotBuiltYet("WrappingSpot::OnCreate"); }
auto WrappingSpot::OnActivate() -> void { NotBuiltYet("WrappingSpot::OnActivate"); }
auto WrappingSpot::OnDeactivate() -> void { NotBuiltYet("WrappingSpot::OnDeactivate"); }
auto WrappingSpot::CreateWrapper(Ref<PlaysetObject> /*object*/) -> void { NotBuiltYet("WrappingSpot::CreateWrapper"); }
auto WrappingSpot::CreateWrapperWithTemplate(Ref<PlaysetObject> /*object*/,
                                             const KeloTemplateReference& /*wrapperTemplate*/, bool /*delayed*/,
                                             bool /*useItemRotation*/, bool /*playFx*/) -> void {
  NotBuiltYet("WrappingSpot::CreateWrapperWithTemplate");
}
auto WrappingSpot::_CreateWrapper(const KeloTemplateReference& /*wrapperTemplate*/, Ref<Item> /*item*/,
                                  Ref<WrappingSpot> /*spot*/, bool /*useItemRotation*/, bool /*playFx*/) -> void {
  NotBuiltYet("WrappingSpot::_CreateWrapper");
}
auto WrappingSpot::_CreateWrapperDelayed(KeloTemplateReference /*wrapperTemplate*/, Ref<Item> /*item*/,
                                         bool /*useItemRotation*/, bool /*playFx*/) -> Routine {
  NotBuiltYet("WrappingSpot::_CreateWrapperDelayed");
}
