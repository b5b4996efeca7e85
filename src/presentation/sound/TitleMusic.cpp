// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "presentation/sound/TitleMusic.h"

auto TitleMusic::OnCreate() -> void { NotBuiltYet("TitleMusic::OnCreate"); }
auto TitleMusic::OnFirstFrame() -> void { NotBuiltYet("TitleMusic::OnFirstFrame"); }
auto TitleMusic::OnAppPause(bool /*paused*/) -> void { NotBuiltYet("TitleMusic::OnAppPause"); }
auto TitleMusic::Beat(int /*beat*/) -> void { NotBuiltYet("TitleMusic::Beat"); }
auto TitleMusic::CanPlay() const -> bool { NotBuiltYet("TitleMusic::CanPlay"); }
auto TitleMusic::SwitchOff() -> void { NotBuiltYet("TitleMusic::SwitchOff"); }
auto TitleMusic::PlayIntro() -> Routine { NotBuiltYet("TitleMusic::PlayIntro"); }
auto TitleMusic::PlayLoop() -> Routine { NotBuiltYet("TitleMusic::PlayLoop"); }
