#include "persistence/IDcomponent.h"

#include "engine/Engine.h"

DESCRIBE(IDcomponent, void, SceneID, OriginalScene);
