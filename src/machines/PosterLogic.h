#pragma once

#include "engine/Engine.h"

class ComponentContainer;
class Item;

/// A poster with two looks: it can be hung on a hook only while its switch is off, and a hanging one cannot be
/// switched.
class PosterLogic : public Behaviour {
 public:
  Ref<Item> item;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void ActivatePoster(bool silently, bool remotely);
  void DeActivatePoster(bool silently, bool remotely);
  void AttachToSomething(Ref<ComponentContainer> cc);
  void DetachFromSomething(Ref<ComponentContainer> cc);

  bool followsSwitch = false;  ///< Its switch could be tapped when it was activated.
};
