// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/HeadSpot.h"

auto HeadSpot::OnActivate() -> void { NotBuiltYet("HeadSpot::OnActivate"); }
auto HeadSpot::OnDeactivate() -> void { NotBuiltYet("HeadSpot::OnDeactivate"); }
auto HeadSpot::Wearer() const -> Ref<Character> { NotBuiltYet("HeadSpot::Wearer"); }
auto HeadSpot::WhileUpright(const std::function<void()>& /*place*/) -> void { NotBuiltYet("HeadSpot::WhileUpright"); }
