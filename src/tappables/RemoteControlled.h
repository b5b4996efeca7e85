#pragma once

#include "objects/KeloComponent.h"

enum class CharacterExpression;
class TappableObject;
class VudizSurface;

/// The part that keeps its owner switched on while a character is on a surface.
class RemoteControlled : public KeloComponent {
 public:
  bool Enabled = false;
  Ref<VudizSurface> Surface;
  bool ChangeExpression = false;
  float ExpressionTime = 2;  ///< Seconds.
  CharacterExpression Expression{};

  void OnCreate(Ref<ComponentContainer> container) override;
  // Only while it is enabled. They throw without a surface.
  void OnActivate();
  void OnDeactivate();

 private:
  void AssureHasSurface() const;
  TappableObject& GetTappableObject() const;
  void OnAttach(Ref<ComponentContainer> thing);
  void OnDetach(Ref<ComponentContainer> thing);

  Ref<ComponentContainer> owner_;
};
