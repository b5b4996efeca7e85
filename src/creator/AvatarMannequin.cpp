#include "creator/AvatarMannequin.h"

#include "placement/CollisionArea.h"

DESCRIBE(AvatarMannequin, ComponentContainer, mouthArea);

Vec2 AvatarMannequin::GetMouthCenter() const { return mouthArea->GetVudizCenter(); }
