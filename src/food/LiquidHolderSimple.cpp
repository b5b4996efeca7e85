// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "food/LiquidHolderSimple.h"

auto LiquidHolderSimple::OnCreate() -> void { NotBuiltYet("LiquidHolderSimple::OnCreate"); }
auto LiquidHolderSimple::OnActivate() -> void { NotBuiltYet("LiquidHolderSimple::OnActivate"); }
auto LiquidHolderSimple::OnFirstFrame() -> void { NotBuiltYet("LiquidHolderSimple::OnFirstFrame"); }
auto LiquidHolderSimple::OnDeactivate() -> void { NotBuiltYet("LiquidHolderSimple::OnDeactivate"); }
auto LiquidHolderSimple::OnDestroyed() -> void { NotBuiltYet("LiquidHolderSimple::OnDestroyed"); }
