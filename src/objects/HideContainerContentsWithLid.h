#pragma once

#include "engine/Engine.h"

class ComponentContainer;
class Container;

/// Shrinks or hides the contents of a dish while a lid lies on it.
class HideContainerContentsWithLid : public Behaviour {
 public:
  Ref<Container> activationContainer;  ///< Where the lid lands.
  Ref<Node> affectedObject;
  List<Ref<Node>> extraAffectedObjects;  ///< Hidden with it, but not shrunk.
  bool scaleContents = true;
  float time = 0.125f;  ///< Seconds.
  bool setObjectsActiveState = false;

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void Tick() override;
  void OnLanded(Ref<ComponentContainer> lid);
  void OnDetach(Ref<ComponentContainer> lid);
  void ScaleTo(float scale);
  void SetObjectsActiveState(bool active);

  Vec2 fromScale_, toScale_;
  float progress_ = 1;
};
