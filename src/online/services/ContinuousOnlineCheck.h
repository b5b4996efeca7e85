#pragma once

#include "engine/Engine.h"

/// Keeps an eye on whether the device is really online, for as long as its scene lasts.
class ContinuousOnlineCheck : public Behaviour {
 public:
  /// At every change, and once at the start when the device is offline.
  Event<bool> OnConnectionStateChanged;

  /// The scene's, which is made when there is none.
  static Ref<ContinuousOnlineCheck> Instance();
  static constexpr bool HasOnlineSupport() { return true; }

  bool IsOnline() const { return isOnline_; }

 protected:
  void OnFirstFrame() override;

 private:
  void Tick() override;
  void SetOnline(bool online);
  /// The answer of a check that was under way when the network came up: offline, it is asked again in the next frame.
  void SetOnlineOrCheckAgain(bool online);

  float timer_ = 0;  ///< Seconds until the next check.
  bool networkWasAvailable_ = false;
  bool networkWasDown_ = false;  ///< Seen without any network since it last came up, and not only not seen yet.
  bool isOnline_ = false;
};
