/*
 * Switches its owner's tappable on when a character attaches to the surface and off when one
 * detaches, by listening to the surface's depth sorting while active. Other things that attach are
 * ignored. OnCreate has to run before the handlers, because they find the tappable through the
 * owner stored there.
 */
#include "tappables/RemoteControlled.h"

#include "characters/Character.h"
#include "characters/CharacterExpression.h"
#include "characters/FaceAnimator.h"
#include "objects/Item.h"
#include "placement/VudizSurface.h"
#include "presentation/scenery/SceneObject.h"

DESCRIBE(RemoteControlled, KeloComponent, Enabled, Surface, ChangeExpression, ExpressionTime, Expression);

void RemoteControlled::OnCreate(Ref<ComponentContainer> container) {
  owner_ = container;
  KeloComponent::OnCreate(container);
}

void RemoteControlled::OnActivate() {
  AssureHasSurface();
  Surface->DepthSorting.OnAttachPost.Add(this, &RemoteControlled::OnAttach);
  Surface->DepthSorting.OnDetachPost.Add(this, &RemoteControlled::OnDetach);
}

void RemoteControlled::OnDeactivate() {
  AssureHasSurface();
  if (!Surface) return;  // It may go first when the scene is unloaded.
  Surface->DepthSorting.OnAttachPost.Remove(this, &RemoteControlled::OnAttach);
  Surface->DepthSorting.OnDetachPost.Remove(this, &RemoteControlled::OnDetach);
}

void RemoteControlled::AssureHasSurface() const {
  // A surface that was set but has since been destroyed passes here, which is why OnDeactivate
  // tests it again.
  if (!Surface.IsUnset()) return;
  throw Fault(
      fmt::format("Component RemoteControlled on GameObject {} has no Surface.", owner_ ? owner_->NodeName() : "null"));
}

// The owner must be a scene object or an item, the two types whose tappable can be reached here;
// any other throws.
TappableObject& RemoteControlled::GetTappableObject() const {
  if (Ref<SceneObject> object = owner_.As<SceneObject>()) return object->Tappable;
  if (Ref<Item> item = owner_.As<Item>()) return item->Tappable;
  throw Fault(fmt::format("{}'s owner is not a type that has a tappable!", owner_->node()->Path()));
}

void RemoteControlled::OnAttach(Ref<ComponentContainer> thing) {
  const Ref<Character> character = thing.As<Character>();
  if (!character) return;
  if (ChangeExpression) character->FaceAnimator->SetExpressionTemporarily(Expression, ExpressionTime);
  GetTappableObject().TurnOn();
}

void RemoteControlled::OnDetach(Ref<ComponentContainer> thing) {
  // An owner that was switched off in the meantime is left alone.
  if (thing.Is<Character>() && GetTappableObject().IsOn()) GetTappableObject().TurnOff();
}
