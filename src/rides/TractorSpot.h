#pragma once

#include <string>

#include "objects/Magnet.h"

class TouchInputParser;

/// The hitch of a tractor. Whatever tool hangs on it works while the tractor is held or dragged: a harvester picks
/// ripe crops, a sower sows the planters it passes, and a plow digs those under it.
class TractorSpot : public Magnet {
 public:
  enum class ToolKind { None, Harvester, Sower, Plow };

  Ref<TouchInputParser> OwnerTouchParser;  ///< The tractor's.

  void OnActivate() override;
  void OnDeactivate() override;

  /// Told by the tool's name, "Tractor" taken out of it first.
  static ToolKind KindOf(const std::string& name);
  void OnConnectedTool(Ref<ComponentContainer> tool);
  void OnDisconnectedTool(Ref<ComponentContainer> tool);

 private:
  /// Adds the tool's handlers to the tractor's touches, or takes them away.
  void Wire(Ref<ComponentContainer> tool, bool connect);
};
