#pragma once

#include "engine/Engine.h"

namespace VimoDestroyer {

/// Destroys an object at the end of the frame, and its save data now. So too the base objects that it carries.
void Destroy(Ref<Node> object);

}  // namespace VimoDestroyer
