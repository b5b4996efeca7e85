#pragma once

#include "engine/Engine.h"

class ComponentContainer;
class TouchInputParser;
struct VTouch;

/// Gives a piece of furniture a flip button while edit mode is on: a tap on it mirrors the piece left to right.
class HDFlippableFurniture : public Behaviour {
 public:
  void FLipFurniture(const VTouch& touch, bool inside);
  Ref<Node> ButtonInstance() const { return buttonInstance; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void HideShow(bool active);

  Ref<ComponentContainer> owner;
  Ref<Node> flipButtonTemplate;
  Ref<Node> buttonInstance;
  Ref<TouchInputParser> touch;
};
