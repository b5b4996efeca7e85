// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/Hand.h"

auto Hand::OnActivate() -> void { NotBuiltYet("Hand::OnActivate"); }
auto Hand::OnFirstFrame() -> void { NotBuiltYet("Hand::OnFirstFrame"); }
auto Hand::OnDeactivate() -> void { NotBuiltYet("Hand::OnDeactivate"); }
auto Hand::OnDestroyed() -> void { NotBuiltYet("Hand::OnDestroyed"); }
auto Hand::GetFollowLimb() const -> Ref<FollowLimb> { NotBuiltYet("Hand::GetFollowLimb"); }
auto Hand::TakeItem(Ref<ComponentContainer> /*objectToBeHeld*/) -> void { NotBuiltYet("Hand::TakeItem"); }
auto Hand::PreRemove(Ref<ComponentContainer> /*itemGonnaBeRemoved*/) -> void { NotBuiltYet("Hand::PreRemove"); }
auto Hand::RemoveItem(Ref<ComponentContainer> /*itemPreviouslyHeld*/) -> void { NotBuiltYet("Hand::RemoveItem"); }
auto Hand::PlaceObject(Ref<PlaysetObject> /*object*/) -> void { NotBuiltYet("Hand::PlaceObject"); }
auto Hand::SetMirroringForHeldObject(Ref<Item> /*item*/, Orientation /*side*/) -> void {
  NotBuiltYet("Hand::SetMirroringForHeldObject");
}
auto Hand::OnMove() -> void { NotBuiltYet("Hand::OnMove"); }
auto Hand::SetForceItemToSortBack(bool /*forceItemToSortBack*/) -> void { NotBuiltYet("Hand::SetForceItemToSortBack"); }
auto Hand::ReadOwnerKind() -> void { NotBuiltYet("Hand::ReadOwnerKind"); }
auto Hand::AnnounceChange() const -> void { NotBuiltYet("Hand::AnnounceChange"); }
auto Hand::HoldItem(Ref<Item> /*item*/) -> void { NotBuiltYet("Hand::HoldItem"); }
auto Hand::PlaceItem(Ref<Item> /*item*/) -> void { NotBuiltYet("Hand::PlaceItem"); }
auto Hand::StackPivot(Ref<Item> /*item*/, Ref<Node> /*pivot*/) -> Ref<Node> { NotBuiltYet("Hand::StackPivot"); }
