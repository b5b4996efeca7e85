#pragma once

#include "engine/Engine.h"
#include "persistence/IDcomponent.h"

class ComponentContainer;
class StatelessTappableObject;
class VimoSerialization;

/// When the object on its node is tapped, taps another after a delay, like one walkie-talkie calling the other.
class RemoteStatelessTapper : public Behaviour {
 public:
  IDcomponent target;  ///< Looked up when the location has been loaded.
  float delay = 0;     ///< Seconds.

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void HandleOnLoadedAll();
  void HandleOnTapped();
  Routine HandleTapDelayed();
  bool CanTapTarget() const;

  Ref<ComponentContainer> container_, targetContainer_;
  Ref<StatelessTappableObject> tappable_, targetTappable_;
  Ref<VimoSerialization> saveManager_;
  float triggerTime_ = 0;
};
