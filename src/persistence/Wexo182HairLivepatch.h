#pragma once

#include "engine/Engine.h"

class PlaysetScene;

/// A one-off repair of the hair in saves of version 13.
namespace Wexo182HairLivepatch {

bool IsEligible();
void Patch(const List<Shared<PlaysetScene>>& scenes);

}  // namespace Wexo182HairLivepatch
