#pragma once

#include "engine/Engine.h"

/// Stands for a page in the system's browser. That counts as closed when the player is back at the game's window.
class HostBrowserVisit : public Behaviour {
 public:
  static void Begin(std::string endMessage);

 protected:
  void OnAppFocus(bool focused) override { focused_ = focused; }

 private:
  Routine AwaitReturn(std::string endMessage);

  bool focused_ = true;
};
