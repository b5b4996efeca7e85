#pragma once

#include "engine/Engine.h"

class ObjectSpawner;
class TouchInputParser;
struct VTouch;

/// Makes a vending machine of the item on its node: each button spawns its own template, at its own place.
class MultiButtonSpawner : public Behaviour {
 public:
  List<Ref<TouchInputParser>> spawnerButtons;  ///< One for each template.
  List<Ref<Node>> spawnTransforms;             ///< One for each button.
  List<Ref<Node>> particleTransforms;          ///< May be shorter.

 protected:
  void OnEditorValidate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  void SpawnObject(const VTouch& touch, bool inside);

  Ref<ObjectSpawner> spawner_;
};
