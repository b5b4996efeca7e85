#pragma once

#include "engine/Engine.h"

/// Covers the start screen while the game server says that this version can no longer be played. The lock is
/// remembered, so it shows at once at the next start, before the server answers or when it cannot be reached.
class AppLockedStartScreenPopup : public Behaviour {
 public:
  Ref<Node> popup;

  /// Shows the popup exactly when locked, and hides the parents' section while it shows.
  void LockApp(bool lock);
  bool IsBlockingApp() const;

 protected:
  void OnFirstFrame() override;
};
