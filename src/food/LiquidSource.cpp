// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "food/LiquidSource.h"

auto LiquidSource::OnCreate() -> void { NotBuiltYet("LiquidSource::OnCreate"); }
auto LiquidSource::OnActivate() -> void { NotBuiltYet("LiquidSource::OnActivate"); }
auto LiquidSource::OnFirstFrame() -> void { NotBuiltYet("LiquidSource::OnFirstFrame"); }
auto LiquidSource::OnDeactivate() -> void { NotBuiltYet("LiquidSource::OnDeactivate"); }
auto LiquidSource::OnDestroyed() -> void { NotBuiltYet("LiquidSource::OnDestroyed"); }
auto LiquidSource::ConstructSerializableObject() -> Shared<SerializableInternalCC> {
  NotBuiltYet("LiquidSource::ConstructSerializableObject");
}
auto LiquidSource::TurnOn(bool /*temporarily*/, bool /*silently*/, bool /*remotely*/) -> void {
  NotBuiltYet("LiquidSource::TurnOn");
}
auto LiquidSource::TurnOff(bool /*silently*/, bool /*remotely*/) -> void { NotBuiltYet("LiquidSource::TurnOff"); }
auto LiquidSource::ApplyState(bool /*silently*/) -> void { NotBuiltYet("LiquidSource::ApplyState"); }
auto LiquidSource::StartCounting(const VTouch& /*touch*/, bool /*inside*/) -> void {
  NotBuiltYet("LiquidSource::StartCounting");
}
auto LiquidSource::TapToggle(const VTouch& /*touch*/, bool /*inside*/) -> void {
  NotBuiltYet("LiquidSource::TapToggle");
}
auto LiquidSource::OnAttachToCleanTransform(Ref<ComponentContainer> /*thing*/) -> void {
  NotBuiltYet("LiquidSource::OnAttachToCleanTransform");
}
auto LiquidSource::TurnOffDelayed() -> Routine { NotBuiltYet("LiquidSource::TurnOffDelayed"); }
auto LiquidSource::_FillAllInRange() -> Routine { NotBuiltYet("LiquidSource::_FillAllInRange"); }
auto LiquidSource::SerializableLiquidSource::Clone(Record /*target*/) const -> Record {
  NotBuiltYet("LiquidSource::SerializableLiquidSource::Clone");
}
auto LiquidSource::SerializableLiquidSource::Save() -> void {
  NotBuiltYet("LiquidSource::SerializableLiquidSource::Save");
}
auto LiquidSource::SerializableLiquidSource::Load() -> void {
  NotBuiltYet("LiquidSource::SerializableLiquidSource::Load");
}
