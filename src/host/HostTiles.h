#pragma once

#include "engine/Engine.h"

namespace engine {
class UiGroup;
class UiImage;
}  // namespace engine

/// The settings, grown-ups and promotion tiles, over whatever scene is showing.
class HostTiles : public Behaviour {
 public:
  Ref<Node> SettingsTile;
  Ref<Node> GrownupsTile;
  Ref<Node> PromoTile;
  Ref<UiImage> PromoPicture;
  Ref<UiGroup> Group;

  /// A tile pops in, and goes at once.
  static void Toggle(Ref<Node> tile, bool shown);
  /// From the web or from the package. Until it arrives, the tile has its own drawing.
  void SetPromoPicture(const std::string& url);

  /// Bound to each tile, with the message that it stands for.
  void Tap(const std::string& message);

 private:
  Routine LoadPromoPicture(std::string url);

  std::string promoUrl_;
};
