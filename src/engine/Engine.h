#pragma once

// What every source of the game needs. Drawing, sound and the other facilities have headers of their own.

#include "engine/core/Describe.h"
#include "engine/core/Event.h"
#include "engine/core/Frame.h"
#include "engine/core/List.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Shared.h"
#include "engine/core/Table.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/math/Random.h"
#include "engine/math/Shapes.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Behaviour.h"
#include "engine/scene/BoundEvent.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scenes.h"

using namespace engine;
