#pragma once

#include "engine/Engine.h"

class Item;

/// A walkie-talkie: a tap on one makes every other answer a moment later.
class WalkieTalkie : public Behaviour {
 public:
  static inline List<Ref<WalkieTalkie>> AllWalkieTalkies;

  static constexpr float ANSWER_FROM = 0.6f;  ///< Seconds after the tap.
  static constexpr float ANSWER_UNTIL = 1;

  bool IsTapped() const { return isTapped; }

 protected:
  void OnActivate() override;
  void OnDeactivate() override;

 private:
  void OnTappedWalkieTalkie();
  void Tick() override;

  bool isTapped = false;
  float tapTimer = 0;
  Ref<Item> thisItem;
};
