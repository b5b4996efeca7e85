// Not built yet: every body below throws. Until then its fields are unused.
#pragma clang diagnostic ignored "-Wunused-private-field"

#include "characters/SlimeItem.h"

auto SlimeItem::OnFirstFrame() -> void { NotBuiltYet("SlimeItem::OnFirstFrame"); }
auto SlimeItem::OnAttachTo(Ref<ComponentContainer> /*newParent*/) -> void { NotBuiltYet("SlimeItem::OnAttachTo"); }
auto SlimeItem::OnDetachFrom(Ref<ComponentContainer> /*oldParent*/) -> void { NotBuiltYet("SlimeItem::OnDetachFrom"); }
auto SlimeItem::ChangeShape(ShapeEnum /*shape*/) -> void { NotBuiltYet("SlimeItem::ChangeShape"); }
