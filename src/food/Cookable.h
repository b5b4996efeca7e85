#pragma once

#include <array>

#include "objects/KeloComponent.h"

class Item;
struct VTouch;

/// The part that browns food, step by step, while it is on the heat.
class Cookable : public KeloComponent {
 public:
  enum class CookStates { RAW, BLOODY, RARE, MEDIUM, WELLCOOKED };

  struct SerializableCookable {
    CookStates CurCookState = CookStates::RAW;

    void Save(const Cookable& part) { CurCookState = part.CurCookState; }
    void Load(Cookable& part) const { part.CurCookState = CurCookState; }
  };

  bool Enabled = false;
  /// The tint of each state.
  std::array<Color, 5> ColorStages{Color32(255, 255, 255), Color32(255, 250, 230), Color32(250, 230, 200),
                                   Color32(240, 215, 160), Color32(215, 190, 120)};
  CookStates CurCookState = CookStates::RAW;
  float CookedDelay = 2;  ///< Seconds from one state to the next.

  /// Set to true only through `StartCooking`, which wakes a thing at rest.
  bool IsCooking = false;

  void OnCreate(Ref<ComponentContainer> container) override;
  void OnActivate();
  void OnFirstFrame();
  void OnDeactivate();
  void OnMove();
  void Tick(float deltaTime);
  /// It is on the heat: its owner ticks again if it rested.
  void StartCooking();
  /// Whether a tick would change nothing: it is not cooking, nor has just stopped.
  bool IsIdle() const { return !Enabled || (!IsCooking && newCook_); }

  void SetCookState(CookStates state, bool forceChange = false);
  /// Tints every visible mesh of the owner.
  void ApplyColor();

 private:
  void OnAttachedTo(Ref<ComponentContainer> attachedTo);
  void OnDecontained(const VTouch&, bool /*inside*/) { IsCooking = false; }

  Ref<Item> owner_;
  float time_ = 0;
  bool newCook_ = true;
  Color curColor_;
};
