#pragma once

#include "engine/Engine.h"

class EffectObject;
class Item;

/// Makes stateless taps on the effect object on its node choose what some spawners give next.
class ObjectSpawnerIndexSetter : public Behaviour {
 public:
  enum class HowToAddEnum { Replace, Increment, Decrement };

  List<Ref<Item>> objectSpawners;  ///< All with the same number of templates.
  HowToAddEnum applyBy = HowToAddEnum::Replace;
  int index = -1;  ///< The new index, or the step.

 protected:
  void OnCreate() override;
  void OnActivate() override;
  void OnFirstFrame() override;
  void OnDeactivate() override;

 private:
  void OnTapped();

  Ref<EffectObject> button_;
};
