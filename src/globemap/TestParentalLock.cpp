/*
 * Drives a lock panel from its own state changes: success or cancelling hides it and notes the
 * time, and the tick shows it again after the delay.
 */
#include "globemap/TestParentalLock.h"

DESCRIBE(TestParentalLock, Behaviour, _parentalLock);

namespace {

constexpr float kReopenDelay = 1;  ///< Seconds.

}  // namespace

void TestParentalLock::OnFirstFrame() {
  _parentalLock->SetStateChangeListener(this);
  _parentalLock->SetTitle("Want to visit City?");
}

void TestParentalLock::Tick() {
  // −1 means that no showing is due. The field starts at 0, so the first showing comes from here
  // too, once the game time passes one second.
  if (_hideTime == -1 || Time::Now() - _hideTime <= kReopenDelay) return;
  _hideTime = -1;
  _parentalLock->ResetDigits();
  _parentalLock->Show();
}

void TestParentalLock::ParentalLockAfterStateChange(ParentalLockPanel::State from, ParentalLockPanel::State to) {
  using State = ParentalLockPanel::State;
  Log::Info("Changing state from {} to {}", EnumName(from), EnumName(to));
  switch (to) {
    // The digits stay until the panel reports that the shaking has finished.
    case State::Failure: _parentalLock->Shake(); break;
    case State::Success: Log::Info("Success!"); [[fallthrough]];
    case State::Cancelled:
      _parentalLock->Hide();
      _hideTime = Time::Now();
      break;
    case State::ShakingFinished:
      _parentalLock->ResetDigits();
      _parentalLock->Show();
      break;
    default: break;
  }
}
