#pragma once

#include "engine/Engine.h"

namespace Kelo::ReachKit {

enum class PromoState { Unknown, Loading, Complete, Error };

/// The cross-promotion tile. Once the service has delivered one, this sees that the host is ready to show it.
class Promo : public Behaviour {
 public:
  static constexpr char PromoPrefsKey[] = "cross_promotion_enabled";

  PromoState State = PromoState::Unknown;
  std::string Error;
  Event<> OnComplete;
  Event<> OnError;

  /// The switch on the settings page.
  static bool IsEnabled();
  static std::optional<std::string> ImageUrl();

  /// Does nothing unless it has been cleared since the last load.
  void Load();
  void Clear();
  void TurnContentOn();
  void TurnContentOff();

 private:
  enum class Content { Tile, WebView };

  Routine LoadAsync();
  Routine Prepare(Content content);
};

}  // namespace Kelo::ReachKit
