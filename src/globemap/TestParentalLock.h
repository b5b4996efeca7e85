#pragma once

#include "startscreen/ParentalLockPanel.h"

/// Shows the keypad gate again and again, a second after the scene starts and after each close, to try it out.
class TestParentalLock : public Behaviour, public ParentalLockPanel::IStateChangeListener {
 public:
  Ref<ParentalLockPanel> _parentalLock;

  void ParentalLockAfterStateChange(ParentalLockPanel::State from, ParentalLockPanel::State to) override;

 protected:
  void OnFirstFrame() override;
  void Tick() override;

 private:
  float _hideTime = 0;  ///< Game time of the last close, or −1 while the gate is up.
};
