// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/BreathArea.h"

auto BreathArea::EnterEvent(Ref<PlaysetObject> /*object*/) -> void { NotBuiltYet("BreathArea::EnterEvent"); }
auto BreathArea::ExitEvent(Ref<PlaysetObject> /*object*/) -> void { NotBuiltYet("BreathArea::ExitEvent"); }
auto BreathArea::OnFirstFrame() -> void { NotBuiltYet("BreathArea::OnFirstFrame"); }
auto BreathArea::OnDeactivate() -> void { NotBuiltYet("BreathArea::OnDeactivate"); }
auto BreathArea::CanBreathe(Ref<PlaysetObject> /*object*/) const -> bool { NotBuiltYet("BreathArea::CanBreathe"); }
auto BreathArea::AttachBreath(Ref<Mouth> /*mouth*/) -> void { NotBuiltYet("BreathArea::AttachBreath"); }
