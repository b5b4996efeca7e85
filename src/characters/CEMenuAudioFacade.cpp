// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/CEMenuAudioFacade.h"

auto CEMenuAudioFacade::Apply(CharacterExpression /*expression*/) const -> void {
  NotBuiltYet("CEMenuAudioFacade::Apply");
}
