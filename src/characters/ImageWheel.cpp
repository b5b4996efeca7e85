// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/ImageWheel.h"

auto ImageWheel::OnEnabled() -> void { NotBuiltYet("ImageWheel::OnEnabled"); }
auto ImageWheel::OnDisabled() -> void { NotBuiltYet("ImageWheel::OnDisabled"); }
auto ImageWheel::OnFirstFrame() -> void { NotBuiltYet("ImageWheel::OnFirstFrame"); }
auto ImageWheel::Scroll(int /*step*/) -> void { NotBuiltYet("ImageWheel::Scroll"); }
auto ImageWheel::JumpToFrames() -> void { NotBuiltYet("ImageWheel::JumpToFrames"); }
auto ImageWheel::Press(Ref<TouchInputParser> /*button*/, bool /*inside*/) -> void { NotBuiltYet("ImageWheel::Press"); }
auto ImageWheel::Hold(Ref<TouchInputParser> /*button*/, bool /*inside*/) -> void { NotBuiltYet("ImageWheel::Hold"); }
auto ImageWheel::Release(Ref<TouchInputParser> /*button*/) -> void { NotBuiltYet("ImageWheel::Release"); }
auto ImageWheel::ResetScroll() -> void { NotBuiltYet("ImageWheel::ResetScroll"); }
