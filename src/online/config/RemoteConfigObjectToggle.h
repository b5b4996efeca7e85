#pragma once

#include "engine/Engine.h"

class VimoSerialization;

/// Shows a node only while some switches of remote configuration are all on.
class RemoteConfigObjectToggle : public Behaviour {
 public:
  Ref<Node> ToggleObject;  ///< By default its own node.
  List<std::string> BooleanKeys;

  void Refresh();
  bool ShouldEnable() const;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override { Refresh(); }

 private:
  Ref<VimoSerialization> saveManager_;
};
