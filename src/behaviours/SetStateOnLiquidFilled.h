#pragma once

#include "engine/Engine.h"

class Item;
namespace engine {
class ParticleSystem;
}

/// Switches an item when liquid is poured into it or emptied out, and colours its particles like the liquid.
class SetStateOnLiquidFilled : public Behaviour {
 public:
  enum class StateChangeRule { OnStateWhenFull, OnStateWhenEmpty };

  Ref<Item> item;
  List<Ref<ParticleSystem>> particles;
  StateChangeRule stateChangeRule = StateChangeRule::OnStateWhenFull;

  void Filled();
  void Empty();

 protected:
  void OnActivate() override;
  void OnDeactivate() override;
  void OnFirstFrame() override;

 private:
  void Subscribe();

  bool started_ = false;
};
